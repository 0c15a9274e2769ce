#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "rooms/r109/maze_grid.h"

namespace doors::r109 {
namespace {

std::optional<MazeCell> Walk(MazeCell from, std::string_view moves) {
    for (char move : moves) {
        MazeWay way = move == 'U'   ? MazeWay::Up
                      : move == 'D' ? MazeWay::Down
                      : move == 'R' ? MazeWay::Right
                                    : MazeWay::Left;
        std::optional<MazeCell> to = MazeGrid::Step(from, way);
        if (!to) return std::nullopt;
        from = *to;
    }
    return from;
}

// The way through the board, as the walkthrough takes it: no step of it meets a wall, and only its last reaches the
// goal row.
TEST(DeskMaze, TheWayThroughReachesTheGoalOnlyAtItsLastStep) {
    constexpr std::string_view kWay = "DDRDLDRRUUURRRRDDDDLLLDDRURRDDLLLLUULULDLLLDDRURDRRD";
    ASSERT_EQ(kWay.size(), 52u);
    for (size_t n = 1; n < kWay.size(); ++n) {
        std::optional<MazeCell> at = Walk(MazeGrid::kStart, kWay.substr(0, n));
        ASSERT_TRUE(at) << "blocked at step " << n;
        EXPECT_NE(MazeGrid::Code(*at), MazeGrid::kGoal) << "step " << n;
    }
    EXPECT_EQ(Walk(MazeGrid::kStart, kWay), (MazeCell{6, 9}));
}

TEST(DeskMaze, WallsAreReadFromTheCellBeingLeft) {
    struct Row {
        MazeCell from;
        MazeWay way;
        std::optional<MazeCell> to;
    };
    const std::vector<Row> rows{
        {MazeGrid::kStart, MazeWay::Up, std::nullopt},
        {MazeGrid::kStart, MazeWay::Right, std::nullopt},
        {MazeGrid::kStart, MazeWay::Left, std::nullopt},
        {MazeGrid::kStart, MazeWay::Down, MazeCell{5, 1}},
        // Every cell of row 1 is walled above, so the entry row is never reached again.
        {{5, 1}, MazeWay::Up, std::nullopt},
        // Code 0 leaves every way open.
        {{7, 4}, MazeWay::Left, MazeCell{6, 4}},
        // The only way into the goal row.
        {{6, 8}, MazeWay::Down, MazeCell{6, 9}},
        {{5, 8}, MazeWay::Down, std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(MazeGrid::Step(row.from, row.way), row.to) << row.from.x << "," << row.from.y;
}

// The goal row has no walls of its own: the edge of the board holds the piece when the screen is played again.
TEST(DeskMaze, TheGoalRowKeepsThePieceOnTheBoard) {
    EXPECT_FALSE(MazeGrid::Step({6, 9}, MazeWay::Down));
    EXPECT_FALSE(MazeGrid::Step({0, 9}, MazeWay::Left));
    EXPECT_FALSE(MazeGrid::Step({11, 9}, MazeWay::Right));
    EXPECT_EQ(MazeGrid::Step({6, 9}, MazeWay::Right), (MazeCell{7, 9}));
    EXPECT_EQ(MazeGrid::Step({6, 9}, MazeWay::Up), (MazeCell{6, 8}));
}

// Inside the board the walls agree between neighbours, and every cell can be reached.
TEST(DeskMaze, EveryCellIsReachedAndEveryWallIsSeenFromBothSides) {
    std::set<std::pair<int, int>> seen{{MazeGrid::kStart.x, MazeGrid::kStart.y}};
    std::vector<MazeCell> open{MazeGrid::kStart};
    const std::array<std::pair<MazeWay, MazeWay>, 4> kOpposite{{{MazeWay::Up, MazeWay::Down},
                                                                {MazeWay::Down, MazeWay::Up},
                                                                {MazeWay::Right, MazeWay::Left},
                                                                {MazeWay::Left, MazeWay::Right}}};
    while (!open.empty()) {
        MazeCell at = open.back();
        open.pop_back();
        for (auto [way, back] : kOpposite) {
            std::optional<MazeCell> to = MazeGrid::Step(at, way);
            if (!to) continue;
            if (at.y >= 1 && at.y <= 8 && to->y >= 1 && to->y <= 8) {
                EXPECT_EQ(MazeGrid::Step(*to, back), at) << at.x << "," << at.y;
            }
            if (seen.insert({to->x, to->y}).second) open.push_back(*to);
        }
    }
    for (int y = 1; y <= 8; ++y)
        for (int x = 0; x < MazeGrid::kColumns; ++x) EXPECT_TRUE(seen.contains({x, y})) << x << "," << y;
}

}  // namespace
}  // namespace doors::r109
