// The wall clock: its hands follow the time of day.
#include "rooms/r110/daytime.h"

namespace doors::r110 {

class R110ShikakeTokei : public Component {
public:
    NodeRef m_HariSObj, m_HariLObj;
    // Each hand's angle about z, from morning to night.
    std::vector<float> m_HourRotate = std::vector<float>(4), m_MinuteRotate = std::vector<float>(4);

    void SetTokei() { SetTokeiHari(DaytimeIndex()); }
    void SetTokeiHari(int phase) {
        m_HariSObj->SetEuler({0, 0, m_HourRotate.at(phase)});
        m_HariLObj->SetEuler({0, 0, m_MinuteRotate.at(phase)});
    }
};
DOORS_COMPONENT(R110ShikakeTokei, FIELDS(m_HariSObj, m_HariLObj, m_HourRotate, m_MinuteRotate),
                OPERATIONS(SetTokei, SetTokeiHari));

}  // namespace doors::r110
