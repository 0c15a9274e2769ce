// The cafe's safe: a dial of twelve marks, turned one mark at a time to the left and to the right. The combination
// is a run of turns, each to a mark and each the other way from the last; OK opens the safe once all are entered.
#include "core/core.h"
#include "rooms/r120/names.h"
#include "units/dials.h"
#include "units/kind.h"
#include "units/pieces/guide_dots.h"

namespace doors {

using namespace r120;

// Follows the combination turn by turn. A change of direction after a recorded turn starts the next slot; a turn
// that records nothing inside a recorded slot, such as one on past its mark, wipes the whole entry. Once the last
// slot is recorded, turns the other way move the dial and leave the entry as it is: there is no slot after the last.
class R120KinkoJudge {
public:
    R120KinkoJudge() = default;
    explicit R120KinkoJudge(std::vector<std::string> answer)
        : m_Kaito(std::move(answer)), m_AngoTBL(m_Kaito.size(), kEmpty) {}

    void Judge(const std::string& direction, const std::string& mark) {
        if (m_BeforeChar == kCleared) m_BeforeChar = direction;
        if (m_Kaito.empty()) return;
        if (direction != m_BeforeChar && IsComplete()) return;
        if (direction != m_BeforeChar && m_AngoTBL[m_SetAngoIndex] != kEmpty) ++m_SetAngoIndex;
        std::string entry = direction + mark;
        if (entry == m_Kaito[m_AngoIndex]) {
            m_AngoTBL[m_AngoIndex] = entry;
            if (m_AngoIndex + 1 < m_Kaito.size()) ++m_AngoIndex;
        } else if (m_AngoTBL[m_SetAngoIndex] != kEmpty) {
            ClearAngo();
        }
        m_BeforeChar = direction;
    }
    void ClearAngo() {
        std::ranges::fill(m_AngoTBL, kEmpty);
        m_AngoIndex = m_SetAngoIndex = 0;
        m_BeforeChar = kCleared;
    }
    bool CheckKaito() const { return !m_Kaito.empty() && m_AngoTBL == m_Kaito; }
    bool IsComplete() const { return m_AngoTBL.back() != kEmpty; }
    int Recorded() const {
        return static_cast<int>(std::ranges::count_if(m_AngoTBL, [](auto& s) { return s != kEmpty; }));
    }

private:
    static constexpr const char* kEmpty = "0";
    static constexpr const char* kCleared = "CLEAR";

    std::vector<std::string> m_Kaito, m_AngoTBL;
    size_t m_AngoIndex = 0, m_SetAngoIndex = 0;
    std::string m_BeforeChar = kCleared;
};

class R120ShikakeKinkoDial : public DialUnit {
public:
    std::vector<std::string> m_KaitoSteps{"R0", "R0", "L0", "L0"};
    // The label of each dial index: right turns count the marks down, left turns up.
    std::vector<std::string> m_Memori{"12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"};
    Color m_GuideColorOn = kClear, m_GuideColorOff = kClear;

    std::vector<int> Entry() const override { return {m_Input.at(0), m_Judge.Recorded()}; }

protected:
    void SetUp() override {
        m_QueuesPresses = false;
        if (m_KaitenKakudo.size() != m_Memori.size())
            m_KaitenKakudo = EvenAngles(static_cast<int>(m_Memori.size()), 30);
        DialUnit::SetUp();
        m_Judge = R120KinkoJudge(m_KaitoSteps);
        m_Guide.Find(GetNode(), m_KaitoSteps.size(), m_GuideColorOn, m_GuideColorOff);
        SetGuide();
    }
    void ShowStart(bool /*remembered*/) override { m_ButtonObj[0]->SetEuler(Vec3(0)); }
    void OnPress(int button) override {
        bool left = button == 0;
        int mark = left ? CountDown(m_Input.at(0)) : CountUp(m_Input.at(0));
        StartKaitenProc(0, mark);
        if (!CheckHint()) return;
        int had = m_Judge.Recorded();
        m_Judge.Judge(left ? "L" : "R", m_Memori.at(mark));
        if (m_Judge.Recorded() < had) {
            SetGuide();
            ShakeOKButton();
        }
    }
    void OnTurnEnd() override { SetGuide(); }
    bool CheckAngo() const override { return m_Judge.CheckKaito(); }
    void ClearAngo() override {
        m_Judge.ClearAngo();
        SetGuide();
    }
    // The memo is used up: joined, or as its two halves, held or not.
    void FollowUp() override {
        DialUnit::FollowUp();
        if (Once(kMemoJoined)) {
            DeleteItem(kMemo);
        } else {
            DeleteItem(kMemoHalf);
            DeleteItem(kMemoHalf2);
        }
    }

private:
    void SetGuide() { m_Guide.Show(m_Judge.Recorded()); }

    R120KinkoJudge m_Judge;
    GuideDots m_Guide;
};
DOORS_UNIT(R120ShikakeKinkoDial, DialUnit,
           kind.LeftRight().Tag("m_tagName").Named({"m_DialPass"}, &Self::m_ButtonPass).HintList(1).Message(),
           FIELDS(m_Memori, m_GuideColorOn, m_GuideColorOff), builder.Field("m_Kaito", &Self::m_KaitoSteps));

}  // namespace doors
