// The figures that the player turns: six cats that take their eyes back, six birds on the shelf, and the dice.
#include "rooms/r109/figures.h"
#include "core/core.h"
#include "rooms/r109/names.h"
#include "units/pieces/screen_puzzle.h"

namespace doors {

using namespace r109;

namespace {

// Start pairs entry k with the node of eye k + 1, so both lists must keep the same order.
constexpr std::array kEyeEvents{kEye1Set, kEye2Set, kEye3Set, kEye4Set, kEye5Set, kEye6Set};
const Vec3 kCatsAtStart{0, 60, 0}, kCatsTurned{0, 240, 0};

// Judges by the saved events and not by the nodes on show, so the eyes may be set in any order and
// the answer holds after a reload.
bool AllEyesSet() {
    return std::ranges::all_of(kEyeEvents, [](int eventNo) { return Once(eventNo); });
}

}  // namespace

void R109ShikakeNeko::TurnNeko() {
    PlayOwnSound(Get<AudioSource>());
    for (size_t k = 0; k < m_NekoObj.size(); ++k) {
        // The cats turn side by side for the same second. Only the first one's tween leads on to
        // the next screen, or the change would be asked for once per cat.
        Tween turn = Animate(m_NekoObj[k]).TurnBy({0, 180, 0}, 1);
        if (k == 0) turn.Then(this, [] { GoToScreen(kCatsTurnedScreen); });
    }
}

void R109ShikakeNeko::DasuBero() {
    // Shrunk to nothing before it is shown, so that the tongue grows out instead of appearing at
    // full size for a moment.
    m_NekoBeroObj->SetScale(Vec3(0));
    m_NekoBeroObj->Show();
    m_GetItemNezumiKomaObj->Show();
    PlaySound("PlayOpenPresentBoxSound");
    Animate(m_NekoBeroObj).ScaleTo(1, 1).Then(this, [] { GoToScreen(kTongueScreen); });
}

void R109ShikakeNeko::Start() {
    std::array eyes{m_NekoEye1Obj, m_NekoEye2Obj, m_NekoEye3Obj, m_NekoEye4Obj, m_NekoEye5Obj, m_NekoEye6Obj};
    for (size_t k = 0; k < eyes.size(); ++k) eyes[k]->SetActive(Once(kEyeEvents[k]));
    // The last eye's message may have been cut off by a quit before the lamp was freed.
    if (AllEyesSet() && Until(kAllEyesSet)) SaveEvent(kAllEyesSet);
    // Read after the line above, which may just have saved the event. A turned cat stands at 60 +
    // 180 = 240 degrees, where TurnNeko would have left it.
    for (NodeRef cat : m_NekoObj) cat->SetEuler(Once(kAllEyesSet) ? kCatsTurned : kCatsAtStart);
    m_NekoBeroObj->SetActive(Once(kEye1Set));
    m_NekoBeroObj->SetScale(Vec3(1));
    m_GetItemNezumiKomaObj->SetActive(Between(kEye1Set, kKomaTaken));
}

void R109ShikakeNeko::TurnNekoProc(int k) {
    // One flag serves all six cats, so a tap during another cat's half second is dropped, not
    // queued.
    if (m_OnTurn) return;
    m_OnTurn = true;
    PlaySound("PlaySetItemSound");
    Animate(m_NekoObj[k]).TurnBy({0, 180, 0}, 0.5f).Then(this, [this] { m_OnTurn = false; });
}

// The eyes pop in, so that the wait before the cats turn is seen to begin.
void R109ShikakeNeko::DispEye(const NodeRef& eye) {
    PlaySound("PlaySetItemSound");
    eye->Show();
    Animate(eye).PunchScale(Vec3(0.6f), 0.6f);
    CheckSetAllNekoEye();
}

void R109ShikakeNeko::CheckSetAllNekoEye() {
    // Runs after each eye and goes on only once the sixth event is saved. The shared event is
    // saved before the one second wait, so a quit during the wait still finds the cats turned on
    // the next start.
    if (!AllEyesSet()) return;
    SaveEvent(kAllEyesSet);
    StartCinema();
    GoToScreenAfter(*this, kAllEyesScreen, 1);
}

DOORS_COMPONENT(R109ShikakeNeko,
                FIELDS(m_NekoObj, m_NekoEye1Obj, m_NekoEye2Obj, m_NekoEye3Obj, m_NekoEye4Obj, m_NekoEye5Obj,
                       m_NekoEye6Obj, m_NekoBeroObj, m_GetItemNezumiKomaObj),
                OPERATIONS(TurnNeko1, TurnNeko2, TurnNeko3, TurnNeko4, TurnNeko5, TurnNeko6, TurnNeko, DasuBero,
                           UnDispNezumiKoma, DispNekoEye1, DispNekoEye2, DispNekoEye3, DispNekoEye4, DispNekoEye5,
                           DispNekoEye6));

DOORS_COMPONENT(R109ShikakeTori, FIELDS(m_ToriObj),
                OPERATIONS(DispSetToriObj, BackUpToriForHint, ResetToriForHint, SetSeikaiToriForHint,
                           RestoreToriForHint));

class R109ShikakeToriScreen : public ScreenPuzzle {
public:
    std::vector<int> Entry() const override { return m_ShikakeTori->Facings(); }
    void OnToriButton1() { ButtonProc(0); }
    void OnToriButton2() { ButtonProc(1); }
    void OnToriButton3() { ButtonProc(2); }
    void OnToriButton4() { ButtonProc(3); }
    void OnToriButton5() { ButtonProc(4); }
    void OnToriButton6() { ButtonProc(5); }
    // A solved row keeps the buttons busy until the screen goes.
    void OnOKButton() {
        // This also refuses while a bird is turning. TurnTori records the new facing before its
        // tween begins, so a check during that tenth of a second would judge a row the player has
        // not yet seen.
        if (m_OnButton) return;
        m_OnButton = true;
        if (!m_ShikakeTori->CheckKaijo()) {
            PlaySound("PlayLockKeySound");
            // A wrong row keeps its facings; only the flag is given back, so the player can go on
            // from the same row.
            m_OnButton = false;
            return;
        }
        UnlockLockImage();
        // Saved before the delayed screen change, so the answer is kept if the player quits in
        // that second; the birds' own Start then poses the solved row.
        SaveEvent(kBirdsSolved);
        m_GrpButtonObj->Hide();
        UnDispMoveButton();
        GoToScreenAfter(*this, kBirdsSolvedScreen, 1);
    }

private:
    void Start() override {
        m_ShikakeTori = RoomObject(kToriPath)->Get<R109ShikakeTori>();
        m_GrpButtonObj = Find("GrpButtonObj");
        m_GrpButtonObj->Show();
        DispLockImage(true);
    }
    void ButtonProc(int k) {
        if (m_OnButton) return;
        m_OnButton = true;
        // The flag is given back by the callback at the end of the bird's tween, so the birds turn
        // one at a time.
        m_ShikakeTori->TurnTori(k, {this, [this] { m_OnButton = false; }});
    }

    Ref<R109ShikakeTori> m_ShikakeTori;
    NodeRef m_GrpButtonObj;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R109ShikakeToriScreen, BASE(ScreenPuzzle),
                OPERATIONS(OnToriButton1, OnToriButton2, OnToriButton3, OnToriButton4, OnToriButton5, OnToriButton6,
                           OnOKButton));

class R109ShikakeSaikoro : public Component {
public:
    NodeRef m_SaikoroObj;

    void TurnSaikoro(float angle, Callback done) {
        // Saved as the first turn begins; later turns find the event set and skip the save.
        if (Until(kDiceTurned)) SaveEvent(kDiceTurned);
        PlaySound("PlaySetItemSound");
        Animate(m_SaikoroObj).TurnBy({0, angle, 0}, 0.2f).Then(this, [done = std::move(done)] { done(); });
    }
    // The hint poses are absolute and 120 degrees apart, the same step as a tap. From 0, left taps
    // lead to 120, 240 and then 360, which is 0 again.
    void TurnSaikoro1ForHint() { m_SaikoroObj->SetEuler({0, 0, 0}); }
    void TurnSaikoro2ForHint() { m_SaikoroObj->SetEuler({0, 120, 0}); }
    void TurnSaikoro3ForHint() { m_SaikoroObj->SetEuler({0, 240, 0}); }
    // The player's angle is held nowhere but in the node, so it has to be kept before a hint pose
    // overwrites it. Giving it back without keeping it first would set the unturned pose.
    void BackUpSaikoroStatus() { m_SaikoroRotateBK = m_SaikoroObj->Rotation(); }
    void ModosuSaikoroStatus() { m_SaikoroObj->SetRotation(m_SaikoroRotateBK); }

private:
    Quat m_SaikoroRotateBK{1, 0, 0, 0};
};
DOORS_COMPONENT(R109ShikakeSaikoro, FIELDS(m_SaikoroObj),
                OPERATIONS(TurnSaikoro1ForHint, TurnSaikoro2ForHint, TurnSaikoro3ForHint, BackUpSaikoroStatus,
                           ModosuSaikoroStatus));

// A third of a turn to either side, one at a time.
class R109ShikakeSaikoroScreen : public Component {
public:
    void OnRightBurron() { ButtonProc(-120); }
    void OnLeftBurron() { ButtonProc(120); }

private:
    void Start() override { m_ShikakeSaikoro = RoomObject(kSaikoroPath)->Get<R109ShikakeSaikoro>(); }
    void ButtonProc(float angle) {
        if (m_OnButton) return;
        // Set before the call and cleared when the 0.2 second turn ends. Without it a second tap
        // could start a turn from between two faces.
        m_OnButton = true;
        m_ShikakeSaikoro->TurnSaikoro(angle, {this, [this] { m_OnButton = false; }});
    }

    Ref<R109ShikakeSaikoro> m_ShikakeSaikoro;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R109ShikakeSaikoroScreen, OPERATIONS(OnRightBurron, OnLeftBurron));

}  // namespace doors
