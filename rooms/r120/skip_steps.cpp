#include "core/room/skip_steps.h"
#include "rooms/r120/names.h"

namespace doors {

using namespace r120;

DOORS_SKIP_TABLE(
    ROOM120,
    .steps = {
        {.label = "順番押し\nライト"},
        {.label = "図形入力\nクッション", .sets = {kLightClueSeen, kLightsSolved, kLadderUp}},
        {.label = "ダイヤル回し\n椅子", .sets = {kCushionClueSeen, kCushionSolved, kKeyTaken}, .gives = {kKey}},
        {.label = "順番押し\nチョコ", .sets = {kChairsSolved}},
        {.label = "図形入力\nメニューボード", .sets = {kChocolatesSolved, kHullTaken}, .gives = {kHull}},
        {.label = "トリの置物\nを集める",
         .sets = {kMenuClueSeen, kMenuClue2Seen, kMenuSolved, kFigurine0Taken},
         .gives = {kFigurine0}},
        {.label = "並び替え\nトリの置物",
         .sets = {kFigurine1Fetched, kFigurine2Fetched, kFigurine3Fetched, kReacherTaken},
         .gives = {kFigurine1, kFigurine2, kFigurine3},
         .deletes = {kReacher}},
        {.label = "高さ合わせ\nカップ",
         .sets = {kCoasterLifted, kBirdBoardSolved, kShipTopTaken},
         .gives = {kShipTop},
         .deletes = {kFigurine0, kFigurine1, kFigurine2, kFigurine3}},
        {.label = "タオル\nを使う", .sets = {kTeaClueSeen, kTeaSolved, kWipesTaken}, .gives = {kWipes}},
        {.label = "数字入力\nケーキ", .sets = {kDirtWiped}, .deletes = {kWipes}},
        {.label = "メモ②\nを取得",
         .sets = {kCakeClue1Seen, kCakeSolved, kMemoHalfTaken, kCakeClue2Seen, kCakeClue3Seen, kCakeClue4Seen},
         .gives = {kMemoHalf}},
        {.label = "ダイヤル回し\nメモ",
         .sets = {kMemoHalf2Taken, kMemoJoined},
         .gives = {kMemo},
         .deletes = {kMemoHalf, kMemoHalf2}},
        {.label = "文字入力\nポスター",
         .sets = {kSafeClueSeen, kCupLifted, kSafeClue2Seen, kSafeOpened, kPaddleTaken, kCardLifted},
         .gives = {kPaddle},
         .deletes = {kMemo}},
        {.label = "船の模型\nの組み立て", .sets = {kDrawbridgeDown, kPosterSolved, kRudderTaken}, .gives = {kRudder}},
        {.label = "カギ\nを使う",
         .sets = {kTopAttached, kPaddleAttached, kRudderAttached, kShipComplete},
         .gives = {kShipModel},
         .deletes = {kHull, kShipTop, kPaddle, kRudder}},
        {.label = "船の模型\nを置く", .sets = {kKeyUsed}, .deletes = {kKey}},
        {.label = "乗船チケット\nを渡す",
         .sets = {kShipOnStand, kTicketTaken},
         .gives = {kTicket},
         .deletes = {kShipModel}},
        {.label = "船に乗る", .sets = {kGateOpened}, .deletes = {kTicket}},
        {.label = "全クリア", .sets = {kRoomClearedEvent, kBoarded}},
    });

}  // namespace doors
