// The figurine board in the cafe: four bird figurines, each on its own place with its beak the right way, open its
// cover. Three of them are out of reach and fetched with the reacher, each in a short cut-scene.
#include <bitset>

#include "core/core.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/guard.h"
#include "rooms/r120/controller.h"
#include "units/pieces/refusal.h"

namespace doors {

using namespace r120;

namespace {

using Room = Room120Controller;

constexpr Vec3 kBeakTurned{0, 0, -70}, kBeakStraight{0};
constexpr float kBeakTurnTime = 0.15f;
const Vec3 kCoverOut{1.654f, 1.6916f, -4.126f};
constexpr float kCoverDownY = 1.251f;

// Where the hand reaches from, and to, for each figurine that is fetched.
struct Fetch {
    int eventNo, itemNo;
    Vec3 from, turn, to;
};
const std::array<Fetch, 3> kFetches{{
    {kFigurine1Fetched, kFigurine1, {3.849f, 1.422f, -3.429f}, {-34.052f, -7.536f, 64.836f}, {4.361f, 2.208f, -3.898f}},
    {kFigurine2Fetched,
     kFigurine2,
     {11.404f, 3.179f, -4.002f},
     {-31.691f, -17.905f, 46.368f},
     {12.471f, 4.029f, -4.209f}},
    {kFigurine3Fetched, kFigurine3, {4.599f, 4.924f, -8.874f}, {-29.098f, -45.704f, 65.142f}, {5.109f, 5.588f, -8.88f}},
}};
constexpr float kReachDelay = 1, kReachTime = 2, kReachHold = 3;

}  // namespace

class R120ShikakeBird : public Component {
public:
    using onTapToriOkimonoComplete = std::function<void()>;
    using onTapOKButtonComplete = std::function<void(bool)>;

    std::vector<NodeRef> m_ToriOkimonoObj;
    std::vector<Vec3> m_ToriOkimonoPos{{1.932157f, 2.341605f, -4.129039f},
                                       {1.72035f, 2.341722f, -3.96637f},
                                       {1.501864f, 2.341029f, -3.813384f},
                                       {1.280192f, 2.34098f, -3.66558f}};
    NodeRef m_HirakiObj;
    Template m_HandPrefab;

    void InitProc() {
        InitDispToriOkimono();
        m_HirakiObj->SetActive(Until(kBirdBoardSolved));
    }

    void DispToriOkimono(int toriIndex, int posIndex) {
        Pose(toriIndex, posIndex, Room::m_OnToriKuchibashi[toriIndex]);
    }

    // Takes the figurine that stands on the place back into the bar, or sets the lowest selected one there.
    void TapToriOkimono(int place, const onTapToriOkimonoComplete& callback) {
        int& standing = Room::m_ToriPos.at(place);
        if (standing != CONST_TORI_NASHI) {
            GetAgainItem(kFigurine0 + standing);
            m_ToriOkimonoObj[standing]->Hide();
            standing = CONST_TORI_NASHI;
            Room::SaveToriPos();
        } else if (std::optional<int> figurine = SelectedFigurine()) {
            PutItem(kFigurine0 + *figurine);
            standing = *figurine;
            Room::SaveToriPos();
            DispToriOkimono(*figurine, place);
            PlaySound("PlaySetItemSound");
        }
        callback();
    }

    // Turns the beak of the figurine that stands on the place; the flag is saved before the beak has turned.
    bool TurnToriOkimono(int place, const onTapToriOkimonoComplete& callback) {
        int standing = Room::m_ToriPos.at(place);
        if (standing == CONST_TORI_NASHI) return false;
        bool& beak = Room::m_OnToriKuchibashi.at(standing);
        beak = !beak;
        Room::SaveToriKuchibashi();
        PlaySound("PlaySetItemSound");
        Tween last;
        for (NodeRef part : m_ToriOkimonoObj[standing]->Children())
            last = Animate(part).TurnTo(beak ? kBeakTurned : kBeakStraight, kBeakTurnTime);
        if (last.IsPlaying())
            last.Then(this, callback);
        else
            callback();
        return true;
    }
    static bool HasFigurineOn(int place) { return Room::m_ToriPos.at(place) != CONST_TORI_NASHI; }

    void TapOKButton(const onTapOKButtonComplete& callback) const { callback(CheckKaijo()); }

    // Each figurine on the place of its own number, with every beak but that of figurine 1 turned.
    static bool CheckKaijo() {
        for (int i = 0; i < kFigurines; ++i)
            if (Room::m_ToriPos[i] != i) return false;
        return Room::m_OnToriKuchibashi == std::array<bool, kFigurines>{true, false, true, true};
    }

    void OpenHiraki() { Run(CoOpenHiraki()); }
    void GetToriOkimono2() { Run(CoFetch(kFetches[0])); }
    void GetToriOkimono3() { Run(CoFetch(kFetches[1])); }
    void GetToriOkimono4() { Run(CoFetch(kFetches[2])); }

    void DispHirakiForClearScreen() {
        m_HirakiObj->SetPosition(m_HirakiPosBK);
        m_HirakiObj->Show();
    }

    // Poses for the hint pages: the solution, figurine by figurine; and the real state again.
    void UnDispAllToriOkimonoForHint() { HideAll(); }
    void DispToriOkimono1ForHint() { ShowSolved(1); }
    void DispToriOkimono2ForHint() { ShowSolved(2); }
    void DispToriOkimono3ForHint() { ShowSolved(3); }
    void DispToriOkimono4ForHint() { ShowSolved(4); }
    void ModosuToriOkimonoForHint() { InitDispToriOkimono(); }

private:
    void OnCreate() override { m_HirakiPosBK = m_HirakiObj->Position(); }
    bool IsBusy() const override { return m_Fetching; }

    void HideAll() {
        for (NodeRef figurine : m_ToriOkimonoObj) figurine->Hide();
    }
    void InitDispToriOkimono() {
        HideAll();
        for (int place = 0; place < kFigurines; ++place)
            if (int figurine = Room::m_ToriPos[place]; figurine != CONST_TORI_NASHI) DispToriOkimono(figurine, place);
    }
    void ShowSolved(int count) {
        HideAll();
        for (int i = 0; i < count; ++i) Pose(i, i, i != 1);
    }
    void Pose(int figurine, int place, bool beakTurned) {
        NodeRef shown = m_ToriOkimonoObj.at(figurine);
        shown->SetPosition(m_ToriOkimonoPos.at(place));
        for (NodeRef beak : shown->Children()) beak->SetEuler(beakTurned ? kBeakTurned : kBeakStraight);
        shown->Show();
    }
    static std::optional<int> SelectedFigurine() {
        for (int i = 0; i < kFigurines; ++i)
            if (IsItemSelected(kFigurine0 + i)) return i;
        return std::nullopt;
    }

    Routine CoOpenHiraki() {
        Animate(m_HirakiObj).MoveTo(kCoverOut, 0.3f);
        co_await Seconds(0.5f);
        Animate(m_HirakiObj).MoveTo(Axis::y, kCoverDownY, 0.5f);
        co_await Seconds(1.5f);
        m_HirakiObj->Hide();
        GoToScreen(kBirdBoardOpenScreen);
    }

    // The reward is saved and given only once the hand is back, after the cut-scene has been watched.
    Routine CoFetch(const Fetch& fetch) {
        m_Fetching = true;
        StartCinema();
        NodeRef hand = Instantiate(m_HandPrefab, {});
        hand->SetWorldPosition(fetch.from);
        hand->SetWorldEuler(fetch.turn);
        co_await Seconds(kReachDelay);
        Animate(hand).MoveToWorld(fetch.to, kReachTime);
        co_await Seconds(kReachHold);
        hand->Destroy();
        EndCinema();
        SaveEvent(fetch.eventNo);
        GetItem(fetch.itemNo);
        UnDispGetItem(fetch.itemNo);
        DeselectItems();
        if (AreAllEventsSet({kFigurine1Fetched, kFigurine2Fetched, kFigurine3Fetched})) DeleteItem(kReacher);
        m_Fetching = false;
    }

    Vec3 m_HirakiPosBK{0};
    bool m_Fetching = false;
};
DOORS_COMPONENT(R120ShikakeBird, FIELDS(m_ToriOkimonoObj, m_ToriOkimonoPos, m_HirakiObj, m_HandPrefab),
                OPERATIONS(InitProc, OpenHiraki, GetToriOkimono2, GetToriOkimono3, GetToriOkimono4,
                           DispHirakiForClearScreen, UnDispAllToriOkimonoForHint, DispToriOkimono1ForHint,
                           DispToriOkimono2ForHint, DispToriOkimono3ForHint, DispToriOkimono4ForHint,
                           ModosuToriOkimonoForHint));

// The board's four place buttons, a turn button under each standing figurine, and its OK, on the board's screen.
class R120ShikakeBirdScreen : public Component {
public:
    void MoveEnd() {
        DispLockImage(true);
        m_GrpButtonObj->Show();
        ShowTurnButtons();
    }
    void OnToriOkimonoButton1() { ToriOkimonoButtonProc(0); }
    void OnToriOkimonoButton2() { ToriOkimonoButtonProc(1); }
    void OnToriOkimonoButton3() { ToriOkimonoButtonProc(2); }
    void OnToriOkimonoButton4() { ToriOkimonoButtonProc(3); }
    void OnTurnButton1() { TurnButtonProc(0); }
    void OnTurnButton2() { TurnButtonProc(1); }
    void OnTurnButton3() { TurnButtonProc(2); }
    void OnTurnButton4() { TurnButtonProc(3); }

    void OnOKButton() {
        if (Until(kCoasterLifted)) return Refuse();
        if (m_Turning.any() || std::exchange(m_OnButton, true)) return;
        m_ShikakeBird->TapOKButton([this](bool solved) { TapOKButtonCallback(solved); });
    }
    void TapToriOkimonoCallback() {
        m_OnButton = false;
        ShowTurnButtons();
    }
    void TapOKButtonCallback(bool solved) {
        if (!solved) {
            Refuse();
            m_OnButton = false;
            return;
        }
        UnlockLockImage();
        m_GrpButtonObj->Hide();
        SaveEvent(kBirdBoardSolved);
        UnDispMoveButton();
        GoToScreenAfter(*this, kBirdBoardOpeningScreen, 1);
    }

private:
    void OnCreate() override {
        m_ShikakeBird = RoomObject(kBirdPath)->Get<R120ShikakeBird>();
        m_GrpButtonObj = Find("GrpButtonObj");
        m_GrpButtonObj->Hide();
    }
    void ToriOkimonoButtonProc(int place) {
        if (m_Turning.any() || std::exchange(m_OnButton, true)) return;
        PlaySound("PlayButtonTapSound");
        m_ShikakeBird->TapToriOkimono(place, [this] { TapToriOkimonoCallback(); });
    }
    // Beaks on different places turn at once, so that quick taps on two buttons both count; a figurine being set or
    // taken, or the beak that still turns, takes none meanwhile.
    void TurnButtonProc(int place) {
        if (m_OnButton || m_Turning.test(place)) return;
        m_Turning.set(place);
        if (!m_ShikakeBird->TurnToriOkimono(place, Callback(this, [this, place] { m_Turning.reset(place); })))
            m_Turning.reset(place);
    }
    void ShowTurnButtons() {
        for (int place = 0; place < kFigurines; ++place)
            m_GrpButtonObj->Find(fmt::format("Turn{}", place + 1))->SetActive(R120ShikakeBird::HasFigurineOn(place));
    }

    void Refuse() { m_Refusal.Show(m_GrpButtonObj); }

    Ref<R120ShikakeBird> m_ShikakeBird;
    NodeRef m_GrpButtonObj;
    Refusal m_Refusal;
    bool m_OnButton = false;
    std::bitset<kFigurines> m_Turning;
};
DOORS_COMPONENT(R120ShikakeBirdScreen,
                OPERATIONS(MoveEnd, OnToriOkimonoButton1, OnToriOkimonoButton2, OnToriOkimonoButton3,
                           OnToriOkimonoButton4, OnTurnButton1, OnTurnButton2, OnTurnButton3, OnTurnButton4, OnOKButton,
                           TapToriOkimonoCallback));

}  // namespace doors
