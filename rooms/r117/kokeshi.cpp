// Four kokeshi on a shelf, swapped into an order two at a time; a puff of smoke then brings the third crow.
#include "core/core.h"
#include "rooms/r117/names.h"
#include "units/kind.h"
#include "units/unit_shikake.h"

namespace doors {

using namespace r117;

// The row in the room. It keeps the order, which the room forgets each time it loads.
class R117ShikakeKokeshi : public Component {
public:
    using onPushKokeshiButtonComplete = std::function<void()>;
    using onPushOKButtonComplete = std::function<void(bool)>;

    // PICK_UP_NASHI means that no doll is lifted; it lies outside the doll numbers 0 to 3, so it
    // can't match one.
    static constexpr int kPlaces = 4, PICK_UP_NASHI = 9, kSecondDoll = 1;
    static constexpr float kStepTime = 0.2f;

    // Indexed by doll, whereas m_KokeshiPos is indexed by place.
    std::vector<NodeRef> m_KokeshiObj = std::vector<NodeRef>(kPlaces);
    // The doll due on each place. It must name each of 0 to 3 once, since Stand moves only the
    // dolls that it finds listed.
    std::vector<int> m_Kaito = std::vector<int>(kPlaces);
    float m_PickUpMoveValue = 0.05f;
    std::vector<Vec3> m_KokeshiPos{{-5.582114f, 2.59327f, 0.876f},
                                   {-5.582114f, 2.59327f, 1.365387f},
                                   {-5.582114f, 2.59327f, 1.828564f},
                                   {-5.582114f, 2.59327f, 2.303039f}};
    NodeRef m_GetItemYatagarasu3Obj;
    Template m_EffSmokeTemplate;

    void InitProc() {
        m_PickUpObjNo = PICK_UP_NASHI;
        if (Once(kKokeshiSolved)) {
            Stand(m_Kaito);
        } else {
            shikakeNarabikae4Pass = {0, 1, 2, 3};
            Stand(shikakeNarabikae4Pass);
        }
        // The second doll stays hidden until the player has placed it, though it holds its number
        // in the order from the start. The third crow shows from the solving until it is taken.
        ShowByEvent({{m_KokeshiObj.at(kSecondDoll), Once(kKokeshiPlaced)},
                     {m_GetItemYatagarasu3Obj, Between(kKokeshiSolved, kCrow3Taken)}});
    }
    void SetKokeshi() {
        PlaySound("PlaySetItemSound");
        m_KokeshiObj.at(kSecondDoll)->Show();
    }

    void PushKokeshiButton(onPushKokeshiButtonComplete done, int place);
    void PushOKButton(const onPushOKButtonComplete& done) const { done(CheckKaito()); }
    // Compares the order alone; a doll still lifted makes no difference.
    bool CheckKaito() const { return shikakeNarabikae4Pass == m_Kaito; }
    // Puts the lifted doll down at once, without animation, and leaves the order as it was. With
    // nothing lifted it does nothing.
    void OrosuKokeshi() {
        if (m_PickUpObjNo == PICK_UP_NASHI) return;
        Lift(m_KokeshiObj.at(m_PickUpObjNo), -m_PickUpMoveValue);
        m_PickUpObjNo = PICK_UP_NASHI;
    }
    void DispGetItemYatagarasu3() { Run(CoDispGetItemYatagarasu3()); }
    void UnDispGetItemYatagarasu3() { m_GetItemYatagarasu3Obj->Hide(); }

    // Hint pages show the answer, and put the row back as the player left it: a lifted doll stays lifted.
    void SetSeikaiKokeshiForHint() { Stand(m_Kaito); }
    void ModosuKokeshiForHint() {
        // Stand comes first because Lift adds to the present height: the doll goes from 2.59327 to
        // 2.64327, where a second lift on top of the first would leave it too high.
        Stand(shikakeNarabikae4Pass);
        if (m_PickUpObjNo != PICK_UP_NASHI) Lift(m_KokeshiObj.at(m_PickUpObjNo), m_PickUpMoveValue);
    }

    const std::vector<int>& Order() const { return shikakeNarabikae4Pass; }
    int Lifted() const { return m_PickUpObjNo; }

private:
    // Doll order[p] on place p, at rest.
    void Stand(const std::vector<int>& order) {
        // With the order {2, 0, 3, 1}, doll 2 goes to place 0 and doll 0 to place 1.
        for (int place = 0; place < kPlaces; ++place)
            m_KokeshiObj.at(order.at(place))->SetPosition(m_KokeshiPos.at(place));
    }
    static void Lift(NodeRef doll, float by) { doll->SetPosition(doll->Position() + Vec3(0, by, 0)); }
    // The target is worked out from the height at the moment of the call, so the doll must not be
    // moving up or down then.
    Tween Rise(NodeRef doll, float by) const {
        return Animate(doll).MoveTo(Axis::y, doll->Position().y + by, kStepTime);
    }

    Routine CoDispGetItemYatagarasu3() {
        NodeRef smoke = Instantiate(m_EffSmokeTemplate, &GetNode());
        smoke->SetPosition({-4.807f, 2.99f, 1.583f});
        smoke->SetEuler({-90, 0, 0});
        SendTo(tag::kRoomController, "PlaySoundSmoke");
        // The crow appears while the smoke is out, and the view moves to it a second later.
        co_await Seconds(0.5f);
        m_GetItemYatagarasu3Obj->Show();
        co_await Seconds(1);
        GoToScreen(kCrow3Screen);
    }

    // Doll by place. Only the reset in InitProc and the swap in PushKokeshiButton change it, so
    // each doll stays in it exactly once.
    std::vector<int> shikakeNarabikae4Pass{0, 1, 2, 3};
    int m_PickUpObjNo = PICK_UP_NASHI;
    Vec3 pickUpObjToPos{0}, tapObjToPos{0};
};
DOORS_COMPONENT(R117ShikakeKokeshi,
                FIELDS(m_KokeshiObj, m_Kaito, m_PickUpMoveValue, m_KokeshiPos, m_GetItemYatagarasu3Obj,
                       m_EffSmokeTemplate),
                OPERATIONS(InitProc, SetKokeshi, OrosuKokeshi, DispGetItemYatagarasu3, UnDispGetItemYatagarasu3,
                           SetSeikaiKokeshiForHint, ModosuKokeshiForHint));

// Lifts the doll on the place if none is up, puts it down if it is the lifted one, and otherwise
// swaps the two. Each way ends in one call of done, once the dolls have stopped; the caller must
// not push again before that.
void R117ShikakeKokeshi::PushKokeshiButton(onPushKokeshiButtonComplete done, int place) {
    const int doll = shikakeNarabikae4Pass.at(place);
    NodeRef tapped = m_KokeshiObj.at(doll);
    if (m_PickUpObjNo == PICK_UP_NASHI) {
        m_PickUpObjNo = doll;
        Rise(tapped, m_PickUpMoveValue).Then(this, done);
        return;
    }
    if (doll == m_PickUpObjNo) {
        Rise(tapped, -m_PickUpMoveValue).Then(this, [this, done] {
            m_PickUpObjNo = PICK_UP_NASHI;
            done();
        });
        return;
    }
    // The tapped doll rises above the lifted one, they cross, and both come down.
    NodeRef lifted = m_KokeshiObj.at(m_PickUpObjNo);
    // From rest at 2.59327, the lifted doll stands at 2.64327 and the tapped one climbs to
    // 2.69327, so they pass without meeting.
    Rise(tapped, 2 * m_PickUpMoveValue).Then(this, [this, tapped, lifted, place, done] {
        // Read only now that the rise is over, so that the heights are final. The dolls trade x
        // and z, and each keeps its own y.
        const Vec3 from = tapped->Position(), to = lifted->Position();
        tapObjToPos = {to.x, from.y, to.z};
        pickUpObjToPos = {from.x, to.y, from.z};
        Animate(tapped).MoveTo(tapObjToPos, kStepTime);
        Animate(lifted).MoveTo(pickUpObjToPos, kStepTime).Then(this, [this, tapped, lifted, place, done] {
            // Undoes the double rise, while the other doll comes down by its single one; both land
            // at the resting height at the same time.
            Rise(tapped, -2 * m_PickUpMoveValue);
            Rise(lifted, -m_PickUpMoveValue).Then(this, [this, place, done] {
                // m_PickUpObjNo is a doll, not a place, so its place is searched for. From {0, 1,
                // 2, 3} with doll 1 lifted and place 3 tapped, heldPlace is 1 and the swap gives
                // {0, 3, 2, 1}.
                auto held = std::ranges::find(shikakeNarabikae4Pass, m_PickUpObjNo);
                const int heldPlace =
                    held == shikakeNarabikae4Pass.end() ? 0 : static_cast<int>(held - shikakeNarabikae4Pass.begin());
                std::swap(shikakeNarabikae4Pass.at(place), shikakeNarabikae4Pass.at(heldPlace));
                // Cleared only after the search above, which needs the doll's number.
                m_PickUpObjNo = PICK_UP_NASHI;
                done();
            });
        });
    });
}

// The lock on the shelf: a tap lifts, puts down or swaps, and holds the player still until the dolls are at rest.
class R117ShikakeKokeshiScreen final : public UnitShikake {
public:
    // The order of the dolls, then 1 for a place whose doll is lifted.
    std::vector<int> Entry() const override {
        std::vector<int> entry = m_ShikakeKokeshi->Order();
        // The order {0, 3, 2, 1} with doll 2 lifted gives 0, 3, 2, 1, 0, 0, 1, 0. With none
        // lifted, the last four are all 0.
        for (int doll : m_ShikakeKokeshi->Order()) entry.push_back(doll == m_ShikakeKokeshi->Lifted());
        return entry;
    }
    void OnOKButton() {
        // The answer is not checked while dolls are moving, since the order changes only at the
        // end of a swap.
        if (m_OnButton) return;
        UnitShikake::OnOKButton();
    }

private:
    void OnCreate() override {
        // The row is found before the base sets itself up, so that Entry and CheckAngo can already
        // read it.
        m_ShikakeKokeshiObj = RoomObject(kKokeshiPath);
        m_ShikakeKokeshi = m_ShikakeKokeshiObj->Get<R117ShikakeKokeshi>();
        UnitShikake::OnCreate();
    }
    bool Accepts(int /*place*/) const override { return !m_OnButton; }
    void OnPress(int place) override {
        // Both locks go up before the push and come down in its callback: m_OnButton stops further
        // taps and the OK button, App::onMoveLock keeps the player here.
        m_OnButton = true;
        App::onMoveLock = true;
        m_ShikakeKokeshi->PushKokeshiButton(
            [this] {
                App::onMoveLock = false;
                m_OnButton = false;
            },
            place);
    }
    bool CheckAngo() const override { return m_ShikakeKokeshi->CheckKaito(); }
    void Unlock() override {
        // Not lowered again, so the solved row takes no more taps.
        m_OnButton = true;
        UnitShikake::Unlock();
    }
    void OnDestroy() override {
        // A doll left lifted is set down as the screen closes, unless the row itself has already
        // gone.
        if (m_ShikakeKokeshiObj && !m_ShikakeKokeshiObj->IsDestroyed()) m_ShikakeKokeshiObj->Send("OrosuKokeshi");
    }

    NodeRef m_ShikakeKokeshiObj;
    Ref<R117ShikakeKokeshi> m_ShikakeKokeshi;
    bool m_OnButton = false;
};
// One button for each of the kPlaces places. The event is the one that InitProc reads to stand the
// dolls in their solved order.
DOORS_UNIT(R117ShikakeKokeshiScreen, UnitShikake, kind.Buttons(4), OPERATIONS(OnOKButton),
           kind.Set(&Self::m_EventNo, kKokeshiSolved)
               .Set(&Self::m_OnMoveScreenAfterUnlock, true)
               .Set(&Self::m_MoveScreenNo, kKokeshiSolvedScreen));

}  // namespace doors
