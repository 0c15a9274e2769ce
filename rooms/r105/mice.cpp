/*
 * Plays the mouse's dressing, its walk outdoors and its snowball pushing, and the cook's putting
 * away and throwing of ingredients. A giving passes in a callback, which is stored until the
 * handler for the animation's end takes it out and calls it. The longer scenes are timed by
 * routines, tweens and sequences, and change the screen themselves when they are done. On start
 * the mouse's clothes and place are rebuilt from the saved events.
 */
#include "rooms/r105/mice.h"

#include "rooms/r105/names.h"
#include "rooms/r105/wishes.h"

namespace doors::r105 {

DOORS_COMPONENT(R105CharaNezumi,
                FIELDS(m_BoshiObj, m_TebukuroObj, m_TebukuroRObj, m_NagagutsuObj, m_NagagutsuRObj, m_YukidamaObj,
                       m_ShadowObj, m_StartPose, m_DoorPose, m_PushPose, m_SnowmanPose, m_OutsidePos, m_PushFar,
                       m_PushNear, m_YukidamaSound),
                OPERATIONS(AnimationEventEndYorokobu, PlayAnimeTeFuru, MoveDoorMae, PlayAnimeSotoDeru,
                           PlayAnimeYukidamaOsu, StopAnimeYukidamaOsuLoop, SetPosYukidarumaUe, StopYukidamaSequence));
DOORS_COMPONENT(R105CharaNezumiCook,
                FIELDS(m_SetItemMilkPrefab, m_SetItemEggPrefab, m_SetItemDonutMotoPrefab, m_NageruEggPrefab, m_HeldAt,
                       m_PutAwayAt, m_ThrowFrom, m_ThrowPath, m_ThrowEuler, m_RestEuler),
                OPERATIONS(AnimationEventEndItemShimau, PlayAnimeIreruZairyo, PlayAnimeTeFuru,
                           AnimationEventEndYorokobu));

namespace {

constexpr Color kShadowIndoors = Color::Bytes(51, 33, 22), kShadowOnSnowman = Color::Bytes(135, 24, 24);
// Indexed by garment number, in the same order as Worn.
constexpr const char* kWornTriggers[] = {"morattaBoshi", "morattaTebukuro", "morattaNagagutsu"};
constexpr float kWaveTime = 2, kShutDoorPause = 0.6f;

// The snowball's poses under the mouse, at rest, half grown and grown.
constexpr Vec3 kBallAtRest{-0.009f, 0.084f, 0.216f}, kBallHalf{0.01f, 0.338f, 0.48f},
    kBallGrown{0.017f, 0.518f, 0.562f};
constexpr float kPushTime = 3;

}  // namespace

void R105CharaNezumi::Start() {
    m_YukidamaSequence.Kill();
    for (int garment = 0; garment < int(std::size(kGarments)); ++garment)
        for (NodeRef worn : Worn(garment)) worn->SetActive(Once(kGarments[garment].event));
    ShowByEvent({{m_ShadowObj, true}, {m_YukidamaObj, false}});
    // The mouse may start before the room does, so it catches up the end of a dressing cut short itself.
    CatchUpDone(kGarments, kMouseDressed);
    // Dressed, but the snowman not yet recorded as grown: the scenes between are skipped and the
    // mouse goes straight to the snowman. This must follow the catch-up above, which may be what
    // completes the dressing.
    if (Between(kMouseDressed, kSnowmanGrown)) SaveEvent(kSnowmanGrown);
    if (Once(kSnowmanGrown)) {
        SetPosYukidarumaUe();
        return;
    }
    m_StartPose.ApplyTo(&GetNode());
    Anim()->Play("Taiki");
    SetShadow(kShadowIndoors);
}

void R105CharaNezumi::SetShadow(Color color) { m_ShadowObj->Get<MeshRenderer>()->color = color; }

void R105CharaNezumi::SetPosYukidarumaUe() {
    m_SnowmanPose.ApplyTo(&GetNode());
    Anim()->Play("Taiki");
    SetShadow(kShadowOnSnowman);
}

std::vector<NodeRef> R105CharaNezumi::Worn(int garment) const {
    // Any number other than 1 or 2 gives the hat.
    if (garment == 1) return {m_TebukuroObj, m_TebukuroRObj};
    if (garment == 2) return {m_NagagutsuObj, m_NagagutsuRObj};
    return {m_BoshiObj};
}

void R105CharaNezumi::PlayAnimeTsukeru(int garment, Callback onPlayAnimeTsukeruComplete) {
    // Stored before the routine starts, and called from AnimationEventEndYorokobu, not at the end
    // of CoTsukeru.
    m_PlayAnimeTsukeruCallback = std::move(onPlayAnimeTsukeruComplete);
    Run(CoTsukeru(garment));
}

Routine R105CharaNezumi::CoTsukeru(int garment) {
    for (NodeRef worn : Worn(garment)) worn->Show();
    co_await Seconds(0.5f);
    Anim()->SetTrigger(kWornTriggers[garment]);
}

void R105CharaNezumi::AnimationEventEndYorokobu() {
    // The member is emptied before the call, so a second end event calls nothing, and a callback
    // that starts another dressing can store its own.
    Callback done = std::exchange(m_PlayAnimeTsukeruCallback, {});
    if (done) done();
}

// A wave forgets the putting-on before it, so that its joy calls nothing twice.
void R105CharaNezumi::PlayAnimeTeFuru() {
    if (m_OnYorokobu) return;
    m_OnYorokobu = true;
    m_PlayAnimeTsukeruCallback = {};
    Anim()->SetTrigger("yorokobu");
    // The flag is cleared by time, two seconds after the tap, whatever the animation does.
    After(kWaveTime, [this] { m_OnYorokobu = false; });
}

Routine R105CharaNezumi::CoSotoDeru() {
    co_await Seconds(1);
    NodeRef door = FindTagged(tag::kRoomController)->Find(kMouseDoorPath);
    PlaySound("PlayOpenDoorSound");
    Animate(door).TurnBy({0, -110, 0}, 0.8f).Then(this, [this, door] {
        After(0.5f, [this, door] {
            Anim()->SetTrigger("aruku");
            Animate(&GetNode()).MoveTo(m_OutsidePos, 3).Easing(Ease::Linear).Then(this, [this, door] {
                Anim()->SetTrigger("taiki");
                After(0.5f, [this, door] {
                    // Turns back by the same 110 degrees as it opened. Both turns are relative, so
                    // the two angles must stay equal and opposite for the door to end shut.
                    Animate(door).TurnBy({0, 110, 0}, 0.8f).Then(this, [this] {
                        PlaySound("PlayCloseNezumiDoorSound");
                        // Nothing moves on this screen once the door is shut, so the yard follows soon.
                        After(kShutDoorPause, [] { GoToScreen(kSnowballScreen); });
                    });
                });
            });
        });
    });
}

// Adds seven seconds to the sequence: 3 out, 1 standing turned about, 3 back. The ball grows to 4
// and then to 6 times. The starting pose is not set here, so the caller must put mouse and ball at
// rest first. The same sequence is returned for chaining.
Sequence& R105CharaNezumi::AppendPush(Sequence& push) {
    // A pose without an angle counts as facing zero.
    Vec3 facing = m_PushPose.euler.value_or(Vec3(0));
    Vec3 back = facing + Vec3(0, 180, 0);
    push.Append(Animate(&GetNode()).MoveTo(m_PushFar, kPushTime).Easing(Ease::Linear))
        .Join(Animate(m_YukidamaObj).MoveTo(kBallHalf, kPushTime).Easing(Ease::Linear))
        .Join(Animate(m_YukidamaObj).ScaleTo(4, kPushTime).Easing(Ease::Linear))
        .Call(this, [this, back] { GetNode().SetEuler(back); })
        .Pause(1)
        .Append(Animate(&GetNode()).MoveTo(m_PushNear, kPushTime).Easing(Ease::Linear))
        .Join(Animate(m_YukidamaObj).MoveTo(kBallGrown, kPushTime).Easing(Ease::Linear))
        .Join(Animate(m_YukidamaObj).ScaleTo(6, kPushTime).Easing(Ease::Linear));
    return push;
}

void R105CharaNezumi::PlayAnimeYukidamaOsu() {
    m_PushPose.ApplyTo(&GetNode());
    Anim()->Play("YukidamaOsu");
    // Hidden for the whole pushing scene, and shown again by StopAnimeYukidamaOsuLoop.
    m_ShadowObj->Hide();
    m_YukidamaObj->SetPosition(kBallAtRest);
    m_YukidamaObj->SetScale(Vec3(1));
    m_YukidamaObj->Show();
    PlayOwnSound(m_YukidamaSound);
    Sequence push;
    // The first push plays once, then the screen changes and the loop takes over behind it.
    AppendPush(push).Call(this, [this] {
        GoToScreen(kSnowmanScreen);
        PlayAnimeYukidamaOsuLoop();
    });
}

void R105CharaNezumi::PlayAnimeYukidamaOsuLoop() {
    // Run before the first round and at the end of each one. Without it a round would begin with
    // the mouse turned about and the ball still at 6 times its size.
    auto rest = [this] {
        m_PushPose.ApplyTo(&GetNode());
        m_YukidamaObj->SetPosition(kBallAtRest);
        m_YukidamaObj->SetScale(Vec3(1));
    };
    rest();
    Sequence loop;
    // One second at rest opens each round, so a round lasts 1 + 7 = 8 s.
    loop.Pause(1);
    AppendPush(loop).Call(this, rest).Loop();
    // Kept so that the loop can be killed later; it has no end of its own.
    m_YukidamaSequence = loop;
}

void R105CharaNezumi::StopAnimeYukidamaOsuLoop() {
    // Killed before the mouse is placed, or the loop would go on moving it off the snowman.
    m_YukidamaSequence.Kill();
    m_YukidamaObj->Hide();
    m_ShadowObj->Show();
    SetPosYukidarumaUe();
}

const Template& R105CharaNezumiCook::HeldTemplate(int ingredient) const {
    // The egg held here is not the template thrown later: CoIreruZairyo throws m_NageruEggPrefab.
    // Any number other than 0 or 1 gives the mix.
    return ingredient == 0 ? m_SetItemMilkPrefab : ingredient == 1 ? m_SetItemEggPrefab : m_SetItemDonutMotoPrefab;
}

void R105CharaNezumiCook::PlayAnimeShimau(int ingredient, Callback onPlayAnimeShimauComplete) {
    m_PlayAnimeShimaucallback = std::move(onPlayAnimeShimauComplete);
    if (ingredient == 1) SendToRoom("DispEggKarabako");
    Get<Animator>()->Play("UketoruStatus");
    NodeRef held = Instantiate(HeldTemplate(ingredient), GetNode().Parent());
    held->SetPosition(m_HeldAt);
    Run(CoShimau(held));
}

// Held for half a second, then moved and shrunk for another half, then destroyed. The giving's
// callback does not wait for this; it comes with AnimationEventEndItemShimau.
Routine R105CharaNezumiCook::CoShimau(NodeRef held) {
    co_await Seconds(0.5f);
    Get<Animator>()->SetTrigger("ItemShimau");
    Sequence away;
    away.Append(Animate(held).MoveTo(m_PutAwayAt, 0.5f)).Join(Animate(held).ScaleTo(0.1f, 0.5f)).Call(this, [held] {
        held->Destroy();
    });
}

void R105CharaNezumiCook::AnimationEventEndItemShimau() {
    // Emptied before the call, as with the mouse, so that it runs once for each ingredient.
    Callback done = std::exchange(m_PlayAnimeShimaucallback, {});
    if (done) done();
}

void R105CharaNezumiCook::PlayAnimeTeFuru() {
    if (m_OnYorokobu) return;
    // Unlike the mouse's wave, this leaves a waiting callback in place, since the cook's handler
    // for the end of joy does nothing.
    m_OnYorokobu = true;
    Get<Animator>()->SetTrigger("yorokobu");
    After(kWaveTime, [this] { m_OnYorokobu = false; });
}

// Milk, egg and mix, one after another: ten seconds from the first to the move to the machine.
Routine R105CharaNezumiCook::CoIreruZairyo() {
    GetNode().SetEuler(m_ThrowEuler);
    Get<Animator>()->Play("Taiki");
    // Every throw takes 0.5 + 1 + 0.5 s before the ingredient flies. With the waits after it that
    // makes 3 + 3 + 4 = 10 s.
    for (const Template* thrown : {&m_SetItemMilkPrefab, &m_NageruEggPrefab, &m_SetItemDonutMotoPrefab}) {
        co_await Seconds(0.5f);
        Get<Animator>()->SetTrigger("UdeOrosu");
        co_await Seconds(1);
        NodeRef flying = Instantiate(*thrown, GetNode().Parent());
        flying->SetPosition(m_ThrowFrom);
        co_await Seconds(0.5f);
        Get<Animator>()->SetTrigger("Nageru");
        // Each lands in the hopper with a plop.
        Animate(flying).MoveAlong(m_ThrowPath, 1).Easing(Ease::Linear).Then(this, [flying] {
            PlaySound("PlaySetItemSound");
            flying->Destroy();
        });
        Animate(flying).TurnToWorld({44, 0, 0}, 0.5f);
        // The mix is last and gets two seconds, one more than its flight, so that its plop is
        // heard before the screen changes.
        co_await Seconds(thrown == &m_SetItemDonutMotoPrefab ? 2.0f : 1.0f);
    }
    GoToScreen(kMachineScreen);
    Get<Animator>()->Play("Taiki");
    GetNode().SetEuler(m_RestEuler);
}

}  // namespace doors::r105
