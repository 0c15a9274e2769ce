// Three puzzles of one design: a room object that keeps the input and moves, and a screen that takes the taps and
// says what follows. The stairs panel's 36 marks, the counter's 12 shape tiles and the bird box's five slides.
#include <array>
#include <optional>
#include <utility>

#include "core/core.h"
#include "engine/canvas/canvas.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/scene/guard.h"
#include "rooms/r118/names.h"
#include "units/pieces/press_queue.h"
#include "units/pieces/refusal.h"
#include "units/pieces/screen_puzzle.h"

namespace doors {

using namespace r118;

namespace {

constexpr int kMarks = 36, kTiles = 12, kShapes = 5, kSlides = 5;
// The list counts marks from 1, as the node names and button operations do, while the array counts
// from 0: mark 12 sets element 11.
constexpr std::array<int, kMarks> kStairsAnswer = [] {
    std::array<int, kMarks> on{};
    for (int mark : {12, 16, 23, 26, 28, 30, 31, 33}) on[mark - 1] = 1;
    return on;
}();
// Shape numbers, row by row with three tiles to a row; each is an index into m_ZukeiTexture. A tap
// only steps forward, so the first tile needs two taps (0 to 2), the second none, and the seventh
// four (1, 2, 3, 4, 0).
constexpr std::array<int, kTiles> kCounterStart{0, 2, 1, 3, 4, 2, 1, 3, 4, 1, 0, 2};
constexpr std::array<int, kTiles> kCounterAnswer{2, 2, 2, 1, 1, 1, 0, 0, 0, 4, 4, 4};
constexpr std::array<bool, kSlides> kBirdBoxAnswer{false, true, false, false, true};
// The slide height is an absolute y, not a distance to move. A tile makes two half turns a tap,
// 0.12 in all, so a full queue of 24 taps plays out in 2.88.
constexpr float kSlideUpY = 6.5167f, kSlideTime = 0.1f, kTileHalfTurnTime = 0.06f;

}  // namespace

// The end of a tap, told to the screen; dropped if the screen has gone by then, as the room's parts outlive it.
using Done = Callback;
using Judged = std::function<void(bool)>;

// The frame of the three screens: arrival, a tap, OK and what follows a success.
class R118PanelScreen : public ScreenPuzzle {
public:
    // The buttons stay hidden from OnCreate until this call, so no tap can be made through them
    // before arrival.
    void MoveEnd() {
        DispLockImage(true);
        m_GrpButtonObj->Show();
    }
    // A tap that comes while another still moves waits for it, so that quick taps all count; an OK meanwhile
    // judges once they have all played.
    void ButtonProc(int index) {
        // Stays set after a success, so later taps cannot alter an entry that has already been
        // accepted; a wrong answer clears it.
        if (m_OnButton) return;
        if (!m_Pressing) return Press(index);
        // Once an OK is waiting, further taps are dropped, so the entry judged is the one the
        // player had tapped in before pressing OK. A tap that the queue does not take makes no
        // sound.
        if (m_OKWaiting || !m_Queued.Add(index)) return;
        if (!TapSound().empty()) PlaySound(TapSound());
    }
    // Ends in one of three ways: put off until the taps have played, refused because the clue is
    // still missing, or handed to the panel to judge. A refusal for the clue comes before judging,
    // so even a right entry does not pass without it.
    void OnOKButton() {
        if (m_OnButton) return;
        if (m_Pressing) {
            m_OKWaiting = true;
            return;
        }
        if (!CheckHint()) return Refuse();
        // Must be set before Judge: the panels answer within the call, and a wrong answer clears
        // the flag there. Set afterwards, it would stay on and lock the screen.
        m_OnButton = true;
        Judge([this](bool right) { TapOKButtonCallback(right); });
    }

protected:
    virtual bool CheckHint() const = 0;
    virtual std::string_view TapSound() const { return {}; }
    // An implementation has to call done when the part has come to rest. Until then m_Pressing
    // stays set, and every later tap or OK only waits.
    virtual void Tap(int index, Done done) = 0;
    virtual void Judge(Judged judged) = 0;
    virtual int EventNo() const = 0;
    virtual int NextScreen() const = 0;

    void OnCreate() override {
        m_GrpButtonObj = Find("GrpButtonObj");
        m_GrpButtonObj->Hide();
    }

private:
    // Plays one tap and, when it is done, starts the next in the queue. With taps A, B, C and then
    // OK in a burst, A plays at once, B and C follow from the callback, and OK is judged after C.
    void Press(int index) {
        m_Pressing = true;
        if (!TapSound().empty()) PlaySound(TapSound());
        Tap(index, Callback(this, [this] {
                // Cleared before anything else, because OnOKButton below would otherwise see a tap
                // still moving and put itself off again.
                m_Pressing = false;
                if (const std::optional<int> next = m_Queued.Next()) return Press(*next);
                // Reached only with the queue empty. The exchange clears the waiting flag as it
                // reads it, so one OK is judged once.
                if (std::exchange(m_OKWaiting, false)) OnOKButton();
            }));
    }
    // On a wrong answer the entry is left as it is and the buttons work again, so the player can
    // correct single parts. On a right one m_OnButton stays set while the screen waits to leave.
    void TapOKButtonCallback(bool right) {
        if (!right) {
            m_OnButton = false;
            return Refuse();
        }
        UnlockLockImage();
        m_GrpButtonObj->Hide();
        SaveEvent(EventNo());
        UnDispMoveButton();
        GoToScreenAfter(*this, NextScreen(), 1);
    }
    // After a success m_OnButton is still set, so the saved event is what ends the busy state.
    bool IsBusy() const override { return (m_OnButton || m_Pressing) && !IsEventSet(EventNo()); }
    void Refuse() { m_Refusal.Show(m_GrpButtonObj); }

    NodeRef m_GrpButtonObj;
    // Judging, and then leaving after a success.
    bool m_OnButton = false;
    bool m_Pressing = false, m_OKWaiting = false;
    // Taps that came while a part still turned. A player setting a row of tiles in a burst taps each several times,
    // so the panels keep more than the kit's locks do: a full queue is still played out in about three seconds.
    PressQueue m_Queued{24};
    Refusal m_Refusal;
};
DOORS_COMPONENT(R118PanelScreen, OPERATIONS(MoveEnd, OnOKButton));

// The 36 marks on the stairs. Only those that are on show.
class R118ShikakeKaidanPanel : public Component {
public:
    // The parent of all the marks. It has to be assigned before OnCreate, which looks the marks up
    // below it.
    NodeRef m_PanelButtonGrpObj;

    // Once solved, the stairs keep the answer lit wherever they are seen from.
    void InitProc() {
        m_OnPanelButton = Once(kStairsPanelSolved) ? kStairsAnswer : std::array<int, kMarks>{};
        ShowMarks(m_OnPanelButton);
        m_PanelButtonGrpObj->SetActive(Once(kStairsPanelSolved));
    }
    // Brings back the entry as it was left: leaving the screen hides the group but does not clear
    // the marks.
    void DispPanelButton() {
        ShowMarks(m_OnPanelButton);
        m_PanelButtonGrpObj->Show();
    }
    // Before the solution this hides the whole group; afterwards it keeps it on show.
    void UnDispPanelButton() { m_PanelButtonGrpObj->SetActive(Once(kStairsPanelSolved)); }
    // Nothing moves here, so done is called before this returns. The checked at() stops a wrong
    // index before the unchecked uses that follow it.
    void TapPanelButton(int mark, const Done& done) {
        m_OnPanelButton.at(mark) ^= 1;
        m_PanelButtonObj[mark]->SetActive(m_OnPanelButton[mark]);
        done();
    }
    // Compares all 36 marks, so one lit too many is as wrong as one missing.
    void TapOKButton(const Judged& judged) { judged(m_OnPanelButton == kStairsAnswer); }
    // Lights the answer without touching m_OnPanelButton, so the player's entry survives the hint.
    // Whether the group was on show is noted first, since Show() would hide that from
    // ModosuPanelButtonForHint.
    void SetSeikaiPanelButtonForHint() {
        m_PanelButtonGrpActiveSelf = m_PanelButtonGrpObj->IsActiveSelf();
        ShowMarks(kStairsAnswer);
        m_PanelButtonGrpObj->Show();
    }
    // Relies on the state noted by SetSeikaiPanelButtonForHint, so it belongs after it. When the
    // group goes back to hidden, the marks beneath may still carry the answer; DispPanelButton
    // sets them anew before it shows them.
    void ModosuPanelButtonForHint() {
        if (m_PanelButtonGrpActiveSelf) {
            DispPanelButton();
        } else {
            UnDispPanelButton();
        }
    }
    std::vector<int> Entry() const { return {m_OnPanelButton.begin(), m_OnPanelButton.end()}; }

private:
    void OnCreate() override {
        for (int i = 0; i < kMarks; ++i)
            m_PanelButtonObj[i] = m_PanelButtonGrpObj->Find(fmt::format("r118_shikake_kaidan_panel_button{}", i + 1));
    }
    void ShowMarks(const std::array<int, kMarks>& on) {
        for (int i = 0; i < kMarks; ++i) m_PanelButtonObj[i]->SetActive(on[i]);
    }

    std::array<NodeRef, kMarks> m_PanelButtonObj;
    std::array<int, kMarks> m_OnPanelButton{};
    bool m_PanelButtonGrpActiveSelf = false;
};
DOORS_COMPONENT(R118ShikakeKaidanPanel, FIELDS(m_PanelButtonGrpObj),
                OPERATIONS(InitProc, DispPanelButton, UnDispPanelButton, SetSeikaiPanelButtonForHint,
                           ModosuPanelButtonForHint));

class R118ShikakeKaidanPanelScreen : public R118PanelScreen {
public:
    // With this off, OK is judged without any clue; with it on, every event listed in m_HintNo
    // must be set first.
    bool m_OnHint = false;
    std::vector<int> m_HintNo = std::vector<int>(1);

    std::vector<int> Entry() const override { return m_Panel->Entry(); }

private:
    void OnCreate() override {
        R118PanelScreen::OnCreate();
        m_PanelObj = RoomObject(kStairsPanelPath);
        m_Panel = m_PanelObj->Get<R118ShikakeKaidanPanel>();
        // The marks appear as soon as the screen is created, not on arrival as the counter's tiles
        // do.
        m_PanelObj->Send("DispPanelButton");
    }
    void OnDestroy() override {
        if (m_PanelObj) m_PanelObj->Send("UnDispPanelButton");
    }
    bool CheckHint() const override { return !m_OnHint || AreAllEventsSet(m_HintNo); }
    std::string_view TapSound() const override { return "PlayButtonTapSound"; }
    void Tap(int index, Done done) override { m_Panel->TapPanelButton(index, done); }
    void Judge(Judged judged) override { m_Panel->TapOKButton(judged); }
    int EventNo() const override { return kStairsPanelSolved; }
    int NextScreen() const override { return kStairsPanelSolvedScreen; }

    NodeRef m_PanelObj;
    Ref<R118ShikakeKaidanPanel> m_Panel;
};
// Registers OnButton1 to OnButton36 for indices 0 to 35, so OnButton12 toggles element 11, which
// is mark 12. The index is captured by value because the loop variable is gone when a button is
// pressed.
DOORS_COMPONENT(R118ShikakeKaidanPanelScreen, BASE(R118PanelScreen), FIELDS(m_OnHint, m_HintNo), [&] {
    for (int i = 0; i < kMarks; ++i)
        builder.OperationAs(fmt::format("OnButton{}", i + 1),
                            [i](R118ShikakeKaidanPanelScreen& screen) { screen.ButtonProc(i); });
}());

// The counter's twelve tiles, each showing one of five shapes. Away from its screen the panel shows as one piece.
class R118ShikakeZukeiPanel : public Component {
public:
    // The first is the panel in one piece, the second the parent of the twelve separate tiles.
    // Only one of them is on show at a time.
    NodeRef m_ShikakePanelGrpObj, m_ShikakePanelKoObj;
    // One picture for each shape number, 0 to 4. A shorter list makes Paint throw when it reaches
    // a missing shape.
    std::vector<PictureRef> m_ZukeiTexture = std::vector<PictureRef>(kShapes);

    // Resets the numbers without painting the tiles; they are hidden here, and
    // UnDispPanelButtonGrp paints them before showing them.
    void InitProc() {
        m_PanelZukeiPass = kCounterStart;
        DispPanelButtonGrp();
    }
    // Shows the single piece and hides the tiles; UnDispPanelButtonGrp does the reverse.
    void DispPanelButtonGrp() {
        m_ShikakePanelGrpObj->Show();
        m_ShikakePanelKoObj->Hide();
    }
    void UnDispPanelButtonGrp() {
        for (int i = 0; i < kTiles; ++i) Paint(i);
        m_ShikakePanelGrpObj->Hide();
        m_ShikakePanelKoObj->Show();
    }
    // The picture changes between two half turns, and together they make a full turn, so the tile
    // ends as it stood. The shape number also changes only halfway, which is why an OK has to wait
    // for done. After shape 4 comes 0 again.
    void TapPanelButton(int tile, Done done) {
        // Played here and not through TapSound, so a queued tap is heard when its own turn begins.
        PlaySound("PlaySetItemSound");
        const Animate turned(m_PanelObj.at(tile));
        turned.TurnBy({0, 0, -180}, kTileHalfTurnTime).Then(this, [this, tile, turned, done] {
            m_PanelZukeiPass[tile] = (m_PanelZukeiPass[tile] + 1) % kShapes;
            Paint(tile);
            turned.TurnBy({0, 0, -180}, kTileHalfTurnTime).Then(this, done);
        });
    }
    void TapOKButton(const Judged& judged) { judged(m_PanelZukeiPass == kCounterAnswer); }
    std::vector<int> Entry() const { return {m_PanelZukeiPass.begin(), m_PanelZukeiPass.end()}; }

private:
    void OnCreate() override {
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 3; ++column) {
                NodeRef tile = m_ShikakePanelKoObj->Find(
                    fmt::format("r118_counter_shikake_panel/r118_counter_shikake_panel{}_{}", row + 1, column + 1));
                // Nodes are named by row and column from 1, tiles are numbered from 0 along the
                // rows: row 3, column 2 is tile 7.
                m_PanelObj[row * 3 + column] = tile;
                m_PanelMeshRenderer[row * 3 + column] = tile->Get<MeshRenderer>();
            }
        m_PanelZukeiPass = kCounterStart;
    }
    void Paint(int tile) { m_PanelMeshRenderer[tile]->picture = m_ZukeiTexture.at(m_PanelZukeiPass[tile]); }

    std::array<NodeRef, kTiles> m_PanelObj;
    std::array<Ref<MeshRenderer>, kTiles> m_PanelMeshRenderer;
    std::array<int, kTiles> m_PanelZukeiPass{};
};
DOORS_COMPONENT(R118ShikakeZukeiPanel, FIELDS(m_ShikakePanelGrpObj, m_ShikakePanelKoObj, m_ZukeiTexture),
                OPERATIONS(InitProc, DispPanelButtonGrp, UnDispPanelButtonGrp));

class R118ShikakeZukeiPanelScreen : public R118PanelScreen {
public:
    // The single piece gives way to the tiles only on arrival. The base's MoveEnd is not virtual,
    // so this one is registered as an operation of its own and has to call the base to show the
    // buttons.
    void MoveEnd() {
        R118PanelScreen::MoveEnd();
        m_PanelObj->Send("UnDispPanelButtonGrp");
    }
    std::vector<int> Entry() const override { return m_Panel->Entry(); }

private:
    void OnCreate() override {
        R118PanelScreen::OnCreate();
        m_PanelObj = RoomObject(kCounterPanelPath);
        m_Panel = m_PanelObj->Get<R118ShikakeZukeiPanel>();
    }
    // Puts the single piece back, also when the screen goes before MoveEnd has swapped it.
    void OnDestroy() override {
        if (m_PanelObj) m_PanelObj->Send("DispPanelButtonGrp");
    }
    bool CheckHint() const override { return Once(kCounterClueSeen); }
    void Tap(int index, Done done) override { m_Panel->TapPanelButton(index, std::move(done)); }
    void Judge(Judged judged) override { m_Panel->TapOKButton(judged); }
    int EventNo() const override { return kCounterPanelSolved; }
    int NextScreen() const override { return kCounterSolvedScreen; }

    NodeRef m_PanelObj;
    Ref<R118ShikakeZukeiPanel> m_Panel;
};
DOORS_COMPONENT(R118ShikakeZukeiPanelScreen, BASE(R118PanelScreen), OPERATIONS(MoveEnd), [&] {
    for (int i = 0; i < kTiles; ++i)
        builder.OperationAs(fmt::format("OnButton{}", i + 1),
                            [i](R118ShikakeZukeiPanelScreen& screen) { screen.ButtonProc(i); });
}());

// The bird box's five slides, each down or up.
class R118ShikakeSubako : public Component {
public:
    std::vector<NodeRef> m_SlideObj = std::vector<NodeRef>(kSlides);

    void InitProc() {
        for (int i = 0; i < kSlides; ++i) m_SlideObj[i]->SetPosition(m_SlidePosBK[i]);
        m_OnUp.fill(false);
    }
    // The state flips at once and the slide follows. Up is the same height for all, down is the
    // slide's own recorded height, so a second tap brings it back exactly.
    void TapSlide(int slide, Done done) {
        m_OnUp.at(slide) = !m_OnUp[slide];
        Animate(m_SlideObj[slide])
            .MoveTo(Axis::y, m_OnUp[slide] ? kSlideUpY : m_SlidePosBK[slide].y, kSlideTime)
            .Then(this, std::move(done));
    }
    void TapOKButton(const Judged& judged) { judged(m_OnUp == kBirdBoxAnswer); }
    // Moves only the slides and leaves m_OnUp alone, from which ModosuSlideForHint poses them
    // again.
    void SetSeikaiSlideForHint() { PoseSlides(kBirdBoxAnswer); }
    void ModosuSlideForHint() { PoseSlides(m_OnUp); }
    std::vector<int> Entry() const { return {m_OnUp.begin(), m_OnUp.end()}; }

private:
    void OnCreate() override {
        // The resting places have to be read before anything moves a slide: InitProc, a tap down
        // and the hint poses all go back to them.
        for (int i = 0; i < kSlides; ++i) m_SlidePosBK[i] = m_SlideObj.at(i)->Position();
    }
    // Starts from the resting place and replaces only y, so each slide keeps its own x and z.
    void PoseSlides(const std::array<bool, kSlides>& up) {
        for (int i = 0; i < kSlides; ++i) {
            Vec3 at = m_SlidePosBK[i];
            if (up[i]) at.y = kSlideUpY;
            m_SlideObj[i]->SetPosition(at);
        }
    }

    std::array<Vec3, kSlides> m_SlidePosBK{};
    std::array<bool, kSlides> m_OnUp{};
};
DOORS_COMPONENT(R118ShikakeSubako, FIELDS(m_SlideObj), OPERATIONS(InitProc, SetSeikaiSlideForHint, ModosuSlideForHint));

class R118ShikakeSubakoScreen : public R118PanelScreen {
public:
    // Operations count the slides from 1, the box from 0; the answer needs OnButton2 and OnButton5
    // each pressed an odd number of times and the others an even number.
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    std::vector<int> Entry() const override { return m_Box->Entry(); }

private:
    void OnCreate() override {
        R118PanelScreen::OnCreate();
        m_Box = RoomObject(kBirdBoxPath)->Get<R118ShikakeSubako>();
    }
    // Until the birds have come, OK is refused even with the right slides up, though the slides
    // themselves can be moved.
    bool CheckHint() const override { return Once(kBirdsArrived); }
    std::string_view TapSound() const override { return "PlaySwitchSound"; }
    void Tap(int index, Done done) override { m_Box->TapSlide(index, std::move(done)); }
    void Judge(Judged judged) override { m_Box->TapOKButton(judged); }
    int EventNo() const override { return kBirdBoxSolved; }
    int NextScreen() const override { return kBirdBoxSolvedScreen; }

    Ref<R118ShikakeSubako> m_Box;
};
DOORS_COMPONENT(R118ShikakeSubakoScreen, BASE(R118PanelScreen),
                OPERATIONS(OnButton1, OnButton2, OnButton3, OnButton4, OnButton5));

}  // namespace doors
