// Five bottles on a shelf: lift one, tap another, and the two change places.
#include "core/core.h"
#include "rooms/r111/names.h"
#include "units/unit_shikake.h"

namespace doors::r111 {

// Keeps which bottle stands in which slot and moves the models to match. m_Pass maps a slot to a
// bottle number, while m_NarabikaeObj is indexed by bottle number, so a tap leads from slot to
// bottle to model. The screen class blocks input and navigation from each tap until the callback
// at the end of the movement. InitShikakeBottle must run before the first tap, because it records
// the shelf height that later movements return to.
class R111ShikakeBottle : public Component {
public:
    static constexpr int kPickUpNashi = 9;
    // The bottle wanted in each slot. From 0 1 2 3 4, swapping slots 0 and 2, then 1 and 3, then 3
    // and 4 gives 2 3 0 4 1.
    static constexpr std::array<int, 5> kKaito{2, 3, 0, 4, 1};

    std::vector<NodeRef> m_NarabikaeObj;
    float m_PickUpMoveValue = 0.05f;

    void InitShikakeBottle() {
        // Bottle 0 must be standing on the shelf here, since its height becomes the resting height
        // for all five. The models are not moved, so they must already stand in starting order to
        // agree with m_Pass.
        m_DownPosY = m_NarabikaeObj.at(0)->Position().y;
        m_Pass = {0, 1, 2, 3, 4};
        m_PickUpObjNo = kPickUpNashi;
    }
    void TapButton(Callback done, int slot) {
        int tapped = m_Pass.at(slot);
        NodeRef bottle = m_NarabikaeObj.at(tapped);
        if (m_PickUpObjNo == kPickUpNashi) {
            m_PickUpObjNo = tapped;
            Lift(bottle, m_PickUpMoveValue).Then(this, [done] { done(); });
        } else if (m_PickUpObjNo == tapped) {
            Lift(bottle, -m_PickUpMoveValue).Then(this, [this, done] {
                m_PickUpObjNo = kPickUpNashi;
                done();
            });
        } else {
            ChangeObjectPosition(std::move(done), slot);
        }
    }
    // The order is taken once the drawing under the mat can have been read; the storybook's page only points there.
    bool TapOKButton() const { return AreAllEventsSet({kHeartMatTurnedUp, kBottleClueSeen}) && m_Pass == kKaito; }
    void OrosuBottle() {
        for (const NodeRef& bottle : m_NarabikaeObj) bottle->SetPosition(Axis::y, m_DownPosY);
        m_PickUpObjNo = kPickUpNashi;
    }
    void BackUpBinPosForHint() {
        for (size_t i = 0; i < m_NarabikaeObj.size(); ++i) {
            m_BinPosBK[i] = m_NarabikaeObj[i]->Position();
            m_NarabikaeObj[i]->SetPosition(Axis::y, kRestY);
        }
    }
    void ModosuBinPosForHint() {
        for (size_t i = 0; i < m_NarabikaeObj.size(); ++i) m_NarabikaeObj[i]->SetPosition(m_BinPosBK[i]);
    }
    void SetSeikaiPosForHint() {
        // kSolvedX is indexed by bottle, not by slot: slot 0 wants bottle 2, at x 5.909, and slot
        // 1 wants bottle 3, at 5.509. Only x changes, so BackUpBinPosForHint must come first to
        // store the positions and level the heights. m_Pass keeps the player's order.
        for (size_t i = 0; i < m_NarabikaeObj.size(); ++i) m_NarabikaeObj[i]->SetPosition(Axis::x, kSolvedX[i]);
    }
    const std::array<int, 5>& Arrangement() const { return m_Pass; }

private:
    static constexpr float kRestY = 2.264f;
    static constexpr std::array<float, 5> kSolvedX{5.109f, 4.309f, 5.909f, 5.509f, 4.709f};

    Tween Lift(const NodeRef& bottle, float by) const {
        return Animate(bottle).MoveTo(Axis::y, bottle->Position().y + by, 0.2f);
    }
    void ChangeObjectPosition(Callback done, int slot) {
        int tapped = m_Pass.at(slot), lifted = m_PickUpObjNo;
        NodeRef t = m_NarabikaeObj.at(tapped), p = m_NarabikaeObj.at(lifted);
        Lift(t, 2 * m_PickUpMoveValue).Then(this, [this, t, p, tapped, lifted, slot, done] {
            Vec3 toTapped = t->Position(), toLifted = p->Position();
            // Each bottle takes over the other's height along with its x and z. With the default
            // 0.05, the tapped one goes from 0.10 above the shelf to 0.05 while the lifted one
            // goes from 0.05 to 0.10.
            std::swap(toTapped.y, toLifted.y);
            Animate(t).MoveTo({toLifted.x, toTapped.y, toLifted.z}, 0.2f);
            Animate(p).MoveTo({toTapped.x, toLifted.y, toTapped.z}, 0.2f).Then(this, [this, t, p, lifted, slot, done] {
                // Both settle on the shelf: they crossed at each other's height.
                Animate(t).MoveTo(Axis::y, m_DownPosY, 0.2f);
                Animate(p).MoveTo(Axis::y, m_DownPosY, 0.2f).Then(this, [this, lifted, slot, done] {
                    // m_Pass changes only at the end of the swap. It stays a permutation of 0 to
                    // 4, so the lifted bottle is found: from 0 1 2 3 4, lifting in slot 0 and
                    // tapping slot 2 gives 2 1 0 3 4.
                    auto found = std::ranges::find(m_Pass, lifted);
                    size_t other = found == m_Pass.end() ? 0 : static_cast<size_t>(found - m_Pass.begin());
                    std::swap(m_Pass.at(slot), m_Pass.at(other));
                    m_PickUpObjNo = kPickUpNashi;
                    done();
                });
            });
            (void)tapped;
        });
    }

    std::array<int, 5> m_Pass{0, 1, 2, 3, 4};
    std::array<Vec3, 5> m_BinPosBK{};
    int m_PickUpObjNo = kPickUpNashi;
    float m_DownPosY = 0;
};
DOORS_COMPONENT(R111ShikakeBottle, FIELDS(m_NarabikaeObj, m_PickUpMoveValue),
                OPERATIONS(InitShikakeBottle, OrosuBottle, BackUpBinPosForHint, ModosuBinPosForHint,
                           SetSeikaiPosForHint));

// The bottles' screen: five slots and OK. Its entry is the bottle in each slot, for the walkthrough.
class R111ShikakeBottleScreen : public UnitShikake {
public:
    std::vector<int> Entry() const override {
        const auto& pass = m_ShikakeBottle->Arrangement();
        return {pass.begin(), pass.end()};
    }
    void OnSlot(int slot) {
        if (m_Busy) return;
        m_Busy = m_HoldsLock = App::onMoveLock = true;
        PlaySound("PlayButtonTapSound");
        m_ShikakeBottle->TapButton(Callback(this, [this] { Release(); }), slot);
    }
    void OnOK() {
        if (m_Busy) return;
        m_Busy = true;
        // A lifted bottle still counts as standing in its slot, because the check compares m_Pass
        // alone. After a right answer m_Busy stays true, so further taps are ignored.
        if (!m_ShikakeBottle->TapOKButton()) {
            PlaySound("PlayLockKeySound");
            ShakeOKButton();
            m_Busy = false;
            return;
        }
        UnlockLockImage();
        HideButtons();
        SaveEvent(kBottlesSolved);
        UnDispMoveButton();
        GoToScreenAfter(*this, kBottlesSolvedScreen, 1);
    }

private:
    void SetUp() override { m_ShikakeBottle = RoomObject(kBottlePath)->Get<R111ShikakeBottle>(); }
    void Release() {
        // The move lock is a global flag, so it is given back only if this screen took it, and
        // only once.
        if (std::exchange(m_HoldsLock, false)) App::onMoveLock = false;
        m_Busy = false;
    }
    void OnDestroy() override {
        // Leaving mid-swap must not leave navigation locked, nor a bottle in the air.
        if (m_HoldsLock) App::onMoveLock = false;
        if (NodeRef room = TryFindTagged(tag::kRoomController))
            if (NodeRef bottles = room->TryFind(kBottlePath)) bottles->SendOptional("OrosuBottle");
    }

    Ref<R111ShikakeBottle> m_ShikakeBottle;
    bool m_Busy = false, m_HoldsLock = false;
};
DOORS_COMPONENT(R111ShikakeBottleScreen, BASE(UnitShikake);
                for (int i = 0; i < 5; ++i)
                    builder.OperationAs(fmt::format("OnButton{}", i + 1), [i](Self& self) { self.OnSlot(i); });
                builder.OperationAs("OnOKButton", [](Self& self) { self.OnOK(); }));

}  // namespace doors::r111
