// The camera button of the game interface, and the board that offers a locked slot for a video.
#include "engine/canvas/canvas.h"
#include "ui/ads/ad_controller.h"
#include "ui/hints/offer_board.h"

namespace doors {

class GameScreenShotCanvas : public Component {
    void OnEnable() override {
        Find("ScreenShotButton")
            ->SetPosition(
                ByShape<Vec3>({.tablet = Vec3(310, 418, 0), .on919 = Vec3(260, 468, 0), .other = {260, 418, 0}}));
    }
};
DOORS_COMPONENT(GameScreenShotCanvas);

// The call goes by name, so the string must match an operation that `ScreenShotController`
// registers.
struct ScreenShotButton : Component {
    void OnScreenShotButton() { SendTo(tag::kScreenShotController, "OnScreenShotButton"); }
};
DOORS_COMPONENT(ScreenShotButton, OPERATIONS(OnScreenShotButton));

// One board serves two offers. Whoever opens it picks the wording by sending one of the two
// `SetTerm` operations; the check button acts the same for both.
class WatchAdsScreenShotBoard : public OfferBoard {
public:
    PhraseRef WatchAdsSSThumbnailUnlock, WatchAdsScreenShot;

    void SetTermThumbnailUnlock() { SetTerm(WatchAdsSSThumbnailUnlock); }
    void SetTermScreenShot() { SetTerm(WatchAdsScreenShot); }

    void OnCheckButton() {
        Press(m_CheckButtonObj, [this] {
            // Until the ads are ready the press has no effect and the board stays open. Otherwise
            // the video is asked for first and then the board goes; no slot is unlocked here.
            if (!AdController::m_OnInitAds) return;
            FindTagged(tag::kAdController)->Get<AdController>()->ShowMovieAdsForScreenShot();
            GetNode().Destroy();
        });
    }

private:
    void SetTerm(PhraseRef term) { Find("Text")->Get<Text>()->phrase = std::move(term); }
};
DOORS_COMPONENT(WatchAdsScreenShotBoard, BASE(OfferBoard), FIELDS(WatchAdsSSThumbnailUnlock, WatchAdsScreenShot),
                OPERATIONS(SetTermThumbnailUnlock, SetTermScreenShot, OnCheckButton));

}  // namespace doors
