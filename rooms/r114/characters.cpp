// The grandfather mouse asleep over his New Year envelope, the tiger and the rabbit who pound rice cakes, the rabbit
// with the kite and the mouse who rides one, and the clear picture, in which a whirlwind carries that mouse off.
#include <algorithm>

#include "core/core.h"
#include "engine/audio_source.h"
#include "engine/canvas/canvas.h"
#include "engine/motion/animator.h"
#include "rooms/r114/names.h"
#include "ui/clear/clear_canvas.h"

namespace doors::r114 {

namespace {

// Drives a room's characters from saved events, taps and animation events, and plays the closing
// scene. The grandfather's component picks his pose from the events and runs a bubble that swells
// and shrinks for as long as it exists; his screen component turns taps into taking out and
// handing over the envelope, and waits for a callback between the two. The other characters start
// a clip and take triggers sent by name. The clear canvas looks up the nodes it needs, then runs
// one timed coroutine that moves them and sends those triggers.
constexpr Vec3 kHanaChochinPos{3.816f, 1.789f, 3.922f}, kHanaChochinRotate{66.456f, -27.635f, 20.508f};
// A swell or a shrink takes 1 / kChochinPace seconds, and rests a second after it.
constexpr float kChochinPace = 0.3f, kChochinGrowth = 4;

}  // namespace

using onDasuOtoshidamaComplete = std::function<void()>;

// The bubble is either growing or shrinking (m_OnAnimeChochin) or resting (m_OnDelay), with
// m_Timer shared by both. Each start method sets one flag, clears the other and resets the timer,
// so call these rather than setting the flags.
class R114CharaNezumiJiji : public Component {
public:
    NodeRef m_OtoshidamaObj;
    Template m_HanaChochinPrefab;
    SoundRef m_ChochinFukuramuAudioClip, m_ChochinShibomuAudioClip;

    void InitCharaNezumiJiji() {
        m_OtoshidamaObj->Hide();
        DeleteHanaChochin();
        // The order of the tests matters. Clues found and envelope still put away: awake, without
        // a bubble. Clues missing or envelope given: asleep with the bubble. What is left is an
        // envelope taken out but not given, so he waits with it in view.
        if (Once(kCluesFound) && Until(kEnvelopeTakenOut))
            m_Animator->Play("idleJiji");
        else if (Until(kEnvelopeTakenOut) || Once(kEnvelopeGiven))
            PlayAnimeSleep();
        else {
            m_Animator->Play("machi");
            DispOtoshidama();
        }
    }
    // The bubble bursts with a pop that is heard wherever the player is, since the last clue is found elsewhere.
    void WakeUpCharaNezumiJiji() {
        DeleteHanaChochin();
        m_Animator->Play("idleJiji");
        PlayOwnSound(m_AudioSource, m_ChochinShibomuAudioClip);
    }
    // A tap while he sleeps: his bubble swells with a snore.
    void Snore() { PlayOwnSound(m_AudioSource, m_ChochinFukuramuAudioClip); }
    // The event is saved as the motion starts, not when it ends. If the room is set up again
    // midway, InitCharaNezumiJiji shows him already holding the envelope.
    void DasuOtoshidama(onDasuOtoshidamaComplete callback) {
        DasuOtoshidamaCallback = std::move(callback);
        SaveEvent(kEnvelopeTakenOut);
        m_Animator->SetTrigger("dasu");
    }
    void WatashitaOtoshidama() {
        m_OtoshidamaObj->Hide();
        m_Animator->SetTrigger("watashita");
    }
    void AnimationEventOtoshidamaDasu12() { DispOtoshidama(); }
    void AnimationEventOtoshidamaDasu29() {
        // Moved out and cleared before the call, because a moved-from std::function has no
        // specified content. A second event then finds nothing to call.
        onDasuOtoshidamaComplete callback = std::move(DasuOtoshidamaCallback);
        DasuOtoshidamaCallback = {};
        if (callback) callback();
    }
    void AnimationEventOtoshidamaWatashita8() { DispHanaChochin(); }

    void PlayAnimeSleep() {
        m_Animator->Play("sleep");
        DispHanaChochin();
    }
    void DispOtoshidama() { m_OtoshidamaObj->Show(); }
    void DeleteHanaChochin() {
        // The direction flag is not reset here; FukuramuHanaChochin sets it, so a new bubble
        // starts by swelling even if the last one went while shrinking.
        m_OnAnimeChochin = m_OnDelay = false;
        if (m_HanaChochinObj) m_HanaChochinObj->Destroy();
        m_HanaChochinObj = {};
    }
    void FukuramuHanaChochin() {
        m_OnAnimeChochinFukuramu = true;
        StartHanaChochinAnime();
    }
    void StartHanaChochinAnime() {
        m_OnDelay = false;
        m_OnAnimeChochin = true;
        m_Timer = 0;
        PlayHanaChochinSound();
    }
    void StartDelayHanaChochinAnime() {
        m_OnAnimeChochin = false;
        m_OnDelay = true;
        m_Timer = 0;
    }

    bool HasHanaChochin() const { return static_cast<bool>(m_HanaChochinObj); }

private:
    void OnCreate() override {
        m_Animator = Get<Animator>();
        m_AudioSource = Get<AudioSource>();
    }
    void DispHanaChochin() {
        // Removes any bubble still there, so the handle is not overwritten while its node lives
        // on.
        DeleteHanaChochin();
        m_HanaChochinObj = Instantiate(m_HanaChochinPrefab, FindTagged(tag::kRoomController));
        m_HanaChochinObj->SetPosition(kHanaChochinPos);
        m_HanaChochinObj->SetEuler(kHanaChochinRotate);
        m_HanaChochinObj->SetScale(Vec3(1));
        FukuramuHanaChochin();
    }
    void Update() override {
        if (!m_HanaChochinObj) return;
        if (m_OnAnimeChochin) {
            // Here the timer is a fraction of the way, not seconds. One second in, it is 0.3 and
            // grown is 1.2, so the scale is 2.2 while swelling or 3.8 while shrinking. The clamp
            // makes a long last frame end at exactly 5 or 1.
            m_Timer += kChochinPace * DeltaTime();
            const float grown = std::clamp(m_Timer, 0.f, 1.f) * kChochinGrowth;
            m_HanaChochinObj->SetScale(Vec3(m_OnAnimeChochinFukuramu ? 1 + grown : 1 + kChochinGrowth - grown));
            if (m_Timer >= 1) {
                // Turned round before the rest, so the next start already has the new direction
                // when it picks its sound. In the rest the timer counts plain seconds.
                m_OnAnimeChochinFukuramu = !m_OnAnimeChochinFukuramu;
                StartDelayHanaChochinAnime();
            }
        } else if (m_OnDelay) {
            m_Timer += DeltaTime();
            if (m_Timer >= 1) StartHanaChochinAnime();
        }
    }
    // Heard only beside him.
    void PlayHanaChochinSound() {
        // Tested as a swell or shrink begins, so a player who arrives partway through hears
        // nothing until the next one.
        if (App::nowScreenNo != kGrandfatherScreen) return;
        PlayOwnSound(m_AudioSource, m_OnAnimeChochinFukuramu ? m_ChochinFukuramuAudioClip : m_ChochinShibomuAudioClip);
    }

    Ref<Animator> m_Animator;
    Ref<AudioSource> m_AudioSource;
    NodeRef m_HanaChochinObj;
    bool m_OnAnimeChochin = false, m_OnAnimeChochinFukuramu = true, m_OnDelay = false;
    float m_Timer = 0;
    onDasuOtoshidamaComplete DasuOtoshidamaCallback;
};
DOORS_COMPONENT(R114CharaNezumiJiji,
                FIELDS(m_OtoshidamaObj, m_HanaChochinPrefab, m_ChochinFukuramuAudioClip, m_ChochinShibomuAudioClip),
                OPERATIONS(InitCharaNezumiJiji, WakeUpCharaNezumiJiji, WatashitaOtoshidama,
                           AnimationEventOtoshidamaDasu12, AnimationEventOtoshidamaDasu29,
                           AnimationEventOtoshidamaWatashita8, StartDelayHanaChochinAnime, StartHanaChochinAnime,
                           FukuramuHanaChochin, DispOtoshidama, PlayAnimeSleep, DeleteHanaChochin));

// A tap on the grandfather, once the three clues are found: the first has him take out the envelope, the next
// hands it over. Before, and after, he only snores.
class R114ShikakeNezumiJijiScreen : public Component {
public:
    void OnNezumiButton() {
        if (m_OnButton) return;
        if (Until(kCluesFound) || Once(kEnvelopeGiven)) return m_Jiji->Snore();
        // Holds off taps until the envelope is out; otherwise a second tap would find
        // kEnvelopeTakenOut saved and hand it over in the middle of the motion.
        m_OnButton = true;
        if (Until(kEnvelopeTakenOut)) {
            // The screen may be gone when the motion ends, so the callback holds a Ref and tests
            // it. A screen opened meanwhile starts unlocked, and its first tap hands the envelope
            // over.
            m_Jiji->DasuOtoshidama([self = Ref<R114ShikakeNezumiJijiScreen>(this)] {
                if (self) self->DasuOtoshidamaCallback();
            });
            return;
        }
        SaveEvent(kEnvelopeGiven);
        GetItem(kEnvelope);
        // Sent by name, as the method is among the OPERATIONS. DasuOtoshidama takes a callback, is
        // not listed there and is called directly.
        m_CharaNezumiJijiObj->Send("WatashitaOtoshidama");
        m_OnButton = false;
    }
    void DasuOtoshidamaCallback() { m_OnButton = false; }

private:
    void OnCreate() override {
        m_CharaNezumiJijiObj = RoomObject("r114_chara_nezumi_jiji");
        m_Jiji = m_CharaNezumiJijiObj->Get<R114CharaNezumiJiji>();
    }

    NodeRef m_CharaNezumiJijiObj;
    Ref<R114CharaNezumiJiji> m_Jiji;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R114ShikakeNezumiJijiScreen, OPERATIONS(OnNezumiButton, DasuOtoshidamaCallback));

// A character that loops one clip from the room's start, and may be given a trigger.
class R114Chara : public Component {
protected:
    void Play(const std::string& state) { Get<Animator>()->Play(state); }
    void Trigger(const std::string& trigger) { Get<Animator>()->SetTrigger(trigger); }
};
DOORS_COMPONENT(R114Chara);

class R114CharaTora : public R114Chara {
public:
    void InitCharaTora() { Play("mochiTsuki"); }
};
DOORS_COMPONENT(R114CharaTora, BASE(R114Chara), OPERATIONS(InitCharaTora));

class R114CharaUsagi : public R114Chara {
public:
    void InitCharaUsagi() { Play("mochiMazeru"); }

private:
    void OnCreate() override {
        // TryFind with a test lets the rabbit do without a spool.
        if (NodeRef spool = GetNode().TryFind("r114_itomaki")) spool->Hide();
    }
};
DOORS_COMPONENT(R114CharaUsagi, BASE(R114Chara), OPERATIONS(InitCharaUsagi));

class R114CharaUsagiTako : public R114Chara {
public:
    void InitCharaUsagi() { Play("takoage"); }
    // The clear scene sends this trigger first and the next one two seconds later, after the
    // rabbit has turned.
    void PlayAnimeTakoageOwari() { Trigger("owari"); }
    void PlayAnimePachikuri() { Trigger("pachikuri"); }
};
DOORS_COMPONENT(R114CharaUsagiTako, BASE(R114Chara),
                OPERATIONS(InitCharaUsagi, PlayAnimeTakoageOwari, PlayAnimePachikuri));

class R114CharaNezumi : public R114Chara {
public:
    void InitCharaNezumi() { Play("idleFly"); }
};
DOORS_COMPONENT(R114CharaNezumi, BASE(R114Chara), OPERATIONS(InitCharaNezumi));

// The clear picture is the room itself: the kite mouse is whirled away, the kite rabbit looks after it, and the New
// Year greeting comes up. The congratulation fades first; the clear screen shows it again for the next room.
class R114ClearCanvas : public ClearCanvas {
public:
    NodeRef m_HappyNewYearImageObj;
    Template m_EffTatsumakiPrefab, m_EffShinyStarPrefab;

    // Where the cinematic puts things, in the controller's space.
    static constexpr Vec3 kTakoNezumiStart{-5.76f, 5.44f, -17.96f}, kTakoNezumiEnd{-8.55f, 6.28f, -17.96f};
    // The star is less than 0.4 from kTakoNezumiEnd on each axis, so it shines where the mouse
    // vanishes. Move the two together.
    static constexpr Vec3 kTatsumakiPos{-6.03f, -0.39f, -17.32f}, kShinyStarPos{-8.518f, 5.916f, -17.772f};

    void DispClearImage() {
        ApplyCameraRow(kClearScreen);
        const NodeRef kites = RoomObject(kTakoPath)->Find("ShikakeTakoGrp");
        for (const char* kite : {"r114_tako_blue", "r114_tako_green", "r114_tako_shiro"}) kites->Find(kite)->Hide();
        // Both members must be set before the coroutine runs, since it uses them without a test.
        m_TakoNezumiObj = kites->Find("r114_tako_nezumi");
        m_TakoNezumiObj->SetPosition(kTakoNezumiStart);
        m_CharaUsagiObj = RoomObject("r114_chara_usagi_tako");
        Run(CoClearCinema());
    }
    void UnDispClearImage() {}
    void PlaySoundTondeku() { PlayOwnSound(Get<AudioSource>()); }

private:
    void OnCreate() override {
        // The base class does its own setup first; the greeting then stays hidden until the last
        // step of CoClearCinema.
        ClearCanvas::OnCreate();
        m_HappyNewYearImageObj->Hide();
    }
    // Counted from the start, the congratulation fades at 5 seconds, the whirlwind comes at 7, the
    // mouse flies from 8 to 11, the rabbit gets its first trigger at 12, turns at 13 and gets its
    // second at 14, and the greeting appears at 16. Changing one wait shifts all that follows.
    Routine CoClearCinema() {
        co_await Seconds(5);
        const NodeRef congrats = InterfaceObject("ClearUIObj/ClearUICanvas/CongratsImage");
        const Ref<CanvasGroup> group = congrats->Get<CanvasGroup>();
        // Fades from whatever alpha it has now, over the same two seconds as the wait below, so
        // the whirlwind comes as the image goes.
        AnimateValue(group, group->alpha, 0, 2).Then(this, [congrats] { congrats->Hide(); });
        co_await Seconds(2);
        Effect(m_EffTatsumakiPrefab, kTatsumakiPos);
        co_await Seconds(1);
        RoomObject(kTakoPath)->Send("StopUpDownTakoForClearScreen");
        PlaySoundTondeku();
        const NodeRef mouse = m_TakoNezumiObj;
        // Move, spin and shrink each last 3 seconds and end together; the mouse is hidden by the
        // first. The wait of 4 below leaves a second after that before the rabbit reacts.
        Animate(mouse).MoveTo(kTakoNezumiEnd, 3).Easing(Ease::Linear).Then(this, [this, mouse] {
            Effect(m_EffShinyStarPrefab, kShinyStarPos);
            mouse->Hide();
        });
        // Ten full turns, relative to the present angle.
        Animate(mouse).TurnBy({0, 0, 3600}, 3).Easing(Ease::Linear);
        Animate(mouse).ScaleTo(0.2f, 3).Easing(Ease::Linear);
        co_await Seconds(4);
        m_CharaUsagiObj->Send("PlayAnimeTakoageOwari");
        co_await Seconds(1);
        Animate(m_CharaUsagiObj).TurnBy({0, 138, 0}, 0.6f);
        co_await Seconds(1);
        m_CharaUsagiObj->Send("PlayAnimePachikuri");
        co_await Seconds(2);
        m_HappyNewYearImageObj->Show();
    }
    // Puts the effect under the room controller, the space in which the positions above are given,
    // and tips it by -90 degrees about x.
    void Effect(const Template& prefab, Vec3 at) {
        NodeRef effect = Instantiate(prefab, FindTagged(tag::kRoomController));
        effect->SetPosition(at);
        effect->SetEuler({-90, 0, 0});
    }

    NodeRef m_TakoNezumiObj, m_CharaUsagiObj;
};
DOORS_COMPONENT(R114ClearCanvas, BASE(ClearCanvas),
                FIELDS(m_HappyNewYearImageObj, m_EffTatsumakiPrefab, m_EffShinyStarPrefab),
                OPERATIONS(DispClearImage, UnDispClearImage, PlaySoundTondeku));

}  // namespace doors::r114
