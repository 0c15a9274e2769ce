// The wall clock: its hands follow the time of day.
#include <cmath>

#include "engine/audio_source.h"
#include "rooms/r110/daytime.h"

namespace doors::r110 {

class R110ShikakeTokei : public Component {
public:
    NodeRef m_HariSObj, m_HariLObj;
    // Each hand's angle about z, from morning to night.
    std::vector<float> m_HourRotate = std::vector<float>(4), m_MinuteRotate = std::vector<float>(4);
    SoundRef m_ChimeSound;

    void SetTokei() { SetTokeiHari(DaytimeIndex()); }
    void SetTokeiHari(int phase) {
        m_HariSObj->SetEuler({0, 0, m_HourRotate.at(phase)});
        m_HariLObj->SetEuler({0, 0, m_MinuteRotate.at(phase)});
    }
    // While the player looks on, the hands run forward from the time before to the time now, and the clock chimes.
    void SusumuTokei() {
        const int now = DaytimeIndex();
        if (now == 0) return;
        SetTokeiHari(now - 1);
        // Clockwise is toward smaller angles; the long hand goes round twelve times for each turn of the short one.
        const float hours = std::fmod(m_HourRotate.at(now - 1) - m_HourRotate.at(now) + 360.0f, 360.0f);
        Animate(m_HariSObj).TurnBy({0, 0, -hours}, kRunTime);
        Animate(m_HariLObj).TurnBy({0, 0, -hours * 12}, kRunTime).Then(this, [this] {
            SetTokei();
            if (m_ChimeSound) PlayOwnSound(Get<AudioSource>(), m_ChimeSound);
        });
    }

private:
    static constexpr float kRunTime = 1.3f;
};
DOORS_COMPONENT(R110ShikakeTokei, FIELDS(m_HariSObj, m_HariLObj, m_HourRotate, m_MinuteRotate, m_ChimeSound),
                OPERATIONS(SetTokei, SetTokeiHari, SusumuTokei));

}  // namespace doors::r110
