#pragma once

#include "units/dials.h"
#include "units/pieces/guide_dots.h"
#include "units/pieces/safe_dial_judge.h"

namespace doors {

// One dial that two buttons turn to the left and to the right. It is the first part.
class SafeDialUnit : public DialUnit {
public:
    // The combination, and the label of each mark.
    std::vector<std::string> m_KaitoSteps{"R0", "R0", "L0", "L0"};
    std::vector<std::string> m_Memori{"1", "2", "3", "4", "5", "6", "7", "8"};
    Color m_GuideColorOn = kClear, m_GuideColorOff = kClear;

    // The mark that the dial stands on, counted from 0, and the number of steps recorded.
    std::vector<int> Entry() const override { return {m_Input.at(0), static_cast<int>(m_Judge.Recorded())}; }

protected:
    void SetUp() override;
    void ShowStart(bool /*remembered*/) override { m_ButtonObj[0]->SetEuler(Vec3(0)); }
    void OnPress(int button) override;
    void OnTurnEnd() override { SetGuide(); }
    bool CheckAngo() const override { return m_Judge.IsComplete(); }
    void ClearAngo() override;

private:
    void SetGuide() { m_Guide.Show(m_Judge.Recorded()); }

    SafeDialJudge m_Judge;
    GuideDots m_Guide;
};

}  // namespace doors
