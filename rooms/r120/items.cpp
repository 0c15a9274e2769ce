// What the room's items do: the bar's pictures of turned figurines and its ship cell, and in the close view the ship
// model that is built part by part, the figurines' beaks and the memo's halves.
#include "core/core.h"
#include "core/inventory/item_cell.h"
#include "core/inventory/item_controller.h"
#include "core/inventory/zoom_board.h"
#include "rooms/r120/controller.h"

namespace doors {

using namespace r120;

namespace {

constexpr float kBeakTurn = -70, kBeakTime = 0.15f;

// The ship's parts, each with its event and the children that show it on the model and in the cell.
struct ShipPart {
    int itemNo, eventNo;
    const char* model;
    const char* cell;
};
constexpr std::array<ShipPart, 3> kShipParts{{{kShipTop, kTopAttached, "r120_ship_top", "ItemImage_top"},
                                              {kPaddle, kPaddleAttached, "r120_ship_padoru", "ItemImage_padoru"},
                                              {kRudder, kRudderAttached, "r120_ship_kaji", "ItemImage_kaji"}}};

const ShipPart* SelectedPart() {
    for (const ShipPart& part : kShipParts)
        if (IsItemSelected(part.itemNo)) return &part;
    return nullptr;
}

bool IsFigurine(int itemNo) { return itemNo >= kFigurine0 && itemNo < kFigurine0 + kFigurines; }
bool& Beak(int figurine) { return Room120Controller::m_OnToriKuchibashi.at(figurine); }

}  // namespace

// A figurine whose beak is turned shows the picture of entry 16 to 19; the ship model has a cell of its own.
class ItemControllerR120 : public ItemController {
public:
    Template m_ItemCellShipPrefab;

private:
    void DispItemCell(int slot) override {
        AddCell(App::itemTBL[slot] == kShipModel ? m_ItemCellShipPrefab : m_ItemCellPrefab, slot);
    }
    PictureRef GetItemImageProc(int itemNo) override {
        auto entry = [this](int no) {
            return no >= 0 && no < static_cast<int>(m_ItemImageSprite.size()) ? m_ItemImageSprite[no] : PictureRef{};
        };
        if (!entry(itemNo)) return m_StudioMorvelLogoMarkSprite;
        if (IsFigurine(itemNo) && Beak(itemNo - kFigurine0) && entry(itemNo + 10)) return entry(itemNo + 10);
        return entry(itemNo);
    }
};
DOORS_COMPONENT(ItemControllerR120, BASE(ItemController), FIELDS(m_ItemCellShipPrefab));

// The ship model's cell: its own picture of the hull, and one for each part that has been attached.
class R120ItemCell : public ItemCell {
public:
    void SetItemNo(int itemNo) override {
        m_ItemNo = itemNo;
        SetShipImageObj();
        SetItemSize(itemNo);
        // The hull and its parts are the picture: the cell's own image, which has none, stays hidden.
        m_ItemImage->GetNode().SetActive(false);
    }
    void SetShipImageObj() {
        for (const ShipPart& part : kShipParts) Find(part.cell)->SetActive(Once(part.eventNo));
    }
};
DOORS_COMPONENT(R120ItemCell, BASE(ItemCell), OPERATIONS(SetShipImageObj));

class ZoomItemCameraBoardR120 : public ZoomItemCameraBoard {
public:
    Color m_NewBGColor = Color::Bytes(214, 234, 240);

private:
    void InitItemProc() override {
        TintFrame(m_NewBGColor);
        if (m_ItemNo == kShipModel) InitShip();
        if (IsFigurine(m_ItemNo)) InitTori(m_ItemNo - kFigurine0);
    }

    void ItemButtonProc() override {
        if (m_Turning) return;
        if (m_ItemNo == kHull) {
            if (const ShipPart* part = SelectedPart()) CombineProc(kHull, part->itemNo, kShipModel, part->eventNo);
        } else if (const auto* part = std::ranges::find(kShipParts, m_ItemNo, &ShipPart::itemNo);
                   part != kShipParts.end()) {
            if (IsItemSelected(kHull)) CombineProc(part->itemNo, kHull, kShipModel, part->eventNo);
        } else if (IsFigurine(m_ItemNo)) {
            TurnToriKuchibashi(m_ItemNo - kFigurine0);
        } else if ((m_ItemNo == kMemoHalf && IsItemSelected(kMemoHalf2)) ||
                   (m_ItemNo == kMemoHalf2 && IsItemSelected(kMemoHalf))) {
            CombineProc(kMemoHalf, kMemoHalf2, kMemo, kMemoJoined);
        } else if (m_ItemNo == kShipModel) {
            SetShipParts();
        }
    }
    bool IsBusy() const override { return m_Turning; }

    void InitShip() {
        for (const ShipPart& part : kShipParts) m_ItemObj->Find(part.model)->SetActive(Once(part.eventNo));
    }
    void InitTori(int figurine) {
        for (NodeRef beak : m_ItemObj->Children()) beak->SetEuler({0, 0, Beak(figurine) ? kBeakTurn : 0});
    }

    // The view stays on the model, which shows the part at once; the last part completes it.
    void SetShipParts() {
        const ShipPart* part = SelectedPart();
        if (!part) return;
        SaveEvent(part->eventNo);
        DeleteItem(part->itemNo);
        PlaySound("PlaySetPictureSideButtonSound");
        InitShip();
        SendToAll(tag::kItemCell, "SetShipImageObj");
        if (std::ranges::all_of(kShipParts, [](const ShipPart& p) { return Once(p.eventNo); }))
            SaveEvent(kShipComplete);
    }

    // The flag is saved before the beak has turned: a quit meanwhile keeps the turn.
    void TurnToriKuchibashi(int figurine) {
        App::onMoveLock = true;
        m_Turning = true;
        bool turned = (Beak(figurine) = !Beak(figurine));
        Room120Controller::SaveToriKuchibashi();
        PlaySound("PlaySetItemSound");
        for (NodeRef beak : m_ItemObj->Children())
            Animate(beak).TurnBy({0, 0, turned ? kBeakTurn : -kBeakTurn}, kBeakTime).Then(this, [this, figurine] {
                if (!std::exchange(m_Turning, false)) return;
                ChangeItemImageToriOkimono(figurine);
                App::onMoveLock = false;
            });
    }
    void ChangeItemImageToriOkimono(int figurine) {
        int plain = kFigurine0 + figurine, turned = kTurnedFigurine0 + figurine;
        SendToAll(tag::kItemCell, "ChangeItemImageOnly",
                  Beak(figurine) ? ChangeItemInfo{plain, turned} : ChangeItemInfo{turned, plain});
    }

    bool m_Turning = false;
};
DOORS_COMPONENT(ZoomItemCameraBoardR120, BASE(ZoomItemCameraBoard), FIELDS(m_NewBGColor));

}  // namespace doors
