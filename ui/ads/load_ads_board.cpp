/*
 * Drives the board that waits for a rewarded video. Opening it either starts a wait or, when
 * offline, offers a retry. The result reaches it in one of two ways: Update watches the load flags
 * of AdmobRewardedVideo, or that component sends a message when the board itself asked for the
 * load. Success passes the request back to the ad controller and destroys the board, and failure
 * offers the retry button again.
 */
#include "core/core.h"
#include "ui/ads/ad_controller.h"
#include "ui/ads/rewarded_video.h"

namespace doors {

// Stands in the way while a rewarded video cannot play yet, and plays it once it can.
class LoadAdsBoard : public Pressable {
public:
    void DispMessageNotConnect(int videoType) {
        InitDispMessage(videoType);
        OfferRetry(m_MessageOffNetObj);
    }
    // This load was not requested by the board, so no message will announce its end and Update has
    // to watch the flags.
    void DispMessageAdLoading(int videoType) { m_OnCheckAdLoading = AwaitLoad(videoType); }
    void DispMessageFailToLoad(int videoType) {
        // Here the board makes the request itself, so the answer comes as a message and the flags
        // are not watched.
        if (AwaitLoad(videoType)) SendTo(tag::kAdController, "RequestRewardedVideoFromLoadAdsBoard");
    }

    void RewardedAdLoaded() {
        using Video = Const::RewardedVideoType;
        constexpr std::pair<int, const char*> kShowMessages[] = {{Video::HINT, "ShowMovieAds"},
                                                                 {Video::ANSWER, "ShowMovieAdsForAnswer"},
                                                                 {Video::SCREEN_SHOT, "ShowMovieAdsForScreenShot"},
                                                                 {Video::UNLOCK_STAGE, "ShowMovieAdsForUnlockStage"}};
        // For a board opened with ANSWER this sends ShowMovieAdsForAnswer. While the board is
        // closing nothing is sent, but it is still destroyed.
        for (auto [type, message] : kShowMessages)
            if (type == m_VideoType && !m_Closing) SendTo(tag::kAdController, message);
        GetNode().Destroy();
    }
    void RewardedAdFailedToLoad() {
        InitDispMessage(m_VideoType);
        OfferRetry(m_MessageErrorObj);
    }

    void OnRetryButton() {
        Press(
            m_FrameImageObj, [this] { DispMessageFailToLoad(m_VideoType); }, kLargePress);
    }
    void OnCloseButton() {
        // m_OnButton is read before PressToClose gets the tap, so a tap made while another press
        // holds the button does not mark the board as closing.
        m_Closing = m_Closing || !m_OnButton;
        PressToClose(m_CloseImageObj);
    }

private:
    void OnCreate() override {
        m_CloseImageObj = Find("CloseButton/CloseImage");
        m_MessageErrorObj = Find("MessageError");
        m_MessageOffNetObj = Find("MessageOffNet");
        m_MessageLoadAdsObj = Find("MessageLoadAds");
        m_RetryButtonObj = Find("RetryButton");
        m_FrameImageObj = Find("RetryButton/FrameImage");
    }

    void Update() override {
        bool loaded = AdmobRewardedVideo::m_OnAdLoaded;
        // Both flags are false while a load is still running.
        if (!m_OnCheckAdLoading || !(loaded || AdmobRewardedVideo::m_OnFailToLoad)) return;
        m_OnCheckAdLoading = false;
        loaded ? RewardedAdLoaded() : RewardedAdFailedToLoad();
    }

    void InitDispMessage(int videoType) {
        m_VideoType = videoType;
        m_OnCheckAdLoading = false;
        for (NodeRef part : {m_MessageErrorObj, m_MessageOffNetObj, m_MessageLoadAdsObj, m_RetryButtonObj})
            part->Hide();
    }

    // False when offline, which the board then says.
    bool AwaitLoad(int videoType) {
        InitDispMessage(videoType);
        bool online = IsNetworkReachable();
        online ? m_MessageLoadAdsObj->Show() : OfferRetry(m_MessageOffNetObj);
        return online;
    }

    void OfferRetry(NodeRef message) {
        message->Show();
        m_RetryButtonObj->Show();
        // Frees the buttons for another try, unless the board is closing, when they stay locked.
        m_OnButton = m_Closing;
    }

    NodeRef m_CloseImageObj, m_MessageErrorObj, m_MessageOffNetObj, m_MessageLoadAdsObj, m_RetryButtonObj;
    NodeRef m_FrameImageObj;
    int m_VideoType = 0;
    bool m_OnCheckAdLoading = false;
    // A video that arrives during the close button's punch must not play.
    bool m_Closing = false;
};
DOORS_COMPONENT(LoadAdsBoard, OPERATIONS(DispMessageNotConnect, DispMessageAdLoading, DispMessageFailToLoad,
                                         RewardedAdLoaded, RewardedAdFailedToLoad, OnRetryButton, OnCloseButton));

}  // namespace doors
