// What the room's items do: the mallet's bundle, and the taps on items in the zoom view.
#include "core/core.h"
#include "core/inventory/item_controller.h"
#include "core/inventory/zoom_board.h"
#include "rooms/r117/names.h"

namespace doors {

using namespace r117;

// The bundle that the mallet brings is never held: it comes apart into five items at once, with one sound and no
// zoom view.
class ItemControllerR117 : public ItemController {
public:
    static constexpr std::array kSetItems{kDaruma, kCrow1, kKokeshi, kShuriken3, kHairpin};

    void GetItem(int itemNo) override {
        if (itemNo != kBundle) return ItemController::GetItem(itemNo);
        PlayGetItemSound();
        GetItemSetProc();
    }

private:
    void GetItemSetProc() {
        for (int item : kSetItems) {
            ItemState(item) = Const::ItemInfo::GET_ITEM;
            SetItemTBL(item);
        }
        App::SaveItemInfoProc();
        SetDispArrow();
    }
};
DOORS_COMPONENT(ItemControllerR117, BASE(ItemController));

// The daruma's hatch opens, the gourd gives up its paper and the paper its memo, the crows turn to show their backs,
// and the halves of the panel join. The room's items are shown on a ground of their own.
class ZoomItemCameraBoardR117 : public ZoomItemCameraBoard {
public:
    Color m_NewBGColor = kWhite;

    void CombinePanel() { CombineProc(kHalfA, kHalfB, kPanel, kHalvesCombined); }

private:
    struct Turned {
        int itemNo, eventNo;
    };
    static constexpr std::array<Turned, 3> kCrows{
        {{kCrow1, kCrow1Turned}, {kCrow2, kCrow2Turned}, {kCrow3, kCrow3Turned}}};

    // The frame gets its own colour back as the board closes.
    void InitItemProc() override { TintFrame(m_NewBGColor); }

    void ItemButtonProc() override {
        switch (m_ItemNo) {
            case kDaruma: return OpenDarumaHatch();
            case kGourd: return Become(kOpenGourd, kGourdOpened, "PlayOpenCorkSound");
            case kOpenGourd: return Become(kFoldedPaper, kPaperTakenOut, {});
            case kFoldedPaper: return Become(kMemo, kMemoUnfolded, "PlayOpenMemoSound");
            case kHalfA:
                if (IsItemSelected(kHalfB)) CombinePanel();
                return;
            case kHalfB:
                if (IsItemSelected(kHalfA)) CombinePanel();
                return;
            case kOpenDaruma: return ZoomDaruma();
            default: break;
        }
        for (const Turned& crow : kCrows)
            if (m_ItemNo == crow.itemNo) TurnYatagarasu(crow.eventNo);
    }

    void Become(int itemNo, int eventNo, std::string_view sound) {
        SaveEvent(eventNo);
        if (!sound.empty()) PlaySound(sound);
        ChangeItemProc({m_ItemNo, itemNo});
    }

    // The board stays shut while the hatch turns, so that the daruma that it becomes is seen.
    void OpenDarumaHatch() {
        m_CloseButtonObj->Hide();
        App::onMoveLock = true;
        SaveEvent(kDarumaHatchOpened);
        NodeRef hatch = m_ItemObj->Find("r117_darumaR_hatch");
        PlaySound("PlayOpenBoxSound");
        Animate(hatch).TurnBy({60, 0, 0}, kOpenTime).Then(this, [this] {
            ChangeItemProc({kDaruma, kOpenDaruma});
            App::onMoveLock = false;
            m_CloseButtonObj->Show();
        });
    }

    // A closer look into the open daruma.
    void ZoomDaruma() {
        if (std::exchange(m_OnZoomDaruma, true)) return;
        m_ItemObj->SetPosition({0, -0.05f, -0.011f});
        m_ItemObj->SetEuler({-62.274f, 0, 0});
        m_ItemObj->SetScale(Vec3(0.3f));
    }

    // A crow turns round to show its back.
    void TurnYatagarasu(int eventNo) {
        if (std::exchange(m_OnTurnYatagarasu, true)) return;
        SaveEvent(eventNo);
        Animate(m_ItemObj).MoveTo({-0.0017f, 0.088f, 0.0778f}, 0.3f);
        Animate(m_ItemObj).TurnTo({-22.694f, 180, -180}, 0.3f);
    }

    bool m_OnZoomDaruma = false, m_OnTurnYatagarasu = false;
};
DOORS_COMPONENT(ZoomItemCameraBoardR117, BASE(ZoomItemCameraBoard), FIELDS(m_NewBGColor), OPERATIONS(CombinePanel));

}  // namespace doors
