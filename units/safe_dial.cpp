#include "units/safe_dial.h"

#include "units/kind.h"

namespace doors {

DOORS_COMPONENT(SafeDialUnit, BASE(DialUnit), FIELDS(m_Memori, m_GuideColorOn, m_GuideColorOff),
                builder.Field("m_Kaito", &Self::m_KaitoSteps));

void SafeDialUnit::SetUp() {
    if (m_Memori.size() < m_KaitenKakudo.size()) throw ContentFault(GetNode().Path() + " has a mark with no label");
    DialUnit::SetUp();
    m_Judge = SafeDialJudge(m_KaitoSteps);
    m_Guide.Find(GetNode(), m_KaitoSteps.size(), m_GuideColorOn, m_GuideColorOff);
    SetGuide();
}

void SafeDialUnit::OnPress(int button) {
    // Each turn is judged as it is pressed, from the mark that the last one leads to: a quick press ends the turn
    // before it, which lights its dot, so that no press is lost.
    EndTurn();
    bool left = button == 0;
    int mark = left ? CountDown(m_Input.at(0)) : CountUp(m_Input.at(0));
    StartKaitenProc(0, mark);
    // A dot lights only when the turn has ended, but they all go out at once, and the player sees that they did.
    if (!CheckHint()) return;
    size_t had = m_Judge.Recorded();
    if (m_Judge.Judge(left ? 'L' : 'R', m_Memori[mark])) return;
    SetGuide();
    if (had > 0) ShakeOKButton();
}

void SafeDialUnit::ClearAngo() {
    m_Judge.Clear();
    SetGuide();
}

DOORS_UNIT_KIND(UnitShikakeKinkoDial, SafeDialUnit,
                kind.LeftRight().Tag("m_tagName").Named({"m_DialPass"}, &Self::m_ButtonPass).HintList(1).Message());

}  // namespace doors
