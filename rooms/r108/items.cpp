#include <optional>

#include "core/core.h"
#include "core/inventory/item_controller.h"
#include "core/inventory/zoom_board.h"
#include "rooms/r108/names.h"

namespace doors::r108 {

// All four chips leave the bar together once the real one is set into the rocket.
class ItemControllerR108 : public ItemController {
public:
    void DeleteChip() {
        ItemState(kChip) = Const::ItemInfo::DELETE_ITEM;
        DeleteItemField(kChip);
        for (int dummy : {kDummyChip1, kDummyChip2, kDummyChip3}) {
            if (ItemState(dummy) == Const::ItemInfo::NO_ITEM) continue;
            ItemState(dummy) = Const::ItemInfo::DELETE_ITEM;
            DeleteItemField(dummy);
        }
        App::SaveItemInfoProc();
    }
};
DOORS_COMPONENT(ItemControllerR108, BASE(ItemController), OPERATIONS(DeleteChip));

// The medal comes off the card key when the card, held in the bar, is tapped in the zoom view. The cat figurine
// only bobs to a tap, so that the tap is seen to land.
class ZoomItemCameraBoardR108 : public ZoomItemCameraBoard {
    void ItemButtonProc() override {
        if (m_ItemNo == kCat && m_ItemObj) {
            Animate(m_ItemObj).KillAll();
            m_ItemObj->SetScale(m_CatScale.value_or(m_ItemObj->Scale()));
            m_CatScale = m_ItemObj->Scale();
            Animate(m_ItemObj).PunchScale(*m_CatScale * 0.12f, 0.4f, 2);
            return;
        }
        if (m_ItemNo != kCardKey || Once(kMedalTaken) || m_ZoomType != Const::ZoomItemType::ZOOM_ITEM) return;
        SaveEvent(kMedalTaken);
        // The model on show stays: it is the same card, and the medal leaves it as the medal's own board opens.
        m_ItemNo = kBareCardKey;
        ReplaceItem({kCardKey, kBareCardKey}, Const::ItemInfo::GET_ITEM);
        GetItem(kMedal);
    }
    std::optional<Vec3> m_CatScale;
};
DOORS_COMPONENT(ZoomItemCameraBoardR108, BASE(ZoomItemCameraBoard));

}  // namespace doors::r108
