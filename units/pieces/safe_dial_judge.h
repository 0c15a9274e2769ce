#pragma once

#include <string>
#include <vector>

namespace doors {

// Follows a safe's combination step by step. A step is "L" or "R" and the label of the mark that the dial comes to.
class SafeDialJudge {
public:
    SafeDialJudge() = default;
    explicit SafeDialJudge(std::vector<std::string> answer) : m_Kaito(std::move(answer)) {}

    // Records the step if it is the next of the answer. Turning on past a recorded step, or any way at all after the
    // last, clears the entry: then the result is false.
    bool Judge(char direction, const std::string& mark);
    void Clear();

    size_t Recorded() const { return m_AngoIndex; }
    bool IsComplete() const { return m_AngoIndex == m_Kaito.size(); }

private:
    std::vector<std::string> m_Kaito;
    // The step that is wanted next, and the one that the present run in one direction belongs to.
    size_t m_AngoIndex = 0, m_SetAngoIndex = 0;
    char m_BeforeChar = 0;
};

}  // namespace doors
