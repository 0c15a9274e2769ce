/*
 * Hands the lock kit definitions that cannot make a playable lock and checks that each is refused
 * with a fitting message, reported at the line of the script that wrote it.
 */
#include "cook/cook_test.h"

namespace doors {
namespace {

TEST_F(CookTest, ALockThatCouldNotBePlayedIsRefusedAtItsLine) {
    // Rows marked "already entered" have an answer equal to the lock's starting state, such as
    // 0000 for digits, so the lock would be open from the start. The row with two swaps spells out
    // "lock." for its second one, because the format below puts it before the first alone.
    const std::pair<const char*, const char*> kMistakes[] = {
        {"sequence { answer = {} }", "empty"},
        {"digits {}", "empty"},
        {"sequence { keys = 3, answer = '124' }", "4 in the lock's answer is out of range"},
        {"digits { answer = '12A4' }", "A in the lock's answer is out of range"},
        {"heights { answer = '1235' }", "out of range"},
        {"shapes { answer = { 'circle', 'moon', 'star' } }", "moon in the lock's answer is out of range"},
        {"levers { answer = 'UD0UU' }", "unknown letter"},
        {"safe { answer = { 'R3', 'L9' } }", "out of range"},
        {"safe { answer = { 'R3', 'R6' } }", "left and right by turns"},
        {"order { answer = '12314' }", "1 twice"},
        {"digits { answer = '0000' }", "already entered"},
        {"lights { answer = '000 000 000' }", "already entered"},
        {"clock { answer = { 12, 0 } }", "already entered"},
        {"swap { answer = '1234' }", "already entered"},
        {"lights { answer = '101' }", "comes with 8, 9, 10, 12, 15, 18 parts, not 3"},
        {"swap { answer = '21345', sets = 1 } lock.swap { answer = '13245', sets = 2 }", "only one"},
        {"arrows { answer = 'LR', needs = { 1, 2 } }", "cannot wait for so many events"},
    };
    for (auto [mistake, message] : kMistakes) {
        std::string error = ErrorOf(fmt::format("local lock = require 'kit.lock'\nlock.{}", mistake));
        // The lock stands on the script's second line, so an error placed inside the kit, or at
        // the require, fails here.
        EXPECT_THAT(error, testing::ContainsRegex("^[^ ]*/package.lua:2: ")) << mistake;
        EXPECT_THAT(error, testing::HasSubstr(message)) << mistake;
    }
}

}  // namespace
}  // namespace doors
