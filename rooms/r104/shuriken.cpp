// Five shuriken, thrown one after another at the targets in the garden.
#include "core/core.h"
#include "rooms/r104/names.h"

namespace doors {

using namespace r104;

class R104ThrowShuriken : public Component {
public:
    NodeRef m_ShurikenObj;

    void StartKaiten() { m_OnKaiten = true; }
    void StopKaiten() { m_OnKaiten = false; }

private:
    void FixedUpdate() override {
        if (m_OnKaiten) m_ShurikenObj->Turn({0, 0, -30});
    }

    bool m_OnKaiten = false;
};
DOORS_COMPONENT(R104ThrowShuriken, FIELDS(m_ShurikenObj), OPERATIONS(StartKaiten, StopKaiten));

class R104ShikakeShuriken : public Component {
public:
    static constexpr int kCount = 5;

    Template m_ThrowShurikenPrefab;
    // Content gives the places, since it builds the targets round them.
    std::array<Vec3, kCount> m_HitPos{};
    std::array<Vec3, kCount> m_HitRotate{
        {{-15.6f, -50, 0}, {0, -50, 0}, {-15.89f, -10, 0}, {36.8f, 0, 0}, {-37.5f, -10, 0}}};

    void InitShikakeShuriken() { DispShuriken(Once(kShurikenThrown) ? kCount : 0); }

    void ThrowShuriken() {
        SaveEvent(kShurikenThrown);
        DeleteAllShuriken();
        Run(CoThrowShuriken());
    }

    void DeleteAllShuriken() {
        for (NodeRef shuriken : std::exchange(m_ThrowShurikenObj, {})) shuriken->Destroy();
    }

    // The first so many, where they hit.
    void DispShuriken(int count) {
        DeleteAllShuriken();
        for (int i = 0; i < count; ++i) DispThrowShuriken({m_HitPos[i], m_HitRotate[i], kHitScale});
    }

    void PlaysSoundHitShuriken() { PlayOwnSound(Get<AudioSource>()); }

    static void AddByCount(ClassBuilder<R104ShikakeShuriken>& builder) {
        for (int count = 1; count <= kCount; ++count)
            builder.OperationAs(fmt::format("DispShuriken{}", count),
                                [count](R104ShikakeShuriken& self) { self.DispShuriken(count); });
    }

private:
    static constexpr Vec3 CONST_START_POS{-20.39f, 0.86f, -3.88f}, CONST_START_ROTATE{0, -50, 0}, CONST_START_SCALE{3};
    static constexpr Vec3 kHitScale{1.5f};
    static constexpr std::array<float, kCount> kFlightTime{0.4f, 0.4f, 0.4f, 0.5f, 0.5f};
    // After the board is cleared, in the hand, and after a hit.
    static constexpr float kFirstWait = 0.3f, kWindUp = 0.4f, kBetweenThrows = 0.2f;
    static constexpr int kTargetsScreen = 630;

    NodeRef DispThrowShuriken(const Pose& pose) {
        NodeRef shuriken = m_ThrowShurikenObj.emplace_back(Instantiate(m_ThrowShurikenPrefab, GetNode()));
        pose.ApplyTo(shuriken);
        return shuriken;
    }

    // Each shuriken spins in the hand from the moment it shows, so that the throws, and each replay of them, are
    // seen to begin at once: the player is held for as long as they last.
    Routine CoThrowShuriken() {
        for (int i = 0; i < kCount; ++i) {
            co_await Seconds(i == 0 ? kFirstWait : kBetweenThrows);
            NodeRef shuriken = DispThrowShuriken({CONST_START_POS, CONST_START_ROTATE, CONST_START_SCALE});
            shuriken->Send("StartKaiten");
            co_await Seconds(kWindUp);
            Fly(shuriken, i);
            co_await Seconds(kFlightTime[i]);
        }
    }

    void Fly(NodeRef shuriken, int i) {
        Animate flight(shuriken);
        flight.TurnTo(m_HitRotate[i], kFlightTime[i]).Easing(Ease::Linear);
        flight.ScaleTo(kHitScale, kFlightTime[i]).Easing(Ease::Linear);
        flight.MoveTo(m_HitPos[i], kFlightTime[i]).Easing(Ease::Linear).Then(this, [this, shuriken, i] {
            PlaysSoundHitShuriken();
            shuriken->Send("StopKaiten");
            if (i == kCount - 1) GoToScreen(kTargetsScreen);
        });
    }

    std::vector<NodeRef> m_ThrowShurikenObj;
};
DOORS_COMPONENT(R104ShikakeShuriken, FIELDS(m_ThrowShurikenPrefab, m_HitPos, m_HitRotate), Self::AddByCount(builder),
                OPERATIONS(InitShikakeShuriken, ThrowShuriken, DeleteAllShuriken, PlaysSoundHitShuriken));

}  // namespace doors
