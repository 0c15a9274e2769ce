#include "core/core.h"

namespace doors {

// On the room's own parts of a lock: turns them to their solved pose, or slides them along one axis to their solved
// place, whenever the room is loaded with the lock solved, since the unit that moved them is gone by then.
class SolvedPose : public Component {
public:
    int m_EventNo = 0;
    std::vector<NodeRef> m_PartObj;
    std::vector<Vec3> m_SolvedEuler;
    Axis m_SlideAxis = Axis::y;
    std::vector<float> m_SolvedCoord;

private:
    void OnCreate() override {
        if (m_PartObj.size() != m_SolvedEuler.size() + m_SolvedCoord.size() ||
            m_SolvedEuler.empty() == m_SolvedCoord.empty())
            throw ContentFault(GetNode().Path() + " has not one solved pose for each part");
    }
    void Start() override {
        if (!IsEventSet(m_EventNo)) return;
        for (size_t part = 0; part < m_PartObj.size(); ++part) {
            if (m_SolvedCoord.empty()) {
                m_PartObj[part]->SetEuler(m_SolvedEuler[part]);
                continue;
            }
            Vec3 position = m_PartObj[part]->Position();
            position[static_cast<int>(m_SlideAxis)] = m_SolvedCoord[part];
            m_PartObj[part]->SetPosition(position);
        }
    }
};
DOORS_COMPONENT(SolvedPose, FIELDS(m_EventNo, m_PartObj, m_SolvedEuler, m_SlideAxis, m_SolvedCoord));

}  // namespace doors
