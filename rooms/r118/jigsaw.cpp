// The jigsaw frame that takes four pieces, the key cylinder that fades in on it and is turned left and right to its
// code, and the hourglass beside it that can be turned over any number of times.
#include <array>

#include "core/core.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r118/names.h"
#include "units/pieces/screen_puzzle.h"

namespace doors {

using namespace r118;

namespace {

// The item that fits a place and the event that records it as filled.
struct Piece {
    int item, eventNo;
};
// The index is the place in the frame. m_SetItemJigsawObj and m_JigsawEventNo must keep the same
// order, or a tap would show the wrong piece.
constexpr std::array<Piece, 4> kPieces{
    {{kPiece1, kPiece1Set}, {kPiece2, kPiece2Set}, {kPiece3, kPiece3Set}, {kPiece4, kPiece4Set}}};
constexpr float kSettleFrom = 1.3f, kSettleTime = 0.9f, kGrowFrom = 0.4f;
constexpr float kFadeInTime = 3, kOpenSoundDelay = 0.85f, kOpenTime = 1;
constexpr float kQuarter = 90, kCylinderTurnTime = 0.1f;
constexpr int kSteps = 5;

}  // namespace

class R118ShikakeJigsaw : public Component {
public:
    NodeRef m_JigsawObj, m_KeyCylinderObj, m_SetItemJigsawKeyObj;
    std::vector<NodeRef> m_SetItemJigsawObj = std::vector<NodeRef>(4);
    std::vector<int> m_JigsawEventNo{kPiece1Set, kPiece2Set, kPiece3Set, kPiece4Set};
    Ref<MeshRenderer> m_KeyCylinderRenderer;

    void InitProc() {
        // The open pose is the one that OpenJigsaw reaches by turning -180 degrees from 0.
        m_JigsawObj->SetEuler(Once(kJigsawOpened) ? Vec3(-180, 0, 0) : Vec3(0));
        for (size_t i = 0; i < m_SetItemJigsawObj.size(); ++i)
            m_SetItemJigsawObj[i]->SetActive(Once(m_JigsawEventNo[i]));
        m_KeyCylinderObj->SetActive(Once(kJigsawComplete));
        m_KeyCylinderObj->SetRotation({1, 0, 0, 0});
        // Full progress, in case an earlier fade was cut short and left the cylinder partly faded.
        Renderer()->progress = 1;
        // The key is seen in the cylinder only from its placing until the frame opens; OpenJigsaw
        // hides it in the same way.
        m_SetItemJigsawKeyObj->SetActive(Between(kJigsawKeyPlaced, kJigsawOpened));
    }

    // The piece settles into its place, so that the moment before the last one completes the frame is seen.
    void SetJigsaw(int index, const std::function<void()>& done) {
        PlaySound("PlaySetItemSound");
        NodeRef piece = m_SetItemJigsawObj.at(index);
        // Read before the piece is enlarged, since this is the size that the animation must return
        // to.
        const Vec3 fitted = piece->Scale();
        piece->SetScale(fitted * kSettleFrom);
        piece->Show();
        Animate(piece).ScaleTo(fitted, kSettleTime);
        // Called at once and not after the 0.9 seconds of settling, so the next piece can be
        // placed meanwhile. After the last piece, the delay of 1 before the next screen leaves
        // room for the settling.
        done();
    }

    void DispKeyCylinder() {
        Ref<MeshRenderer> renderer = Renderer();
        // Set before the cylinder is shown, so that it does not flash up complete before the fade
        // begins.
        renderer->progress = 0;
        m_KeyCylinderObj->Show();
        // It grows as it fades in, so that it is seen to come the whole time.
        const Vec3 size = m_KeyCylinderObj->Scale();
        m_KeyCylinderObj->SetScale(size * kGrowFrom);
        Animate(m_KeyCylinderObj).ScaleTo(size, kFadeInTime).Easing(Ease::Linear);
        AnimateValue(renderer, renderer->progress, 1, kFadeInTime).Then(this, [] { GoToScreen(kCylinderShownScreen); });
    }
    void DispSetItemJigsawKey() {
        PlaySound("PlayUnlockKeySound");
        m_SetItemJigsawKeyObj->Show();
    }
    void OpenJigsaw() {
        // The sound comes 0.85 seconds into a turn of 1 second, close to its end.
        After(kOpenSoundDelay, [] { SendToRoom("PlaySoundOpenJigsaw"); });
        m_SetItemJigsawKeyObj->Hide();
        Animate(m_JigsawObj).TurnBy({-180, 0, 0}, kOpenTime).Then(this, [] { GoToScreen(kJigsawOpenScreen); });
    }

private:
    // Looked up on first use and then kept, so InitProc and DispKeyCylinder can both call it
    // without caring which comes first.
    Ref<MeshRenderer> Renderer() {
        if (!m_KeyCylinderRenderer) m_KeyCylinderRenderer = m_KeyCylinderObj->Get<MeshRenderer>();
        return m_KeyCylinderRenderer;
    }
};
DOORS_COMPONENT(R118ShikakeJigsaw,
                FIELDS(m_JigsawObj, m_SetItemJigsawObj, m_JigsawEventNo, m_KeyCylinderObj, m_SetItemJigsawKeyObj),
                OPERATIONS(InitProc, DispKeyCylinder, DispSetItemJigsawKey, OpenJigsaw));

// The four places of the frame; each takes only its own piece.
class R118ShikakeJigsawScreen : public ScreenPuzzle {
public:
    void MoveEnd() { DispLockImage(true); }
    void OnJigsawButton1() { JigsawButtonProc(0); }
    void OnJigsawButton2() { JigsawButtonProc(1); }
    void OnJigsawButton3() { JigsawButtonProc(2); }
    void OnJigsawButton4() { JigsawButtonProc(3); }
    std::vector<int> Entry() const override {
        std::vector<int> set;
        for (const Piece& piece : kPieces) set.push_back(Once(piece.eventNo));
        return set;
    }

private:
    void OnCreate() override { m_ShikakeJigsaw = RoomObject(kJigsawPath)->Get<R118ShikakeJigsaw>(); }

    void JigsawButtonProc(int index) {
        const Piece& piece = kPieces.at(index);
        // A filled place is ignored silently, before the item is looked at.
        if (m_OnButton || Once(piece.eventNo)) return;
        // An empty place tapped without its own piece says that it wants one.
        if (!IsItemSelected(piece.item)) return PlaySound("PlayLockKeySound");
        m_OnButton = true;
        // The event must be saved before SetJigsaw, which calls back before it returns:
        // SetJigsawCallback then reads all four events, this one included.
        SaveEvent(piece.eventNo);
        DeleteItem(piece.item);
        m_ShikakeJigsaw->SetJigsaw(index, [this] { SetJigsawCallback(); });
    }
    // Frees the buttons while a place is still empty. After the fourth piece m_OnButton stays set
    // on purpose of the flow: the frame is complete and the screen is about to change.
    void SetJigsawCallback() {
        if (!AreAllEventsSet({kPiece1Set, kPiece2Set, kPiece3Set, kPiece4Set})) {
            m_OnButton = false;
            return;
        }
        UnlockLockImage();
        SaveEvent(kJigsawComplete);
        UnDispMoveButton();
        GoToScreenAfter(*this, kJigsawCompleteScreen, 1);
    }

    Ref<R118ShikakeJigsaw> m_ShikakeJigsaw;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R118ShikakeJigsawScreen,
                OPERATIONS(MoveEnd, OnJigsawButton1, OnJigsawButton2, OnJigsawButton3, OnJigsawButton4));

// The key cylinder, turned a quarter left or right at a time. The last five steps count, each with the position
// that it leaves the cylinder in.
class R118ShikakeJigsawDialScreen : public ScreenPuzzle {
public:
    static constexpr int CONST_LEFT = 1, CONST_RIGHT = 2;

    // The code, in the form that SetAngo writes: a letter for the direction and the position
    // reached, such as L3, with 0 for an empty entry. It needs exactly kSteps entries, as
    // CheckAngo compares whole lists.
    std::vector<std::string> m_Ango = std::vector<std::string>(kSteps, "0");
    int m_EventNo = 0;
    bool m_OnHint = false, m_OnMoveScreenAfterUnlock = false;
    std::vector<int> m_HintNo = std::vector<int>(1);
    int m_MoveScreenNo = 0;

    void MoveEnd() {
        DispLockImage(true);
        m_GrpButtonObj->Show();
    }
    void OnLeftButton() { ButtonProc(CONST_LEFT); }
    void OnRightButton() { ButtonProc(CONST_RIGHT); }
    // Ignored while the cylinder turns, and while it turns back after a wrong code.
    void OnOKButton() {
        if (m_OnButton || m_Solved) return;
        // When the hint events are missing, even the right code is treated as a wrong one: the
        // entry is cleared and the cylinder turns back.
        if (!CheckHint() || !CheckAngo()) {
            PlaySound("PlayLockKeySound");
            ClearAngo();
            ResetKeyCylinder();
            return;
        }
        // Never cleared in this class, so after the right code no further turn or check is
        // accepted on this screen.
        m_Solved = true;
        UnlockLockImage();
        m_GrpButtonObj->Hide();
        SaveEvent(m_EventNo);
        if (m_OnMoveScreenAfterUnlock) {
            UnDispMoveButton();
            GoToScreenAfter(*this, m_MoveScreenNo, 1);
        }
    }

    // Each entry as the number of its step and position: 10 + position for a left turn, 20 + position for a right one.
    std::vector<int> Entry() const override {
        // After one left and one right turn from rest the steps are L3 and R0, which gives 13, 20,
        // 0, 0, 0.
        std::vector<int> entry;
        for (const std::string& step : m_InputAngoTBL)
            entry.push_back(step == "0" ? 0 : (step[0] == 'L' ? 10 : 20) + (step[1] - '0'));
        return entry;
    }
    const std::vector<std::string>& Steps() const { return m_InputAngoTBL; }

private:
    void OnCreate() override {
        m_KeyCylinderObj = RoomObject(kCylinderPath);
        // The cylinder belongs to the room and may still be turned, so it is set to rest here to
        // agree with m_DialStatus at 0.
        m_KeyCylinderObj->SetRotation({1, 0, 0, 0});
        m_DialStatus = 0;
        m_GrpButtonObj = Find("GrpButtonObj");
        m_GrpButtonObj->Hide();
        ClearAngo();
    }
    bool IsBusy() const override { return m_OnButton; }

    void ButtonProc(int button) {
        if (m_OnButton || m_Solved) return;
        m_OnButton = true;
        PlaySound("PlayButtonTapSound");
        const bool left = button == CONST_LEFT;
        // The position counts quarter turns to the right, from 0 to 3. A left turn adds 3 instead
        // of taking 1 away, which keeps the remainder from going negative: from 0, left gives 3
        // and right gives 1.
        m_DialStatus = (m_DialStatus + (left ? 3 : 1)) % 4;
        Animate(m_KeyCylinderObj)
            .TurnBy({0, 0, left ? kQuarter : -kQuarter}, kCylinderTurnTime)
            .Then(this, [this, button] {
                // The step is recorded when the turn ends. OnOKButton is ignored until then, so it
                // never checks a list that lacks the turn in progress.
                SetAngo(button);
                m_OnButton = false;
            });
    }
    void ClearAngo() { m_InputAngoTBL.assign(kSteps, "0"); }
    void SetAngo(int button) {
        std::string step = fmt::format("{}{}", button == CONST_LEFT ? 'L' : 'R', m_DialStatus);
        // Fills the first empty entry, and with none left drops the oldest step. L3, R0, R1, R2,
        // L1 followed by a left turn becomes R0, R1, R2, L1, L0.
        auto empty = std::ranges::find(m_InputAngoTBL, "0");
        if (empty != m_InputAngoTBL.end()) {
            *empty = std::move(step);
        } else {
            m_InputAngoTBL.erase(m_InputAngoTBL.begin());
            m_InputAngoTBL.push_back(std::move(step));
        }
    }
    bool CheckHint() const { return !m_OnHint || AreAllEventsSet(m_HintNo); }
    bool CheckAngo() const { return m_InputAngoTBL == m_Ango; }
    // Back to rest; the turn back keeps the screen busy like any other.
    void ResetKeyCylinder() {
        if (m_DialStatus == 0) return;
        m_OnButton = true;
        // Undoes the position by turning left, a quarter for each count. After a single left turn
        // the position is 3, so the cylinder goes on by 270 degrees and completes the circle.
        Animate(m_KeyCylinderObj).TurnBy({0, 0, m_DialStatus * kQuarter}, kCylinderTurnTime).Then(this, [this] {
            m_OnButton = false;
        });
        // Can be cleared at once, because the angle of the turn back has already been worked out
        // above.
        m_DialStatus = 0;
    }

    NodeRef m_KeyCylinderObj, m_GrpButtonObj;
    std::vector<std::string> m_InputAngoTBL;
    int m_DialStatus = 0;
    bool m_OnButton = false, m_Solved = false;
};
DOORS_COMPONENT(R118ShikakeJigsawDialScreen,
                FIELDS(m_Ango, m_EventNo, m_OnHint, m_HintNo, m_OnMoveScreenAfterUnlock, m_MoveScreenNo),
                OPERATIONS(MoveEnd, OnLeftButton, OnRightButton, OnOKButton));

// The hourglass: each turn adds half a turn, and the sand runs down in five pictures.
class R118ShikakeSunaDokei : public Component {
public:
    NodeRef m_SunaDokeiObj, m_SunaDokeiSunaObj, m_SunaDokeiSunaHantenObj;
    std::vector<NodeRef> m_AnimeSunaObj = std::vector<NodeRef>(5);

    // Sets the glass upright whatever was done before: kHourglassTurned records that it was
    // turned, but not which way up it stands.
    void InitProc() {
        m_SunaDokeiObj->SetRotation({1, 0, 0, 0});
        m_OnTurnSunaDokei = false;
        ShowSand();
        for (NodeRef frame : m_AnimeSunaObj) frame->Hide();
    }
    void TurnSunaDokei(std::function<void()> done) { Run(CoTurn(std::move(done))); }
    void PlaySunaDokeiSound() { PlaySound("PlaySetItemSound"); }
    // The hint poses leave m_OnTurnSunaDokei alone, so ModosuSunadokeiForHint can bring back the
    // real state from it.
    void SetSunadokeiForHint() { PoseGlass(false); }
    void SetKaitenSunadokeiForHint() { PoseGlass(true); }
    void ModosuSunadokeiForHint() { PoseGlass(m_OnTurnSunaDokei); }
    bool IsUpsideDown() const { return m_OnTurnSunaDokei; }

private:
    bool IsBusy() const override { return m_Turning; }

    void ShowSand(bool upsideDown) {
        m_SunaDokeiSunaObj->SetActive(!upsideDown);
        m_SunaDokeiSunaHantenObj->SetActive(upsideDown);
    }
    void ShowSand() { ShowSand(m_OnTurnSunaDokei); }
    void PoseGlass(bool upsideDown) {
        m_SunaDokeiObj->SetEuler(upsideDown ? Vec3(180, 0, 0) : Vec3(0));
        ShowSand(upsideDown);
    }

    // Takes 1.8 seconds: 0.8 to lift, turn and lower the glass, then 0.2 for each of the five sand
    // pictures.
    Routine CoTurn(std::function<void()> done) {
        m_Turning = true;
        SaveEvent(kHourglassTurned);
        // The height is read before the lift, so that the glass comes down to where it stood.
        const float restY = m_SunaDokeiObj->Position().y;
        PlaySunaDokeiSound();
        const Animate glass(m_SunaDokeiObj);
        Sequence()
            .Append(glass.MoveTo(Axis::y, 1.691f, 0.3f))
            .Append(glass.TurnBy({180, 0, 0}, 0.2f))
            .Append(glass.MoveTo(Axis::y, restY, 0.3f).Then(this, [this] { PlaySunaDokeiSound(); }));
        // The sum of the three steps above, 0.3, 0.2 and 0.3. It has to change with them, or the
        // sand would start to run while the glass is in the air.
        co_await Seconds(0.8f);
        m_SunaDokeiSunaObj->Hide();
        m_SunaDokeiSunaHantenObj->Hide();
        m_AnimeSunaObj[0]->Show();
        co_await Seconds(0.2f);
        for (size_t frame = 1; frame < m_AnimeSunaObj.size(); ++frame) {
            m_AnimeSunaObj[frame - 1]->Hide();
            m_AnimeSunaObj[frame]->Show();
            co_await Seconds(0.2f);
        }
        m_AnimeSunaObj.back()->Hide();
        // Flipped only after the last picture, so that ShowSand then picks the still sand for the
        // new side.
        m_OnTurnSunaDokei = !m_OnTurnSunaDokei;
        ShowSand();
        // Cleared before the callback, so the glass no longer counts as busy when the screen gives
        // navigation back.
        m_Turning = false;
        done();
    }

    bool m_OnTurnSunaDokei = false, m_Turning = false;
};
DOORS_COMPONENT(R118ShikakeSunaDokei,
                FIELDS(m_SunaDokeiObj, m_SunaDokeiSunaObj, m_SunaDokeiSunaHantenObj, m_AnimeSunaObj),
                OPERATIONS(InitProc, PlaySunaDokeiSound, SetSunadokeiForHint, SetKaitenSunadokeiForHint,
                           ModosuSunadokeiForHint));

class R118ShikakeSunaDokeiScreen : public ScreenPuzzle {
public:
    void OnSunaDokeiButton() {
        // Taps are dropped until the turn is over. The move lock and the hidden move buttons last
        // just as long, and TurnSunaDokeiCallback lifts all three.
        if (std::exchange(m_OnButton, true)) return;
        App::onMoveLock = true;
        UnDispMoveButton();
        m_ShikakeSunaDokei->TurnSunaDokei([this] { TurnSunaDokeiCallback(); });
    }
    void TurnSunaDokeiCallback() {
        DispMoveButton();
        App::onMoveLock = false;
        m_OnButton = false;
    }
    std::vector<int> Entry() const override { return {m_ShikakeSunaDokei->IsUpsideDown()}; }

private:
    void OnCreate() override { m_ShikakeSunaDokei = RoomObject(kHourglassPath)->Get<R118ShikakeSunaDokei>(); }

    Ref<R118ShikakeSunaDokei> m_ShikakeSunaDokei;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R118ShikakeSunaDokeiScreen, OPERATIONS(OnSunaDokeiButton, TurnSunaDokeiCallback));

}  // namespace doors
