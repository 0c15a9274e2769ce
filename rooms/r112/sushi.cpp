// Three mechanisms of the restaurant: the mouse's row of five sushi, swapped into the menu's order; the sushi case,
// whose stand takes six panels and turns them into sushi; and the paper door of the fish tank, which takes two parts.
#include "core/core.h"
#include "rooms/r112/done.h"
#include "rooms/r112/names.h"
#include "units/pieces/screen_puzzle.h"

namespace doors::r112 {

namespace {

// The mark for nothing lifted lies outside the sushi numbers 0 to 4, so it cannot match one.
constexpr int kRowLength = 5, kNothingLifted = 9;
constexpr float kLiftTime = 0.2f;
// Where the solved row shows each sushi for a hint, by the sushi's number.
constexpr float kSolvedY = 0.054665f, kSolvedZ = 0.003751f;
constexpr std::array<float, kRowLength> kSolvedX{0.146704f, -0.144954f, 0.456625f, -0.730149f, -0.431579f};
// Solved, sushi i stands where the scene placed this one.
constexpr std::array<int, kRowLength> kSolvedPlace{1, 2, 0, 4, 3};

// The code below finds a panel's node and its event by the distance from kPanel1, so the items,
// the events from kPanel1Set and the nodes must all run in the same order without gaps.
constexpr std::array<int, 6> kPanelItems{kPanel1, kPanel2, kPanel3, kPanel4, kPanel5, kPanel6};
constexpr Vec3 kLidOpen{-90, 0, 0};
constexpr float kLidTime = 0.8f;
constexpr Vec3 kSmokeAt{-11.424f, 2.765f, -3.92f}, kUnlockEffectAt{-5.33f, 4.278f, -3.784f};
constexpr float kSmokeCover = 0.8f, kSushiShown = 4, kDoorGone = 0.5f, kDoorShown = 1;

NodeRef MakeEffect(const Template& effect, Vec3 at) {
    NodeRef made = InstantiateAtOrigin(effect, FindTagged(tag::kRoomController));
    made->SetPosition(at);
    return made;
}

// Sends to a mechanism unless the room is being unloaded with the screen.
void SendIfThere(std::string_view path, std::string_view message) {
    if (NodeRef room = TryFindTagged(tag::kRoomController))
        if (NodeRef mechanism = room->TryFind(path)) mechanism->SendOptional(message);
}

}  // namespace

// The row of five sushi. Its order lives in memory only, and starts afresh when the room loads.
class R112ShikakeNarabigaeSushi : public Component {
public:
    NodeRef m_ShikakeSushiObj;
    std::vector<NodeRef> m_NarabikaeObj;
    // The answer by slot: each entry is the number of the sushi that has to stand there.
    std::vector<int> m_Kaito{2, 0, 1, 4, 3};
    float m_PickUpMoveValue = 0.05f;

    // The scene positions are recorded on the first call only, because by a later one the sushi
    // may have been moved. Every call then puts the row back in its starting order, and moves it
    // to the solved one if the event is saved.
    void InitProc() {
        if (!m_Placed) {
            for (const NodeRef& sushi : m_NarabikaeObj) m_ScenePos.push_back(sushi->Position());
            m_Placed = true;
        }
        m_ShikakeSushiObj->SetActive(Once(kTagUsed));
        // The first sushi's height serves as the resting height of the whole row.
        m_DownPosY = m_ScenePos[0].y;
        for (int i = 0; i < kRowLength; ++i) {
            m_Pass[i] = i;
            m_NarabikaeObj[i]->SetPosition(m_ScenePos[i]);
        }
        m_PickUpObjNo = kNothingLifted;
        if (Until(kSushiRowSolved)) return;
        for (int i = 0; i < kRowLength; ++i) m_NarabikaeObj[i]->SetPosition(m_ScenePos[kSolvedPlace[i]]);
    }
    void DispShikakeSushi() { m_ShikakeSushiObj->Show(); }
    // A swap under way is finished first, each of its three stages, so that the row keeps its places.
    void OrosuSushi() {
        if (Once(kSushiRowSolved)) return;
        // Completing a stage runs its callback, which starts the next: rise, cross, lower. One
        // pass would leave the sushi crossing and m_Pass not yet swapped.
        for (int stage = 0; stage < 3; ++stage)
            for (const NodeRef& sushi : m_NarabikaeObj) Animate(sushi).CompleteAll();
        // Brings down a sushi that was lifted and waiting for its partner, which has no tween left
        // to complete.
        for (const NodeRef& sushi : m_NarabikaeObj) sushi->SetPosition(Axis::y, m_DownPosY);
        m_PickUpObjNo = kNothingLifted;
    }
    void TapButton(Done<> done, int slot);
    void TapOKButton(Done<bool> done) const { done(m_Pass == m_Kaito); }
    // Shows the solved row for a hint and leaves m_Pass alone. Each call must be followed by
    // ModosuSushiForHint before the next, or the backup would be overwritten with the solved
    // positions.
    void BackUpAndSetSeikaiPosSushiForHint() {
        for (int i = 0; i < kRowLength; ++i) {
            m_NarabikaePosBK[i] = m_NarabikaeObj[i]->Position();
            m_NarabikaeObj[i]->SetPosition({kSolvedX[i], kSolvedY, kSolvedZ});
        }
    }
    void ModosuSushiForHint() {
        for (int i = 0; i < kRowLength; ++i) m_NarabikaeObj[i]->SetPosition(m_NarabikaePosBK[i]);
    }

    const std::vector<int>& Pass() const { return m_Pass; }
    int Lifted() const { return m_PickUpObjNo; }

private:
    // Finds where a sushi stands now. m_Pass only has entries swapped, so each number from 0 to 4
    // is in it once.
    int SlotOf(int sushi) const { return static_cast<int>(std::ranges::find(m_Pass, sushi) - m_Pass.begin()); }

    std::vector<Vec3> m_ScenePos;
    // The current order: the index is the slot, the value the sushi in it.
    std::vector<int> m_Pass{0, 1, 2, 3, 4};
    std::array<Vec3, kRowLength> m_NarabikaePosBK{};
    float m_DownPosY = 0;
    // Holds the number of a sushi, not its slot.
    int m_PickUpObjNo = kNothingLifted;
    bool m_Placed = false;
};
DOORS_COMPONENT(R112ShikakeNarabigaeSushi, FIELDS(m_ShikakeSushiObj, m_NarabikaeObj, m_Kaito, m_PickUpMoveValue),
                OPERATIONS(InitProc, DispShikakeSushi, OrosuSushi, BackUpAndSetSeikaiPosSushiForHint,
                           ModosuSushiForHint));

// The first tap lifts a sushi, a tap on the same one lowers it, and a tap on another swaps the
// two. Buttons name slots while nodes are numbered by sushi, so the slot is translated through
// m_Pass first. The caller must wait for done before the next tap, as the state changes partly at
// the start and partly at the end of the motion.
void R112ShikakeNarabigaeSushi::TapButton(Done<> done, int slot) {
    int tapped = m_Pass.at(slot);
    NodeRef object = m_NarabikaeObj[tapped];
    if (m_PickUpObjNo == kNothingLifted) {
        m_PickUpObjNo = tapped;
        Animate(object).MoveBy({0, m_PickUpMoveValue, 0}, kLiftTime).Then(this, [done] { done(); });
        return;
    }
    if (m_PickUpObjNo == tapped) {
        Animate(object).MoveBy({0, -m_PickUpMoveValue, 0}, kLiftTime).Then(this, [this, done] {
            // Cleared once the sushi is down, so until then the row still counts it as lifted.
            m_PickUpObjNo = kNothingLifted;
            done();
        });
        return;
    }
    NodeRef lifted = m_NarabikaeObj[m_PickUpObjNo];
    int liftedSlot = SlotOf(m_PickUpObjNo);
    // With the default lift, the tapped sushi rises to 0.10 while the other waits at 0.05, so they
    // pass at different heights. Rise, crossing and lowering take 0.2 seconds each.
    Animate(object).MoveBy({0, 2 * m_PickUpMoveValue, 0}, kLiftTime).Then(this, [=, this] {
        // Read after the rise, so that each takes the other's x and z but keeps its own height
        // while crossing.
        Vec3 tappedAt = object->Position(), liftedAt = lifted->Position();
        Vec3 pickUpObjToPos{tappedAt.x, liftedAt.y, tappedAt.z}, tapObjToPos{liftedAt.x, tappedAt.y, liftedAt.z};
        Animate(object).MoveTo(tapObjToPos, kLiftTime);
        // Both tweens last equally long, so the callback on one is enough to continue the chain.
        Animate(lifted).MoveTo(pickUpObjToPos, kLiftTime).Then(this, [=, this] {
            Animate(object).MoveBy({0, -2 * m_PickUpMoveValue, 0}, kLiftTime);
            Animate(lifted).MoveBy({0, -m_PickUpMoveValue, 0}, kLiftTime).Then(this, [=, this] {
                // The order changes only when both are down. Lifting sushi 0 and tapping slot 2
                // turns 0 1 2 3 4 into 2 1 0 3 4; swapping slots 1 and 2 and then 3 and 4 gives
                // the default answer, 2 0 1 4 3.
                std::swap(m_Pass[liftedSlot], m_Pass[slot]);
                m_PickUpObjNo = kNothingLifted;
                done();
            });
        });
    });
}

// The row's screen. Its entry is the row's order, for the walkthrough.
class R112ShikakeNarabigaeSushiScreen : public ScreenPuzzle {
public:
    void MoveEnd() {
        DispLockImage(true);
        m_GrpButtonObj->Show();
    }
    void ButtonProc(int slot) {
        if (m_OnButton) return;
        m_OnButton = true;
        PlaySound("PlayButtonTapSound");
        // Held together with m_OnButton until the row reports that the motion has ended, and both
        // are released in the same callback.
        App::onMoveLock = true;
        m_Row->TapButton(Done<>(this,
                                [this] {
                                    App::onMoveLock = false;
                                    m_OnButton = false;
                                }),
                         slot);
    }
    void OnOKButton() {
        if (m_OnButton) return;
        m_OnButton = true;
        // A wrong order sounds the lock and frees the buttons, leaving the row as it is. A right
        // one keeps them blocked until the screen changes.
        m_Row->TapOKButton(Done<bool>(this, [this](bool right) {
            if (!right) {
                PlaySound("PlayLockKeySound");
                m_OnButton = false;
                return;
            }
            UnlockLockImage();
            m_GrpButtonObj->Hide();
            SaveEvent(kSushiRowSolved);
            UnDispMoveButton();
            GoToScreenAfter(*this, kSushiRowSolvedScreen, 1);
        }));
    }

    // Ten numbers: the sushi in each slot, then a 1 for the slot whose sushi is lifted. The
    // starting row with sushi 3 up gives 0 1 2 3 4 0 0 0 1 0.
    std::vector<int> Entry() const override {
        std::vector<int> entry = m_Row->Pass();
        for (int sushi : m_Row->Pass()) entry.push_back(sushi == m_Row->Lifted() ? 1 : 0);
        return entry;
    }

private:
    void OnCreate() override {
        m_Row = RoomObject(kSushiRowPath)->Get<R112ShikakeNarabigaeSushi>();
        m_GrpButtonObj = Find("GrpButtonObj");
        m_GrpButtonObj->Hide();
    }
    // Leaving the screen puts down whatever is lifted.
    void OnDestroy() override { SendIfThere(kSushiRowPath, "OrosuSushi"); }

    Ref<R112ShikakeNarabigaeSushi> m_Row;
    NodeRef m_GrpButtonObj;
    bool m_OnButton = false;
};
// The operations are numbered from 1 and the slots from 0, so OnButton1 taps slot 0.
DOORS_COMPONENT(R112ShikakeNarabigaeSushiScreen, BASE(ScreenPuzzle), OPERATIONS(MoveEnd, OnOKButton);
                for (int slot = 0; slot < kRowLength; ++slot)
                    builder.OperationAs(fmt::format("OnButton{}", slot + 1),
                                        [slot](Self& self) { self.ButtonProc(slot); }));

// The sushi case on the counter: its lid, the stand for the six panels, and the sushi that they become.
class R112ShikakeSushiPanel : public Component {
public:
    NodeRef m_CaseFutaObj, m_SushiPanelDaiObj, m_CaseSushiObj;
    std::vector<NodeRef> m_SushiPanelObj;
    Template m_EffSmokePrefab;

    // Three stages follow from the events. Before the key is used the lid is shut; after it the
    // lid stands open over the stand and the panels set so far; once all six are in, lid, stand
    // and panels are gone and the sushi show instead.
    void InitProc() {
        bool done = Once(kPanelsAllSet);
        m_CaseFutaObj->SetActive(Until(kCounterKeyUsed) || !done);
        m_CaseFutaObj->SetEuler(Once(kCounterKeyUsed) ? kLidOpen : Vec3(0));
        m_SushiPanelDaiObj->SetActive(!done);
        for (size_t k = 0; k < m_SushiPanelObj.size(); ++k)
            m_SushiPanelObj[k]->SetActive(!done && Once(kPanel1Set + static_cast<int>(k)));
        m_CaseSushiObj->SetActive(done);
    }
    void UnDispSushiPanel() {
        for (const NodeRef& panel : m_SushiPanelObj) panel->Hide();
    }
    void OpenSushiCaseFuta() {
        PlaySound("PlayOpenHirakidoSound2");
        Animate(m_CaseFutaObj).TurnTo(kLidOpen, kLidTime).Then(this, [] { GoToScreen(kCaseOpenScreen); });
    }
    // The third panel, for example, is two past kPanel1 and shows the node at index 2; an item
    // outside the six throws.
    void DispSushiPanel(int item) { m_SushiPanelObj.at(item - kPanel1)->Show(); }
    void ChangePanelToSushi() { Run(CoChangePanelToSushi()); }

private:
    // The smoke gets 0.8 seconds to spread before the parts are exchanged behind it. The sushi
    // then stay in view for four seconds before the counter screen returns.
    Routine CoChangePanelToSushi() {
        SendToRoom("PlaySmokeSound");
        MakeEffect(m_EffSmokePrefab, kSmokeAt);
        co_await Seconds(kSmokeCover);
        m_CaseFutaObj->Hide();
        m_SushiPanelDaiObj->Hide();
        UnDispSushiPanel();
        m_CaseSushiObj->Show();
        co_await Seconds(kSushiShown);
        GoToScreen(kCounterScreen);
    }
};
DOORS_COMPONENT(R112ShikakeSushiPanel,
                FIELDS(m_CaseFutaObj, m_SushiPanelDaiObj, m_CaseSushiObj, m_SushiPanelObj, m_EffSmokePrefab),
                OPERATIONS(InitProc, UnDispSushiPanel, OpenSushiCaseFuta, DispSushiPanel, ChangePanelToSushi));

// The stand in the case: the selected panel goes onto it.
class R112ShikakeSushiPanelScreen : public Component {
public:
    // What shakes when the stand is tapped without a panel.
    std::string m_RattlePass;

    void MoveEnd() { DispLockImage(true); }
    // A selected panel returns with m_OnButton still set, and SetSushiPanel decides whether to
    // clear it.
    void OnSushiPanelButton() {
        if (m_OnButton) return;
        m_OnButton = true;
        for (int item : kPanelItems)
            if (IsItemSelected(item)) return SetSushiPanel(item, kPanel1Set + (item - kPanel1));
        RattleIfAny(m_RattlePass);
        m_OnButton = false;
    }
    // The event is saved before the panel is shown, so InitProc shows it again after a reload.
    // Panels may come in any order, and after the sixth the stand stays blocked until the screen
    // changes.
    void SetSushiPanel(int item, int event) {
        SaveEvent(event);
        DeleteItem(item);
        RoomObject(kSushiPanelPath)->Send("DispSushiPanel", item);
        PlaySound("PlaySetItemSound");
        if (!AreAllEventsSet({kPanel1Set, kPanel2Set, kPanel3Set, kPanel4Set, kPanel5Set, kPanel6Set})) {
            m_OnButton = false;
            return;
        }
        UnlockLockImage();
        SaveEvent(kPanelsAllSet);
        UnDispMoveButton();
        GoToScreenAfter(*this, kPanelsSetScreen, 1);
    }

private:
    bool m_OnButton = false;
};
DOORS_COMPONENT(R112ShikakeSushiPanelScreen, FIELDS(m_RattlePass), OPERATIONS(MoveEnd, OnSushiPanelButton));

// The paper door before the fish tank, with a socket for each of its two parts.
class R112ShikakeSuisoShoji : public Component {
public:
    NodeRef m_SetItemShojiParts1Obj, m_SetItemShojiParts2Obj, m_SuisoShojiObj;
    Template m_EffUnlockPrefab;

    // A part shows only between being set and the opening of the door; after that the door and
    // both parts are hidden.
    void InitProc() {
        bool open = Once(kTankDoorOpen);
        m_SetItemShojiParts1Obj->SetActive(!open && Once(kUniPartSet));
        m_SetItemShojiParts2Obj->SetActive(!open && Once(kTakoPartSet));
        m_SuisoShojiObj->SetActive(!open);
    }
    void DispSetItemShojiParts1() { m_SetItemShojiParts1Obj->Show(); }
    void DispSetItemShojiParts2() { m_SetItemShojiParts2Obj->Show(); }
    void OpenSuisoShoji() { Run(CoOpenSuisoShoji()); }

private:
    // The effect and the sound run for half a second before the door and its parts vanish
    // together, and the view rests for one more second before the screen changes.
    Routine CoOpenSuisoShoji() {
        MakeEffect(m_EffUnlockPrefab, kUnlockEffectAt);
        SendToRoom("PlayOpenSuisoShojiSound");
        co_await Seconds(kDoorGone);
        m_SetItemShojiParts1Obj->Hide();
        m_SetItemShojiParts2Obj->Hide();
        m_SuisoShojiObj->Hide();
        co_await Seconds(kDoorShown);
        GoToScreen(kTankOpenScreen);
    }
};
DOORS_COMPONENT(R112ShikakeSuisoShoji,
                FIELDS(m_SetItemShojiParts1Obj, m_SetItemShojiParts2Obj, m_SuisoShojiObj, m_EffUnlockPrefab),
                OPERATIONS(InitProc, DispSetItemShojiParts1, DispSetItemShojiParts2, OpenSuisoShoji));

// Both sockets go through SetPart and share one flag, so a tap on one is finished before the other
// is accepted. The parts may be set in either order.
class R112ShikakeSuisoShojiScreen : public Component {
public:
    // What shakes when a socket is tapped without its part.
    std::string m_RattlePass;

    void MoveEnd() { DispLockImage(true); }
    void OnUniButton() { SetPart(kUniPart, kUniPartSet, "DispSetItemShojiParts1"); }
    void OnTakoButton() { SetPart(kTakoPart, kTakoPartSet, "DispSetItemShojiParts2"); }
    void PlaySetItemSound() { PlaySound("PlaySetItemSound"); }

private:
    void SetPart(int item, int event, std::string_view show) {
        if (m_OnButton) return;
        m_OnButton = true;
        // Only the part that belongs to this socket counts; holding the other one rattles just
        // like holding nothing.
        if (!IsItemSelected(item)) {
            RattleIfAny(m_RattlePass);
            m_OnButton = false;
            return;
        }
        SaveEvent(event);
        DeleteItem(item);
        PlaySetItemSound();
        RoomObject(kTankDoorPath)->Send(show);
        CheckUnLock();
    }
    void CheckUnLock() {
        if (!AreAllEventsSet({kUniPartSet, kTakoPartSet})) {
            m_OnButton = false;
            return;
        }
        // Records the door as open before it is seen to open, so a room loaded again from here on
        // starts without it. The nodes themselves are hidden by OpenSuisoShoji, not by this
        // screen.
        SaveEvent(kTankDoorOpen);
        UnlockLockImage();
        UnDispMoveButton();
        GoToScreenAfter(*this, kTankOpeningScreen, 1);
    }

    bool m_OnButton = false;
};
DOORS_COMPONENT(R112ShikakeSuisoShojiScreen, FIELDS(m_RattlePass),
                OPERATIONS(MoveEnd, OnUniButton, OnTakoButton, PlaySetItemSound));

}  // namespace doors::r112
