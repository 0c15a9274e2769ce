/*
 * Loads the interstitial and app open advertisements and holds one of each at a time. Closing
 * either one requests its successor. The app open advertisement also gets an expiry time when it
 * arrives, which IsAdAvailable checks.
 */
#include "ui/ads/formats.h"

#include "core/core.h"
#include "ui/ads/ad_controller.h"

namespace doors {

DOORS_COMPONENT(AdmobBanner);
DOORS_COMPONENT(AdmobInterstitial);
DOORS_COMPONENT(AdmobAppOpenAdManager, FIELDS(m_SkipCount));

Routine AdmobBanner::CoWaitConnectBanner() {
    // The wait comes before each check, the first included. If the network returns after 25
    // seconds, the checks at 10 and 20 fail and the banner is requested at 30.
    do co_await Seconds(10);
    while (!IsNetworkReachable());
    RequestBanner();
}

void AdmobInterstitial::RequestInterstitial() {
    interstitial.reset();
    Ads().Load(AdFormat::Interstitial, UnitId(), [this](std::shared_ptr<Ad> ad, const std::string&) {
        // After a failed load interstitial stays empty, and ShowInterstitial does nothing until a
        // later request succeeds.
        if (!ad) return;
        interstitial = std::move(ad);
        interstitial->events.closed = [this] {
            RequestInterstitial();
            Get<AdController>()->DispAdBanner();
        };
    });
}

void AdmobInterstitial::ShowInterstitial() {
    if (!interstitial || !interstitial->CanShow()) return;
    Get<AdController>()->DeleteAdBanner();
    SendToOptional(tag::kGameController, "StopMusic");
    interstitial->Show();
}

void AdmobAppOpenAdManager::RequestAndLoadAppOpenAd() {
    DestroyAppOpenAd();
    Ads().Load(AdFormat::AppOpen, GameSettings().ads.appOpenUnit,
               [this](std::shared_ptr<Ad> ad, const std::string& error) {
                   if (!error.empty()) return LogInfo("Failed to load the ad. (reason: {0})", error);
                   if (!ad) return LogInfo("App open ad failed to load.");
                   Hold(std::move(ad));
               });
}

void AdmobAppOpenAdManager::Hold(std::shared_ptr<Ad> ad) {
    appOpenAd = std::move(ad);
    // The expiry counts from the arrival of the advertisement, not from the request. One that
    // arrives at 09:00 is available until just before 13:00 by the device's clock.
    appOpenExpireTime = SinceEpoch(ThisDevice().Now()) + APPOPEN_TIMEOUT;
    Ad::Events& events = appOpenAd->events;
    events.opened = [] { LogInfo("App open ad opened."); };
    events.closed = [this] {
        LogInfo("App open ad closed.");
        RequestAndLoadAppOpenAd();
    };
    events.impression = [] { LogInfo("App open ad recorded an impression."); };
    events.click = [] { LogInfo("App open ad recorded a click."); };
    events.failedToShow = [](const std::string& error) { LogInfo("App open ad failed to show with error: {}", error); };
    events.paid = [](const std::string& currency, int64_t value) {
        LogInfo("{0} (currency: {1}, value: {2}", "App open ad received a paid event.", currency, value);
    };
}

bool AdmobAppOpenAdManager::IsAdAvailable() const {
    return appOpenAd && appOpenAd->CanShow() && SinceEpoch(ThisDevice().Now()) < appOpenExpireTime;
}

}  // namespace doors
