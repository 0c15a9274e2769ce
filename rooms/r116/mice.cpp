/*
 * Runs the two mice as state kept in step with saved events, animator clips and timers. Each has
 * an init method that picks pose, place and held things from the events, and tap or message
 * handlers that save progress and set off a clip. The AnimationEvent operations then carry the
 * scene on, by showing a held thing, changing the status or moving to another screen. The pink
 * mouse also trades messages with the kitchen over the cocoa cup, and its tap area decides what is
 * handed over, while the blue mouse decides that itself from its status.
 */
#include "core/core.h"
#include "engine/audio_source.h"
#include "engine/motion/animator.h"
#include "rooms/r116/names.h"

namespace doors::r116 {
namespace {

Vec3 Yaw(float degrees) { return {0, degrees, 0}; }

}  // namespace

// The blue mouse sleeps by the window. Woken, it waits ten seconds for the coin and dozes off again without it; for
// the coin it hands out juice, and later it walks up with a memo.
class R116CharaNezumiBlue : public Component {
public:
    // A tap is answered in NETERU, OKITA and JUICE_WATASU and ignored in the rest, which cover
    // clips and waits. Without the coin the round is NETERU, OKITE_MIRU, OKITA, MATA_NERU and back
    // to NETERU.
    enum Status {
        NETERU,
        OKITE_MIRU,
        OKITA,
        MATA_NERU,
        JUICE_DASU,
        JUICE_WATASU,
        JUICE_WATASHITA,
        NENAOSU,
        MEMO_WATASU,
        MEMO_WATASHITA,
        NENAOSU_MEMO_ATO,
    };
    static constexpr float kDozeTime = 10, kResleepTime = 5, kWalkTime = 3;

    NodeRef m_ChotinObj, m_CoinObj, m_MemoObj;
    std::vector<NodeRef> m_JuiceObj;
    SoundRef m_NeikiHakuSound, m_NeikiSuSound, m_PachinSound;
    int m_NezumiStatus = NETERU;
    // True while the wait in CoDoze may still send the mouse back to sleep. Handing over the coin
    // clears it.
    bool m_OnSleep = false;

    // The events are tested in story order and the first one not yet set decides the state. With
    // the coin given but the juice not received, the mouse is found already holding the juice out,
    // so an interrupted handover can still be finished by a tap.
    void InitCharaNezumiBlue() {
        HideAll();
        const Vec3 atWindow{-9.69f, 1.037f, 0.255f}, atMemo{-9.043f, 1.043f, -0.608f};
        if (Until(kCoinGiven))
            Become(NETERU, m_ChotinObj, "sleep", atWindow);
        else if (Until(kJuiceReceived))
            Become(JUICE_WATASU, {}, "juiceDasuStatus", atWindow), SetDispJuice(true);
        else if (Until(kJuiceSolved))
            Become(NENAOSU, m_ChotinObj, "sleep", atWindow);
        else if (Until(kMemoTaken))
            Become(MEMO_WATASU, m_MemoObj, "memoDasuStatus", atMemo);
        else
            Become(NENAOSU_MEMO_ATO, m_ChotinObj, "sleep2", atMemo);
    }

    // Each case sets the new status before its clip starts, so a second tap during the clip falls
    // through to the default.
    void TapNezumiBlue() {
        switch (m_NezumiStatus) {
            case JUICE_WATASU:
                m_NezumiStatus = JUICE_WATASHITA;
                SaveEvent(kJuiceReceived);
                GetItem(kJuice);
                Anim()->SetTrigger("juiceWatashita");
                SetDispJuice(false);
                // The mouse stays awake for 5 seconds after giving the juice. The sleeping pose's
                // m_ChotinObj is shown later, by AnimationEventEndNenaosu.
                After(kResleepTime, [this] {
                    m_NezumiStatus = NENAOSU;
                    Anim()->SetTrigger("nenaosu");
                });
                break;
            case OKITA:
                // A tap without the coin changes nothing, and the ten seconds keep running.
                if (!IsItemSelected(kCoin)) return;
                m_OnSleep = false;
                m_NezumiStatus = JUICE_DASU;
                SaveEvent(kCoinGiven);
                DeleteItem(kCoin);
                Anim()->SetTrigger("coinUketoru");
                // The cinema begun here is ended by AnimationEventEndJuiceDasu, once the juice is
                // held out.
                StartCinema();
                break;
            case NETERU:
                m_NezumiStatus = OKITE_MIRU;
                m_ChotinObj->Hide();
                PlayAudioSound(m_PachinSound);
                Anim()->SetTrigger("okiteMiru");
                break;
            default: break;
        }
    }

    // Ends at the place and angle that InitCharaNezumiBlue uses for the memo, so a rebuilt scene
    // finds the mouse where the walk left it. The memo itself appears through the clip started on
    // arrival, whose events show it and then change screen.
    void StartWalk() {
        HideAll();
        Anim()->Play("walk");
        GetNode().SetPosition({-9.614f, 1.043f, 0.382f});
        GetNode().SetEuler(Yaw(150));
        Animate(&GetNode()).MoveTo({-9.043f, 1.043f, -0.608f}, kWalkTime).Easing(Ease::Linear).Then(this, [this] {
            Anim()->SetTrigger("memoDasu");
        });
    }

    // Saves no event: it hides the memo, plays the clip and lets the mouse sleep again after 5
    // seconds.
    void WatashitaMemo() {
        m_NezumiStatus = MEMO_WATASHITA;
        m_MemoObj->Hide();
        Anim()->SetTrigger("memoWatashita");
        After(kResleepTime, [this] {
            m_NezumiStatus = NENAOSU_MEMO_ATO;
            Anim()->SetTrigger("nenaosuMemoAto");
        });
    }

    void InitClearCharaNezumiBlue() {
        HideAll();
        GetNode().SetPosition({41.98f, 0.327f, 4.12f});
        GetNode().SetEuler(Yaw(111.03f));
        Anim()->Play("senobi");
    }

    void AnimationEventEndOkiteMiru() {
        m_NezumiStatus = OKITA;
        m_OnSleep = true;
        // An earlier wait is stopped first, so that the ten seconds count from this waking.
        m_Doze.Stop();
        // The game waits for the player meanwhile: the doze is no work in hand.
        m_Doze = RunAmbient(CoDoze());
    }
    // Only now does a tap wake the mouse again, since MATA_NERU ignores it.
    void AnimationEventEndMataNeru() {
        m_NezumiStatus = NETERU;
        m_ChotinObj->Show();
    }
    void AnimationEventEndCoinUketoru() { m_CoinObj->Show(); }
    void AnimationEventEndCoinShimau() { m_CoinObj->Hide(); }
    void AnimationEventStartJuiceDasu() { SetDispJuice(true); }
    // The new status is what lets the next tap take the juice.
    void AnimationEventEndJuiceDasu() {
        m_NezumiStatus = JUICE_WATASU;
        EndCinema();
    }
    void AnimationEventEndNenaosu() { m_ChotinObj->Show(); }
    void AnimationEventEndNenaosu2() { m_ChotinObj->Show(); }
    void AnimationEventNeikiHaku() { Snore(m_NeikiHakuSound); }
    void AnimationEventNeikiSu() { Snore(m_NeikiSuSound); }
    void AnimationEventDispMemo() { m_MemoObj->Show(); }
    void AnimationEventEndMemoDasu() { GoToScreen(kMemoScreen); }

private:
    void OnCreate() override { m_AudioSource = Get<AudioSource>(); }
    Ref<Animator> Anim() { return Get<Animator>(); }

    void HideAll() {
        for (NodeRef shown : {m_ChotinObj, m_CoinObj, m_MemoObj}) shown->Hide();
        SetDispJuice(false);
    }
    void SetDispJuice(bool shown) {
        for (NodeRef part : m_JuiceObj) part->SetActive(shown);
    }
    // Hides nothing, so HideAll has to come first. `shown` may be empty, as it is for the juice,
    // which is several nodes and is shown separately.
    void Become(Status status, NodeRef shown, const char* state, Vec3 at) {
        m_NezumiStatus = status;
        if (shown) shown->Show();
        Anim()->Play(state);
        GetNode().SetPosition(at);
        GetNode().SetEuler(Yaw(150));
    }
    // The breathing clips go on while the mouse sleeps, so the sound is held back unless the
    // player is on the mouse's own screen.
    void Snore(SoundRef clip) {
        if (App::nowScreenNo == kBlueMouseScreen) PlayAudioSound(std::move(clip));
    }
    void PlayAudioSound(SoundRef clip) { PlayOwnSound(m_AudioSource, std::move(clip)); }

    // The flag is read after the wait, not before. If the coin is given at 4 seconds, the routine
    // still runs to 10, finds the flag cleared and leaves the mouse as it is.
    Routine CoDoze() {
        co_await Seconds(kDozeTime);
        if (!m_OnSleep) co_return;
        m_OnSleep = false;
        m_NezumiStatus = MATA_NERU;
        Anim()->SetTrigger("mataNeru");
    }

    Ref<AudioSource> m_AudioSource;
    RoutineHandle m_Doze;
};
DOORS_COMPONENT(R116CharaNezumiBlue,
                FIELDS(m_ChotinObj, m_CoinObj, m_MemoObj, m_JuiceObj, m_NeikiHakuSound, m_NeikiSuSound, m_PachinSound),
                OPERATIONS(InitCharaNezumiBlue, TapNezumiBlue, StartWalk, WatashitaMemo, InitClearCharaNezumiBlue,
                           AnimationEventEndOkiteMiru, AnimationEventEndMataNeru, AnimationEventEndCoinUketoru,
                           AnimationEventEndCoinShimau, AnimationEventStartJuiceDasu, AnimationEventEndJuiceDasu,
                           AnimationEventEndNenaosu, AnimationEventEndNenaosu2, AnimationEventNeikiHaku,
                           AnimationEventNeikiSu, AnimationEventDispMemo, AnimationEventEndMemoDasu));

// The pink mouse: tiny in the globe on the table, frozen by the blizzard, thawed in the globe's world, and then in
// the cottage, where it trades a hot-cake mix for cocoa and a key for a hot cake.
class R116CharaNezumiPink : public Component {
public:
    // One twenty-fifth of the scale of 1 used in the snowfield and the cottage.
    static constexpr float kInGlobeScale = 0.04f;

    NodeRef m_HotCakeMixObj, m_Key4Obj, m_CocoaCupObj, m_CocoaObj;
    Template m_IceBlockPrefab, m_EffCocoaSteamPrefab;

    // Clears held things, steam and ice before choosing a stage, so nothing from the previous one
    // stays behind. Each stage runs from one event up to the next; before kGlobeRisen and after
    // kBackInRoom the mouse is not placed at all.
    void InitCharaNezumiPink() {
        HideHeld();
        DeleteEffCocoaSteam();
        DeleteIceBlock();
        if (Between(kGlobeRisen, kInGlobe)) {
            Place({4.6386f, 0.72033f, 3.5178f}, -60, kInGlobeScale);
            if (Until(kMouseFrozen))
                Anim()->Play("idleStand");
            else
                PlayAnimeKootta();
        } else if (Between(kInGlobe, kMouseHome)) {
            PlaceInSnowfield();
            PlayAnimeKootta();
        } else if (Between(kMouseHome, kBackInRoom)) {
            PlaceInCottage();
            // The mix is on offer and the cocoa still stands on the kitchen's side. Once the mix
            // is received, the mouse holds the cup and drinks until the batter is ready.
            if (Between(kCocoaGiven, kMixReceived)) {
                Anim()->Play("itemDasuMixStatus");
                m_HotCakeMixObj->Show();
            } else if (Between(kMixReceived, kBatterReady)) {
                PlayAnimeNomuCocoa();
            } else if (Between(kBatterReady, kHouseKey4Received)) {
                Anim()->Play("itemDasuStatus");
                m_Key4Obj->Show();
            } else {
                // Covers both the wait for cocoa and the time after the key has been taken.
                Anim()->Play("idleIsu");
            }
        }
    }

    // The three weathers change the pose only until the mouse is frozen; after that Weather
    // ignores them.
    void PlayAnimeSnowGlobeHare() { Weather("idleStand"); }
    void PlayAnimeSnowGlobeYuki() { Weather("yorokobu"); }
    void PlayAnimeSnowGlobeFubuki() { Weather("furueru"); }

    // The guard keeps a second call from saving again and from replacing the ice block.
    void KoottaNezumi() {
        if (Once(kMouseFrozen)) return;
        SaveEvent(kMouseFrozen);
        PlayAnimeKootta();
    }
    void DispNezumiInSnowGlobe() {
        // Placed before freezing, because the ice block copies the mouse's pose at the moment it
        // is made.
        PlaceInSnowfield();
        PlayAnimeKootta();
    }
    // Moves the mouse without touching its animation, and takes along an ice block that already
    // exists.
    void MoveSnowGlobeNaka() {
        PlaceInSnowfield();
        if (m_IceBlockObj) CopyPose(m_IceBlockObj);
    }
    // The handle is kept so that InitClearCharaNezumiPink can stop the thaw.
    void TokasuKori() { m_Thaw = Run(CoTokasuKori()); }

    void WatasuCocoa() { Run(CoWatasuCocoa()); }
    void WatashitaHotCakeMix() {
        m_HotCakeMixObj->Hide();
        PlayAnimeNomuCocoa();
    }
    // The reverse of PlayAnimeNomuCocoa: the cup in hand and its steam go, and the kitchen shows
    // the cup set down. The kitchen calls it when the third ingredient is in.
    void YameruNomuCocoa() {
        Anim()->Play("idleIsu");
        m_CocoaCupObj->Hide();
        m_CocoaObj->Hide();
        DeleteEffCocoaSteam();
        RoomObject(kKitchenPath)->Send("DispWatashitaCocoa");
    }
    void WatasuHotCake() { Anim()->SetTrigger("itemDasu"); }
    void WatashitaKey4() {
        m_Key4Obj->Hide();
        Anim()->SetTrigger("itemWatashita");
    }

    void InitClearCharaNezumiPink() {
        // Stopped before the mouse is placed: a thaw still running would go on to move it to the
        // cottage and change the screen.
        m_Thaw.Stop();
        DeleteIceBlock();
        Place({42.957f, 0.0f, 0.762f}, -80, 1);
        Anim()->Play("takibi");
        HideHeld();
    }

    void AnimationEventOpenDoor() { SendToRoom("OpenSgIeDoor"); }
    void AnimationEventDispItemMix() { m_HotCakeMixObj->Show(); }
    void AnimationEventEndItemDasuMix() { GoToScreen(kPinkMouseScreen); }
    void AnimationEventDispItem() { m_Key4Obj->Show(); }
    void AnimationEventEndItemDasu() { GoToScreen(kPinkMouseScreen); }

private:
    Ref<Animator> Anim() { return Get<Animator>(); }

    // Sets the scale each time as well, since the mouse may come from the globe at 0.04.
    void Place(Vec3 at, float yaw, float scale) {
        GetNode().SetPosition(at);
        GetNode().SetEuler(Yaw(yaw));
        GetNode().SetScale(Vec3(scale));
    }
    void PlaceInSnowfield() { Place({41.84f, 0.0f, 3.9f}, -80, 1); }
    void PlaceInCottage() { Place({-26.688f, 0.689f, -2.904f}, 45, 1); }
    void HideHeld() {
        for (NodeRef held : {m_HotCakeMixObj, m_Key4Obj, m_CocoaCupObj, m_CocoaObj}) held->Hide();
    }
    void Weather(const char* state) {
        if (Until(kMouseFrozen)) Anim()->Play(state);
    }
    // Can be called on a mouse already frozen, as the old block is removed first. The new one
    // shares the mouse's parent, so the copied position, rotation and scale line up.
    void PlayAnimeKootta() {
        Anim()->Play("kootta");
        DeleteIceBlock();
        m_IceBlockObj = Instantiate(m_IceBlockPrefab, GetNode().Parent());
        CopyPose(m_IceBlockObj);
    }
    void CopyPose(NodeRef other) {
        other->SetPosition(GetNode().Position());
        other->SetRotation(GetNode().Rotation());
        other->SetScale(GetNode().Scale());
    }
    void PlayAnimeNomuCocoa() {
        Anim()->Play("nomuCocoa");
        m_CocoaCupObj->Show();
        m_CocoaObj->Show();
        DeleteEffCocoaSteam();
        m_EffCocoaSteamObj = Instantiate(m_EffCocoaSteamPrefab, GetNode().Parent());
        m_EffCocoaSteamObj->SetPosition({-26.558f, 0.917f, -2.771f});
        m_EffCocoaSteamObj->SetEuler({-90, 0, 0});
        // The kitchen's cup is hidden as the mouse's own appears, so that one cup is seen.
        RoomObject(kKitchenPath)->Send("UnDispWatashitaCocoa");
    }
    void DeleteIceBlock() {
        if (m_IceBlockObj) m_IceBlockObj->Destroy();
        m_IceBlockObj = {};
    }
    void DeleteEffCocoaSteam() {
        if (m_EffCocoaSteamObj) m_EffCocoaSteamObj->Destroy();
        m_EffCocoaSteamObj = {};
    }
    // The ice and the steam hang under the mouse's parent, not under the mouse, so they have to be
    // removed separately.
    void OnDestroy() override {
        DeleteIceBlock();
        DeleteEffCocoaSteam();
    }

    // Takes 17 seconds from the first melting to the cottage. The waits are matched to the moves
    // by hand, so a changed duration needs its wait changed with it.
    Routine CoTokasuKori() {
        // The ice shrinks all the while until the mouse shakes itself free, so that the thaw never stands still.
        if (m_IceBlockObj) Animate(m_IceBlockObj).ScaleTo(0.3f, 3);
        co_await Seconds(3);
        // The block goes before the mouse stirs, otherwise it would break free inside the ice.
        DeleteIceBlock();
        Anim()->SetTrigger("toketa");
        co_await Seconds(1);
        SendToRoom("PlaySoundThankYou");
        co_await Seconds(1);
        Anim()->SetTrigger("walk");
        Animate(&GetNode()).MoveTo({45.69f, 0.0f, 2.4f}, 3).Easing(Ease::Linear);
        // The turn is done in the first of the walk's three seconds.
        Animate(&GetNode()).TurnBy(Yaw(-180), 1);
        co_await Seconds(3);
        Anim()->SetTrigger("akeruDoor");
        co_await Seconds(3);
        Anim()->SetTrigger("furikaeru");
        co_await Seconds(2);
        Anim()->SetTrigger("maeMuku");
        co_await Seconds(1);
        Sequence()
            .Append(Animate(&GetNode()).MoveTo({47.653f, 0.0f, 1.761f}, 2).Easing(Ease::Linear))
            .Append(Animate(&GetNode()).MoveTo({48.091f, 0.0f, 0.421f}, 1).Easing(Ease::Linear));
        // The delay of 2 seconds is the length of the first leg, so the mouse turns at the corner
        // as the second begins. Both legs take 2 + 1 = 3 seconds, as does the wait.
        Animate(&GetNode()).TurnBy(Yaw(30), 0.2f).Delay(2);
        co_await Seconds(3);
        // Sets position and angle outright, so the turns added up along the way do not matter
        // here.
        PlaceInCottage();
        Anim()->Play("idleIsu");
        GoToScreen(kThawedScreen);
    }

    // Sets the cup down in the kitchen, then after a second starts the clip whose events show the
    // mix and return to the mouse's screen.
    Routine CoWatasuCocoa() {
        RoomObject(kKitchenPath)->Send("DispWatashitaCocoa");
        PlaySound("PlaySetItemSound");
        co_await Seconds(1);
        Anim()->SetTrigger("itemDasuMix");
    }

    NodeRef m_IceBlockObj, m_EffCocoaSteamObj;
    RoutineHandle m_Thaw;
};
DOORS_COMPONENT(R116CharaNezumiPink,
                FIELDS(m_HotCakeMixObj, m_Key4Obj, m_CocoaCupObj, m_CocoaObj, m_IceBlockPrefab, m_EffCocoaSteamPrefab),
                OPERATIONS(InitCharaNezumiPink, PlayAnimeSnowGlobeHare, PlayAnimeSnowGlobeYuki,
                           PlayAnimeSnowGlobeFubuki, KoottaNezumi, DispNezumiInSnowGlobe, MoveSnowGlobeNaka, TokasuKori,
                           WatasuCocoa, WatashitaHotCakeMix, YameruNomuCocoa, WatasuHotCake, WatashitaKey4,
                           InitClearCharaNezumiPink, AnimationEventOpenDoor, AnimationEventDispItemMix,
                           AnimationEventEndItemDasuMix, AnimationEventDispItem, AnimationEventEndItemDasu));

// The blue mouse's tap area.
class R116ShikakeNezumiBlueButton : public Component {
public:
    // Passes the tap on unconditionally; the mouse's status decides whether it means anything.
    void OnNezumiButton() { SendToOptional(tag::kCharaNezumiBlue, "TapNezumiBlue"); }
};
DOORS_COMPONENT(R116ShikakeNezumiBlueButton, OPERATIONS(OnNezumiButton));

// The pink mouse's tap area in the cottage, with its bubbles asking for cocoa and for a hot cake.
class R116ShikakeNezumiPinkScreen : public Component {
public:
    NodeRef m_FukidashiCocoaObj, m_FukidashiHotCakeObj;

    // Cocoa in hand is tested first, then what the mouse has to give, then its wish. A bubble that
    // is showing swells, and with neither showing the tap just makes a sound.
    void OnNezumiButton() {
        if (IsItemSelected(kCocoa)) {
            m_FukidashiCocoaObj->Hide();
            SaveEvent(kCocoaGiven);
            DeleteItem(kCocoa);
            GoToScreen(kCocoaGivenScreen);
        } else if (Between(kCocoaGiven, kMixReceived)) {
            // Saving this event closes the branch, so a further tap cannot hand out a second mix.
            // The key below works the same way.
            SaveEvent(kMixReceived);
            GetItem(kMix);
            SendTo(tag::kCharaNezumi, "WatashitaHotCakeMix");
        } else if (Between(kBatterReady, kHouseKey4Received)) {
            SaveEvent(kHouseKey4Received);
            GetItem(kHouseKey4);
            SendTo(tag::kCharaNezumi, "WatashitaKey4");
        } else if (NodeRef wish = m_FukidashiCocoaObj->IsActive() ? m_FukidashiCocoaObj : m_FukidashiHotCakeObj;
                   wish->IsActive()) {
            // Not what it wants: its wish swells, to say so again.
            wish->Send("OnRattle");
        } else {
            PlaySound("PlayOpenCorkSound");
        }
    }

private:
    // The bubbles never show together: the first ends when the cocoa is given, the second starts
    // when the mix is received. While the mouse is offering the mix, neither is seen.
    void OnCreate() override {
        m_FukidashiCocoaObj->SetActive(Until(kCocoaGiven));
        m_FukidashiHotCakeObj->SetActive(Between(kMixReceived, kBatterReady));
    }
};
DOORS_COMPONENT(R116ShikakeNezumiPinkScreen, FIELDS(m_FukidashiCocoaObj, m_FukidashiHotCakeObj),
                OPERATIONS(OnNezumiButton));

}  // namespace doors::r116
