/*
 * Handles the board's button for the two items that open; any other item is left alone. In both
 * cases the event is saved before the exchange of the item is asked for.
 */
#include "core/inventory/zoom_board.h"

#include "core/core.h"
#include "rooms/r105/names.h"

namespace doors::r105 {

// The memo unfolds; the egg keeps its model on the board while its lid swings open.
class ZoomItemCameraBoardR105 : public ZoomItemCameraBoard {
    void ItemButtonProc() override {
        if (m_ItemNo == kMemo) {
            SaveEvent(kMemoOpened);
            PlaySound("PlayOpenMemoSound");
            ChangeItemProc({kMemo, kOpenedMemo});
        } else if (m_ItemNo == kEgg) {
            SaveEvent(kEggOpened);
            OpenEggFuta({kEgg, kOpenedEgg});
        }
    }

    void OpenEggFuta(ChangeItemInfo info) {
        ChangeItemDonotDeleteProc(info);
        NodeRef shown = m_ItemObj;
        // The event and the exchange come before this check, so without a model only sound and
        // movement are skipped.
        if (!shown) return;
        PlaySound("PlayOpenBoxSound");
        Animate(shown->Find("r105_item_egg_futa")).TurnBy({-90, 0, 0}, 0.5f);
        Animate(shown).MoveBy({0, -0.02f, 0}, 0.5f);
    }
};
DOORS_COMPONENT(ZoomItemCameraBoardR105, BASE(ZoomItemCameraBoard));

}  // namespace doors::r105
