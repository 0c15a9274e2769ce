#pragma once

#include "core/settings.h"
#include "core/state/application_controller.h"

// The advertising formats other than the rewarded video.
namespace doors {

// A format that has a test unit as well. Both ids come from the program's settings.
class AdFormatComponent : public Component {
protected:
    AdFormatComponent(std::string unit, std::string testUnit)
        : m_AdUnitId(std::move(unit)), m_TestAdUnitId(std::move(testUnit)) {}

    const std::string& UnitId() const { return App::OnAdsTest ? m_TestAdUnitId : m_AdUnitId; }

private:
    std::string m_AdUnitId, m_TestAdUnitId;
};

// The game has no room for a banner, so none is ever requested.
class AdmobBanner : public AdFormatComponent {
public:
    AdmobBanner() : AdFormatComponent(GameSettings().ads.bannerUnit, GameSettings().ads.bannerTestUnit) {}

    void RequestBanner() {}
    void DestroyAdmobBanner() { bannerView.reset(); }

    void HandleBannerOnAdLoaded() {}
    void HandleBannerOnAdOpened() {}
    void HandleBannerOnAdClosed() {}
    void HandleBannerOnAdFailedToLoad() { RunAmbient(CoWaitConnectBanner()); }

private:
    Routine CoWaitConnectBanner();

    std::shared_ptr<Ad> bannerView;
};

class AdmobInterstitial : public AdFormatComponent {
public:
    AdmobInterstitial()
        : AdFormatComponent(GameSettings().ads.interstitialUnit, GameSettings().ads.interstitialTestUnit) {}

    void RequestInterstitial();
    void ShowInterstitial();

private:
    std::shared_ptr<Ad> interstitial;
};

// Keeps an advertisement for the return to the foreground loaded, but never shows it.
class AdmobAppOpenAdManager : public Component {
public:
    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};

    // How many returns to the foreground to let pass between two advertisements.
    int m_SkipCount = 0;

    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd() {}
    bool IsAdAvailable() const;
    void DestroyAppOpenAd() { appOpenAd.reset(); }

private:
    void OnCreate() override { m_AdShowCount = m_SkipCount - 1; }
    void Hold(std::shared_ptr<Ad> ad);

    std::shared_ptr<Ad> appOpenAd;
    std::chrono::sys_seconds appOpenExpireTime;
    int m_AdShowCount = 0;
};

}  // namespace doors
