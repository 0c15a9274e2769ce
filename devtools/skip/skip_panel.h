#pragma once

#include "devtools/skip/skip_table.h"
#include "engine/scene/registry.h"

namespace doors {

inline constexpr int kSkipButtonCount = 32;

// One room's labels on the skip board, at "P1Obj/Text1" and on, and what its buttons do. There is one class for each
// room, "TestSkipR101" and so on (the test rooms too, from "TestSkipR122"), which takes its table from the room.
class SkipPanel : public Component {
public:
    // The steps of room 101 and so on. Button n replays the first n.
    static const std::vector<SkipStep>& StepsOf(int roomNo);

    // A button without a label does nothing.
    void OnButtonProc(int buttonNo);

protected:
    explicit SkipPanel(int stageNo) : m_StageNo(stageNo) {}

private:
    void OnCreate() override;
    std::string_view Label(int buttonNo) const;

    int m_StageNo;
    const SkipTable* m_Table = nullptr;
};

}  // namespace doors
