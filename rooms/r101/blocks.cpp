/*
 * Runs the toy-block shelf, from the saved slots to the puzzles played on it. The slots are one
 * table, reached through Slots(), while event flags record which blocks are placed and which lids
 * are open. TsumikiController draws that state, and the button components change it:
 * ShikakeSetTsumiki fills empty slots, ShikakeNarabikaeTsumiki swaps the blocks, and
 * ShikakeTsumikiFuta opens the lids. A slot has to be written before it is saved or shown, since
 * both steps read the table.
 */
#include "rooms/r101/blocks.h"

#include "rooms/r101/controller.h"
#include "units/kind.h"
#include "units/swap_rows.h"

namespace doors::r101 {
namespace {

constexpr std::string_view kShelfPath = "TsumikiController";

// These three are indexed by colour.
constexpr std::array<std::string_view, 5> kNames{"blue", "pink", "cha", "green", "yellow"};
// Yellow has a lid but no entry in kPlaced, because it never goes into a slot. Only colours 0 to 3
// may index kPlaced.
constexpr std::array<Event, 5> kLidOpen{kBlueLidOpen, kPinkLidOpen, kBrownLidOpen, kGreenLidOpen, kYellowLidOpen};
constexpr std::array<Event, 4> kPlaced{kBluePlaced, kPinkPlaced, kBrownPlaced, kGreenPlaced};

constexpr std::pair<Item, int> kItemColours[] = {
    {kBrownBlock, Colour::CHA}, {kBlueBlock, Colour::BLUE}, {kPinkBlock, Colour::PINK}, {kGreenBlock, Colour::GREEN}};

const Vec3 kLidAjar{-10, 0, 0}, kLidSwing{-110, 0, 0};

BlockSlots& Slots() { return Room101Controller::tsumikiPos; }

// The leftmost slot with this colour, or nothing. Given NASHI, it finds the first empty slot.
std::optional<int> SlotHolding(int colour) {
    auto found = std::ranges::find(Slots(), colour);
    return found == Slots().end() ? std::nullopt : std::optional<int>(found - Slots().begin());
}

// The flags say which blocks are on the shelf. Where the saved slots were lost, those blocks are given slots again, for
// the player no longer has them to put there.
void ReconcileSlots() {
    // Clearing comes first, so that a block whose flag is not set cannot occupy a slot that the
    // next loop needs.
    for (int& colour : Slots())
        if (colour != Colour::NASHI && Until(kPlaced[colour])) colour = Colour::NASHI;
    // An empty slot is certain to exist here: there are four slots for four colours, none is held
    // twice, and this one is absent. If all slots are empty while brown and blue are placed, brown
    // gets slot 0 and blue slot 1.
    for (int colour : kSolvedSlots)
        if (Once(kPlaced[colour]) && !SlotHolding(colour)) Slots()[*SlotHolding(Colour::NASHI)] = colour;
}

}  // namespace

std::optional<BlockSlots> ParseSlots(std::string_view text) {
    BlockSlots slots;
    // 9 is an empty slot. Yellow's 4 is refused, so "2499" gives nothing.
    if (text.size() != slots.size() || text.find_first_not_of("01239") != text.npos) return std::nullopt;
    ReadDigits(text, slots);
    // Only real colours are counted, as the empty mark may repeat: "2999" passes and "2299" does
    // not.
    for (int colour : kSolvedSlots)
        if (std::ranges::count(slots, colour) > 1) return std::nullopt;
    return slots;
}

// The row runs at an angle, so both x and z change from slot to slot. A slot outside 0 to 3 throws
// std::out_of_range.
Vec3 SlotPos(int slot) {
    constexpr std::array<float, kBlockSlotCount> x{-6.389684f, -6.4449f, -6.5f, -6.555356f};
    constexpr std::array<float, kBlockSlotCount> z{-1.506073f, -1.410437f, -1.315f, -1.21912f};
    return {x.at(slot), 1.408417f, z.at(slot)};
}

// Green gives "TsumikiController/set_item_tsumiki_green". The empty mark is no index into the
// names and throws.
std::string BlockPath(int colour) { return fmt::format("{}/set_item_tsumiki_{}", kShelfPath, kNames.at(colour)); }

// The shelf: it shows the placed blocks and opens their lids.
class TsumikiController : public Component {
public:
    NodeRef m_TsumikiBlueObj, m_TsumikiPinkObj, m_TsumikiChaObj, m_TsumikiGreenObj, m_TsumikiYellowObj;

    // Expects the slots to be loaded already. The flags decide what is visible, and reconciling
    // first gives each visible block a slot to stand in.
    void InitTsumiki() {
        ReconcileSlots();
        for (int colour : kSolvedSlots) {
            m_TsumikiObj[colour]->SetActive(Once(kPlaced[colour]));
            PutInSlot(colour);
        }
        SetInitTsumikiFuta();
    }

    // The caller has to enter the colour in Slots() first. The block is moved before it is shown,
    // so it does not appear in its old place.
    void SetTsumiki(int colour) {
        PutInSlot(colour);
        PlaySound("PlaySetItemSound");
        m_TsumikiObj.at(colour)->Show();
    }

    void OpenSukoshiTsumikiFutaYellow() { TurnLid(Colour::YELLOW, kLidAjar); }
    void OpenTsumikiFutaBlue() { OpenLid(Colour::BLUE); }
    void OpenTsumikiFutaPink() { OpenLid(Colour::PINK); }
    void OpenTsumikiFutaCha() { OpenLid(Colour::CHA); }
    void OpenTsumikiFutaGreen() { OpenLid(Colour::GREEN); }
    void OpenTsumikiFutaYellow() { OpenLid(Colour::YELLOW); }
    void OpenLid(int colour) { TurnLid(colour, kLidSwing); }
    void PlayOpenBoxSound() { PlaySound("PlayOpenBoxSound"); }

private:
    void OnCreate() override {
        // In the order of the colour numbers, because both arrays are indexed by colour.
        m_TsumikiObj = {m_TsumikiBlueObj, m_TsumikiPinkObj, m_TsumikiChaObj, m_TsumikiGreenObj, m_TsumikiYellowObj};
        for (size_t colour = 0; colour < kNames.size(); ++colour)
            m_TsumikiFutaObj[colour] = m_TsumikiObj[colour]->Find(fmt::format("item_tsumiki_{}_futa", kNames[colour]));
    }

    void PutInSlot(int colour) {
        // A block without a slot stays where it is.
        if (auto slot = SlotHolding(colour)) m_TsumikiObj.at(colour)->SetPosition(SlotPos(*slot));
    }

    // Sets the lids at once, without sound or animation. Closed ones are set too, so that an
    // earlier swing does not remain when the room is set up again.
    void SetInitTsumikiFuta() {
        for (size_t colour = 0; colour < kLidOpen.size(); ++colour)
            m_TsumikiFutaObj[colour]->SetEuler(Once(kLidOpen[colour]) ? kLidSwing : kFront);
        // Has to follow the loop, which has just shut this lid.
        if (Between(kBlocksOrdered, kYellowLidOpen)) m_TsumikiFutaObj[Colour::YELLOW]->SetEuler(kLidAjar);
    }

    // Only turns the lid, over 0.8 seconds. Recording the event is left to the caller.
    void TurnLid(int colour, Vec3 angles) {
        PlayOpenBoxSound();
        Animate(m_TsumikiFutaObj[colour]).TurnBy(angles, 0.8f);
    }

    std::array<NodeRef, kNames.size()> m_TsumikiObj, m_TsumikiFutaObj;
};
// Messages find an operation by its name here, as "InitTsumiki" does from the room controller, so
// a renamed method needs its senders changed too.
DOORS_COMPONENT(TsumikiController,
                FIELDS(m_TsumikiBlueObj, m_TsumikiPinkObj, m_TsumikiChaObj, m_TsumikiGreenObj, m_TsumikiYellowObj),
                OPERATIONS(InitTsumiki, SetTsumiki, OpenSukoshiTsumikiFutaYellow, OpenTsumikiFutaBlue,
                           OpenTsumikiFutaPink, OpenTsumikiFutaCha, OpenTsumikiFutaGreen, OpenTsumikiFutaYellow,
                           PlayOpenBoxSound));

// A screen's buttons over the places of the shelf, from the left.
class ShelfButtons : public Component {
public:
    void OnTsumikiButton1() { ButtonProc(0); }
    void OnTsumikiButton2() { ButtonProc(1); }
    void OnTsumikiButton3() { ButtonProc(2); }
    void OnTsumikiButton4() { ButtonProc(3); }

protected:
    void OnCreate() override { m_TsumikiController = RoomObject(kShelfPath)->Get<TsumikiController>(); }
    virtual void ButtonProc(int slot) = 0;

    Ref<TsumikiController> m_TsumikiController;
};
DOORS_COMPONENT(ShelfButtons, OPERATIONS(OnTsumikiButton1, OnTsumikiButton2, OnTsumikiButton3, OnTsumikiButton4));

// Puts the selected block into an empty slot.
class ShikakeSetTsumiki : public ShelfButtons {
    // Does nothing if the slot is taken or no block is selected. Otherwise it places one block.
    void ButtonProc(int slot) override {
        if (Slots()[slot] != Colour::NASHI) return;
        for (auto [item, colour] : kItemColours) {
            if (!IsItemSelected(item)) continue;
            SaveEvent(kPlaced[colour]);
            DeleteItem(item);
            // Precedes the next two calls: SaveTsumikiPos writes this table, and SetTsumiki looks
            // up the block's place in it.
            Slots()[slot] = colour;
            SendToRoom("SaveTsumikiPos");
            m_TsumikiController->SetTsumiki(colour);
            return CheckSetAllTsumiki();
        }
    }

    // Acts on the placement that sets the last of the four flags, in whatever order the blocks
    // stand.
    void CheckSetAllTsumiki() {
        if (!std::ranges::all_of(kPlaced, Once)) return;
        SaveEvent(kBlocksPlaced);
        PlaySound("PlayLockKeySound");
        GoToScreen(kSwapBlocksScreen);
    }
};
DOORS_COMPONENT(ShikakeSetTsumiki, BASE(ShelfButtons));

// Opens the lids, once the blocks stand in their solved order.
class ShikakeTsumikiFuta : public ShelfButtons {
public:
    // Yellow stands in no slot, so it has a button of its own.
    void OnTsumikiButton5() { Open(Colour::YELLOW); }

private:
    // The colour comes from the solved order, not from Slots(): the leftmost button opens the
    // brown lid.
    void ButtonProc(int slot) override { Open(kSolvedSlots[slot]); }

    void Open(int colour) {
        // A lid opens once, so further taps neither play the sound nor turn it again.
        if (Once(kLidOpen[colour])) return;
        SaveEvent(kLidOpen[colour]);
        CheckAllOpenFuta();
        m_TsumikiController->OpenLid(colour);
    }

    void CheckAllOpenFuta() {
        if (!std::ranges::all_of(kLidOpen, Once)) return;
        SaveEvent(kLidsOpen);
        GoToScreen(kOpenBlocksScreen);
    }
};
DOORS_COMPONENT(ShikakeTsumikiFuta, BASE(ShelfButtons), OPERATIONS(OnTsumikiButton5));

// A swap row whose order is the shelf's own, and so is saved at every swap.
class ShikakeNarabikaeTsumiki final : public SwapRowUnit {
    // The buttons are the shelf's own block nodes, indexed by colour and not by slot. Until every
    // slot is filled, the base set-up is skipped.
    void SetUp() override {
        m_Kaito.assign(kSolvedSlots.begin(), kSolvedSlots.end());
        for (int colour : kSolvedSlots) m_ButtonObj[colour] = RoomObject(BlockPath(colour));
        LoadOrder();
        if (IsFull()) SwapRowUnit::SetUp();
    }

    bool IsFull() const { return std::ranges::count(m_Input, Colour::NASHI) == 0; }
    bool Accepts(int slot) const override { return IsFull() && SwapRowUnit::Accepts(slot); }
    void LoadOrder() override { m_Input.assign(Slots().begin(), Slots().end()); }

    void SaveOrder() override {
        // Copied back first, because SaveTsumikiPos writes the shared slots and knows nothing of
        // m_Input.
        std::ranges::copy(m_Input, Slots().begin());
        SendToOptional(tag::kRoomController, "SaveTsumikiPos");
    }
};
DOORS_UNIT(ShikakeNarabikaeTsumiki, SwapRowUnit, kind.Buttons(kBlockSlotCount).OneHint());

}  // namespace doors::r101
