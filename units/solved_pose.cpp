#include "core/core.h"

namespace doors {

// On the room's own parts of a lock: turns them to their solved pose whenever the room is loaded with the lock
// solved, since the unit that turned them is gone by then.
class SolvedPose : public Component {
public:
    int m_EventNo = 0;
    std::vector<NodeRef> m_PartObj;
    std::vector<Vec3> m_SolvedEuler;

private:
    void OnCreate() override {
        if (m_PartObj.size() != m_SolvedEuler.size())
            throw ContentFault(GetNode().Path() + " has not one solved pose for each part");
    }
    void Start() override {
        if (!IsEventSet(m_EventNo)) return;
        for (size_t part = 0; part < m_PartObj.size(); ++part) m_PartObj[part]->SetEuler(m_SolvedEuler[part]);
    }
};
DOORS_COMPONENT(SolvedPose, FIELDS(m_EventNo, m_PartObj, m_SolvedEuler));

}  // namespace doors
