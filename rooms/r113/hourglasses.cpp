// The stand of four hourglasses. The second lies elsewhere in the room until it is set on the stand; then each can be
// turned over from a screen of its own, and the lock opens with the first, second and fourth upside down.
#include <array>

#include "core/core.h"
#include "rooms/r113/names.h"
#include "ui/hints/pages.h"
#include "units/pieces/screen_puzzle.h"

namespace doors {

using namespace r113;

namespace {

constexpr int kGlasses = 4, kSandFrames = 5;
// Indexed from 0, so the single false is the third hourglass, which has to stay upright.
constexpr std::array<bool, kGlasses> kAnswer{true, true, false, true};
constexpr Vec3 kHalfTurn{180, 0, 0};
constexpr float kTurnTime = 0.5f, kBeforeSand = 0.1f, kSandFrameTime = 0.3f;

// Glass numbers count from 0 in code and from 1 in node names: SandName(0, 'U') gives
// "r113_sunadokei1_sunaU".
std::string SandName(int glass, char bulb) { return fmt::format("r113_sunadokei{}_suna{}", glass + 1, bulb); }

}  // namespace

// Keeps the state of the four hourglasses and plays their turning. The stand's screen and the
// screens of the single glasses share this one object, so a glass turned on its own screen counts
// when the stand checks the answer.
class R113ShikakeSunaDokei : public Component {
public:
    std::vector<NodeRef> m_SunaDokeiObj = std::vector<NodeRef>(kGlasses);
    // A single set of frames serves all four glasses, and is moved to whichever one is turning.
    std::vector<NodeRef> m_AnimeSunaObj = std::vector<NodeRef>(kSandFrames);
    NodeRef m_GetItemSunaDokeiObj, m_SetItemSunaDokeiObj;

    void InitProc() {
        for (NodeRef frame : m_AnimeSunaObj) frame->Hide();
        // Between being taken and being set on the stand, the second hourglass is shown in neither
        // place.
        m_GetItemSunaDokeiObj->SetActive(Until(kHourglassTaken));
        m_SetItemSunaDokeiObj->SetActive(Once(kHourglassSet));
        for (int glass = 0; glass < kGlasses; ++glass) {
            // An upright glass shows its D sand and one turned over shows its U sand, so this
            // matches the cleared flags below.
            m_SunaDokeiSunaUObj[glass]->Hide();
            m_SunaDokeiSunaDObj[glass]->Show();
        }
        m_OnTurnSunaDokei.fill(false);
    }
    void UnDispGetItemSunaDokei() { m_GetItemSunaDokeiObj->Hide(); }
    void DispSetItemSunaDokei() { m_SetItemSunaDokeiObj->Show(); }

    // `done` runs once the sand has run, unless `owner` is gone by then.
    void TurnSunaDokei(int glass, Callback done) {
        // Movement stays locked through both the turn and the sand, and is released at the end of
        // CoRunSand.
        App::onMoveLock = true;
        UnDispMoveButton();
        SendToRoom("PlaySunaDokeiSound");
        m_Turning = true;
        // The turn is relative to the present angle, so a second turn brings the glass upright
        // again.
        Animate(m_SunaDokeiObj.at(glass)).TurnBy(kHalfTurn, kTurnTime).Then(this, [this, glass, done] {
            Run(CoRunSand(glass, done));
        });
    }
    // All four have to match: turning every glass over fails because of the third.
    bool CheckKaijo() const { return m_OnTurnSunaDokei == kAnswer; }
    // 1 for each hourglass that stands upside down.
    std::vector<int> TurnedStates() const { return {m_OnTurnSunaDokei.begin(), m_OnTurnSunaDokei.end()}; }

private:
    // The sand nodes are found here because InitProc and CoRunSand use them without looking them
    // up.
    void OnCreate() override {
        for (int glass = 0; glass < kGlasses; ++glass) {
            m_SunaDokeiSunaUObj[glass] = m_SunaDokeiObj.at(glass)->Find(SandName(glass, 'U'));
            m_SunaDokeiSunaDObj[glass] = m_SunaDokeiObj.at(glass)->Find(SandName(glass, 'D'));
        }
    }
    bool IsBusy() const override { return m_Turning; }

    // Runs for 0.1 s and then five frames of 0.3 s, about 1.6 s in all, or 2.1 s with the turn
    // before it.
    Routine CoRunSand(int glass, Callback done) {
        // Flipped before the sand runs, since the choice of resting sand at the end depends on the
        // new state.
        m_OnTurnSunaDokei.at(glass) = !m_OnTurnSunaDokei.at(glass);
        for (NodeRef frame : m_AnimeSunaObj) frame->SetPosition(m_SunaDokeiObj[glass]->Position());
        co_await Seconds(kBeforeSand);
        // Both resting sands are hidden while the frames play in their place.
        m_SunaDokeiSunaUObj[glass]->Hide();
        m_SunaDokeiSunaDObj[glass]->Hide();
        for (int frame = 0; frame < kSandFrames; ++frame) {
            // Each step hides only the frame before it, so the last one has to be hidden after the
            // loop.
            if (frame > 0) m_AnimeSunaObj[frame - 1]->Hide();
            m_AnimeSunaObj[frame]->Show();
            co_await Seconds(kSandFrameTime);
        }
        m_AnimeSunaObj.back()->Hide();
        (m_OnTurnSunaDokei[glass] ? m_SunaDokeiSunaUObj : m_SunaDokeiSunaDObj)[glass]->Show();
        DispMoveButton();
        App::onMoveLock = false;
        m_Turning = false;
        // Called last, with the locks already released, because the callback may move to another
        // screen.
        done();
    }

    std::array<NodeRef, kGlasses> m_SunaDokeiSunaUObj, m_SunaDokeiSunaDObj;
    std::array<bool, kGlasses> m_OnTurnSunaDokei{};
    bool m_Turning = false;
};
DOORS_COMPONENT(R113ShikakeSunaDokei,
                FIELDS(m_SunaDokeiObj, m_AnimeSunaObj, m_GetItemSunaDokeiObj, m_SetItemSunaDokeiObj),
                OPERATIONS(InitProc, UnDispGetItemSunaDokei, DispSetItemSunaDokei));

// The stand: the place for the second hourglass, the ways to each glass's screen and OK. The walkthrough reads which
// hourglasses stand upside down.
class R113ShikakeSunaDokeiMainScreen : public ScreenPuzzle {
public:
    NodeRef m_OKButtonObj;

    void MoveEnd() {
        if (Once(kHourglassSet)) DispLockImage(true);
        // OK appears only when the second hourglass is in place, since the answer needs all four.
        m_OKButtonObj->SetActive(Once(kHourglassSet));
    }
    void OnSetSunaDokeiButton() {
        // The exchange sets the flag and returns its old value, so a tap that arrives while
        // another is being handled ends here.
        if (std::exchange(m_OnButton, true)) return;
        // Once filled, the same place becomes the way to the second hourglass's screen. The flag
        // stays set, as this screen is being left.
        if (Once(kHourglassSet)) return GoToScreen(kHourglass2Screen);
        if (IsItemSelected(kHourglass)) {
            // Using the item saves the event, removes the item, shows the glass on the stand and
            // brings up the lock and OK, which is what MoveEnd shows on later visits.
            SaveEvent(kHourglassSet);
            DeleteItem(kHourglass);
            m_ShikakeSunaDokei->DispSetItemSunaDokei();
            DispLockImage(true);
            PlaySound("PlayLockKeySound");
            m_OKButtonObj->Show();
        } else {
            // The empty place says that it wants its hourglass.
            PlaySound("PlayLockKeySound");
        }
        m_OnButton = false;
    }
    void OnScreenButton241() { GoOnce(kHourglass1Screen); }
    void OnScreenButton251() { GoOnce(kHourglass3Screen); }
    void OnScreenButton255() { GoOnce(kHourglass4Screen); }
    std::vector<int> Entry() const override { return m_ShikakeSunaDokei->TurnedStates(); }

    void OnOKButton() {
        if (std::exchange(m_OnButton, true)) return;
        // Until the clue has been seen, OK is refused even if the glasses already stand correctly.
        if (Until(kHourglassClueSeen)) {
            PlaySound("PlayLockKeySound");
            m_OnButton = false;
            return;
        }
        CheckKaijoCallback(m_ShikakeSunaDokei->CheckKaijo());
    }

private:
    void OnCreate() override { m_ShikakeSunaDokei = RoomObject(kHourglassPath)->Get<R113ShikakeSunaDokei>(); }

    // The flag is not cleared here, so a second tap before the screen changes has no effect.
    void GoOnce(int screen) {
        if (std::exchange(m_OnButton, true)) return;
        GoToScreen(screen);
    }

    void CheckKaijoCallback(bool kaijo) {
        if (!kaijo) {
            PlaySound("PlayLockKeySound");
            m_OnButton = false;
            return;
        }
        // On success m_OnButton stays set, which keeps the stand's buttons from responding until
        // the screen changes.
        UnlockLockImage();
        SaveEvent(kHourglassesSolved);
        m_OKButtonObj->Hide();
        UnDispMoveButton();
        GoToScreenAfter(*this, kHourglassesSolvedScreen, 1);
    }

    Ref<R113ShikakeSunaDokei> m_ShikakeSunaDokei;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R113ShikakeSunaDokeiMainScreen, FIELDS(m_OKButtonObj),
                OPERATIONS(MoveEnd, OnSetSunaDokeiButton, OnScreenButton241, OnScreenButton251, OnScreenButton255,
                           OnOKButton));

// The screen of one hourglass, which turns it over. Where the scene says so it turns it as the player arrives, and
// goes back to the stand once the sand has run, so that a tap on the stand turns a glass where it stands.
class R113ShikakeSunaDokeiScreen : public ScreenPuzzle {
public:
    // Counts from 0, so the fourth hourglass is 3.
    int m_SunaDokeiNo = 0;
    bool m_TurnOnArrival = false;
    // With 0 the player stays on this screen and can turn the glass again.
    int m_BackScreenNo = 0;

    std::vector<int> Entry() const override { return m_ShikakeSunaDokei->TurnedStates(); }

    void MoveEnd() {
        if (m_TurnOnArrival) OnSunaDokeiButton();
    }
    void OnSunaDokeiButton() {
        if (std::exchange(m_OnButton, true)) return;
        // The flag is released only when the sand has run, so taps during the turn are dropped and
        // do not queue up a second one.
        m_ShikakeSunaDokei->TurnSunaDokei(m_SunaDokeiNo, Callback(this, [this] {
                                              m_OnButton = false;
                                              if (m_BackScreenNo != 0) GoToScreen(m_BackScreenNo);
                                          }));
    }

private:
    void OnCreate() override {
        m_ShikakeSunaDokei = RoomObject(kHourglassPath)->Get<R113ShikakeSunaDokei>();
        if (Once(kHourglassSet)) DispLockImage(true);
    }

    Ref<R113ShikakeSunaDokei> m_ShikakeSunaDokei;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R113ShikakeSunaDokeiScreen, FIELDS(m_SunaDokeiNo, m_TurnOnArrival, m_BackScreenNo),
                OPERATIONS(MoveEnd, OnSunaDokeiButton));

// Poses the hourglasses, and their sand, as the answer turns them one by one.
class R113Answer13 : public AnswerBase {
    void BackUpGameObjectState() override {
        // Listed in the order of kAnswer. The second glass lies one level deeper, below
        // SetItemSunaDokei, so its path cannot be built like the others.
        const std::array<std::string, kGlasses> paths{
            fmt::format("{}/r113_sunadokei1", kHourglassPath),
            fmt::format("{}/SetItemSunaDokei/r113_sunadokei2", kHourglassPath),
            fmt::format("{}/r113_sunadokei3", kHourglassPath), fmt::format("{}/r113_sunadokei4", kHourglassPath)};
        for (int glass = 0; glass < kGlasses; ++glass) {
            m_DialObj[glass] = Borrow(paths[glass]);
            m_SunaDObj[glass] = Borrow(m_DialObj[glass]->Find(SandName(glass, 'D')));
            m_SunaUObj[glass] = Borrow(m_DialObj[glass]->Find(SandName(glass, 'U')));
        }
    }
    void SetObjectState() override {
        // Everything starts upright, which is the pose that pages 0 and 2 keep.
        std::array<bool, kGlasses> down{};
        // The glasses go over in order: the first from page 3, the second from page 7, and page 15
        // shows the full answer. A page not listed, such as 4, returns before the loop and changes
        // no pose.
        switch (m_PageNo) {
            case 0:
            case 2: break;
            case 3:
            case 6: down = {true, false, false, false}; break;
            case 7:
            case 14: down = {true, true, false, false}; break;
            case 15: down = kAnswer; break;
            default: return;
        }
        for (int glass = 0; glass < kGlasses; ++glass) {
            // The angle is absolute here, unlike the relative turn in play, so a page gives the
            // same pose whatever the player had done. Half a turn backwards ends in the same place
            // as one forwards.
            m_DialObj[glass]->SetEuler(down[glass] ? Vec3{-180, 0, 0} : Vec3(0));
            m_SunaUObj[glass]->SetActive(down[glass]);
            m_SunaDObj[glass]->SetActive(!down[glass]);
        }
    }

    std::array<NodeRef, kGlasses> m_DialObj, m_SunaDObj, m_SunaUObj;
};
DOORS_COMPONENT(R113Answer13, BASE(AnswerBase));

}  // namespace doors
