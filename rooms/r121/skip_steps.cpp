/*
 * Sets out the progress of the room as an ordered table, one row for each step that can be skipped
 * to. A row pairs a label with the events to set and the items to give or take away. The valve and
 * bolt code reads several of the same events to decide what stands in the room.
 */
#include "core/room/skip_steps.h"
#include "rooms/r121/names.h"

namespace doors {

using namespace r121;

// A row holds only what changes after the row above: kSpanner is given with kSpannerTaken and
// deleted with kBoltsRemoved. An item both got and used up within one row, such as kValve3Handle,
// is only deleted. kCraneMoved must go with kValve2Closed, or CheckAssembly would find the crane
// still due when valve 3 closes and move it then. Designated initialisers must follow the order of
// declaration, so gives stays ahead of deletes.
DOORS_SKIP_TABLE(
    ROOM121,
    .steps = {
        {.label = "上下スイッチ\nフラスコ"},
        {.label = "研究室のカギ\nを使う", .sets = {kFlaskClueSeen, kSwitchesSolved, kMouseDoorKnocked}},
        {.label = "図形入力\n博士", .sets = {kLabKeyTaken, kLabDoorOpen}, .deletes = {kLabKey}},
        {.label = "回転入力\nスパナ", .sets = {kShapesSolved, kSpannerTaken}, .gives = {kSpanner}},
        {.label = "ボタン押し\n本の表紙",
         .sets = {kBookPageOpened, kBoltsRemoved, kValve1Closed},
         .deletes = {kSpanner}},
        {.label = "プレパラート\nを使う",
         .sets = {kBoxLeftClueSeen, kBoxRightClueSeen, kBoxSolved, kSlideTaken},
         .gives = {kSlide}},
        {.label = "順番押し\n顕微鏡", .sets = {kSlidePlaced}, .deletes = {kSlide}},
        {.label = "バルブ②\nを回転",
         .sets = {kMicroscopeSeen, kDrawersSolved, kHandle2Taken},
         .gives = {kValve2Handle}},
        {.label = "バルブ③\nを回転", .sets = {kHandle2Fitted, kValve2Closed, kCraneMoved}, .deletes = {kValve2Handle}},
        {.label = "ドライバー\nを使う",
         .sets = {kHandle3Taken, kHandle3Fitted, kValve3Closed},
         .deletes = {kValve3Handle}},
        {.label = "回転入力\n配線①", .sets = {kScrewdriverTaken, kPanelRemoved}, .deletes = {kScrewdriver}},
        {.label = "バルブ④\nを回転", .sets = {kWorkshopWired}},
        {.label = "回転入力\n配線②", .sets = {kValve4Closed, kBodyLowered}},
        {.label = "文字入力\n時計", .sets = {kClockWired}},
        {.label = "数字入力\nバルブ", .sets = {kClockLettersSolved}},
        {.label = "順番押し\nカプセル①", .sets = {kGaugeDigitsSolved}},
        {.label = "順番押し\nカプセル②", .sets = {kRightArmFitted, kCapsule1ClueSeen}},
        {.label = "高さ合わせ\nビーカー", .sets = {kCapsule2ClueSeen, kLeftArmFitted}},
        {.label = "チーズを\n渡す", .sets = {kWaterTaken, kTubePoured, kBeakersSolved}, .deletes = {kWaterFlask}},
        {.label = "回転入力\nフラスコ",
         .sets = {kCheeseTaken, kCheeseGiven, kChip1Received},
         .gives = {kChip1},
         .deletes = {kCheese}},
        {.label = "ブレインチップ\n③④の取得", .sets = {kRingsClueSeen, kRingsSolved, kChip2Taken}, .gives = {kChip2}},
        {.label = "アイテム配置", .sets = {kChip3Taken, kChip4Taken}, .gives = {kChip3, kChip4}},
        {.label = "出口を\nタップ", .sets = {kChipsPlaced}, .deletes = {kChip1, kChip2, kChip3, kChip4}},
        {.label = "全クリア", .sets = {kRoomClearedEvent}},
    });

}  // namespace doors
