// The bird house in the loft. While its door is shut a long song is heard now and then; the bird key opens it, a bird
// flies in and settles on its perch, and later four more join it. Perched birds idle with small moves for ever.
#include <array>

#include "core/core.h"
#include "engine/audio_source.h"
#include "engine/motion/animator.h"
#include "rooms/r118/names.h"

namespace doors {

using namespace r118;

namespace {

// Slots 0 to 3 hold the birds of kOthers in that order and slot 4 the one that flies in, so a
// fifth entry in kOthers would run into kFlownIn.
constexpr int kBirdSlots = 5, kFlownIn = 4;
const Pose kPerch = At({21.8862f, 5.9705f, 4.5022f}, {0, -118, 0});
const Pose kAtDoor = At({24.82f, 5.69f, 1.55f}, {0, -90, 0});
const std::array<Pose, 4> kOthers{
    At({21.61f, 5.9705f, 5.016f}, {0, -118, 0}), At({21.748f, 6.5358f, 4.757f}, {0, -118, 0}),
    At({22.041f, 5.9705f, 4.247f}, {0, -118, 0}), At({22.186f, 6.5358f, 3.981f}, {0, -118, 0})};
constexpr Vec3 kDoorOpen{0, -110, 0};
constexpr float kDoorTime = 0.8f;
// All in seconds: the first long song comes 30 to 60 after InitProc, the next ones 180 to 300
// apart, and looped chirps 3 to 6 apart.
constexpr float kFirstSongFrom = 30, kFirstSongTo = 60, kSongFrom = 180, kSongTo = 300, kChirpFrom = 3, kChirpTo = 6;
// One trigger fills three of the nine places, so an even draw picks it three times as often as any
// other.
constexpr std::array<const char*, 9> kStayMoves{"ashiage",   "hidarikashige", "jump",      "migikashige", "nobi",
                                                "sippofuru", "uekashige",     "uekashige", "uekashige"};
constexpr float kPauseFrom = 1, kPauseTo = 3;

}  // namespace

class R118CharaBird : public Component {
public:
    void PlayAnimeFly() {
        m_Animator->Play("fly");
        Run(CoFly());
    }
    void PlayAnimeIdle() { m_Animator->Play("idle"); }
    void StartStay() {
        m_Animator->Play("idle");
        PlayStayAnim();
    }
    // at() counts on RandomInt leaving out its upper bound: with nine names the index must stay
    // within 0 to 8.
    void PlayStayAnim() { m_Animator->SetTrigger(kStayMoves.at(RandomInt(0, kStayMoves.size()))); }
    // Each idle move ends here, and the next follows after a pause.
    void EndAnime() {
        // The bird is passed as an argument and not captured: a coroutine keeps its parameters in
        // its own frame, while captures live in the lambda object, which is gone before the pause
        // ends.
        RunAmbient([](R118CharaBird* bird) -> Routine {
            co_await Seconds(RandomFloat(kPauseFrom, kPauseTo));
            bird->PlayStayAnim();
        }(this));
    }
    bool IsFlying() const { return m_Flying; }

private:
    void OnCreate() override { m_Animator = Get<Animator>(); }
    bool IsBusy() const override { return m_Flying; }

    // A fixed timetable of 5.2 seconds. The moves are started but not awaited, so each wait has to
    // last at least as long as the move before it, or two moves would pull at the bird at once.
    Routine CoFly() {
        m_Flying = true;
        const Animate bird(&GetNode());
        bird.MoveTo({23.207f, 5.019f, 1.55f}, 1).Easing(Ease::Linear);
        co_await Seconds(1);
        m_Animator->SetTrigger("chakuchi");
        bird.MoveTo({22.9392f, 4.9292f, 1.55f}, 0.3f).Easing(Ease::Linear);
        co_await Seconds(0.5f);
        m_Animator->SetTrigger("oriru");
        co_await Seconds(0.2f);
        bird.MoveTo({22.57f, 4.807f, 1.55f}, 0.5f).Easing(Ease::Linear);
        co_await Seconds(1.5f);
        m_Animator->SetTrigger("tobitatsu");
        co_await Seconds(1);
        bird.MoveTo(Axis::y, 6.423f, 1).Easing(Ease::Linear);
        co_await Seconds(1);
        m_Animator->Play("idle");
        // The last move changed y alone. The perch differs in x and z too, so the bird is put
        // there in one step.
        kPerch.ApplyTo(&GetNode());
        m_Flying = false;
        StartStay();
        GoToScreen(kBirdPerchedScreen);
    }

    Ref<Animator> m_Animator;
    bool m_Flying = false;
};
DOORS_COMPONENT(R118CharaBird, OPERATIONS(PlayAnimeFly, PlayAnimeIdle, StartStay, PlayStayAnim, EndAnime));

class R118ShikakeBird : public Component {
public:
    Template m_CharaBirdTemplate;
    NodeRef m_BirdDoorObj;
    SoundRef m_SaezuriLongSound;
    std::vector<SoundRef> m_SaezuriSound;

    // Rebuilds the birds, the door and the song from the saved events. Birds from an earlier call
    // are destroyed first, so it can run again without doubling them.
    void InitProc() {
        for (NodeRef& bird : m_CharaBirdObj) {
            if (bird) bird->Destroy();
            bird = {};
        }
        if (Once(kBirdKeyUsed)) MakeBird(kFlownIn, kPerch)->Send("StartStay");
        // Calls DispNokoriBird directly, because DispCheckNokoriBird returns at once when
        // kBirdsArrived is already set.
        if (Once(kBirdsArrived)) DispNokoriBird();
        m_BirdDoorObj->SetEuler(Once(kBirdKeyUsed) ? kDoorOpen : Vec3(0));
        m_OnSazuriLong = Until(kBirdKeyUsed);
        m_OnSazuriLoop = false;
        if (m_OnSazuriLong) {
            m_Timer = 0;
            m_IntervalTime = RandomFloat(kFirstSongFrom, kFirstSongTo);
        }
    }

    void OpenBirdDoor() {
        m_OnSazuriLong = false;
        m_Opening = true;
        PlaySound("PlayOpenDoorSound");
        // A turn by kDoorOpen from the shut pose at 0 ends at the same angle that InitProc sets
        // for an open door.
        Animate(m_BirdDoorObj).TurnBy(kDoorOpen, kDoorTime).Then(this, [this] {
            m_Opening = false;
            HairuBird();
        });
    }
    void HairuBird() {
        // MakeBird overwrites the slot but does not destroy what it held, so the old bird has to
        // go first or it would stay in the room.
        if (m_CharaBirdObj[kFlownIn]) m_CharaBirdObj[kFlownIn]->Destroy();
        MakeBird(kFlownIn, kAtDoor)->Send("PlayAnimeFly");
    }
    void DispCheckNokoriBird() {
        if (Until(kBirdKeyUsed) || Once(kBirdsArrived)) return;
        SaveEvent(kBirdsArrived);
        DispNokoriBird();
    }
    // Expects slots 0 to 3 to be empty: InitProc has just cleared them, and DispCheckNokoriBird
    // comes here only before kBirdsArrived is saved.
    void DispNokoriBird() {
        for (int slot = 0; slot < static_cast<int>(kOthers.size()); ++slot) {
            MakeBird(slot, kOthers[slot])->Send("StartStay");
        }
    }

    void PlaySaezuriSoundOneShot() {
        // The key is tested first, so a call before it is used does not spend the one shot. After
        // that the first call plays and later ones stay silent until ResetOneShotSaezuri.
        if (Until(kBirdKeyUsed) || std::exchange(m_OnOneShot, true)) return;
        RandomPlaySaezuriSound();
    }
    void ResetOneShotSaezuri() { m_OnOneShot = false; }
    void PlaySaezuriSoundLoop() {
        if (Until(kBirdKeyUsed)) return;
        RandomPlaySaezuriSound();
        m_Timer = 0;
        m_IntervalTime = RandomFloat(kChirpFrom, kChirpTo);
        m_OnSazuriLoop = true;
    }
    void StopSaezuriSoundLoop() { m_OnSazuriLoop = false; }
    void RandomPlaySaezuriSound() {
        if (!m_SaezuriSound.empty()) PlaySound(m_SaezuriSound.at(RandomInt(0, m_SaezuriSound.size())));
    }
    void PlaySound(SoundRef clip) { PlayOwnSound(m_AudioSource, std::move(clip)); }
    // The doors:: is needed: a plain PlaySound would find the members first, and this one would
    // call itself without end.
    void PlaySound(std::string_view effect) { doors::PlaySound(effect); }

private:
    void OnCreate() override { m_AudioSource = Get<AudioSource>(); }
    bool IsBusy() const override { return m_Opening; }

    void Update() override {
        // The song and the loop share m_Timer and m_IntervalTime, so they must not run together,
        // or time would count double. OpenBirdDoor ends the song, and the loop starts only once
        // kBirdKeyUsed is set.
        if (m_OnSazuriLong) {
            m_Timer += DeltaTime();
            if (m_Timer >= m_IntervalTime) {
                PlaySound(m_SaezuriLongSound);
                m_Timer = 0;
                m_IntervalTime = RandomFloat(kSongFrom, kSongTo);
            }
        }
        if (m_OnSazuriLoop) {
            m_Timer += DeltaTime();
            if (m_Timer >= m_IntervalTime) {
                RandomPlaySaezuriSound();
                m_Timer = 0;
                m_IntervalTime = RandomFloat(kChirpFrom, kChirpTo);
            }
        }
    }

    NodeRef MakeBird(int slot, const Pose& pose) {
        NodeRef bird = Instantiate(m_CharaBirdTemplate, &GetNode());
        pose.ApplyTo(bird);
        m_CharaBirdObj.at(slot) = bird;
        return bird;
    }

    Ref<AudioSource> m_AudioSource;
    std::array<NodeRef, kBirdSlots> m_CharaBirdObj;
    float m_Timer = 0, m_IntervalTime = 0;
    bool m_OnSazuriLong = false, m_OnOneShot = false, m_OnSazuriLoop = false, m_Opening = false;
};
DOORS_COMPONENT(R118ShikakeBird, FIELDS(m_CharaBirdTemplate, m_BirdDoorObj, m_SaezuriLongSound, m_SaezuriSound),
                OPERATIONS(InitProc, OpenBirdDoor, HairuBird, DispCheckNokoriBird, DispNokoriBird,
                           PlaySaezuriSoundOneShot, ResetOneShotSaezuri, PlaySaezuriSoundLoop, StopSaezuriSoundLoop,
                           RandomPlaySaezuriSound));

}  // namespace doors
