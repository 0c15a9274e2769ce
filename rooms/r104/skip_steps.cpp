/*
 * Describes the room's progress as a list of steps, each with the events to set, the items to give
 * or delete and the values to save. The steps build on one another, so their order matters:
 * kChip1, kChip2 and kChip3 are given by three successive entries and deleted together by the
 * next. The saved coin count is a running total, not an increment: 4, then 7, then 8, following
 * the worths 4, 3 and 1 in kCoinFinds. A change to those worths must be carried over here by hand.
 */
#include "core/room/skip_steps.h"
#include "rooms/r104/names.h"

namespace doors {

using namespace r104;

// Where the skip board takes the room. Label n names what is left to do after the first n steps.
static const std::vector<SkipStep> kSkipSteps = {
    {.label = "はじめから", .saves = {{kKobanCountKey, 0}}},
    {.label = "クナイ\nチップ②",
     .sets = {kBlueDarumaSolved, kChip1Taken, kShojiOpen, kBlueDarumaOpen},
     .gives = {kChip1}},
    {.label = "クナイ\nチップ③", .sets = {kChip2Taken}, .gives = {kChip2}},
    {.label = "並び替え\nクナイチップ", .sets = {kChip3Taken}, .gives = {kChip3}},
    {.label = "高さ合わせ\n和菓子",
     .sets = {kChipsSolved, kCoins1Taken, kCard1Turned, kCard2Turned, kCard3Turned},
     .gives = {kCoinStack},
     .deletes = {kChip1, kChip2, kChip3},
     .saves = {{kKobanCountKey, 4}}},
    {.label = "文字入力\n手裏剣", .sets = {kSweetsSeen, kHeightsSolved, kShurikenTaken}, .gives = {kShuriken}},
    {.label = "図形入力\nサイコロ",
     .sets = {kShurikenThrown, kLettersSolved, kCoins2Taken},
     .deletes = {kShuriken},
     .saves = {{kKobanCountKey, 7}}},
    {.label = "障子のカギ\nを使う", .sets = {kShurikenCaseOpen, kDiceSolved, kWindowKeyTaken}, .gives = {kWindowKey}},
    {.label = "数字入力\nもみじ", .sets = {kWindowOpen}, .deletes = {kWindowKey}},
    {.label = "ボタン押し\n(U)",
     .sets = {kRedLeafTurned, kYellowLeafSeen, kDigitsSolved, kCoins3Taken},
     .saves = {{kKobanCountKey, 8}}},
    {.label = "ひょうたん\nからメモ", .sets = {kRedDarumaSolved, kGourdTaken, kRedDarumaOpen}, .gives = {kGourd}},
    {.label = "メモを\n開く",
     .sets = {kGourdOpened, kMemoPulledOut},
     .gives = {kRolledMemo},
     .deletes = {kGourd, kOpenGourd}},
    {.label = "ダイヤル回し\n和菓子", .sets = {kMemoUnfolded}, .gives = {kMemo}, .deletes = {kRolledMemo}},
    {.label = "ボタン押し\n(T)", .sets = {kDialsSolved, kTPieceTaken}, .gives = {kTPiece}},
    {.label = "ボタン押し\n掛け軸",
     .sets = {kTPiecePlaced, kGreenDarumaSolved, kFanTaken},
     .gives = {kFan},
     .deletes = {kTPiece}},
    {.label = "ヒモと\nフック",
     .sets = {kScrollSeen, kPressesSolved, kHookTaken},
     .gives = {kHook},
     .deletes = {kMemo}},
    {.label = "天井に\nヒモフック",
     .sets = {kCordTaken, kCordTied},
     .gives = {kHookAndCord},
     .deletes = {kFan, kHook, kCord}},
    {.label = "ハシゴを\nかける", .sets = {kHookThrown}, .deletes = {kHookAndCord}},
    {.label = "お茶を\n入れる", .sets = {kLadderTaken, kLadderPlaced}, .deletes = {kLadder}},
    {.label = "並び替え\n小判", .sets = {kTeaPoured}},
    {.label = "最後のカギ\nを使う",
     .sets = {kSpareEvent, kPilesSolved, kLastKeyTaken, kCoinBoxOpen},
     .gives = {kLastKey},
     .deletes = {kCoins1, kCoins2, kCoins3}},
    {.label = "全クリア", .sets = {kRoomClearedEvent, kLastKeyUsed, kFusumaAjar}, .deletes = {kLastKey}},
};
// Ties the list to ROOM104. The vector is filled at start-up, and objects in one source file are
// initialised in the order of their definitions, so it has to stay above this line.
DOORS_SKIP_TABLE(ROOM104, .steps = kSkipSteps);

}  // namespace doors
