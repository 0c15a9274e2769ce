// The panel that rises once each of the three kunai chips is in its own slot.
#include "rooms/r104/kunai_chips.h"

#include "core/core.h"
#include "rooms/r104/names.h"
#include "units/kind.h"

namespace doors {

using namespace r104;

class R104ShikakeKunaiChip : public Component {
public:
    // The chip in each slot, counted from 0.
    using Slots = std::vector<int>;

    Slide m_KunaiChipPanelObj;
    std::array<NodeRef, kKunaiChipSlotCount> m_SetItemKunaiChipObj;
    std::array<Vec3, kKunaiChipSlotCount> m_KunaiObjPos{};

    void InitShikakeKunaiChip() {
        LoadShikakeKunaiChipPos();
        if (Until(kChipsSolved)) RecoverLostChips();
        InitDispKunaiChipObj();
        m_KunaiChipPanelObj.SetOpen(Once(kChipsSolved));
    }

    void MoveUpKunaiChipPanel() {
        PlaySound("PlayOpenShojiSound");
        m_KunaiChipPanelObj.Open(kOpenTime);
    }

    // Puts the selected chip into an empty slot, or takes back the one that is there. True if that solves the panel.
    bool TapButtonProc(int slot) {
        if (int chip = m_ShikakeKunaiChipPos[slot]; chip != CONST_NASHI) {
            GetAgainItem(kChip1 + chip);
            SetSlot(slot, CONST_NASHI);
            return false;
        }
        std::optional<int> item = SelectedItem();
        // An empty slot says so to a tap without a chip.
        if (!item || *item < kChip1 || *item > kChip3) {
            PlaySound("PlayLockKeySound");
            return false;
        }
        SetKunaiChip(*item, slot);
        return CheckKaijo();
    }
    const Slots& Chips() const { return m_ShikakeKunaiChipPos; }

    void DeleteShikakeKunaiChipPos() { kKunaiChipPosKey.Delete(); }

private:
    static constexpr int CONST_NASHI = 9;
    static inline const Slots kEmpty = Slots(3, CONST_NASHI), kAnswer{0, 1, 2};

    void LoadShikakeKunaiChipPos() {
        Slots slots = kKunaiChipPosKey.LoadAllDigits(kEmpty);
        bool sound = std::ranges::all_of(slots, [&](int chip) {
            return chip == CONST_NASHI || (chip < std::ssize(kAnswer) && std::ranges::count(slots, chip) == 1);
        });
        m_ShikakeKunaiChipPos = sound ? slots : kEmpty;
        LogIfDamaged(kKunaiChipPosKey, m_ShikakeKunaiChipPos);
    }

    void SaveShikakeKunaiChipPos() const { kKunaiChipPosKey.SaveDigits(m_ShikakeKunaiChipPos); }

    // A chip that was put down but is in no slot went missing with a damaged key.
    void RecoverLostChips() const {
        for (int chip : kAnswer)
            if (ItemState(kChip1 + chip) == Const::ItemInfo::PUT_ITEM && std::ranges::count(Chips(), chip) == 0)
                GetAgainItem(kChip1 + chip);
    }

    void InitDispKunaiChipObj() {
        const Slots& shown = Once(kChipsSolved) ? kAnswer : m_ShikakeKunaiChipPos;
        for (NodeRef chip : m_SetItemKunaiChipObj) chip->Hide();
        for (size_t slot = 0; slot < shown.size(); ++slot)
            if (shown[slot] != CONST_NASHI)
                Pose{.position = m_KunaiObjPos[slot], .shown = true}.ApplyTo(m_SetItemKunaiChipObj[shown[slot]]);
    }

    void SetSlot(int slot, int chip) {
        m_ShikakeKunaiChipPos[slot] = chip;
        SaveShikakeKunaiChipPos();
        InitDispKunaiChipObj();
    }

    void SetKunaiChip(int item, int slot) {
        SetSlot(slot, item - kChip1);
        PutItem(item);
        PlaySound("PlaySetItemSound");
    }

    // The cards have nothing more to tell once the panel is solved, so their hints are passed over.
    bool CheckKaijo() {
        if (m_ShikakeKunaiChipPos != kAnswer) return false;
        SaveEvent(kChipsSolved, kCard1Turned);
        SaveEvent(kCard2Turned, kCard3Turned);
        DeleteShikakeKunaiChipPos();
        return true;
    }

    Slots m_ShikakeKunaiChipPos = kEmpty;
};
DOORS_COMPONENT(R104ShikakeKunaiChip, FIELDS(m_KunaiChipPanelObj, m_SetItemKunaiChipObj, m_KunaiObjPos),
                OPERATIONS(InitShikakeKunaiChip, MoveUpKunaiChipPanel, DeleteShikakeKunaiChipPos));

Vec3 r104::KunaiChipSlotPos(int slot) {
    return RoomObject(kKunaiChipPath)->Get<R104ShikakeKunaiChip>()->m_KunaiObjPos.at(slot);
}

// The buttons over the slots. It has no OK: the last chip opens it.
class R104ShikakeKunaiChipScreen : public UnitShikake {
public:
    std::vector<int> Entry() const override { return m_R104ShikakeKunaiChip->Chips(); }

private:
    void SetUp() override { m_R104ShikakeKunaiChip = RoomObject(kKunaiChipPath)->Get<R104ShikakeKunaiChip>(); }
    void PlayTapSound() override {}
    void OnPress(int slot) override {
        if (m_R104ShikakeKunaiChip->TapButtonProc(slot)) Unlock();
    }

    Ref<R104ShikakeKunaiChip> m_R104ShikakeKunaiChip;
};
DOORS_UNIT(R104ShikakeKunaiChipScreen, UnitShikake, kind.Buttons(3));

}  // namespace doors
