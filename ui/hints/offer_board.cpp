/*
 * Defines two offers that differ only in where the check button leads: its press closes the board
 * through PressToClose, with a callback that asks the UI for the hint board or the answer board.
 */
#include "ui/hints/offer_board.h"

namespace doors {

DOORS_COMPONENT(OfferBoard, FIELDS(m_CheckButtonObj, m_CloseButtonObj), OPERATIONS(OnCloseButton));

struct WatchAdsBoard : OfferBoard {
    void OnCheckButton() {
        PressToClose(m_CheckButtonObj, [] { SendToUI("DispHintBoard"); });
    }
};
DOORS_COMPONENT(WatchAdsBoard, BASE(OfferBoard), OPERATIONS(OnCheckButton));

struct WatchAdsAnswerBoard : OfferBoard {
    void OnCheckButton() {
        PressToClose(m_CheckButtonObj, [] { SendToUI("DispAnswerBoard"); });
    }
};
DOORS_COMPONENT(WatchAdsAnswerBoard, BASE(OfferBoard), OPERATIONS(OnCheckButton));

}  // namespace doors
