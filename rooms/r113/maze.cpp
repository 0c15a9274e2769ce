// The bee maze: eight honeycomb places and eight numbered panels, three of which the player finds. A panel is lifted,
// then put down, moved to an empty place or swapped with another; the maze is solved with every panel on its own
// place, and the board then gives way to a door.
#include <algorithm>
#include <array>

#include "core/core.h"
#include "rooms/r113/names.h"
#include "units/pieces/screen_puzzle.h"

namespace doors {

using namespace r113;

namespace {

// Keeps a board of eight places as an array from place to panel number, and turns each tap into a
// change of that array and the tweens that show it. The screen component passes a tap on with a
// callback; the maze chooses the action, chains its tween legs, writes the array as the last leg
// ends and then answers whether the board is solved. The screen takes no second tap until that
// answer comes, and the maze relies on it, having no such guard of its own.
constexpr int kPlaces = 8;
// Stands both for an empty place in the layout and for no panel in hand. It must stay outside 0 to
// 7, the numbers of real panels and places.
constexpr int kNashi = 9;
constexpr float kRestZ = -4.65458f;
constexpr float kLiftTime = 0.2f, kLiftedScale = 1.1f;
constexpr Vec3 kSmokeAt{6.7f, 3.09f, -4.1f};
constexpr Vec3 kDoorOpen{0, -110, 0};
constexpr float kDoorTime = 1.5f, kSmokeToDoor = 0.5f, kDoorToScreen = 2;

struct ItemPanel {
    int item, eventNo, panel;
};
// These are the panels that InitProc leaves out until their events are saved, so the numbers 2, 5
// and 7 must agree with its layout.
constexpr std::array<ItemPanel, 3> kItemPanels{
    {{kPanel1, kPanel1Placed, 2}, {kPanel2, kPanel2Placed, 5}, {kPanel3, kPanel3Placed, 7}}};

void PlayMoveSound() { PlaySound("PlaySetItemSound"); }

}  // namespace

// A panel in hand keeps its entry in m_HachiMeiroInfo, and m_PickUpObjNo alone marks it as lifted.
// Move and Swap rely on this to find the place it came from.
class R113ShikakeHachiMeiro : public Component {
public:
    using Done = std::function<void(bool)>;

    NodeRef m_HachiMeiroGrpObj, m_DoorObj;
    std::vector<NodeRef> m_HachiMeiroObj = std::vector<NodeRef>(kPlaces);
    std::vector<Vec3> m_HachiMeiroPos{{7.298276f, 3.887565f, kRestZ}, {6.813503f, 3.60793f, kRestZ},
                                      {7.298277f, 3.32814f, kRestZ},  {7.298276f, 2.768456f, kRestZ},
                                      {6.813503f, 3.048304f, kRestZ}, {6.328477f, 3.328141f, kRestZ},
                                      {6.328476f, 2.768456f, kRestZ}, {6.813503f, 2.488261f, kRestZ}};
    // Taken off z on a lift: from -4.65458 to -4.80458. Swap raises the other panel twice as far,
    // so the two cross at different depths.
    float m_PickUpMoveValue = 0.15f;
    Template m_EffSmokePrefab;

    void InitProc() {
        m_PickUpObjNo = kNashi;
        // The index is the place, the value the panel. A panel placed earlier comes back at its
        // fixed starting place, not where the player left it: panel 2 at place 1, even if it had
        // been put at place 3.
        m_HachiMeiroInfo = {1, Once(kPanel1Placed) ? 2 : kNashi, 4, Once(kPanel2Placed) ? 5 : kNashi, 0,
                            6, Once(kPanel3Placed) ? 7 : kNashi, 3};
        m_HachiMeiroGrpObj->SetActive(Until(kMazeSolved));
        m_DoorObj->SetActive(Once(kMazeSolved));
        m_DoorObj->SetEuler(Once(kMazeDoorOpen) ? kDoorOpen : Vec3(0));
        for (NodeRef panel : m_HachiMeiroObj) panel->Hide();
        for (int place = 0; place < kPlaces; ++place) {
            if (m_HachiMeiroInfo[place] == kNashi) continue;
            NodeRef panel = m_HachiMeiroObj.at(m_HachiMeiroInfo[place]);
            panel->SetPosition(m_HachiMeiroPos.at(place));
            panel->Show();
        }
    }

    // `done` hears, once the tap's motion is over, whether the maze is now solved. It is dropped with `owner`.
    void TapMeiroButton(int place, Ref<Object> owner, Done done) {
        const int lying = m_HachiMeiroInfo.at(place);
        // A solved board can come from filling an empty place or from a swap. Lifting and putting
        // down leave the layout alone, and a move empties the place it came from, so those taps
        // answer false.
        const bool mayBeSolved = m_PickUpObjNo == kNashi ? lying == kNashi : lying != kNashi && lying != m_PickUpObjNo;
        // Stored before the dispatch, because PlacePanel finishes within this call. CheckKaijo
        // runs inside the callback, once the layout has been written.
        m_Done = Callback(owner, [this, done, mayBeSolved] { done(mayBeSolved && CheckKaijo()); });
        if (m_PickUpObjNo == kNashi) return lying == kNashi ? PlacePanel(place) : Lift(lying);
        if (lying == m_PickUpObjNo) return PutDown(lying);
        if (lying == kNashi) return Move(place);
        Swap(place);
    }

    // At once, as the screen is left: a motion under way ends where it was going, unheard, and a lifted panel lies
    // down.
    void OrosuMeiroPanel() {
        if (m_PickUpObjNo == kNashi) return;
        m_Done = {};
        // A completed leg may start the next one, so one pass may not be enough; a swap has three
        // legs, the most of any tap. They are completed rather than dropped because the last leg
        // writes the layout.
        for (int steps = 0; m_Moving && steps < 4; ++steps)
            for (NodeRef panel : m_HachiMeiroObj) Animate(panel).CompleteAll();
        for (NodeRef panel : m_HachiMeiroObj) {
            panel->SetPosition(Axis::z, kRestZ);
            panel->SetScale(1);
        }
        m_Moving = false;
        m_PickUpObjNo = kNashi;
    }

    void DispDoor() { Run(CoDispDoor()); }
    void OpenDoor() {
        SendToShikake("ShikakeJunbanDoor", "StartShikakeJunbanDoor");
        PlaySound("PlayOpenDoorSound");
        Animate(m_DoorObj).TurnTo(kDoorOpen, kDoorTime).Then(this, [] { GoToScreen(kCorridorScreen); });
    }

    // Moves the nodes and leaves the layout alone, so ModosuHachiMeiroForHint can put them back
    // from it. Panels not yet placed stay hidden.
    void SetSeikaiHachiMeiroForHint() {
        for (int panel = 0; panel < kPlaces; ++panel) m_HachiMeiroObj.at(panel)->SetPosition(m_HachiMeiroPos.at(panel));
    }
    void ModosuHachiMeiroForHint() {
        for (int place = 0; place < kPlaces; ++place)
            if (m_HachiMeiroInfo[place] != kNashi)
                m_HachiMeiroObj.at(m_HachiMeiroInfo[place])->SetPosition(m_HachiMeiroPos.at(place));
    }

    // Place n must hold panel n. An empty place holds 9, which matches no place, so a board with a
    // gap fails.
    bool CheckKaijo() const {
        for (int place = 0; place < kPlaces; ++place)
            if (m_HachiMeiroInfo[place] != place) return false;
        return true;
    }
    const std::array<int, kPlaces>& Layout() const { return m_HachiMeiroInfo; }
    int Lifted() const { return m_PickUpObjNo; }
    bool IsBusy() const override { return m_Moving; }

private:
    void PlacePanel(int place) {
        // An empty place tapped with no panel in hand says that it wants one.
        if (std::ranges::none_of(kItemPanels, [](const ItemPanel& item) { return IsItemSelected(item.item); }))
            PlaySound("PlayLockKeySound");
        for (const ItemPanel& item : kItemPanels) {
            if (!IsItemSelected(item.item)) continue;
            SaveEvent(item.eventNo);
            DeleteItem(item.item);
            PlayMoveSound();
            NodeRef panel = m_HachiMeiroObj.at(item.panel);
            panel->SetPosition(m_HachiMeiroPos.at(place));
            panel->SetScale(1);
            panel->Show();
            m_HachiMeiroInfo[place] = item.panel;
        }
        // Saved before Finish, since the screen's callback reads kPanelsPlaced.
        if (AreAllEventsSet({kPanel1Placed, kPanel2Placed, kPanel3Placed})) SaveEvent(kPanelsPlaced);
        Finish();
    }

    void Lift(int panel) {
        m_PickUpObjNo = panel;
        PlayMoveSound();
        NodeRef lifted = m_HachiMeiroObj.at(panel);
        Animate(lifted).ScaleTo(kLiftedScale, kLiftTime);
        Moving(Animate(lifted).MoveTo(Axis::z, lifted->Position().z - m_PickUpMoveValue, kLiftTime),
               [this] { Finish(); });
    }

    void PutDown(int panel) {
        PlayMoveSound();
        NodeRef lifted = m_HachiMeiroObj.at(panel);
        Animate(lifted).ScaleTo(1, kLiftTime);
        Moving(Animate(lifted).MoveTo(Axis::z, kRestZ, kLiftTime), [this] {
            m_PickUpObjNo = kNashi;
            Finish();
        });
    }

    void Move(int place) {
        const int panel = m_PickUpObjNo;
        NodeRef lifted = m_HachiMeiroObj.at(panel);
        const Vec3 to = m_HachiMeiroPos.at(place);
        Animate(lifted).ScaleTo(1, kLiftTime);
        Moving(Animate(lifted).MoveTo({to.x, to.y, lifted->Position().z}, kLiftTime), [this, lifted, panel, place] {
            PlayMoveSound();
            Moving(Animate(lifted).MoveTo(Axis::z, kRestZ, kLiftTime), [this, panel, place] {
                // The old place is emptied first. If panel 6 went from place 5 to place 1 and were
                // written there first, PlaceOf would find place 1, erase it there and leave it at
                // 5.
                m_HachiMeiroInfo[PlaceOf(panel)] = kNashi;
                m_HachiMeiroInfo[place] = panel;
                m_PickUpObjNo = kNashi;
                Finish();
            });
        });
    }

    // Three legs: the lying panel rises to -4.95458, both cross in x and y at their own depths,
    // then both come down. Moving follows one tween per leg; its partner runs for the same time.
    void Swap(int place) {
        const int panel = m_PickUpObjNo, other = m_HachiMeiroInfo[place];
        NodeRef lifted = m_HachiMeiroObj.at(panel), lying = m_HachiMeiroObj.at(other);
        Moving(Animate(lying).MoveTo(Axis::z, kRestZ - 2 * m_PickUpMoveValue, kLiftTime), [=, this] {
            const Vec3 from = lifted->Position(), to = lying->Position();
            Animate(lying).MoveTo({from.x, from.y, to.z}, kLiftTime);
            Animate(lifted).ScaleTo(1, kLiftTime);
            Moving(Animate(lifted).MoveTo({to.x, to.y, from.z}, kLiftTime), [=, this] {
                PlayMoveSound();
                Animate(lying).MoveTo(Axis::z, kRestZ, kLiftTime);
                Moving(Animate(lifted).MoveTo(Axis::z, kRestZ, kLiftTime), [=, this] {
                    // With panel 1 lifted from place 0 and panel 0 lying at place 4, place 0 ends
                    // with panel 0 and place 4 with panel 1.
                    std::swap(m_HachiMeiroInfo[place], m_HachiMeiroInfo[PlaceOf(panel)]);
                    m_PickUpObjNo = kNashi;
                    Finish();
                });
            });
        });
    }

    // The first place whose panel it is.
    int PlaceOf(int panel) const {
        for (int place = 0; place < kPlaces; ++place)
            if (m_HachiMeiroInfo[place] == panel) return place;
        // Not reached from Move or Swap, as the lifted panel is still in the layout when they ask.
        return 0;
    }

    void Finish() { std::exchange(m_Done, {})(); }

    // A step of a tap's motion. Whatever ends it, the maze is no longer at work.
    void Moving(Tween tween, std::function<void()> then) {
        m_Moving = true;
        tween.Then(this, [this, then] {
            // Cleared before `then`, which may start the next leg and set it again. In the other
            // order the flag would be false during that leg, and OrosuMeiroPanel would stop too
            // soon.
            m_Moving = false;
            then();
        });
    }

    Routine CoDispDoor() {
        SendToRoom("PlaySmokeSound");
        NodeRef smoke = Instantiate(m_EffSmokePrefab, FindTagged(tag::kRoomController));
        smoke->SetPosition(kSmokeAt);
        co_await Seconds(kSmokeToDoor);
        m_DoorObj->Show();
        m_HachiMeiroGrpObj->Hide();
        co_await Seconds(kDoorToScreen);
        GoToScreen(kMazeDoorScreen);
    }

    std::array<int, kPlaces> m_HachiMeiroInfo{};
    int m_PickUpObjNo = kNashi;
    bool m_Moving = false;
    Callback m_Done;
};
DOORS_COMPONENT(R113ShikakeHachiMeiro,
                FIELDS(m_HachiMeiroGrpObj, m_DoorObj, m_HachiMeiroObj, m_HachiMeiroPos, m_PickUpMoveValue,
                       m_EffSmokePrefab),
                OPERATIONS(InitProc, OrosuMeiroPanel, DispDoor, OpenDoor, SetSeikaiHachiMeiroForHint,
                           ModosuHachiMeiroForHint));

// The eight places of the maze screen. The walkthrough reads the layout, 9 for an empty place.
class R113ShikakeHachiMeiroScreen : public ScreenPuzzle {
public:
    void OnMeiroButton1() { ButtonProc(0); }
    void OnMeiroButton2() { ButtonProc(1); }
    void OnMeiroButton3() { ButtonProc(2); }
    void OnMeiroButton4() { ButtonProc(3); }
    void OnMeiroButton5() { ButtonProc(4); }
    void OnMeiroButton6() { ButtonProc(5); }
    void OnMeiroButton7() { ButtonProc(6); }
    void OnMeiroButton8() { ButtonProc(7); }

    void MoveEnd() {
        if (!Once(kPanelsPlaced)) return;
        DispLockImage(true);
        m_OnDispLockImage = true;
    }

    // The layout, and last the lifted panel (9 for none).
    std::vector<int> Entry() const override {
        const auto& layout = m_ShikakeHachiMeiro->Layout();
        std::vector<int> entry(layout.begin(), layout.end());
        // A lifted panel thus appears twice, at its place and here. With nothing placed or lifted
        // the entry is 1, 9, 4, 9, 0, 6, 9, 3, 9.
        entry.push_back(m_ShikakeHachiMeiro->Lifted());
        return entry;
    }

private:
    void OnCreate() override {
        m_ShikakeHachiMeiroObj = RoomObject(kMazePath);
        m_ShikakeHachiMeiro = m_ShikakeHachiMeiroObj->Get<R113ShikakeHachiMeiro>();
    }
    void OnDestroy() override {
        // The maze is found in the room, not made by this screen, so a panel in hand would
        // otherwise stay lifted after the screen goes.
        if (m_ShikakeHachiMeiro) m_ShikakeHachiMeiro->OrosuMeiroPanel();
    }

    void ButtonProc(int place) {
        if (m_OnButton) return;
        // Both locks are set before the tap, because the callback that clears them may run inside
        // TapMeiroButton.
        m_OnButton = true;
        App::onMoveLock = true;
        m_ShikakeHachiMeiro->TapMeiroButton(place, this, [this](bool kaijo) { TapMeiroButtonCallback(kaijo); });
    }

    void TapMeiroButtonCallback(bool kaijo) {
        if (kaijo) {
            SaveEvent(kMazeSolved);
            SendToUI("StartCinemaDispLockImage");
            // m_OnButton stays true, so no further tap is taken while CoMoveOn runs.
            App::onMoveLock = false;
            Run(CoMoveOn());
            return;
        }
        if (Once(kPanelsPlaced) && !m_OnDispLockImage) {
            m_OnDispLockImage = true;
            DispLockImage(true);
            PlaySound("PlayLockKeySound");
        }
        App::onMoveLock = false;
        m_OnButton = false;
    }

    Routine CoMoveOn() {
        // If the third panel solves the maze as it goes in, the lock was not up before, and it
        // gets half a second more before it opens.
        if (!m_OnDispLockImage) co_await Seconds(0.5f);
        SendToUI("UnlockCinemaLockImage");
        co_await Seconds(1);
        GoToScreen(kMazeSolvedScreen);
    }

    NodeRef m_ShikakeHachiMeiroObj;
    Ref<R113ShikakeHachiMeiro> m_ShikakeHachiMeiro;
    bool m_OnDispLockImage = false, m_OnButton = false;
};
DOORS_COMPONENT(R113ShikakeHachiMeiroScreen,
                OPERATIONS(OnMeiroButton1, OnMeiroButton2, OnMeiroButton3, OnMeiroButton4, OnMeiroButton5,
                           OnMeiroButton6, OnMeiroButton7, OnMeiroButton8, MoveEnd));

}  // namespace doors
