#pragma once

#include "core/core.h"
#include "units/unit_shikake.h"

namespace doors::r103 {

// The screen half of one of the room's five puzzles: its buttons, and what follows a success. The world half, which
// holds the parts and their state, outlives it.
template <class WorldHalf>
class PuzzleScreen : public UnitShikake {
public:
    std::vector<int> Entry() const override { return m_World->Entry(); }

    // For a puzzle with no OK button: `prefix` + "1" and so on tap its parts, and the tap that solves it opens it.
    template <class Screen>
    static void DescribeButtons(ClassBuilder<Screen>& builder, std::string_view prefix, size_t count) {
        for (size_t button = 0; button < count; ++button)
            builder.OperationAs(fmt::format("{}{}", prefix, button + 1), [button](PuzzleScreen& self) {
                if (!self.m_OnButton && self.m_World->TapButtonProc(static_cast<int>(button))) self.Unlock();
            });
    }

protected:
    PuzzleScreen(std::string_view worldPath, int eventNo, int nextScreenNo) : m_WorldPath(worldPath) {
        m_EventNo = eventNo;
        m_OnMoveScreenAfterUnlock = true;
        m_MoveScreenNo = nextScreenNo;
    }

    void SetUp() override { m_World = RoomObject(m_WorldPath)->template Get<WorldHalf>(); }
    bool CheckAngo() const override { return m_World->CheckKaijo(); }

    Ref<WorldHalf> m_World;
    bool m_OnButton = false;

private:
    std::string_view m_WorldPath;
};

}  // namespace doors::r103
