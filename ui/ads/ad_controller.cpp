/*
 * Starts the advertising service and, once it has started, asks the component of each format for
 * its first advertisement. After that it mostly forwards calls to those components, while Update
 * keeps polling the service.
 */
#include "ui/ads/ad_controller.h"

#include "core/core.h"
#include "ui/ads/formats.h"
#include "ui/ads/rewarded_video.h"

namespace doors {

DOORS_COMPONENT(AdController, OPERATIONS(InitAdProc, SetFalseShowBackGroud, RequestAdmobBanner, DispAdBanner,
                                         DeleteAdBanner, ShowMovieAds, ShowMovieAdsForAnswer, ShowMovieAdsForScreenShot,
                                         ShowMovieAdsForUnlockStage, ShowMovieInterstitialAds));

void AdController::InitAdProc() {
    LogInfo("*** InitAdProc ***");
    Ads().SetPauseDuringAds(true);
    // RequestAds is posted to the service, so the first loads begin outside the start-up callback
    // itself.
    Ads().Initialize([this] { Ads().Post([this] { RequestAds(); }); });
    m_FollowsAppState = true;
}

void AdController::RequestAds() {
    LogInfo("*** Init Admob ***");
    m_OnInitAds = true;
    RequestAdmobBanner();
    Get<AdmobInterstitial>()->RequestInterstitial();
    Get<AdmobRewardedVideo>()->RequestRewardedVideo();
    Get<AdmobAppOpenAdManager>()->RequestAndLoadAppOpenAd();
}

void AdController::OnPause(bool paused) {
    // Pauses that come before InitAdProc has run are ignored, because m_FollowsAppState is still
    // false.
    if (m_FollowsAppState) OnAppStateChanged(paused ? AppState::Background : AppState::Foreground);
}

void AdController::OnAppStateChanged(AppState state) {
    LogInfo("App State is {}", state == AppState::Foreground ? "Foreground" : "Background");
    if (state == AppState::Foreground) Get<AdmobAppOpenAdManager>()->ShowAppOpenAd();
}

void AdController::RequestAdmobBanner() {
    // On a small screen the banner component is not even asked, so DispAdBanner does nothing there
    // either.
    if (!GetAspect().CheckSmallScreen()) Get<AdmobBanner>()->RequestBanner();
}

void AdController::ShowMovieInterstitialAds() { Get<AdmobInterstitial>()->ShowInterstitial(); }

void AdController::ShowVideo(int videoType) { Get<AdmobRewardedVideo>()->ShowRewardedVideo(videoType); }

}  // namespace doors
