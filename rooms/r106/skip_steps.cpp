/*
 * Holds the room's progress as a table of eighteen steps, from nothing done to the room cleared.
 * An entry lists just what its own step adds: the events it sets, the items it gives and those it
 * deletes. A state is therefore the sum of the entries from the top down to the chosen one, and
 * their order matters. The carrot, for example, comes with the second entry and stays until the
 * eleventh deletes it, together with the events for the five gifts. Items both found and used up
 * within one step, such as the second and third jigsaw pieces, are only deleted.
 */
#include "core/room/skip_steps.h"
#include "rooms/r106/names.h"

namespace doors {

using namespace r106;

// Where the skip board takes the room. Label n names what is left to do after the first n steps.
static const std::vector<SkipStep> kSkipSteps = {
    {.label = "はじめから"},
    {.label = "高さ合わせ", .sets = {kFirstFindSeen, kFirstFindSolved, kCarrotTaken}, .gives = {kCarrot}},
    {.label = "壁ランプ\n回転入力", .sets = {kHeightsSeen, kHeightsSolved, kClothTaken}, .gives = {kCloth}},
    {.label = "薪のダイヤル\n回し",
     .sets = {kWindowWiped, kWallLightsSolved, kOnionTaken},
     .gives = {kOnion},
     .deletes = {kCloth}},
    {.label = "ジグソーパズ\nルのセット", .sets = {kFirewoodSolved, kFanStarted, kJigsaw1Taken}, .gives = {kJigsaw1}},
    {.label = "タブレット\nギリシャ文字",
     .sets = {kJigsaw1Set, kJigsaw2Taken, kJigsaw2Set, kJigsaw3Taken, kJigsaw3Set, kJigsawComplete, kTabletTaken},
     .gives = {kTablet},
     .deletes = {kJigsaw1, kJigsaw2, kJigsaw3}},
    {.label = "タブレット\nボタン押し", .sets = {kBookOpen, kTabletStarted}},
    {.label = "吊るし飾り\n図形入力",
     .sets = {kTabletButtonsSolved, kPotatoTaken},
     .gives = {kPotato},
     .deletes = {kTablet}},
    {.label = "トランプ\n数字6桁",
     .sets = {kHatMoved, kDecorationSeen, kDecorationSolved, kBroccoliTaken},
     .gives = {kBroccoli}},
    {.label = "ネズミくん\nに渡す", .sets = {kCardsSeen, kCardsSolved, kMeatTaken}, .gives = {kMeat}},
    {.label = "料理\n図形入力",
     .sets = {kCarrotGiven, kOnionGiven, kPotatoGiven, kBroccoliGiven, kMeatGiven, kStewCooked},
     .deletes = {kCarrot, kOnion, kPotato, kBroccoli, kMeat}},
    {.label = "スパナ\nを使う", .sets = {kCookingShapesSolved, kSpannerTaken}, .gives = {kSpanner}},
    {.label = "時計\nローマ字", .sets = {kFenceOff}, .deletes = {kSpanner}},
    {.label = "バケツで\n水を汲む",
     .sets = {kBrick1Taken, kBrick2Taken, kClockSeen, kClockSolved, kBucketTaken, kBrick1Turned, kBrick2Turned},
     .gives = {kBucket},
     .deletes = {kBrick1, kBrick2}},
    {.label = "バケツの\n水を使う",
     .sets = {kBucketUnderTap, kFullBucketTaken, kBucketFilled},
     .gives = {kFullBucket},
     .deletes = {kBucket}},
    {.label = "最後のカギ\nを取る", .sets = {kFireOut}, .deletes = {kFullBucket}},
    {.label = "最後のカギ\nを使う", .sets = {kPokerTaken, kLastKeyTaken}, .gives = {kLastKey}, .deletes = {kPoker}},
    {.label = "全クリア", .sets = {kRoomClearedEvent, kLastKeyUsed}, .deletes = {kLastKey}},
};
// Ties the table to ROOM106; the labels, line breaks included, are the text of the entries.
DOORS_SKIP_TABLE(ROOM106, .steps = kSkipSteps);

}  // namespace doors
