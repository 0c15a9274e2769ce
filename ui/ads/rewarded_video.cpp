/*
 * Loads rewarded videos, shows them and hands out what they earn. A request clears the two load
 * flags and EndLoad sets one of them, which ShowRewardedVideo reads to choose between playing and
 * opening a board. While a video plays, its events record the reward, and closing it acts on that
 * record and requests the next video.
 */
#include "ui/ads/rewarded_video.h"

#include "core/core.h"
#include "ui/ads/ad_controller.h"

namespace doors {

using Video = Const::RewardedVideoType;

DOORS_COMPONENT(AdmobRewardedVideo, OPERATIONS(RequestRewardedVideo, RequestRewardedVideoFromLoadAdsBoard));

void AdmobRewardedVideo::Request(bool fromBoard) {
    m_OnFromLoadAdsBoard = fromBoard;
    m_OnAdLoaded = m_OnFailToLoad = false;
    // adUnitId is filled in Start, so requests must not come before it.
    CreateAndLoadRewardedAd(adUnitId);
}

void AdmobRewardedVideo::CreateAndLoadRewardedAd(const std::string& unitId) {
    Ads().Load(AdFormat::Rewarded, unitId, [this](std::shared_ptr<Ad> ad, const std::string&) {
        if (!ad) return RewardedAdFailedToLoad();
        rewardedAd = std::move(ad);
        rewardedAd->events.opened = [this] { RewardedAdOpening(); };
        rewardedAd->events.closed = [this] { RewardedAdClosed(); };
        // Setting the failure flag this way makes the next ShowRewardedVideo open the failure
        // board, which loads a new video.
        rewardedAd->events.failedToShow = [this](const std::string&) { RewardedAdFailedToLoad(); };
        RewardedAdLoaded();
    });
}

void AdmobRewardedVideo::EndLoad(bool loaded, std::string_view message) {
    m_OnAdLoaded = loaded;
    m_OnFailToLoad = !loaded;
    if (m_OnFromLoadAdsBoard) SendToOptional(tag::kLoadAdsBoard, message);
}

void AdmobRewardedVideo::ShowRewardedVideo(int videoType) {
    m_PlayVideoType = videoType;
    // The order decides which board opens: offline after a failed load, the player sees the
    // connection message.
    if (!IsNetworkReachable()) return SendToUI("DispLoadAdsAdsBoardNotConnect", videoType);
    if (m_OnFailToLoad) return SendToUI("DispLoadAdsAdsBoardFailToLoad", videoType);
    if (!rewardedAd || !rewardedAd->CanShow()) return SendToUI("DispLoadAdsAdsBoardAdLoading", videoType);

    // Rewards of the previous video are cleared here, so one that is closed early hands out
    // nothing.
    m_OnStartStage = m_OnRewardHint = m_OnRewardAnswer = false;
    Get<AdController>()->DeleteAdBanner();
    rewardedAd->Show([this] { HandleUserEarnedReward(); });
}

void AdmobRewardedVideo::RewardedAdOpening() {
    if (m_PlayVideoType != Video::UNLOCK_STAGE) SendToAll(tag::kAudioRoomController, "StopMusic");
}

void AdmobRewardedVideo::HandleUserEarnedReward() {
    m_OnRewardHint = m_PlayVideoType == Video::HINT;
    m_OnRewardAnswer = m_PlayVideoType == Video::ANSWER;
    // The photo slot is unlocked at once; the other rewards leave a flag for RewardedAdClosed, so
    // the reward has to be reported before the close.
    if (m_PlayVideoType == Video::SCREEN_SHOT) SendTo(tag::kScreenShotController, "UnlockScreenShot");
    if (m_PlayVideoType == Video::UNLOCK_STAGE && IsRoomSelected()) {
        App::stageStatus[App::gameStage] = Const::StageStatus::UNLOCK_NO_PLAY;
        App::SaveStageStatusProc();
        m_OnStartStage = true;
    }
}

void AdmobRewardedVideo::RewardedAdClosed() {
    Get<AdController>()->DispAdBanner();
    // An unlocked room is entered straight away, and PlayMusic is then not sent from here.
    if (m_OnStartStage)
        SendTo(tag::kGameController, "SelectStage");
    else
        SendToAll(tag::kAudioRoomController, "PlayMusic");
    if (m_OnRewardHint) SendToUI("DispHintBoard");
    if (m_OnRewardAnswer) SendToUI("DispAnswerBoard");
    RequestRewardedVideo();
}

}  // namespace doors
