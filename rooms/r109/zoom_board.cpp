// What the house's items do in the zoom view: the unlocked box gives up its crystal ball, and the gear set into the
// chained key turns the key's own gears until the chain burns away.
#include "core/inventory/zoom_board.h"
#include "core/core.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r109/names.h"

namespace doors {

using namespace r109;

namespace {

constexpr const char* kChain = "r109_item_lastkey_chain";
constexpr const char* kBurningChain = "r109_item_lastkey_chain_moeru";
constexpr const char* kSetGear = "r109_item_lastkey_set_haguruma";
constexpr const char* kKeyGear1 = "r109_item_lastkey_haguruma_1";
constexpr const char* kKeyGear2 = "r109_item_lastkey_haguruma_2";
constexpr float kGearTime = 3, kBurnTime = 3;

}  // namespace

class ZoomItemCameraBoardR109 : public ZoomItemCameraBoard {
    void InitItemProc() override {
        // A key whose burning was cut off by a quit shows without its chain.
        if (m_ItemNo == kLastKey && m_ItemObj) {
            m_ItemObj->Find(kChain)->Hide();
            m_ItemObj->Find(kBurningChain)->Hide();
        }
    }

    void ItemButtonProc() override {
        if (m_ItemNo == kOpenBox) {
            SaveEvent(kSuishoTaken);
            PlaySound("PlayGetItemSound");
            return ChangeItemProc({kOpenBox, kSuisho});
        }
        bool joined =
            (m_ItemNo == kChainedKey && IsItemSelected(kGear)) || (m_ItemNo == kGear && IsItemSelected(kChainedKey));
        if (Until(kLastKeyMade) && joined) {
            SaveEvent(kLastKeyMade);
            m_CloseButtonObj->Hide();
            SetHaguruma({kChainedKey, kLastKey});
        }
    }

    // Whichever of the two is on show, the key's slot takes the last key and the gear's slot goes.
    void SetHaguruma(ChangeItemInfo info) {
        DeleteItem(kGear);
        ChangeItemProc(info);
        if (!m_ItemObj) return;
        m_ItemObj->Find(kSetGear)->Hide();
        m_ItemObj->Find(kChain)->Show();
        m_ItemObj->Find(kBurningChain)->Hide();
        Run(CoKaitenHaguruma());
    }

    Routine CoKaitenHaguruma() {
        NodeRef gear1 = m_ItemObj->Find(kKeyGear1), gear2 = m_ItemObj->Find(kKeyGear2),
                setGear = m_ItemObj->Find(kSetGear);
        co_await Seconds(0.5f);
        setGear->Show();
        co_await Seconds(0.5f);
        SendTo(tag::kRoomController, "PlaySoundHaguruma");
        Animate(gear1).TurnBy({0, 0, -480}, kGearTime).Easing(Ease::Linear);
        Animate(gear2).TurnBy({0, 0, -480}, kGearTime).Easing(Ease::Linear);
        Animate(setGear).TurnBy({0, 0, 360}, kGearTime).Easing(Ease::Linear).Then(this, [this] { EaseChain(); });
    }

    void EaseChain() {
        m_ItemObj->Find(kChain)->Hide();
        NodeRef burning = m_ItemObj->Find(kBurningChain);
        burning->Show();
        Ref<MeshRenderer> renderer = burning->Get<MeshRenderer>();
        renderer->progress = 1;
        SendTo(tag::kRoomController, "PlaySoundMoeru");
        AnimateValue(renderer, renderer->progress, 0, kBurnTime).Then(this, [this, burning] {
            burning->Hide();
            m_CloseButtonObj->Show();
        });
    }
};
DOORS_COMPONENT(ZoomItemCameraBoardR109, BASE(ZoomItemCameraBoard));

}  // namespace doors
