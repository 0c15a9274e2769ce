// The cups and the pumpkins: items that are put into slots, and solve the puzzle once each stands in its own.
#include <ranges>

#include "core/inventory/item_places.h"
#include "rooms/r103/layout.h"
#include "rooms/r103/names.h"
#include "rooms/r103/puzzle_screen.h"

namespace doors {

using namespace r103;

namespace {

// A key holds a digit for each slot: the piece in it, counted from 0, or this.
constexpr int CONST_NASHI = 9;

class PlacingPuzzle : public Component {
public:
    // By piece, and by slot.
    std::vector<NodeRef> m_SetItemObj;
    std::vector<Vec3> m_ObjPos;

    void Init() {
        Load(m_Key.key);
        if (Until(m_Solved)) Places().RecoverStrayItems();
        for (NodeRef model : m_SetItemObj) model->Hide();
        for (int slot = 0; slot < Count(); ++slot)
            if (int item = Once(m_Solved) ? m_FirstItem + slot : m_Items[slot]) Show(item, slot);
    }

    // Takes back what the slot holds, or else puts the selected piece there. True if that solved the puzzle.
    bool TapButtonProc(int slot) {
        if (std::optional<int> taken = Places().TakeBack(slot)) {
            Model(*taken)->Hide();
            Save();
        } else if (std::optional<int> put = Places().PutSelected(slot)) {
            Save();
            Show(*put, slot);
            PlaySound("PlaySetItemSound");
        }
        if (!CheckKaijo()) return false;
        SaveEvent(m_Solved);
        m_Key.Delete();
        return true;
    }
    bool CheckKaijo() const { return std::ranges::equal(Entry(), std::views::iota(0, Count())); }

    std::vector<int> Entry() const {
        std::vector<int> pieces;
        for (int item : m_Items) pieces.push_back(item ? item - m_FirstItem : CONST_NASHI);
        return pieces;
    }

protected:
    PlacingPuzzle(const std::vector<Vec3>& slots, Item firstItem, RoomKey key, Event solved)
        : m_ObjPos(slots), m_Items(slots.size()), m_FirstItem(firstItem), m_Key(key), m_Solved(solved) {}

private:
    int Count() const { return static_cast<int>(m_Items.size()); }
    ItemPlaces Places() { return {m_Items, m_FirstItem, m_FirstItem + Count() - 1, m_Key}; }
    NodeRef Model(int item) const { return Checked(m_SetItemObj, item - m_FirstItem, "piece"); }
    void Save() const { m_Key.SaveDigits(Entry()); }

    void Show(int item, int slot) {
        Model(item)->Show();
        Model(item)->SetPosition(Checked(m_ObjPos, slot, "slot"));
    }

    // A value that the room cannot have written counts as missing.
    void Load(std::string_view key) {
        std::ranges::fill(m_Items, 0);
        const std::string text = Store().GetString(key);
        if (text.empty()) return;
        auto pieces = ParseDigits(text, m_Items.size(), CONST_NASHI + 1);
        auto isSound = [&](int piece) {
            return piece == CONST_NASHI || (piece < Count() && std::ranges::count(*pieces, piece) == 1);
        };
        if (!pieces || !std::ranges::all_of(*pieces, isSound)) return LogDamagedValue(key);
        std::ranges::transform(*pieces, m_Items.begin(),
                               [this](int piece) { return piece == CONST_NASHI ? 0 : m_FirstItem + piece; });
    }

    // The item in each slot, or 0.
    std::vector<int> m_Items;
    int m_FirstItem;
    RoomKey m_Key;
    Event m_Solved;
};

// The names that content and the controller know a puzzle's parts by, made from that of its pieces.
template <class Puzzle>
void DescribePlacing(ClassBuilder<Puzzle>& builder, std::string_view piece) {
    builder.Field(fmt::format("m_SetItem{}Obj", piece), &Puzzle::m_SetItemObj)
        .Field(fmt::format("m_{}ObjPos", piece), &Puzzle::m_ObjPos);
}

}  // namespace

class R103ShikakeCup : public PlacingPuzzle {
public:
    R103ShikakeCup() : PlacingPuzzle(kCupSlots, kCup1, kCupKey, kCupsPlaced) {}

    void InitShikakeCup() { Init(); }
};
DOORS_COMPONENT(R103ShikakeCup, DescribePlacing(builder, "Cup"), OPERATIONS(InitShikakeCup));

class R103ShikakeCupScreen : public PuzzleScreen<R103ShikakeCup> {
public:
    R103ShikakeCupScreen() : PuzzleScreen(kCupPath, kCupsPlaced, 331) {}
};
DOORS_COMPONENT(R103ShikakeCupScreen, BASE(UnitShikake), Self::DescribeButtons(builder, "OnButton", kCupSlots.size()));

// Also the two doors of the pumpkins' rack.
class R103ShikakePumpkin : public PlacingPuzzle {
public:
    NodeRef m_RackPumpkinHirakiLObj, m_RackPumpkinHirakiRObj;

    R103ShikakePumpkin() : PlacingPuzzle(kPumpkinSlots, kPumpkin1, kPumpkinKey, kPumpkinsPlaced) {}

    void InitShikakePumpkin() {
        Init();
        PoseByEvent({{m_RackPumpkinHirakiLObj, Once(kPumpkinsPlaced), Turned(kLeftOpen), Turned(Vec3(0))},
                     {m_RackPumpkinHirakiRObj, Once(kPumpkinsPlaced), Turned(kRightOpen), Turned(Vec3(0))}});
    }
    void OpenRackPumpkinHiraki() {
        Animate(m_RackPumpkinHirakiLObj).TurnBy(kLeftOpen, kOpenTime);
        Animate(m_RackPumpkinHirakiRObj).TurnBy(kRightOpen, kOpenTime);
    }

private:
    static inline const Vec3 kLeftOpen{0, 70, 0}, kRightOpen{0, -30, 0};
};
DOORS_COMPONENT(R103ShikakePumpkin, DescribePlacing(builder, "Pumpkin"),
                FIELDS(m_RackPumpkinHirakiLObj, m_RackPumpkinHirakiRObj),
                OPERATIONS(InitShikakePumpkin, OpenRackPumpkinHiraki));

class R103ShikakePumpkinScreen : public PuzzleScreen<R103ShikakePumpkin> {
public:
    R103ShikakePumpkinScreen() : PuzzleScreen(kPumpkinPath, kPumpkinsPlaced, 721) {}
};
DOORS_COMPONENT(R103ShikakePumpkinScreen, BASE(UnitShikake),
                Self::DescribeButtons(builder, "OnButton", kPumpkinSlots.size()));

}  // namespace doors
