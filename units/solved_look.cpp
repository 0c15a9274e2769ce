#include "core/core.h"

namespace doors {

// On a lock of the room: shows it as it was solved for as long as its event is set, since the unit that moves its
// parts remembers nothing once it has opened.
class SolvedLook : public Component {
public:
    int m_EventNo = 0;
    std::vector<NodeRef> m_UnsolvedObj;
    NodeRef m_SolvedObj;
    // For a lock that opens while its parts still move: they stay on show until the room is next loaded.
    bool m_OnlyAtStart = false;

private:
    void Start() override { Show(); }
    void Update() override {
        if (!m_OnlyAtStart) Show();
    }

    void Show() {
        bool solved = IsEventSet(m_EventNo);
        if (solved == m_SolvedObj->IsActiveSelf()) return;
        m_SolvedObj->SetActive(solved);
        // What was hidden anyway stays so if the event is ever cleared.
        if (solved) std::erase_if(m_UnsolvedObj, [](const NodeRef& node) { return !node->IsActiveSelf(); });
        for (const NodeRef& node : m_UnsolvedObj) node->SetActive(!solved);
    }
};
DOORS_COMPONENT(SolvedLook, FIELDS(m_EventNo, m_UnsolvedObj, m_SolvedObj, m_OnlyAtStart));

}  // namespace doors
