// The power unit: five meters whose needles step round seven marks, and a lever that lets the power through only
// when they read right. Then its gear turns for good.
#include "core/core.h"
#include "rooms/r107/names.h"
#include "units/kind.h"
#include "units/stepper.h"

namespace doors {

using namespace r107;

class R107ShikakeDoryoku : public Component {
public:
    NodeRef m_LeverObj, m_DoryokuHagurumaObj;
    std::vector<NodeRef> m_MeterHariObj;
    SoundRef m_LeverClip, m_Lever2Clip;

    // The lever swings down, the power goes through, and the view moves to the gear.
    void Kaijo() {
        StartCinema();
        PlayOwnSound(Get<AudioSource>(), m_LeverClip);
        Animate(m_LeverObj).TurnBy({70, 0, 0}, 0.5f);
    }
    // It springs back.
    void KaijoNashi() {
        PlayOwnSound(Get<AudioSource>(), m_Lever2Clip);
        Animate lever(m_LeverObj);
        Sequence().Append(lever.TurnBy({15, 0, 0}, 0.1f)).Append(lever.TurnBy({-15, 0, 0}, 0.1f));
    }
    void StartKaitenDoryokuHaguruma() {
        m_OnKaitenHaguruma = true;
        EndCinema();
        PlaySoundDoryoku();
    }
    void PlaySoundDoryoku() { PlayOwnSound(Find("DoryokuSound")->Get<AudioSource>()); }
    void StopSoundDoryoku() { Find("DoryokuSound")->Get<AudioSource>()->Stop(); }

private:
    void OnCreate() override {
        // The needles are not kept: after a load they all stand at the first mark.
        for (NodeRef needle : m_MeterHariObj) needle->SetEuler({0, 0, -135});
        m_OnKaitenHaguruma = Once(kPowerOn);
        if (m_OnKaitenHaguruma) m_LeverObj->SetEuler(m_LeverObj->Euler() + Vec3(70, 0, 0));
    }
    void FixedUpdate() override {
        if (m_OnKaitenHaguruma) m_DoryokuHagurumaObj->SetEuler(m_DoryokuHagurumaObj->Euler() + Vec3(0, 0, 1));
    }

    bool m_OnKaitenHaguruma = false;
};
DOORS_COMPONENT(R107ShikakeDoryoku, FIELDS(m_LeverObj, m_DoryokuHagurumaObj, m_MeterHariObj, m_LeverClip, m_Lever2Clip),
                OPERATIONS(Kaijo, KaijoNashi, StartKaitenDoryokuHaguruma, PlaySoundDoryoku, StopSoundDoryoku));

// The meters' needles; the lever is its OK. A needle past the last mark goes back round to the first.
class R107ShikakeMeterScreen : public StepperUnit {
    static constexpr int kMarks = 7;
    static constexpr float kFirst = -135, kStep = 45;

    int ValueCount() const override { return kMarks; }
    void Show(int meter) override { m_ButtonObj[meter]->SetEuler({0, 0, kFirst + kStep * m_Input[meter]}); }
    void ShowStep(int meter) override {
        Animate(m_ButtonObj[meter]).TurnBy({0, 0, m_Input[meter] == 0 ? -kStep * (kMarks - 1) : kStep}, 0.1f);
    }
    void ClearAngo() override { Power()->Send("KaijoNashi"); }
    void Unlock() override {
        Power()->Send("Kaijo");
        StepperUnit::Unlock();
    }
    static NodeRef Power() { return RoomObject(kDoryokuPath); }
};
DOORS_UNIT(R107ShikakeMeterScreen, StepperUnit, kind.Buttons(5).PathList().Answer("m_Kaito").HintList(1).Message(),
           kind.Set(&Self::m_PutsPartsBack, true));

}  // namespace doors
