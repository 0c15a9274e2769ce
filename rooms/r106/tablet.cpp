// The tablet holds two puzzles that the zoom view shows over its model: five letter slots, and once they have started
// it up, twelve buttons. The bricks turn over when tapped there.
#include "core/core.h"
#include "core/flow/gameplay_controller.h"
#include "core/inventory/zoom_board.h"
#include "engine/canvas/canvas.h"
#include "rooms/r106/names.h"
#include "units/pieces/board_puzzle.h"

namespace doors {

using namespace r106;

namespace {

// The slots' entry, kept while the room is visited: one digit a slot.
constexpr std::string_view kZukei5Key = "Zukei5";
// World rotations for the two sides of a brick; ItemButtonProc switches between them.
constexpr Vec3 kBrickTurned{58.682f, 174.438f, -5.079f}, kBrickBack{-47.833f, 26.267f, -22.572f};
constexpr float kBrickTime = 0.2f;

}  // namespace

// Five slots, each stepping through its symbols.
class R106TabletShikakelZukei5 : public BoardPuzzle {
public:
    // m_Ango is the answer, one symbol index a slot. The events in m_HintNo count only while
    // m_OnHint is set.
    std::vector<int> m_Ango, m_HintNo;
    bool m_OnHint = false;
    std::vector<PictureRef> m_ZukeiSprite;

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    void OnOKButton() {
        Guarded([this] {
            if (Right()) {
                // The message is named like the operation of ZoomItemCameraBoardR106 that starts
                // the tablet up.
                Solved("UnlockTabletShikakeZukei");
                DeleteItem(kTabletShapes);
                // With the kept digits gone, the slots would start from 0 at the next OnEnable.
                App::shikakePass.erase(std::string(kZukei5Key));
                return;
            }
            PlaySound("PlayLockKeySound");
            m_OnButton = false;
        });
    }
    int CountUpButtonNo(int value) const {
        // With four symbols, 2 goes to 3, and 3 goes back to 0, since 4 > 3. The size is cast
        // before 1 is taken off, so an empty list gives -1 and the result 0 instead of a huge
        // unsigned number.
        return value + 1 > static_cast<int>(m_ZukeiSprite.size()) - 1 ? 0 : value + 1;
    }
    std::vector<int> Entry() const override { return {shikakeZukei5Pass.begin(), shikakeZukei5Pass.end()}; }

private:
    void OnCreate() override {
        for (size_t i = 0; i < m_ZukeiImage.size(); ++i)
            m_ZukeiImage[i] = Find(fmt::format("GrpZukei/WakuImage{0}/ZukeiImage{0}", i + 1))->Get<Image>();
    }
    void OnEnable() override {
        // Zeros first, because the kept entry may be missing or shorter than five; the loop stops
        // at the shorter of the two. A kept "20130" becomes 2, 0, 1, 3, 0.
        shikakeZukei5Pass.fill(0);
        if (auto kept = App::shikakePass.find(kZukei5Key); kept != App::shikakePass.end())
            for (size_t i = 0; i < shikakeZukei5Pass.size() && i < kept->second.size(); ++i)
                shikakeZukei5Pass[i] = kept->second[i] - '0';
        for (size_t i = 0; i < m_ZukeiImage.size(); ++i) ShowSlot(i);
        ShowLocked();
    }
    void ButtonProc(int slot) {
        Guarded([this, slot] {
            PlayTap();
            int& value = shikakeZukei5Pass.at(slot);
            value = CountUpButtonNo(value);
            ShowSlot(slot);
            // Kept after each tap, so that the entry survives closing the view. OnEnable reads one
            // character a slot, which holds only for symbol numbers 0 to 9, so at most ten
            // symbols.
            std::string kept;
            for (int each : shikakeZukei5Pass) kept += std::to_string(each);
            App::shikakePass[std::string(kZukei5Key)] = kept;
            m_OnButton = false;
        });
    }
    void ShowSlot(size_t slot) {
        m_ZukeiImage[slot]->picture = Checked(m_ZukeiSprite, shikakeZukei5Pass[slot], "symbol");
    }
    // When a hint is required, even the right symbols are refused until its events are all set.
    // The comparison covers length as well, so m_Ango needs exactly five numbers.
    bool Right() const {
        if (m_OnHint && !AreAllEventsSet(m_HintNo)) return false;
        return std::ranges::equal(shikakeZukei5Pass, m_Ango);
    }

    std::array<Ref<Image>, 5> m_ZukeiImage;
    std::array<int, 5> shikakeZukei5Pass{};
};
DOORS_COMPONENT(R106TabletShikakelZukei5, BASE(BoardPuzzle), FIELDS(m_Ango, m_HintNo, m_OnHint, m_ZukeiSprite),
                OPERATIONS(OnButton1, OnButton2, OnButton3, OnButton4, OnButton5, OnOKButton));

// Twelve buttons, each on or off. A wrong answer puts them all out.
class R106TabletShikakeButtonOshi : public BoardPuzzle {
public:
    // The answer for the buttons in order, 1 for on and 0 for off.
    std::vector<int> m_Kaito;
    Color m_OffColor = kWhite, m_OnColor = kWhite;

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    void OnButton6() { ButtonProc(5); }
    void OnButton7() { ButtonProc(6); }
    void OnButton8() { ButtonProc(7); }
    void OnButton9() { ButtonProc(8); }
    void OnButton10() { ButtonProc(9); }
    void OnButton11() { ButtonProc(10); }
    void OnButton12() { ButtonProc(11); }
    void OnOKButton() {
        Guarded([this] {
            bool right = true;
            // Compares as far as the shorter list reaches; a button without a number in m_Kaito
            // has no influence on the result.
            for (size_t i = 0; i < m_Kaito.size() && i < m_InputAngo.size(); ++i) right &= m_InputAngo[i] == m_Kaito[i];
            if (right) {
                Solved("UnlockTabletShikakeButtonOshi");
                return;
            }
            PlaySound("PlayLockKeySound");
            AllOff();
            m_OnButton = false;
        });
    }
    std::vector<int> Entry() const override { return {m_InputAngo.begin(), m_InputAngo.end()}; }

private:
    void OnCreate() override {
        for (size_t i = 0; i < m_ButtonImage.size(); ++i)
            m_ButtonImage[i] = Find(fmt::format("GrpButtonObj/Button{}", i + 1))->Get<Image>();
    }
    void OnEnable() override {
        // Unlike the letter slots, the buttons keep nothing between openings: each time they start
        // all off.
        AllOff();
        ShowLocked();
    }
    void ButtonProc(int button) {
        Guarded([this, button] {
            PlayTap();
            int& state = m_InputAngo.at(button);
            // Flips 0 to 1 and 1 to 0, so a second tap takes the first one back.
            state ^= 1;
            m_ButtonImage[button]->color = state ? m_OnColor : m_OffColor;
            m_OnButton = false;
        });
    }
    // State and colour are reset together, as the picture is otherwise changed only by a tap on
    // its own button.
    void AllOff() {
        m_InputAngo.fill(0);
        for (const Ref<Image>& image : m_ButtonImage) image->color = m_OffColor;
    }

    std::array<Ref<Image>, 12> m_ButtonImage;
    std::array<int, 12> m_InputAngo{};
};
DOORS_COMPONENT(R106TabletShikakeButtonOshi, BASE(BoardPuzzle), FIELDS(m_Kaito, m_OffColor, m_OnColor),
                OPERATIONS(OnButton1, OnButton2, OnButton3, OnButton4, OnButton5, OnButton6, OnButton7, OnButton8,
                           OnButton9, OnButton10, OnButton11, OnButton12, OnOKButton));

// The tablet's model: a dark screen until its letters start it up.
class R106ItemTablet : public Component {
public:
    NodeRef m_PanelObj, m_KidoPanelObj;

    // Changes a model that is already on show when the letters are solved; one created later picks
    // its panel in Start.
    void DispKidoPanel() {
        m_PanelObj->Hide();
        m_KidoPanelObj->Show();
    }

private:
    void Start() override {
        m_PanelObj->SetActive(Until(kTabletStarted));
        m_KidoPanelObj->SetActive(Once(kTabletStarted));
    }
};
DOORS_COMPONENT(R106ItemTablet, FIELDS(m_PanelObj, m_KidoPanelObj), OPERATIONS(DispKidoPanel));

// Opens the puzzle that fits the tablet's progress and carries out what follows when one is
// solved: the letters lead on to the buttons, and the buttons use the tablet up and lead back to
// the room.
class ZoomItemCameraBoardR106 : public ZoomItemCameraBoard {
public:
    NodeRef m_TabletShikakeZukei5Obj, m_TabletShikakeButtonOshiObj;

    void UnlockTabletShikakeZukei() { Run(CoStartUpTablet()); }
    void UnlockTabletShikakeButtonOshi() { Run(CoUseUpTablet()); }

private:
    void InitItemProc() override {
        // Both are hidden before the item is looked at, so no puzzle lies over another item's
        // model.
        m_TabletShikakeZukei5Obj->Hide();
        m_TabletShikakeButtonOshiObj->Hide();
        if (m_ItemNo != kTablet) return;
        m_ItemWakuCanvasObj->Hide();
        (Once(kTabletStarted) ? m_TabletShikakeButtonOshiObj : m_TabletShikakeZukei5Obj)->Show();
    }

    void ItemButtonProc() override {
        if (m_ItemNo == kBrick2) {
            // The event records that the brick was turned at least once; turning it back does not
            // clear it.
            if (Until(kBrick2Turned)) SaveEvent(kBrick2Turned);
        } else if (m_ItemNo == kBrick1) {
            if (Until(kBrick1Turned)) SaveEvent(kBrick1Turned);
        } else {
            return;
        }
        // Looked up at the first tap and then remembered. The last child of the holder is taken as
        // the brick; with no child there is nothing to turn and the side stays as it was.
        if (!m_RengaObj) {
            std::vector<NodeRef> models = GameplayController::Instance()->ItemHolder()->Children();
            if (models.empty()) return;
            m_RengaObj = models.back();
        }
        // The first tap turns to kBrickTurned, the second to kBrickBack, and so on.
        m_OnTurnRenga = !m_OnTurnRenga;
        Animate(m_RengaObj).TurnToWorld(m_OnTurnRenga ? kBrickTurned : kBrickBack, kBrickTime);
    }

    // The close button is away while the tablet changes, so that nobody leaves half-way.
    void Hold(bool held) {
        App::onMoveLock = held;
        m_CloseButtonObj->SetActive(!held);
    }

    Routine CoStartUpTablet() {
        Hold(true);
        co_await Seconds(1);
        // Goes to every model in the holder; the optional send allows for one that has no such
        // operation.
        for (NodeRef model : GameplayController::Instance()->ItemHolder()->Children())
            model->SendOptional("DispKidoPanel");
        SendToRoom("PlayTabletSound");
        // The puzzles change places while the lock still holds, so the player gets control back
        // with the buttons already there.
        m_TabletShikakeZukei5Obj->Hide();
        m_TabletShikakeButtonOshiObj->Show();
        Hold(false);
    }

    Routine CoUseUpTablet() {
        Hold(true);
        co_await Seconds(1);
        DeleteItem(kTablet);
        SendTo(tag::kItemController, "DeleteZoomItem");
        SendToUI("DispMenuButtonForZoomBoard");
        m_ItemCameraGrpObj->Hide();
        GoToScreen(kTabletSolvedScreen);
        // Last, because the steps before it still use this board and its members.
        GetNode().Destroy();
    }

    NodeRef m_RengaObj;
    bool m_OnTurnRenga = false;
};
DOORS_COMPONENT(ZoomItemCameraBoardR106, BASE(ZoomItemCameraBoard),
                FIELDS(m_TabletShikakeZukei5Obj, m_TabletShikakeButtonOshiObj),
                OPERATIONS(UnlockTabletShikakeZukei, UnlockTabletShikakeButtonOshi));

}  // namespace doors
