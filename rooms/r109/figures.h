#pragma once

#include <array>

#include "core/core.h"
#include "rooms/r109/names.h"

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

// Six birds on the shelf upstairs, each facing the room or the wall. The fourth stands there once it is set.
class R109ShikakeTori : public Component {
public:
    // The birds that face the wall in the answer.
    static constexpr std::array<bool, 6> kTurned{false, true, true, false, false, true};

    std::vector<NodeRef> m_ToriObj = std::vector<NodeRef>(6);

    void DispSetToriObj() { m_ToriObj[3]->Show(); }
    void TurnTori(int k, Callback done) {
        bool wasBack = m_OnTurn[k];
        m_OnTurn[k] = !wasBack;
        PlaySound("PlaySetItemSound");
        Animate(m_ToriObj[k]).TurnBy({0, wasBack ? -180.0f : 180.0f, 0}, 0.1f).Then(this, [done = std::move(done)] {
            done();
        });
    }
    // Bird 4 must stand on the shelf before the row can be right.
    // 1 for each bird that faces the wall.
    std::vector<int> Facings() const { return {m_OnTurn.begin(), m_OnTurn.end()}; }
    bool CheckKaijo() const { return Once(r109::kBirdSet) && m_OnTurn == kTurned; }
    void BackUpToriForHint() {
        m_ToriKept.Keep(m_ToriObj);
        ResetToriForHint();
    }
    void ResetToriForHint() {
        for (NodeRef bird : m_ToriObj) bird->SetEuler(Vec3(0));
    }
    void SetSeikaiToriForHint() {
        for (size_t k = 0; k < m_ToriObj.size(); ++k) m_ToriObj[k]->SetEuler({0, kTurned[k] ? 180.0f : 0, 0});
    }
    void RestoreToriForHint() { m_ToriKept.GiveBack(m_ToriObj); }

private:
    void Start() override {
        m_ToriObj[3]->SetActive(Once(r109::kBirdSet));
        m_OnTurn.fill(false);
        if (Once(r109::kBirdsSolved)) return SetSeikaiToriForHint();
        ResetToriForHint();
    }

    std::array<bool, 6> m_OnTurn{};
    TurnsKept m_ToriKept;
};
}  // namespace doors
