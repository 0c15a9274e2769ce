// Four frogs by the window that jump, each to its own height, when tapped; they are gone by noon.
#include "core/core.h"
#include "engine/audio_source.h"
#include "engine/motion/animator.h"
#include "rooms/r110/names.h"

namespace doors::r110 {

namespace {

// Which frog takes which jump, counted from 0.
constexpr std::array<int, 4> kJumper{1, 2, 0, 3};
constexpr float kJumpTime = 2;
// The frogs' way off the sill at noon: up and out of the open window behind them.
constexpr Vec3 kHopAway{0, 0.35f, 0.3f};
constexpr float kHopTime = 0.45f, kHopGap = 0.15f;

}  // namespace

class R110ShikakeKaeru : public Component {
public:
    std::vector<NodeRef> m_KaeruObj;

    void InitKaeru() {
        const bool gone = Once(kMittenGiven);
        for (size_t i = 0; i < m_KaeruObj.size(); ++i) {
            m_KaeruObj[i]->SetActive(!gone);
            if (!gone) m_KaeruAnimator[i]->Play("idle");
        }
    }
    // At noon, while the player looks on: they croak and hop up off the sill, one after another, and are gone.
    void HopAway() {
        if (!Once(kMittenGiven)) return;
        PlayOwnSound(m_AudioSource);
        for (size_t i = 0; i < m_KaeruObj.size(); ++i) {
            NodeRef frog = m_KaeruObj[i];
            if (!frog->IsActive()) continue;
            Sequence()
                .Pause(kHopGap * static_cast<float>(i))
                .Append(Animate(frog).MoveBy(kHopAway, kHopTime))
                .Join(Animate(frog).ScaleTo(0.01f, kHopTime))
                .Call(this, [frog] {
                    frog->Hide();
                    frog->SetScale(Vec3(1));
                    frog->SetPosition(frog->Position() - kHopAway);
                });
        }
    }
    void JumpKaeru(Callback done) {
        SaveEvent(kFrogsJumped);
        Run(CoJump(std::move(done)));
    }
    void SetJumpStatusForHint() {
        for (size_t jump = 0; jump < kJumper.size(); ++jump)
            m_KaeruAnimator.at(kJumper[jump])->Play(fmt::format("jump{}status", jump + 1));
    }
    void ModosuKaeruForHint() {
        for (const Ref<Animator>& frog : m_KaeruAnimator) frog->Play("idle");
    }

private:
    void OnCreate() override {
        for (const NodeRef& frog : m_KaeruObj) m_KaeruAnimator.push_back(frog->Get<Animator>());
        m_AudioSource = Get<AudioSource>();
    }
    Routine CoJump(Callback done) {
        PlayOwnSound(m_AudioSource);
        for (size_t jump = 0; jump < kJumper.size(); ++jump)
            m_KaeruAnimator.at(kJumper[jump])->SetTrigger(fmt::format("jump{}", jump + 1));
        co_await Seconds(kJumpTime);
        done();
    }

    std::vector<Ref<Animator>> m_KaeruAnimator;
    Ref<AudioSource> m_AudioSource;
};
DOORS_COMPONENT(R110ShikakeKaeru, FIELDS(m_KaeruObj),
                OPERATIONS(InitKaeru, HopAway, SetJumpStatusForHint, ModosuKaeruForHint));

// The frogs' screen: every tap makes them jump again, once the last jump is over.
class R110ShikakeKaeruScreen : public Component {
public:
    void OnKaeruButton() {
        if (m_OnButton) return;
        m_OnButton = true;
        m_ShikakeKaeru->JumpKaeru(Callback(this, [this] { m_OnButton = false; }));
    }

private:
    void Start() override { m_ShikakeKaeru = RoomObject(kFrogsPath)->Get<R110ShikakeKaeru>(); }

    Ref<R110ShikakeKaeru> m_ShikakeKaeru;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R110ShikakeKaeruScreen, OPERATIONS(OnKaeruButton));

}  // namespace doors::r110
