// The picture frame on the wall and the cat that it brings: hung at its big size, a cat jumps into it and becomes the
// grinning cat of the picture, which winks left, left, right, left, right.
#include "core/core.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/motion/animator.h"
#include "rooms/r111/sizes.h"
#include "units/unit_shikake.h"

namespace doors::r111 {

class R111ShikakeNeko : public Component {
public:
    NodeRef m_SetItemGakubuchiObj, m_CheshaNekoObj;
    Color m_NekoNashiColor = Color::Bytes(200, 215, 230), m_NekoAriColor = Color::Bytes(120, 80, 160);
    Template m_NekoPrefab;

    void InitShikakeNeko() {
        SetGakubuchi();
        if (Once(kCatInFrame))
            DispCheshaNeko();
        else
            m_CheshaNekoObj->Hide();
    }
    void SetGakubuchi() {
        if (Until(kFrameHung)) return m_SetItemGakubuchiObj->Hide();
        struct Hung {
            Vec3 at;
            float scale;
        };
        Size size = SizeOf(kFrame);
        Hung hung = size == Size::Big     ? Hung{{-9.98f, 6.73f, -4.919f}, 1}
                    : size == Size::Small ? Hung{{-9.98f, 7.738f, -4.853f}, 0.3f}
                                          : Hung{{-9.98f, 7.308f, -4.887f}, 0.6f};
        m_SetItemGakubuchiObj->Show();
        m_SetItemGakubuchiObj->SetPosition(hung.at);
        m_SetItemGakubuchiObj->SetScale(hung.scale);
        Picture()->SetMaterialColor(1, Once(kCatInFrame) ? m_NekoAriColor : m_NekoNashiColor);
    }
    void DispCheshaNeko() {
        m_CheshaNekoObj->Show();
        ResetBlendShapeCheshaNeko();
    }
    void ResetBlendShapeCheshaNeko() { SetFace(0, 0, 0); }
    void ChangeGakubuchiColor() { Picture()->SetMaterialColor(1, m_NekoAriColor); }
    // The callback hears whether the lock opened.
    void TapNekoButton(std::function<void(bool)> done) {
        if (IsItemSelected(kFrame)) {
            SaveEvent(kFrameHung);
            PutItem(kFrame);
            SetGakubuchi();
            // It swings on its hook as it settles.
            Animate(m_SetItemGakubuchiObj).PunchRotation({0, 0, 4}, 1.0f, 4);
            PlaySound("PlaySetItemSound");
            return done(Once(kFrameBig));
        }
        if (Once(kCatInFrame)) return PlayAnimeWinkCheshaNeko(std::move(done));
        if (Once(kFrameHung)) {
            ClearEvent(kFrameHung);
            GetAgainItem(kFrame);
            m_SetItemGakubuchiObj->Hide();
            PlaySound("PlayGetItemSound");
        } else {
            // Nothing hangs here yet: the nail wants the frame.
            PlaySound("PlayLockKeySound");
        }
        done(false);
    }
    void PlayAnimeWinkCheshaNeko(std::function<void(bool)> done) {
        m_Winks.Stop();
        m_Winks = Run(CoWink(std::move(done)));
    }
    void PlayAnimeWinkCheshaNekoFirstTime() {
        PlayAnimeWinkCheshaNeko([](bool) { GoToScreen(kFrameScreen); });
    }
    void StopAnimeCheshaNeko() {
        m_Winks.Stop();
        m_CheshaNekoSequence.Kill();
        m_Sway.Kill();
        m_CheshaNekoObj->SetEuler(m_RestEuler);
        ResetBlendShapeCheshaNeko();
    }
    void DispNeko() {
        if (m_NekoObj) m_NekoObj->Destroy();
        m_NekoObj = Instantiate(m_NekoPrefab);
        m_NekoObj->SetWorldPosition({-7.14f, 2.828f, -4.096f});
        m_NekoObj->SetWorldEuler({0, -90, 0});
    }
    void TojoNeko() { Run(CoTojoNeko()); }
    void CloseLeftEyeForHint() { SetFace(100, 100, 0); }
    void CloseRightEyeForHint() { SetFace(100, 0, 100); }
    void ModosuNekoForHint() { SetFace(0, 0, 0); }

    // Mouth, left eye and right eye, from 0 to 100.
    std::array<float, 3> Face() const {
        std::array<float, 3> weights{};
        for (size_t i = 0; i < kFaceParts.size(); ++i) weights[i] = Mesh(i)->GetBlendShapeWeight(0);
        return weights;
    }

private:
    static constexpr std::array<std::string_view, 3> kFaceParts{"r111_chesha_neko_kuti", "r111_chesha_neko_eyeL",
                                                                "r111_chesha_neko_eyeR"};
    enum FacePart { kMouth, kLeftEye, kRightEye };

    Ref<MeshRenderer> Picture() const { return m_SetItemGakubuchiObj->Get<MeshRenderer>(); }
    Ref<MeshRenderer> Mesh(size_t part) const { return m_CheshaNekoObj->Find(kFaceParts[part])->Get<MeshRenderer>(); }
    void SetFace(float mouth, float left, float right) {
        Mesh(kMouth)->SetBlendShapeWeight(0, mouth);
        Mesh(kLeftEye)->SetBlendShapeWeight(0, left);
        Mesh(kRightEye)->SetBlendShapeWeight(0, right);
    }
    void PlayBlendShape(size_t part, float weight, float seconds) {
        m_CheshaNekoSequence =
            Sequence().Append(Animate(m_CheshaNekoObj->Find(kFaceParts[part])).BlendShapeTo(0, weight, seconds));
    }
    Routine CoWink(std::function<void(bool)> done) {
        struct Step {
            size_t part;
            float weight, seconds, wait;
        };
        // Each lid stays shut for a moment, so that a wink cannot be missed.
        static constexpr std::array<Step, 12> kSteps{{{kMouth, 100, 1, 2},
                                                      {kLeftEye, 100, 0.1f, 0.2f},
                                                      {kLeftEye, 0, 0.1f, 1},
                                                      {kLeftEye, 100, 0.1f, 0.2f},
                                                      {kLeftEye, 0, 0.1f, 1},
                                                      {kRightEye, 100, 0.1f, 0.2f},
                                                      {kRightEye, 0, 0.1f, 1},
                                                      {kLeftEye, 100, 0.1f, 0.2f},
                                                      {kLeftEye, 0, 0.1f, 1},
                                                      {kRightEye, 100, 0.1f, 0.2f},
                                                      {kRightEye, 0, 0.1f, 1},
                                                      {kMouth, 0, 1, 1}}};
        // The head sways a little as it winks, so that the wait between winks is seen to be one.
        m_Sway.Kill();
        m_CheshaNekoObj->SetEuler(m_RestEuler);
        m_Sway = Animate(m_CheshaNekoObj).PunchRotation({0, 0, 5}, 9.5f, 5);
        co_await Seconds(0.5f);
        for (const Step& step : kSteps) {
            PlayBlendShape(step.part, step.weight, step.seconds);
            co_await Seconds(step.wait);
        }
        // Winks seen to their end count as seen, however they were started: the lock that they are the clue of needs
        // them, and a player who left the first ones halfway sees them again with a tap.
        SaveEvent(kWinksSeen);
        done(false);
    }
    Routine CoTojoNeko() {
        // The cat trots in again as the player comes to watch it.
        if (m_NekoObj) m_NekoObj->Get<Animator>()->Play("arrive");
        co_await Seconds(1);
        SendToRoom("PlayCatVoiceSound");
        co_await Seconds(2);
        if (m_NekoObj) m_NekoObj->Send("NekoJump");
    }

    void OnCreate() override { m_RestEuler = m_CheshaNekoObj->Euler(); }

    NodeRef m_NekoObj;
    RoutineHandle m_Winks;
    Tween m_CheshaNekoSequence, m_Sway;
    Vec3 m_RestEuler{0};
};
DOORS_COMPONENT(R111ShikakeNeko,
                FIELDS(m_SetItemGakubuchiObj, m_CheshaNekoObj, m_NekoNashiColor, m_NekoAriColor, m_NekoPrefab),
                OPERATIONS(InitShikakeNeko, SetGakubuchi, DispCheshaNeko, ResetBlendShapeCheshaNeko,
                           ChangeGakubuchiColor, PlayAnimeWinkCheshaNekoFirstTime, StopAnimeCheshaNeko, DispNeko,
                           TojoNeko, CloseLeftEyeForHint, CloseRightEyeForHint, ModosuNekoForHint));

// The jumping cat: its jump's take-off sends it into the frame.
class R111Neko : public Component {
public:
    void NekoJump() { Get<Animator>()->SetTrigger("jump"); }
    void AnimationEventJumpGakubuchi() {
        NodeRef neko = RoomObject(kNekoPath);
        After(0.5f, [neko] { neko->Send("ChangeGakubuchiColor"); });
        Animate(GetNode()).MoveTo({-10.69f, 6.13f, -5.43f}, 1).Then(this, [this, neko] {
            neko->Send("DispCheshaNeko");
            // The picture's cat settles into its frame.
            Animate(neko->Get<R111ShikakeNeko>()->m_CheshaNekoObj).PunchScale(Vec3(0.12f), 1, 2);
            // The jumping cat has become the one in the picture; the room's own mechanism leads on.
            neko->Get<R111ShikakeNeko>()->After(1, [] { GoToScreen(kCatInFrameScreen); });
            GetNode().Destroy();
        });
    }
};
DOORS_COMPONENT(R111Neko, OPERATIONS(NekoJump, AnimationEventJumpGakubuchi));

// The frame's place on the wall: the frame is hung and taken down here, and the cat in it winks again on a tap.
class R111ShikakeNekoScreen : public UnitShikake {
public:
    void OnNekoButton() {
        if (m_Busy) return;
        m_Busy = true;
        m_ShikakeNeko->TapNekoButton([self = Ref<R111ShikakeNekoScreen>(this)](bool opened) {
            if (self) self->TapNekoButtonCallback(opened);
        });
    }
    // An empty hook is not a lock: the close view shows no padlock.
    void MoveEnd() override {
        if (Once(kCatInFrame)) m_ShikakeNeko->StopAnimeCheshaNeko();
        m_GrpButtonObj->Show();
    }

private:
    void SetUp() override { m_ShikakeNeko = RoomObject(kNekoPath)->Get<R111ShikakeNeko>(); }
    void TapNekoButtonCallback(bool opened) {
        if (!opened) {
            m_Busy = false;
            return;
        }
        SaveEvent(kCatInFrame);
        m_ShikakeNeko->DispNeko();
        UnDispMoveButton();
        GoToScreenAfter(*this, kCatComesScreen, 1);
    }

    Ref<R111ShikakeNeko> m_ShikakeNeko;
    bool m_Busy = false;
};
DOORS_COMPONENT(R111ShikakeNekoScreen, BASE(UnitShikake), OPERATIONS(OnNekoButton));

}  // namespace doors::r111
