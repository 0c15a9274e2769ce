#pragma once

#include "core/core.h"

namespace doors {

// Six cats that each turn half a turn, or all together. Each shows its eye once it is set; the first also puts
// out its tongue with the mouse game piece on it.
class R109ShikakeNeko : public Component {
public:
    std::vector<NodeRef> m_NekoObj = std::vector<NodeRef>(6);
    NodeRef m_NekoEye1Obj, m_NekoEye2Obj, m_NekoEye3Obj, m_NekoEye4Obj, m_NekoEye5Obj, m_NekoEye6Obj;
    NodeRef m_NekoBeroObj, m_GetItemNezumiKomaObj;

    void TurnNeko1() { TurnNekoProc(0); }
    void TurnNeko2() { TurnNekoProc(1); }
    void TurnNeko3() { TurnNekoProc(2); }
    void TurnNeko4() { TurnNekoProc(3); }
    void TurnNeko5() { TurnNekoProc(4); }
    void TurnNeko6() { TurnNekoProc(5); }
    void TurnNeko();
    void DasuBero();
    void UnDispNezumiKoma() { m_GetItemNezumiKomaObj->Hide(); }
    // The sender has saved the eye's event.
    void DispNekoEye1() { DispEye(m_NekoEye1Obj); }
    void DispNekoEye2() { DispEye(m_NekoEye2Obj); }
    void DispNekoEye3() { DispEye(m_NekoEye3Obj); }
    void DispNekoEye4() { DispEye(m_NekoEye4Obj); }
    void DispNekoEye5() { DispEye(m_NekoEye5Obj); }
    void DispNekoEye6() { DispEye(m_NekoEye6Obj); }

private:
    void Start() override;
    void TurnNekoProc(int k);
    void DispEye(const NodeRef& eye);
    void CheckSetAllNekoEye();

    bool m_OnTurn = false;
};

}  // namespace doors
