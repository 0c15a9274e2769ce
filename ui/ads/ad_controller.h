#pragma once

#include "core/state/const.h"
#include "engine/scene/per_world.h"
#include "engine/scene/world.h"

namespace doors {

inline AdService& Ads() { return *World::Current().services.ads; }
inline bool IsNetworkReachable() { return World::Current().services.http->IsNetworkReachable(); }

// The way into the advertising layer: it starts the service, and passes requests on to the component of each format,
// which sit on the same node. No flow of the game shows an advertisement.
class AdController : public Component {
public:
    enum class AppState { Background, Foreground };

    // The service has started.
    static inline auto& m_OnInitAds = PerWorld<bool>();

    void InitAdProc();
    void OnAppStateChanged(AppState state);
    void SetFalseShowBackGroud() {}

    void RequestAdmobBanner();
    void DispAdBanner() { RequestAdmobBanner(); }
    void DeleteAdBanner() {}

    void ShowMovieAds() { ShowVideo(Const::RewardedVideoType::HINT); }
    void ShowMovieAdsForAnswer() { ShowVideo(Const::RewardedVideoType::ANSWER); }
    void ShowMovieAdsForScreenShot() { ShowVideo(Const::RewardedVideoType::SCREEN_SHOT); }
    void ShowMovieAdsForUnlockStage() { ShowVideo(Const::RewardedVideoType::UNLOCK_STAGE); }
    void ShowMovieInterstitialAds();

    bool IsBusy() const override { return Ads().IsBusy(); }

private:
    void OnCreate() override { m_OnInitAds = false; }
    void Update() override { Ads().Poll(); }
    void OnPause(bool paused) override;
    void RequestAds();
    void ShowVideo(int videoType);

    bool m_FollowsAppState = false;
};

}  // namespace doors
