#pragma once

#include "ui/ads/formats.h"

namespace doors {

// Keeps one video loaded, and hands out what watching it earns: a hint, an answer, a photo slot or a room.
class AdmobRewardedVideo : public AdFormatComponent {
public:
    // How the last load ended. A video that fails to show counts as a failed load.
    static inline auto& m_OnAdLoaded = PerWorld<bool>();
    static inline auto& m_OnFailToLoad = PerWorld<bool>();

    AdmobRewardedVideo() : AdFormatComponent(GameSettings().ads.rewardedUnit, GameSettings().ads.rewardedTestUnit) {}

    // Takes a Const::RewardedVideoType. If no video can play at once, the wait board opens.
    void ShowRewardedVideo(int videoType);
    void RequestRewardedVideo() { Request(false); }
    void RequestRewardedVideoFromLoadAdsBoard() { Request(true); }

private:
    void Start() override { adUnitId = UnitId(); }
    void Request(bool fromBoard);
    void CreateAndLoadRewardedAd(const std::string& unitId);
    void RewardedAdLoaded() { EndLoad(true, "RewardedAdLoaded"); }
    void RewardedAdFailedToLoad() { EndLoad(false, "RewardedAdFailedToLoad"); }
    void EndLoad(bool loaded, std::string_view message);
    void RewardedAdOpening();
    void HandleUserEarnedReward();
    void RewardedAdClosed();

    std::string adUnitId;
    std::shared_ptr<Ad> rewardedAd;
    int m_PlayVideoType = 0;
    bool m_OnFromLoadAdsBoard = false;
    // What the video on show has earned, to be handed out when it closes.
    bool m_OnStartStage = false, m_OnRewardHint = false, m_OnRewardAnswer = false;
};

}  // namespace doors
