// The gold coins in the inventory: however many are found, they are one item with a count.
#include "core/inventory/item_cell.h"
#include "core/inventory/item_controller.h"
#include "rooms/r104/controller.h"
#include "rooms/r104/names.h"

namespace doors {

using namespace r104;

namespace {

// Returns a reference to the controller's shared count, so writing through it changes that count;
// saving it is a separate step.
int& Coins() { return Room104Controller::kobanCount; }

// 0 for an item that is no find of coins.
int Worth(int itemNo) {
    // Matches on the itemNo member of each find; reaching the end means that none matched.
    auto find = std::ranges::find(kCoinFinds, itemNo, &CoinFind::itemNo);
    return find == std::end(kCoinFinds) ? 0 : find->worth;
}

Pose StackPose(int count) {
    auto pose = [](Vec3 position, float pitch, float scale) { return Pose{position, Vec3(pitch, 0, 0), Vec3(scale)}; };
    // Counts 4 and 5 share a pose. The default takes every other count, 0 as well as 7 and above.
    switch (count) {
        case 1: return pose({0.0885f, -0.056f, 0.01f}, 0, 0.45f);
        case 2: return pose({0.04f, -0.129f, -0.016f}, 0, 0.4f);
        case 3: return pose({0.0593f, -0.168133f, -0.0329f}, -28.744f, 0.3f);
        case 4:
        case 5: return pose({0.0593f, -0.168133f, -0.0167f}, -28.744f, 0.3f);
        case 6: return pose({0.062f, -0.165842f, -0.0048f}, -22.695f, 0.3f);
        default: return pose({0.062f, -0.153f, -0.057f}, 0, 0.3f);
    }
}

}  // namespace

class ItemControllerR104 : public ItemController {
public:
    Template m_ItemCellKobanPrefab;

    void GetItem(int itemNo) override {
        if (Worth(itemNo) == 0) return ItemController::GetItem(itemNo);
        PlayGetItemSound();
        // The count is set before the stack is given, because a new coin cell reads it on
        // creation. A held stack of 3 and a find worth 2 make 5; with no stack held, the sum
        // starts from 0 whatever the old count was.
        Coins() = (IsItemHeld(kCoinStack) ? Coins() : 0) + Worth(itemNo);
        Room104Controller::SaveKobanCount();
        GetAgainKoban();
        DispZoomItemBoard({itemNo, Const::ZoomItemType::GET_ITEM});
    }

    // Leaves the count alone, unlike GetItem, so a caller changes it first, as TakeBack does by
    // way of MoveCoins.
    void GetAgainItem(int itemNo) override { itemNo == kCoinStack ? GetAgainKoban() : GetItemProc(itemNo); }

    void DispZoomItem(int itemNo) override {
        ItemController::DispZoomItem(itemNo);
        if (itemNo == kCoinStack) SetItemKobanPos();
    }

private:
    void DispItemCell(int slot) override {
        AddCell(App::itemTBL[slot] == kCoinStack ? m_ItemCellKobanPrefab : m_ItemCellPrefab, slot);
    }

    void GetAgainKoban() {
        if (IsItemHeld(kCoinStack))
            SendToAll(tag::kItemCell, "UpdateKobanCount");
        else
            GetItemProc(kCoinStack);
    }

    // The pose depends on the count at this moment. Without an item object there is nothing to
    // place.
    void SetItemKobanPos() {
        if (m_ItemObj) StackPose(Coins()).ApplyTo(m_ItemObj);
    }
};
DOORS_COMPONENT(ItemControllerR104, BASE(ItemController), FIELDS(m_ItemCellKobanPrefab));

class R104ItemCellKoban : public ItemCell {
public:
    Ref<Text> m_KobanCountText;

    void UpdateKobanCount() { m_KobanCountText->text = std::to_string(Coins()); }

private:
    // The text is filled in here once; later changes arrive as the UpdateKobanCount message.
    void OnCreate() override {
        ItemCell::OnCreate();
        UpdateKobanCount();
    }
};
DOORS_COMPONENT(R104ItemCellKoban, BASE(ItemCell), FIELDS(m_KobanCountText), OPERATIONS(UpdateKobanCount));

// The stack in the zoom view.
class R104ItemKobanGrp : public Component {
public:
    std::vector<NodeRef> m_KobanObj;

private:
    void OnCreate() override { ShowFirst(m_KobanObj, Coins()); }
};
DOORS_COMPONENT(R104ItemKobanGrp, FIELDS(m_KobanObj));

}  // namespace doors
