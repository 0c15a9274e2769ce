// The party's guests: the ghosts of the mirror, the bed and the clock, and the little one who waits for them.
#include "rooms/r103/ghost.h"

namespace doors {

using namespace r103;

// Until the mirror breaks, this ghost changes between its waiting place and its place as the
// reflection. `DetaKagami` then sets it before the frame, and `DetekuruKagami` sends it flying. It
// is the only one of the three with `overHeadY`, so it climbs from height 4 to 9 on the way to its
// seat.
class R103CharaObake1 : public Ghost {
public:
    // Where it stands before the mirror, drawn as its own reflection; content gives it.
    Pose m_InMirror;

    R103CharaObake1()
        : Ghost({.freed = kMirrorBroken,
                 .flightTo = {-4.95f, 1.86f, -2.8f},
                 .flightEndY = 4,
                 .screenNo = 665,
                 .waitingTopY = 2.1f,
                 .toastTopY = 2.65f,
                 .bobTime = 5,
                 .overHeadY = 9}) {}

    // The loop ends first, or it would go on setting the height after `Lurk` has put the ghost
    // back.
    void DispTaikiBasho() {
        KillMoveUpDownSequence();
        Lurk("idleMirror");
    }
    void DispKagamiNaka() {
        m_InMirror.ApplyTo(GetNode());
        kHatInMirror.ApplyTo(m_HatObj);
        MoveUpDown();
    }
    // May be called while the ghost is already bobbing. A second loop would take the place of the
    // first in the member, and the first could no longer be stopped.
    void MoveUpDown() {
        if (!m_MoveUpDownSequence.IsPlaying())
            m_MoveUpDownSequence = Bob(1.68f, m_InMirror.position.value_or(Vec3(0)).y, 5);
    }
    void KillMoveUpDownSequence() { m_MoveUpDownSequence.Kill(); }

    // Gives the hat its own pose back and sets the ghost at x -4.95, the same x as `flightTo`, so
    // the first leg brings it straight forward, from z -4.5 to -2.8.
    void DetaKagami() {
        KillMoveUpDownSequence();
        m_Animator->Play("idle");
        kOutOfMirror.ApplyTo(GetNode());
        m_HatPoseBK.ApplyTo(m_HatObj);
    }
    void DetekuruKagami() { FlyOut(); }

private:
    static inline const Pose kOutOfMirror{Vec3(-4.95f, 1.92f, -4.5f), Vec3(9.36f, 0, 0), Vec3(1.5f)},
        kHatInMirror = At({0.00017f, 0.00047f, -0.00049f}, {-27.162f, -0.631f, -9.713f});

    void OnCreate() override {
        // Comes first, as it fetches the animator and the scene's pose, which `Lurk` needs.
        Ghost::OnCreate();
        m_HatObj = Find("r103Aobake/Bone/body/body_end/r103_obakeHat");
        // Taken before `DispKagamiNaka` tilts the hat for the first time.
        m_HatPoseBK = Pose::Of(m_HatObj);
    }
    void StartHiding() override { DispTaikiBasho(); }
    void StopHiding() override { KillMoveUpDownSequence(); }

    NodeRef m_HatObj;
    Pose m_HatPoseBK;
    Tween m_MoveUpDownSequence;
};
DOORS_COMPONENT(R103CharaObake1, BASE(Ghost), FIELDS(m_InMirror),
                OPERATIONS(DispTaikiBasho, DispKagamiNaka, MoveUpDown, KillMoveUpDownSequence, DetaKagami,
                           DetekuruKagami));

// Paces to and fro until the bed is opened. It is also the only one with `lookAround`, so after
// the toast it turns as it bobs.
class R103CharaObake2 : public Ghost {
public:
    R103CharaObake2()
        : Ghost({.freed = kBedOpen,
                 .flightTo = {-2.422f, 2.02f, 3.03f},
                 .flightEndY = 3.22f,
                 .screenNo = 615,
                 .waitingTopY = 1.65f,
                 .toastTopY = 2.5f,
                 .bobTime = 6,
                 .lookAround = Vec3(0, 191.42f, 0)}) {}

    // Walks from its x in the scene to -1.789 and back, 6 s each way. It has to stand at its scene
    // pose when this starts, which `Lurk` sees to.
    void MoveSayu() {
        m_MoveSayuSequence = Sequence().Append(Pace(-1.789f, -40)).Append(Pace(m_ObakePoseBK.position->x, 40)).Loop();
    }
    void KillMoveSayuSequence() { m_MoveSayuSequence.Kill(); }

    // Has to precede `DetekuruBed`: the patrol would go on pulling at x during the flight. The new
    // x, -2.422, is that of `flightTo`, so the ghost comes straight out.
    void JunbiDetekuruBed() {
        KillMoveSayuSequence();
        At({-2.422f, 0.27f, -1.488f}, Vec3(0)).ApplyTo(GetNode());
    }
    void DetekuruBed() { FlyOut(); }

private:
    // One leg of the patrol, at the end of which it turns round.
    Tween Pace(float toX, float thenYaw) {
        // The turn is a jump at the end of the leg, so the next leg begins with the ghost already
        // facing the other way.
        return Animate(GetNode()).MoveTo(Axis::x, toX, 6).Easing(Ease::Linear).Then(this, [this, thenYaw] {
            GetNode().SetEuler({0, thenYaw, 0});
        });
    }
    void StartHiding() override {
        Ghost::StartHiding();
        MoveSayu();
    }
    void StopHiding() override { KillMoveSayuSequence(); }

    Tween m_MoveSayuSequence;
};
DOORS_COMPONENT(R103CharaObake2, BASE(Ghost),
                OPERATIONS(MoveSayu, KillMoveSayuSequence, JunbiDetekuruBed, DetekuruBed));

// Hides without a loop, so the empty `StopHiding` of the base is enough. Its legs last 1.2 s,
// which makes the flight 2.8 s with the pause, and the second leg leads down, from 6.276 to 5.633.
class R103CharaObake3 : public Ghost {
public:
    R103CharaObake3()
        : Ghost({.freed = kClockSet,
                 .flightTo = {8.709f, 6.276f, -3.356f},
                 .flightEndY = 5.633f,
                 .screenNo = 126,
                 .waitingTopY = 1.731f,
                 .toastTopY = 2.3f,
                 .bobTime = 7,
                 .flightTime = 1.2f}) {}

    void DetekuruTokei() { FlyOut(); }
};
DOORS_COMPONENT(R103CharaObake3, BASE(Ghost), OPERATIONS(DetekuruTokei));

// Not a `Ghost`, as it never flies or changes its seat. It shares only the messages `DoKanpai` and
// `KanpaiOwari` with the big ones.
class R103CharaObakeKid : public Component {
public:
    SoundRef m_SosoguMilkSound, m_KanpaiSound;

    // Has three stages: empty-handed until all ghosts are out, then with an empty glass, and with
    // milk in it once `kMilkGiven` is set.
    void InitCharaObakeKid() {
        if (Until(kAllGhostsOut))
            Show("idle", false, false);
        else if (Until(kMilkGiven))
            MotuGlass();
        else
            Show("idleKanpai", true, true);
    }
    void MotuGlass() { Show("idleGlass", true, false); }
    // Shows only the milk. The glass must be out already, which `MotuGlass` has done.
    void SosoguMilk() {
        m_DrinkMilkObj->Show();
        PlayOwnSound(m_AudioSource, m_SosoguMilkSound);
    }
    void DoKanpai() { m_Animator->SetTrigger("kanpai"); }
    void KanpaiOwari() { m_Animator->SetTrigger("kanpaiOwari"); }
    // No, not that.
    void ShakeHead() {
        // Taps during the 0.8 s of a shake are dropped, so that shakes and sounds do not pile up.
        if (m_ShakeHead.IsPlaying()) return;
        PlaySound("PlayLockKeySound");
        m_ShakeHead = Animate(GetNode()).PunchRotation({0, 32, 0}, 0.8f, 4);
    }
    // The glasses meet.
    void AnimationEventEndKanpai() { PlayOwnSound(m_AudioSource, m_KanpaiSound); }

private:
    void OnCreate() override {
        m_Animator = Get<Animator>();
        m_AudioSource = Get<AudioSource>();
        m_GlassObj = Find("kid_glass");
        m_DrinkMilkObj = Find("kid_glass_milk");
    }
    // Sets glass and milk both ways, so nothing is left over from an earlier stage.
    void Show(const std::string& state, bool glass, bool milk) {
        m_Animator->Play(state);
        m_GlassObj->SetActive(glass);
        m_DrinkMilkObj->SetActive(milk);
    }

    Ref<Animator> m_Animator;
    Ref<AudioSource> m_AudioSource;
    NodeRef m_GlassObj, m_DrinkMilkObj;
    Tween m_ShakeHead;
};
DOORS_COMPONENT(R103CharaObakeKid, FIELDS(m_SosoguMilkSound, m_KanpaiSound),
                OPERATIONS(InitCharaObakeKid, MotuGlass, SosoguMilk, DoKanpai, KanpaiOwari, ShakeHead,
                           AnimationEventEndKanpai));

}  // namespace doors
