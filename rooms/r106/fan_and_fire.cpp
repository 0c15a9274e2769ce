// The ceiling fan, which turns once the firewood dials start it, and the crackle of the fire.
#include "core/core.h"
#include "engine/audio_source.h"
#include "rooms/r106/names.h"

namespace doors {

using namespace r106;

// Turns the fan at a steady rate while m_OnTurn is set. StartTurnFan sets it during the visit in
// which the fan starts, and Start sets it from kFanStarted on later ones.
class R106ShikakeFan : public Component {
public:
    NodeRef m_FanObj;

    void StartTurnFan() { m_OnTurn = true; }

private:
    static constexpr Vec3 kRest{0, 18, 0}, kStep{0, 0.5f, 0};

    void Start() override {
        m_FanObj->SetEuler(kRest);
        m_OnTurn = Once(kFanStarted);
    }
    void FixedUpdate() override {
        // Half a degree is added per fixed step, so a full turn takes 720 steps.
        if (m_OnTurn) m_FanObj->SetRotation(m_FanObj->Rotation() * FromEuler(kStep));
    }

    bool m_OnTurn = false;
};
DOORS_COMPONENT(R106ShikakeFan, FIELDS(m_FanObj), OPERATIONS(StartTurnFan));

class R106ShikakeDanroFireSound : public Component {
public:
    void StartDanroFireSound() { PlayOwnSound(m_AudioSource); }
    void StopDanroFireSound() { m_AudioSource->Stop(); }

private:
    void Start() override {
        m_AudioSource = Get<AudioSource>();
        // Keeps the crackle silent until StartDanroFireSound is sent; the controller stops it
        // again when the fire is put out.
        m_AudioSource->Stop();
    }

    Ref<AudioSource> m_AudioSource;
};
DOORS_COMPONENT(R106ShikakeDanroFireSound, OPERATIONS(StartDanroFireSound, StopDanroFireSound));

}  // namespace doors
