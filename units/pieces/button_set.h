#pragma once

#include "engine/scene/component.h"

namespace doors {

// A lock's buttons drawn as one piece in the room, and as the single buttons that its unit paints while its screen is
// open. The unit sends UnDispButtonGrp as it opens and DispButtonGrp as it closes.
class ButtonSet : public Component {
public:
    NodeRef m_ButtonGrpObj, m_ButtonKoObj;

    virtual void InitProc() { DispButtonGrp(); }
    void DispButtonGrp() { Show(true); }
    void UnDispButtonGrp() { Show(false); }

private:
    void Show(bool whole) {
        if (m_ButtonGrpObj) m_ButtonGrpObj->SetActive(whole);
        if (m_ButtonKoObj) m_ButtonKoObj->SetActive(!whole);
    }
};

}  // namespace doors
