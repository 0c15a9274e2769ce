// The three endings in space, drawn before a planet picture: the rocket with the mouse's machine bobbing beside it,
// the rocket alone with a question mark that tips over, and the fail ending, in which the rocket explodes and a mouse
// wearing the medal escapes on its machine. The fail ending has its own way back to the title and saves nothing.
#include "core/common/screen_shape.h"
#include "core/core.h"
#include "rooms/r108/names.h"

namespace doors {

using namespace r108;

namespace {

// Shared by the rockets of all three endings; only their positions differ.
constexpr Vec3 kRocketTurn{-20.08f, -35.925f, -120.801f};

}  // namespace

class R108ClearCanvas : public Component {
public:
    NodeRef m_WakuseiImageObj, m_FailImageObj, m_HatenaObj;
    Template m_RocketSpacePrefab, m_SagyoMachineSpacePrefab, m_EffExplosionRocketPrefab;

    // The planet and camera are common to all endings; kBombDefused then picks a clear ending or
    // the fail ending.
    void DispClearImage() {
        m_WakuseiImageObj->Show();
        ApplyCameraRow(kEndingView);
        if (Once(kBombDefused)) return ShowClear();
        m_FailImageObj->Show();
        if (IsTablet()) m_FailImageObj->Find("FailImage")->size = Vec2(600, 600);
        // Only the fail ending keeps its rocket's handle, because CoExplode has to destroy that
        // rocket later.
        m_RocketSpaceObj = Make(m_RocketSpacePrefab, {-2.16f, -37.75f, -35.28f}, kRocketTurn);
    }
    void UnDispClearImage() {
        m_WakuseiImageObj->Hide();
        m_FailImageObj->Hide();
        m_HatenaObj->Hide();
    }
    void ClearFailProc() { Run(CoExplode()); }

    void OnGoTitleButton() {
        // Further taps are dropped until the 0.2 second punch ends and the title has been asked
        // for.
        if (m_OnButton) return;
        m_OnButton = true;
        PlaySound("PlaySystemButtonTapSound");
        Animate(Find("FailedObj/GoTitleButton/TitleImage")).PunchScale(Vec3(0.2f), 0.2f, 1, 0).Then(this, [this] {
            App::onMoveLock = false;
            SendToUI("DispTitleFromMenu");
            UnDispClearImage();
            m_OnButton = false;
        });
    }

private:
    void OnCreate() override {
        m_FailImageObj->Hide();
        m_HatenaObj->Hide();
    }
    void OnDestroy() override {
        // The bobbing loops without end, so it is stopped with the canvas, as is an escape still
        // under way.
        m_SagyoMachineSequence.Kill();
        m_NezumiEscapeSequence.Kill();
    }

    static NodeRef Make(const Template& source, Vec3 at, Vec3 turn) {
        NodeRef node = Instantiate(source);
        node->SetPosition(at);
        node->SetEuler(turn);
        return node;
    }

    void ShowClear() {
        // The medal decides between the clear endings: given, the mouse's machine flies alongside;
        // not given, the rocket is alone with the question mark.
        if (Once(kMedalGiven)) {
            m_SagyoMachineSpaceObj =
                Make(m_SagyoMachineSpacePrefab, {-10.14f, -40, -34.23f}, {-4.311f, -40.654f, -18.446f});
            Animate machine(m_SagyoMachineSpaceObj);
            // Six seconds up by 0.5 and six back down to the starting height, so the loop repeats
            // every twelve seconds without a jump.
            m_SagyoMachineSequence =
                Sequence().Append(machine.MoveTo(Axis::y, -39.5f, 6)).Append(machine.MoveTo(Axis::y, -40, 6));
            m_SagyoMachineSequence.Loop();
            Make(m_RocketSpacePrefab, {-8.74f, -37.76f, -32.6f}, kRocketTurn);
            return;
        }
        Make(m_RocketSpacePrefab, {-9.92f, -38.39f, -33.94f}, kRocketTurn);
        m_HatenaObj->Show();
        // The question mark stands upright for three seconds, then tips 20 degrees in half a
        // second as the canvas's own sound plays.
        After(3, [this] {
            PlayOwnSound(Get<AudioSource>());
            Animate(m_HatenaObj).TurnBy({0, 0, -20}, 0.5f);
        });
    }

    // Runs once the white has cleared. The blast comes after one second, and the mouse, if it has
    // the medal, appears 3.5 seconds after that.
    Routine CoExplode() {
        co_await Seconds(1);
        Make(m_EffExplosionRocketPrefab, {-6.36f, -38.27f, -34.3f}, {90, 0, 0});
        // The clip belongs to the room controller, so the sound is asked for by message.
        SendToRoom("PlayBakuhatsuRocketSound");
        if (m_RocketSpaceObj) m_RocketSpaceObj->Destroy();
        // Emptied so that a later run does not destroy the same rocket again.
        m_RocketSpaceObj = {};
        if (Until(kMedalGiven)) co_return;
        co_await Seconds(3.5f);
        m_SagyoMachineSpaceObj =
            Make(m_SagyoMachineSpacePrefab, {-8.9f, -38.58f, -33.8f}, {-2.892f, -172.401f, -10.65f});
        // Starts at a tenth of its size and grows to full size over three seconds, which reads as
        // the machine coming nearer.
        m_SagyoMachineSpaceObj->SetScale(0.1f);
        Animate machine(m_SagyoMachineSpaceObj);
        // Join runs the first move alongside the growth, and the last Append waits for both: three
        // seconds of approach, then a one-second dash away, four in all.
        m_NezumiEscapeSequence = Sequence()
                                     .Append(machine.ScaleTo(1, 3).Easing(Ease::Linear))
                                     .Join(machine.MoveTo({-8.9f, -41.39f, -34.98f}, 3).Easing(Ease::Linear))
                                     .Append(machine.MoveTo({-13.82f, -33.71f, -33.15f}, 1));
    }

    NodeRef m_RocketSpaceObj, m_SagyoMachineSpaceObj;
    // Kept as members so that OnDestroy can reach them after the methods that built them have
    // returned.
    Sequence m_SagyoMachineSequence, m_NezumiEscapeSequence;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R108ClearCanvas,
                FIELDS(m_WakuseiImageObj, m_FailImageObj, m_HatenaObj, m_RocketSpacePrefab, m_SagyoMachineSpacePrefab,
                       m_EffExplosionRocketPrefab),
                OPERATIONS(DispClearImage, UnDispClearImage, ClearFailProc, OnGoTitleButton));

}  // namespace doors
