// The rooftop's painter mouse and her canvas, the blue mouse who flicks marbles, and the wind-up tin mouse.
#include "core/core.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/motion/animator.h"
#include "rooms/r119/controller.h"

namespace doors {

using namespace r119;

namespace {

constexpr Vec3 kFacingCanvas{0, 153.1f, 0}, kFacingPlayer{0, 14.4f, 0};
// kTurn is the angle between the two facings, 153.1 - 14.4, so a turn by it from one ends at the
// other. Change a facing and this has to change with it.
constexpr float kTurn = 138.7f, kTurnTime = 0.5f, kBalloonDriftTime = 6;
constexpr Vec3 kEaselAt{-13.07f, 7.609f, -15.97f}, kAfterDrawAt{-13.286f, 7.609f, -15.556f},
    kPinkClearAt{-11.84f, 7.609f, -16.39f};
constexpr std::array<Vec3, 4> kPaintAt{{{-12.954f, 8.475f, -16.576f},
                                        {-12.855f, 8.612f, -16.576f},
                                        {-12.718f, 8.374f, -16.576f},
                                        {-13.184f, 8.692f, -16.576f}}};

}  // namespace

// She takes the brush and the paints, and paints what she is given on her canvas.
class R119CharaNezumiPink : public Component {
public:
    NodeRef m_HakeObj, m_PenkiRainbowObj, m_PenkiKikyuObj;
    Template m_EffPaintTemplate;

    void InitCharaNezumiPink() { PlayAnimeIdle(); }
    // Goes by the saved event, so once she has been given the brush she is back to holding it
    // whenever she idles, while the paints are put away.
    void PlayAnimeIdle() {
        m_PenkiRainbowObj->Hide();
        m_PenkiKikyuObj->Hide();
        m_HakeObj->SetActive(Once(kBrushGiven));
        Animator()->Play(Once(kBrushGiven) ? "idleHake" : "idle");
    }
    void FurimukuNezumi() { Turn(kFacingCanvas, -kTurn); }
    void MiruCanvasNezumi() { Turn(kFacingPlayer, kTurn); }
    void MiruCanvasNezumiMorattaAto() {
        PlayAnimeIdle();
        MiruCanvasNezumi();
    }
    void KillSequence() { m_FurimukuSequence.Kill(); }
    void MorattaHake() { Hold("uketoruHake", m_HakeObj); }
    void MorattaPenkiRainbow() { Hold("uketoruPenki", m_PenkiRainbowObj); }
    void MorattaPenkiKikyu() { Hold("uketoruPenki", m_PenkiKikyuObj); }
    // Puts her in a known state before she moves to the easel: paints hidden, any turn stopped,
    // facing the player. The turn is relative, so from another facing she would not end up towards
    // the canvas. The move takes 1 s, and the turn joined to it is over after the first half.
    void JunbiDrawCanvasNezumi() {
        PlayAnimeIdle();
        m_FurimukuSequence.Kill();
        GetNode().SetEuler(kFacingPlayer);
        m_FurimukuSequence = Sequence()
                                 .Append(Animate(&GetNode()).MoveTo(kEaselAt, 1))
                                 .Join(Animate(&GetNode()).TurnBy({0, kTurn, 0}, kTurnTime));
    }
    void DrawCanvas() { Draw(true); }
    void DrawCanvasKikyu() { Draw(false); }
    // A point outside the table is dropped before it can index it. The last one, 3, ends the
    // drawing, with or without a splash template.
    void AnimationEventPaint(int point) {
        if (point < 0 || point >= static_cast<int>(kPaintAt.size())) return;
        if (m_EffPaintTemplate) Instantiate(m_EffPaintTemplate, GetNode())->SetWorldPosition(kPaintAt[point]);
        SendToRoom("PlayDrawPictureSound");
        if (point == 3) EndDraw();
    }
    void SetClear() {
        m_FurimukuSequence.Kill();
        GetNode().SetPosition(kPinkClearAt);
        GetNode().SetEuler(kFacingCanvas);
        for (NodeRef held : {m_HakeObj, m_PenkiRainbowObj, m_PenkiKikyuObj}) held->Hide();
        Animator()->Play("wave");
    }

private:
    Ref<doors::Animator> Animator() const { return Get<doors::Animator>(); }
    // Stops the turn in progress and sets the start before turning, so quick repeats do not add
    // up. Broken off at 80 degrees and begun again from 14.4, it still ends at 153.1.
    void Turn(Vec3 from, float by) {
        m_FurimukuSequence.Kill();
        GetNode().SetEuler(from);
        m_FurimukuSequence = Sequence().Append(Animate(&GetNode()).TurnBy({0, by, 0}, kTurnTime));
    }
    void Hold(const std::string& state, NodeRef held) {
        for (NodeRef thing : {m_HakeObj, m_PenkiRainbowObj, m_PenkiKikyuObj}) thing->SetActive(thing == held);
        Animator()->Play(state);
    }
    // Both pictures use the same clip and the same paint events, so the choice is kept in
    // m_OnDrawRainbow for EndDraw to read.
    void Draw(bool rainbow) {
        m_OnDrawRainbow = rainbow;
        Animator()->Play("draw");
    }
    void EndDraw() {
        RoomObject(kCanvasPath)->Send(m_OnDrawRainbow ? "DrawRainbow" : "DrawKikyu");
        After(1, [this] {
            m_FurimukuSequence.Kill();
            GetNode().SetPosition(kAfterDrawAt);
            GetNode().SetEuler(kFacingCanvas);
            GoToScreen(m_OnDrawRainbow ? kRainbowPaintedScreen : kBalloonPaintedScreen);
        });
    }

    bool m_OnDrawRainbow = false;
    Sequence m_FurimukuSequence;
};
// The four paint events of her "draw" clip, which carry no argument, each as an operation of its own.
static void AddPaintEvents(ClassBuilder<R119CharaNezumiPink>& builder) {
    // The lambda holds its own copy of the point, so each operation passes its own number. The 4
    // has to agree with the size of kPaintAt and with the 3 that ends the drawing.
    for (int point = 0; point < 4; ++point)
        builder.OperationAs(fmt::format("AnimationEventPaint{}", point),
                            [point](R119CharaNezumiPink& mouse) { mouse.AnimationEventPaint(point); });
}
DOORS_COMPONENT(R119CharaNezumiPink, FIELDS(m_HakeObj, m_PenkiRainbowObj, m_PenkiKikyuObj, m_EffPaintTemplate),
                OPERATIONS(InitCharaNezumiPink, PlayAnimeIdle, FurimukuNezumi, MiruCanvasNezumi,
                           MiruCanvasNezumiMorattaAto, KillSequence, MorattaHake, MorattaPenkiRainbow,
                           MorattaPenkiKikyu, JunbiDrawCanvasNezumi, DrawCanvas, DrawCanvasKikyu, AnimationEventPaint,
                           SetClear),
                AddPaintEvents(builder));

// The screen before the painter: a tap with the brush or a paint gives it to her, and brush and rainbow paint,
// in either order, start the rainbow.
class R119ShikakeNezumiPinkScreen : public Component {
public:
    // m_OnDraw shuts out further taps once a drawing has begun. The balloon paint needs no
    // partner, so its drawing starts right here.
    void OnNezumiButton() {
        if (m_OnDraw) return;
        if (IsItemSelected(kBrush)) {
            Give(kBrushGiven, kBrush, "MorattaHake");
            CheckDrawRainbow();
        } else if (IsItemSelected(kRainbowPaint)) {
            Give(kRainbowPaintGiven, kRainbowPaint, "MorattaPenkiRainbow");
            m_OnPenkiRainbow = true;
            CheckDrawRainbow();
        } else if (IsItemSelected(kBalloonPaint)) {
            Give(kBalloonPaintGiven, kBalloonPaint, "MorattaPenkiKikyu");
            m_OnDraw = true;
            Run(CoDrawKikyu());
        }
    }

private:
    static void Give(int eventNo, int item, std::string_view message) {
        SaveEvent(eventNo);
        DeleteItem(item);
        SendTo(tag::kCharaNezumi, message);
    }
    void CheckDrawRainbow() {
        // Asks the saved events and not this screen's flags, so the brush may have been given on
        // one visit and the paint on another.
        if (!AreAllEventsSet({kBrushGiven, kRainbowPaintGiven})) return;
        m_OnMoratta = true;
        // Saved before the scene has played. PoseSky leaves the rainbow alone until this event is
        // set, and DrawRainbow depends on that pose at the end of the drawing.
        SaveEvent(kRainbowPainted);
        m_OnDraw = true;
        Run(CoCheckDrawRainbow());
    }
    Routine CoCheckDrawRainbow() {
        StartCinema();
        co_await Seconds(3);
        // False when the paint was given on an earlier visit and the brush on this one. The can
        // has then been shown by OnDestroy of that visit, or by InitProc from the saved events.
        if (m_OnPenkiRainbow) RoomObject(kCanvasPath)->Send("DispPenkiRainbow");
        SendTo(tag::kCharaNezumi, "JunbiDrawCanvasNezumi");
        GoToScreen(kRainbowDrawScreen);
    }
    Routine CoDrawKikyu() {
        StartCinema();
        co_await Seconds(3);
        RoomObject(kCanvasPath)->Send("DispPenkiKikyu");
        SendTo(tag::kCharaNezumi, "JunbiDrawCanvasNezumi");
        GoToScreen(kBalloonDrawScreen);
    }
    void OnDestroy() override {
        // Once a drawing has begun, her move to the easel may be running in the same sequence that
        // a turn kills, so no turn is sent.
        if (m_OnDraw || !IsRoomSelected()) return;
        NodeRef mouse = TryFindTagged(tag::kCharaNezumi);
        if (!mouse) return;
        const bool given = m_OnMoratta || m_OnPenkiRainbow || m_OnHake;
        mouse->Send(given ? "MiruCanvasNezumiMorattaAto" : "MiruCanvasNezumi");
        if (m_OnPenkiRainbow)
            if (NodeRef room = TryFindTagged(tag::kRoomController))
                if (NodeRef canvas = room->TryFind(kCanvasPath)) canvas->Send("DispPenkiRainbow");
    }

    bool m_OnMoratta = false, m_OnPenkiRainbow = false, m_OnHake = false, m_OnDraw = false;
};
DOORS_COMPONENT(R119ShikakeNezumiPinkScreen, OPERATIONS(OnNezumiButton));

// The easel and what it shows, the paint cans, the candle that the rainbow frees, the rainbow in the sky, and the
// balloon with the moon of the ending.
class R119ShikakeNezumiCampus : public Component {
public:
    NodeRef m_CampusObj;
    PictureRef m_CloudTexture, m_RainbowTexture, m_KikyuTexture;
    NodeRef m_PenkiRainbowObj, m_PenkiRainbowFutaObj, m_PenkiRainbowKaraObj, m_GetItemCandle1Obj, m_PenkiKikyuObj,
        m_SoraNijiObj, m_KikyuObj, m_OkujoEaselObj, m_PenkiCloudObj, m_MoonObj;
    Template m_EffSmokeTemplate;

    // The canvas shows the rainbow once it has been painted, not as soon as its paint has been given.
    void InitProc() {
        // Visibility follows from saved events alone, so the scene can be rebuilt from them. The
        // full can shows from the gift of the paint until the rainbow is painted, when the empty
        // one takes its place; the lid stays from the gift on, and the candle shows from the
        // painting until it is taken.
        ShowByEvent({{m_OkujoEaselObj, true},
                     {m_PenkiCloudObj, true},
                     {m_CampusObj, true},
                     {m_PenkiRainbowObj, Between(kRainbowPaintGiven, kRainbowPainted)},
                     {m_PenkiRainbowFutaObj, Once(kRainbowPaintGiven)},
                     {m_PenkiRainbowKaraObj, Once(kRainbowPainted)},
                     {m_GetItemCandle1Obj, Between(kRainbowPainted, kCandle1Taken)},
                     {m_PenkiKikyuObj, Once(kBalloonPaintGiven)},
                     {m_SoraNijiObj, Once(kRainbowPainted)},
                     {m_KikyuObj, Once(kBalloonPaintGiven)}});
        // The balloon is asked first, so it wins when both events are set.
        Picture(Once(kBalloonPaintGiven) ? m_KikyuTexture : Once(kRainbowPainted) ? m_RainbowTexture : m_CloudTexture);
        DispSoraNiji2ndRoom();
        // The drift begun by SetClear may still be running, and would pull the balloon away from
        // the place set next.
        m_KikyuSequence.Kill();
        m_KikyuObj->SetPosition({-12.51f, 7.43f, -18.51752f});
    }
    void DispSoraNiji2ndRoom() { PoseSky({-36.54f, 6.89f, -21.92f}, 23.43f, 2); }
    void DispSoraNijiOkujyo() { PoseSky({-34.67f, 16.62f, -22.73f}, 31.4f, 3.4f); }
    void DispPenkiRainbow() {
        m_PenkiRainbowObj->Show();
        m_PenkiRainbowFutaObj->Show();
    }
    void DispPenkiKikyu() { m_PenkiKikyuObj->Show(); }
    // Does live what InitProc works out from kRainbowPainted: full can out, empty can in, candle
    // and sky rainbow shown. A change to one usually needs the same change in the other. The sky
    // pose differs, as InitProc uses the one for the second room.
    void DrawRainbow() {
        PlaySound("PlayOpenPresentBoxSound");
        Picture(m_RainbowTexture);
        m_PenkiRainbowKaraObj->Show();
        m_PenkiRainbowObj->Hide();
        m_GetItemCandle1Obj->Show();
        m_SoraNijiObj->Show();
        DispSoraNijiOkujyo();
    }
    void DrawKikyu() {
        PlaySound("PlayOpenPresentBoxSound");
        Picture(m_KikyuTexture);
    }
    void UnDispGetItemCandle1() { m_GetItemCandle1Obj->Hide(); }
    void DispKikyu() { Run(CoDispKikyu()); }
    void SetClear() {
        for (NodeRef gone : {m_OkujoEaselObj, m_CampusObj, m_PenkiRainbowFutaObj, m_PenkiRainbowKaraObj,
                             m_PenkiKikyuObj, m_PenkiCloudObj})
            gone->Hide();
        m_MoonObj->SetPosition({34.3f, 59.3f, -98.8f});
        m_MoonObj->SetEuler({0, -19.9f, 0});
        m_MoonObj->SetScale(Vec3(16));
        m_MoonObj->Show();
        m_KikyuObj->Show();
        // Start of the drift, which goes 36.1 along x, 22.4 up and 30.2 along negative z in 6 s.
        // OutSine slows it towards the end.
        m_KikyuObj->SetPosition({-0.4f, 16.5f, -49.9f});
        m_KikyuSequence.Kill();
        // It drifts off for a few seconds and then hangs by the moon, so that the game comes to rest.
        m_KikyuSequence = Sequence().Append(
            Animate(m_KikyuObj).MoveTo({35.7f, 38.9f, -80.1f}, kBalloonDriftTime).Easing(Ease::OutSine));
    }

private:
    void Picture(const PictureRef& picture) { m_CampusObj->Get<MeshRenderer>()->picture = picture; }
    void PoseSky(Vec3 at, float yaw, float scale) {
        if (Until(kRainbowPainted)) return;
        m_SoraNijiObj->SetPosition(at);
        m_SoraNijiObj->SetEuler({0, yaw, 0});
        m_SoraNijiObj->SetScale(Vec3(scale));
    }
    // The balloon appears half a second into the smoke, and the screen changes after 1.5 s in all.
    // Without a smoke template the sound and the timing stay the same.
    Routine CoDispKikyu() {
        if (m_EffSmokeTemplate) {
            NodeRef smoke = Instantiate(m_EffSmokeTemplate, GetNode());
            smoke->SetWorldPosition({-12.51f, 9.232f, -18.327f});
            smoke->SetWorldEuler({-90, 0, 0});
        }
        SendToRoom("PlaySmokeSound");
        co_await Seconds(0.5f);
        m_KikyuObj->Show();
        co_await Seconds(1);
        GoToScreen(kBalloonShownScreen);
    }

    Sequence m_KikyuSequence;
};
DOORS_COMPONENT(R119ShikakeNezumiCampus,
                FIELDS(m_CampusObj, m_CloudTexture, m_RainbowTexture, m_KikyuTexture, m_PenkiRainbowObj,
                       m_PenkiRainbowFutaObj, m_PenkiRainbowKaraObj, m_GetItemCandle1Obj, m_PenkiKikyuObj,
                       m_SoraNijiObj, m_KikyuObj, m_OkujoEaselObj, m_PenkiCloudObj, m_MoonObj, m_EffSmokeTemplate),
                OPERATIONS(InitProc, DispSoraNiji2ndRoom, DispSoraNijiOkujyo, DispPenkiRainbow, DispPenkiKikyu,
                           DrawRainbow, DrawKikyu, UnDispGetItemCandle1, DispKikyu, SetClear));

// She sets a marble on the board and flicks it into the four others.
class R119CharaNezumiAo : public Component {
public:
    NodeRef m_OhajikiObj, m_OhajikiCloverObj;

    void InitCharaNezumiAo() {
        GetNode().SetPosition({-11.652f, 8.141f, -6.723f});
        GetNode().SetEuler({0, 90, 0});
        Hands(false);
        Animator()->Play("idle");
    }
    // She hops down from her bench to the board with a squeak, so that the move is heard as well as seen.
    void OkuOhajiki() {
        PlaySound("PlayOpenCorkSound");
        Animate(&GetNode()).MoveTo({-11.277f, 7.906f, -6.857f}, kHopTime);
        Hands(true);
        Animator()->Play("okuMae");
        // The trigger waits until the 0.3 s hop is over, so she has landed before she puts the
        // marble down.
        After(0.5f, [this] { Animator()->SetTrigger("oku"); });
    }
    // The board's marble is shown as the ones in her hands are hidden. CoKamaeru then carries on
    // by itself, with one trigger after 1 s and the next 1.8 s later; the marbles on the board
    // wait for AnimationEventEndHajiku.
    void AnimationEventEndOku() {
        RoomObject(kMarblePath)->Send("DispSetItemOhajiki");
        Hands(false);
        Run(CoKamaeru());
    }
    void AnimationEventEndHajiku() { RoomObject(kMarblePath)->Send("HajikuOhajiki"); }
    void SetClear() {
        GetNode().SetPosition({-12.294f, 7.57f, -17.645f});
        GetNode().SetEuler({0, 165.6f, 0});
        GetNode().SetScale(Vec3(0.8f));
    }

private:
    static constexpr float kHopTime = 0.3f;
    Ref<doors::Animator> Animator() const { return Get<doors::Animator>(); }
    void Hands(bool shown) {
        m_OhajikiObj->SetActive(shown);
        m_OhajikiCloverObj->SetActive(shown);
    }
    Routine CoKamaeru() {
        co_await Seconds(1);
        Animator()->SetTrigger("kamaeru");
        co_await Seconds(1.8f);
        Animator()->SetTrigger("hajiku");
    }
};
DOORS_COMPONENT(R119CharaNezumiAo, FIELDS(m_OhajikiObj, m_OhajikiCloverObj),
                OPERATIONS(InitCharaNezumiAo, OkuOhajiki, AnimationEventEndOku, AnimationEventEndHajiku, SetClear));

// The marble board. Where the marbles come to rest is the rooftop box's clue.
class R119ShikakeOhajiki : public Component {
public:
    NodeRef m_OhajikiRedObj, m_SetItemOhajikiObj;
    // HajikuOhajiki uses entries 0 to 2 unchecked, here and in CONST_OHAJIKI_GREEN_POS, so both
    // need at least three.
    std::vector<NodeRef> m_OhajikiGreenObj = std::vector<NodeRef>(3);
    Vec3 CONST_OHAJIKI_RED_POS{-10.585f, 8.20951f, -6.744f};
    std::vector<Vec3> CONST_OHAJIKI_GREEN_POS{
        {-10.588f, 8.20951f, -6.978f}, {-10.47f, 8.20951f, -6.864f}, {-10.47f, 8.20951f, -7.099f}};
    Vec3 CONST_SET_ITEM_OHAJIKI_POS{-10.8278f, 8.20951f, -6.9787f};
    SoundRef m_OhajikiSound1, m_OhajikiSound2;

    void InitProc() {
        m_SetItemOhajikiObj->SetActive(Once(kMarbleFlicked));
        m_OhajikiRedObj->SetPosition(CONST_OHAJIKI_RED_POS);
        for (size_t i = 0; i < m_OhajikiGreenObj.size(); ++i)
            m_OhajikiGreenObj[i]->SetPosition(CONST_OHAJIKI_GREEN_POS.at(i));
        m_SetItemOhajikiObj->SetPosition(CONST_SET_ITEM_OHAJIKI_POS);
    }
    void DispSetItemOhajiki() { m_SetItemOhajikiObj->Show(); }
    void HajikuOhajiki() {
        // Three stages, one after the other: 0.2 s for the marble she set, 0.2 s for the red and
        // the first green together, 0.1 s for the other two greens, so 0.5 s in all. The sound of
        // a stage plays when its first move ends, and the last stage also asks for the next
        // screen.
        Sequence()
            .Append(Animate(m_SetItemOhajikiObj)
                        .MoveTo(CONST_SET_ITEM_OHAJIKI_POS, 0.2f)
                        .Then(this, [this] { Play(m_OhajikiSound1); }))
            .Append(Animate(m_OhajikiRedObj)
                        .MoveTo(CONST_OHAJIKI_RED_POS, 0.2f)
                        .Then(this, [this] { Play(m_OhajikiSound2); }))
            .Join(Animate(m_OhajikiGreenObj[0]).MoveTo(CONST_OHAJIKI_GREEN_POS[0], 0.2f))
            .Append(Animate(m_OhajikiGreenObj[1])
                        .MoveTo(CONST_OHAJIKI_GREEN_POS[1], 0.1f)
                        .Then(this,
                              [this] {
                                  Play(m_OhajikiSound2);
                                  GoToScreenAfter(*this, kMarbleFlickedScreen, 1);
                              }))
            .Join(Animate(m_OhajikiGreenObj[2]).MoveTo(CONST_OHAJIKI_GREEN_POS[2], 0.1f));
    }

private:
    void Play(SoundRef clip) { PlayOwnSound(Get<AudioSource>(), std::move(clip)); }
};
DOORS_COMPONENT(R119ShikakeOhajiki,
                FIELDS(m_OhajikiRedObj, m_OhajikiGreenObj, m_SetItemOhajikiObj, CONST_OHAJIKI_RED_POS,
                       CONST_OHAJIKI_GREEN_POS, CONST_SET_ITEM_OHAJIKI_POS, m_OhajikiSound1, m_OhajikiSound2),
                OPERATIONS(InitProc, DispSetItemOhajiki, HajikuOhajiki));

// The tin mouse: its key turns while it walks, to the sound of its spring.
class R119CharaNezumiBuriki : public Component {
public:
    NodeRef m_ZenmaiObj;

    // m_OnZenmai is the one record of walking: Update turns the key by it, and the two screen
    // operations start or stop the spring's sound by it.
    void PlayAnimeWalk() {
        m_OnZenmai = true;
        Animator()->Play("walk");
        PlayOwnSound(Get<AudioSource>());
    }
    void PlayAnimeStop() {
        m_OnZenmai = false;
        Animator()->Play("stop");
        Get<AudioSource>()->Stop();
    }
    // For a screen that opens while the mouse walks: the sound starts again, the walk itself is
    // not touched, and a standing mouse stays silent.
    void PlayZenmaiSoundChangeScreen() {
        if (m_OnZenmai) PlayOwnSound(Get<AudioSource>());
    }
    void StopZenmaiSoundChangeScreen() {
        if (m_OnZenmai) Get<AudioSource>()->Stop();
    }
    bool IsWalking() const { return m_OnZenmai; }

private:
    Ref<doors::Animator> Animator() const { return Get<doors::Animator>(); }
    // Being enabled puts the mouse back to standing, with the same steps as PlayAnimeStop, so a
    // walk cut short does not leave the key turning.
    void OnEnable() override {
        m_OnZenmai = false;
        Animator()->Play("stop");
        Get<AudioSource>()->Stop();
    }
    void Update() override {
        // The key goes round at 100 degrees a second, a full turn in 3.6 s, whatever the frame
        // rate. With m_ZenmaiObj unset the mouse walks without it.
        if (m_OnZenmai && m_ZenmaiObj) m_ZenmaiObj->SetEuler(m_ZenmaiObj->Euler() + Vec3(0, 0, 100 * DeltaTime()));
    }

    bool m_OnZenmai = false;
};
DOORS_COMPONENT(R119CharaNezumiBuriki, FIELDS(m_ZenmaiObj),
                OPERATIONS(PlayAnimeWalk, PlayAnimeStop, PlayZenmaiSoundChangeScreen, StopZenmaiSoundChangeScreen));

// The tin mouse's walk: five points in 10 s, at an even pace, facing a little ahead along the way.
class R119ShikakeNezumiBuriki : public Component {
public:
    using onWalkNezumiBurikiComplete = Callback;
    // kLookAhead is a share of the whole walk: on the default path, 1.752 long, it comes to about
    // 0.088. kMarkReach is a distance. At 0.175 a second the mouse is within 0.03 of a middle
    // point for about a third of a second, time enough for a frame to fall in.
    static constexpr float kWalkTime = 10, kLookAhead = 0.05f, kMarkReach = 0.03f;

    NodeRef m_NezumiBurikiObj;
    std::vector<NodeRef> m_WalkNumberObj;  // one badge beside each point of the path, lit as the mouse passes it
    std::vector<Vec3> m_WalkPath{{-29.974f, 0.682f, -14.421f},
                                 {-29.974f, 0.682f, -14.062f},
                                 {-29.65f, 0.682f, -14.062f},
                                 {-29.65f, 0.682f, -13.369f},
                                 {-29.274f, 0.682f, -13.369f}};

    void InitProc() {
        m_NezumiBurikiObj->SetActive(Once(kTinMousePlaced));
        for (NodeRef number : m_WalkNumberObj) number->SetActive(Once(kTinMouseWalked));
    }
    // Every badge lit, as a finished walk leaves them.
    void ShowWalkNumbers() {
        for (NodeRef number : m_WalkNumberObj) number->Show();
    }
    void SetNezumiBuriki() { m_NezumiBurikiObj->Show(); }
    void WalkNezumiBuriki() {
        m_OnStartWalk = true;
        Mouse()->PlayAnimeWalk();
        m_WalkSequence.Kill();
        m_WalkSequence = Sequence();
        // The even pace needs both parts: linear easing here, and PointAt measuring by length, so
        // that equal steps of t are equal steps along the path.
        m_WalkSequence.Append(AnimateValue(this, 0, 1, kWalkTime, [this](float t) { Walk(t); }).Easing(Ease::Linear))
            .Call(this, [this] {
                Mouse()->PlayAnimeStop();
                // Also lights a badge that Walk stepped over in a long frame.
                ShowWalkNumbers();
                // The player may have gone to another screen during the walk, and is then left
                // there.
                if (App::nowScreenNo == kTinMouseWalkScreen) GoToScreen(kTinMouseWalkedScreen);
            });
    }
    void WalkNezumiBurikiAgain(const onWalkNezumiBurikiComplete& done) { Run(CoWalkNezumiBurikiAgain(done)); }
    // The callback is taken by value because the coroutine goes on running after the call that
    // started it has returned.
    Routine CoWalkNezumiBurikiAgain(onWalkNezumiBurikiComplete done) {
        m_WalkSequence.Kill();
        // True once a walk has been started since this component was made, so the mouse may be
        // anywhere on the path. It is stopped, faced along x and moved back in 1 s, with half a
        // second to stand before it sets off. Otherwise no walk has moved it yet and a short wait
        // will do.
        if (m_OnStartWalk) {
            Mouse()->PlayAnimeStop();
            m_NezumiBurikiObj->SetEuler({0, 90, 0});
            Animate(m_NezumiBurikiObj).MoveTo(m_NezumiBurikiPosBK, 1);
            co_await Seconds(1.5f);
        } else {
            co_await Seconds(0.5f);
        }
        WalkNezumiBuriki();
        // The same constant times the animation, so done() comes at about the moment the walk
        // ends.
        co_await Seconds(kWalkTime);
        done();
    }

    // Where the walk stands at `t`, 0 to 1, by length along the path.
    Vec3 PointAt(float t) const {
        std::vector<float> lengths;
        float total = 0;
        for (size_t i = 1; i < m_WalkPath.size(); ++i) total += glm::length(m_WalkPath[i] - m_WalkPath[i - 1]);
        // On the default path the legs are 0.359, 0.324, 0.693 and 0.376 long. At t = 0.5 there is
        // 0.876 to go; the first two legs take 0.683, and the remaining 0.193 puts the mouse on
        // the third leg at z = -13.869.
        float left = std::clamp(t, 0.0f, 1.0f) * total;
        for (size_t i = 1; i < m_WalkPath.size(); ++i) {
            const float length = glm::length(m_WalkPath[i] - m_WalkPath[i - 1]);
            // The last leg takes whatever is left, so rounding in the sums cannot make the loop
            // run out. A leg of no length gives its end point instead of dividing by zero.
            if (left <= length || i + 1 == m_WalkPath.size())
                return m_WalkPath[i - 1] + (m_WalkPath[i] - m_WalkPath[i - 1]) * (length > 0 ? left / length : 1);
            left -= length;
        }
        return m_WalkPath.back();
    }

private:
    Ref<R119CharaNezumiBuriki> Mouse() const { return m_NezumiBurikiObj->Get<R119CharaNezumiBuriki>(); }
    // Read before a walk has moved the mouse; CoWalkNezumiBurikiAgain brings it back to this
    // place.
    void OnCreate() override { m_NezumiBurikiPosBK = m_NezumiBurikiObj->Position(); }
    void Walk(float t) {
        // Near a corner the point ahead is already on the next leg, so the mouse starts to turn
        // before it gets there. In the last twentieth of the walk the point ahead stays at the end
        // of the path.
        const Vec3 at = PointAt(t), ahead = PointAt(std::min(t + kLookAhead, 1.0f));
        m_NezumiBurikiObj->SetPosition(at);
        for (size_t i = 0; i < m_WalkNumberObj.size() && i < m_WalkPath.size(); ++i)
            if (glm::length(at - m_WalkPath[i]) < kMarkReach) m_WalkNumberObj[i]->Show();
        const Vec3 way = ahead - at;
        // With x before z, atan2 gives 0 degrees along +z and 90 along +x. At t = 1 the two points
        // coincide and give no direction, so the last facing is kept.
        if (glm::length(way) > 1e-5f) m_NezumiBurikiObj->SetEuler({0, glm::degrees(std::atan2(way.x, way.z)), 0});
    }

    Vec3 m_NezumiBurikiPosBK{0};
    Sequence m_WalkSequence;
    bool m_OnStartWalk = false;
};
DOORS_COMPONENT(R119ShikakeNezumiBuriki, FIELDS(m_NezumiBurikiObj, m_WalkNumberObj, m_WalkPath),
                OPERATIONS(InitProc, SetNezumiBuriki, WalkNezumiBuriki));

// The screen before the tin mouse: a tap sets it walking again, once its walk is over.
class R119ShikakeNezumiBurikiScreen : public Component {
public:
    void OnNezumiBurikiButton() {
        // Sets the flag and tests its old value in one step. Taps are ignored until the callback
        // clears it, or a second run would start while the first is still waiting.
        if (std::exchange(m_OnButton, true)) return;
        Walker()->WalkNezumiBurikiAgain({this, [this] { m_OnButton = false; }});
    }

private:
    Ref<R119ShikakeNezumiBuriki> Walker() const { return RoomObject(kTinMousePath)->Get<R119ShikakeNezumiBuriki>(); }
    void OnCreate() override {
        // A walk may still be going on when the screen opens, and its spring is then heard again.
        RoomObject(kTinMouseModelPath)->Send("PlayZenmaiSoundChangeScreen");
        Walker()->ShowWalkNumbers();
    }
    void OnDestroy() override {
        // Silences the spring without stopping the walk. Room and mouse are looked up with checks,
        // so nothing is sent if either is already gone when the screen is destroyed.
        if (NodeRef room = TryFindTagged(tag::kRoomController))
            if (NodeRef mouse = room->TryFind(kTinMouseModelPath)) mouse->Send("StopZenmaiSoundChangeScreen");
    }

    bool m_OnButton = false;
};
DOORS_COMPONENT(R119ShikakeNezumiBurikiScreen, OPERATIONS(OnNezumiBurikiButton));

}  // namespace doors
