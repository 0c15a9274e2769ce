#pragma once

#include <array>
#include <optional>

// The board game's maze: which way the mouse piece may leave each cell.
namespace doors::r109 {

struct MazeCell {
    int x = 0, y = 0;
    bool operator==(const MazeCell&) const = default;
};

enum class MazeWay { Up, Down, Right, Left };

class MazeGrid {
public:
    static constexpr int kRows = 10, kColumns = 12;
    static constexpr int kGoal = 99;
    static constexpr MazeCell kStart{5, 0};

    static constexpr int Code(MazeCell cell) { return kCells[cell.y][cell.x]; }

    // The cell one step away, or nothing where a wall or the edge of the board stands in the way. Only the cell
    // being left has walls; the goal row has none of its own, so the edge alone holds the piece there.
    static constexpr std::optional<MazeCell> Step(MazeCell from, MazeWay way) {
        if (Walled(Code(from), way)) return std::nullopt;
        MazeCell to = from;
        switch (way) {
            case MazeWay::Up: --to.y; break;
            case MazeWay::Down: ++to.y; break;
            case MazeWay::Right: ++to.x; break;
            case MazeWay::Left: --to.x; break;
        }
        if (to.x < 0 || to.x >= kColumns || to.y < 0 || to.y >= kRows) return std::nullopt;
        return to;
    }

private:
    // A bit for each code from 0 to 14 whose cell is walled that way; codes above 14 block nothing.
    static constexpr bool Walled(int code, MazeWay way) {
        constexpr std::array<unsigned, 4> kMasks{0x5CA2, 0x7328, 0x39C4, 0x6E50};
        return code >= 0 && code <= 14 && ((kMasks[static_cast<int>(way)] >> code) & 1u) != 0;
    }

    static constexpr std::array<std::array<int, kColumns>, kRows> kCells{{
        {11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11},
        {10, 5, 5, 1, 12, 11, 11, 10, 5, 5, 5, 7},
        {9, 12, 10, 2, 10, 3, 2, 6, 10, 5, 7, 6},
        {10, 5, 8, 6, 6, 10, 8, 6, 6, 11, 13, 6},
        {4, 7, 14, 8, 6, 9, 5, 0, 3, 3, 12, 6},
        {6, 9, 5, 5, 8, 10, 7, 13, 10, 5, 5, 8},
        {9, 7, 10, 5, 5, 8, 9, 7, 6, 10, 5, 7},
        {10, 8, 6, 10, 1, 5, 12, 6, 9, 3, 12, 6},
        {9, 12, 9, 8, 9, 5, 7, 9, 5, 5, 5, 8},
        {kGoal, kGoal, kGoal, kGoal, kGoal, kGoal, kGoal, kGoal, kGoal, kGoal, kGoal, kGoal},
    }};
};

}  // namespace doors::r109
