/*
 * Plays one pass of a pendulum over five letters as a single chain of tweens, whose callbacks
 * start a separate glow for each letter. One flag turns away a second start while the pass runs,
 * and either the end of the chain or a stop clears it. Start has to gather the renderers before a
 * glow or a stop, since both index them by letter. The hint poses set the angle directly and touch
 * neither the flag nor the tweens.
 */
#pragma once

#include "core/core.h"
#include "engine/draw/mesh_renderer.h"

namespace doors {

// The pendulum swings over five letters and lights each as it passes. A stop puts it at rest and lets it swing again.
class R109ShikakeDowsing : public Component {
public:
    static constexpr int kLetters = 5;

    NodeRef m_DowsingObj;
    std::vector<NodeRef> m_MojiObj = std::vector<NodeRef>(kLetters);
    Color m_OffColor = kWhite, m_OnColor = kWhite;

    bool IsSwinging() const { return m_OnPlayDowsing; }
    void PlayAnimeDowsing() {
        if (m_OnPlayDowsing) return;
        m_OnPlayDowsing = true;
        Sequence swing;
        // The first swing takes 1 second, the next four 1.5 each and the return 1, so a pass lasts
        // 8 seconds.
        for (int step = 0; step < kLetters; ++step)
            swing.Append(Animate(m_DowsingObj).TurnToWorld(kSwing[step], step == 0 ? 1 : 1.5f))
                .Call(this, [this, step] { LightUpMoji(step); });
        swing.Append(Animate(m_DowsingObj).TurnToWorld(Vec3(0), 1)).Call(this, [this] { m_OnPlayDowsing = false; });
        m_DowsingSequence = swing;
    }
    void StopAnimeDowsing() {
        m_DowsingSequence.Kill();
        // The glows are not part of the swing's chain, so killing that alone would leave them
        // scaling and colouring letters after the reset.
        for (Tween& light : m_MojiSequence) light.Kill();
        SetInitDowsing();
        m_OnPlayDowsing = false;
    }
    void SetHintDowsing1() { m_DowsingObj->SetEuler(kSwing[0]); }
    void SetHintDowsing2() { m_DowsingObj->SetEuler(kSwing[1]); }
    void SetHintDowsing3() { m_DowsingObj->SetEuler(kSwing[2]); }
    void SetHintDowsing4() { m_DowsingObj->SetEuler(kSwing[3]); }
    void SetHintDowsing5() { m_DowsingObj->SetEuler(kSwing[4]); }
    void ResetDowsingForHint() { m_DowsingObj->SetEuler(Vec3(0)); }

private:
    // Where the pendulum points over each letter. It hangs from a parent that is not turned, so these are its
    // angles in the room as well as its own.
    static constexpr std::array<Vec3, kLetters> kSwing{
        {{-6.6f, 0, -16.94f}, {-6.6f, 0, 21.04f}, {17.38f, 0, -1.8f}, {-20.87f, 0, -1.8f}, {13, 0, 15.9f}}};

    void Start() override {
        // Emptied first so that entry k stays the renderer of letter k if Start runs again.
        m_MojiRenderer.clear();
        for (NodeRef letter : m_MojiObj) m_MojiRenderer.push_back(letter->Get<MeshRenderer>());
        SetInitDowsing();
    }
    void SetInitDowsing() {
        m_DowsingObj->SetRotation(Quat{1, 0, 0, 0});
        for (int k = 0; k < kLetters; ++k) {
            m_MojiObj[k]->SetScale(Vec3(1));
            m_MojiRenderer[k]->color = m_OffColor;
        }
    }
    void LightUpMoji(int k) {
        Ref<MeshRenderer> renderer = m_MojiRenderer[k];
        Animate letter(m_MojiObj[k]);
        m_MojiSequence[k].Kill();
        // A glow lasts 0.3 + 0.5 + 0.2 = 1 second, less than the 1.5 second swing to the next
        // letter.
        m_MojiSequence[k] = Sequence()
                                .Append(letter.ScaleTo(1.5f, 0.3f))
                                .Join(AnimateValue(renderer, renderer->color, m_OnColor, 0.3f))
                                .Pause(0.5f)
                                .Append(letter.ScaleTo(1, 0.2f))
                                .Join(AnimateValue(renderer, renderer->color, m_OffColor, 0.2f));
    }

    std::vector<Ref<MeshRenderer>> m_MojiRenderer;
    Tween m_DowsingSequence;
    std::array<Tween, kLetters> m_MojiSequence;
    bool m_OnPlayDowsing = false;
};
}  // namespace doors
