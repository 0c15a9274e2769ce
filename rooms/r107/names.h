/*
 * Gives the room's code one shared numbering for its events and items, and the paths of its
 * objects. Event numbers go to SaveEvent, Once, Until and Between, and the room is rebuilt from
 * them on load; item numbers go to the inventory calls.
 */
#pragma once

#include <string_view>

// The study with the hidden room.
namespace doors::r107 {

// The numbers don't follow the order of play: the skip table sets kPictureSolved (32) before
// kPowerOn (21). Test events by name, not by which number is greater.
enum Event {
    kBox1Given = 1,
    kBox1Open = 2,
    kDonutTaken = 3,
    kDonutGiven = 4,
    kBox2Given = 5,
    kHeartTaken = 6,
    kHeartSet = 7,
    kCheeseTaken = 8,
    kCheeseGiven = 9,
    kMiniCrankGiven = 10,
    kGateRaised = 11,
    kCurtainOpen = 12,
    kCactusSolved = 13,
    kMemoTaken = 14,
    kMemoOpened = 15,
    kGlobeSolved = 16,
    kMapSolved = 17,
    kCrankTaken = 18,
    kStairsDown = 19,
    kPowerOn = 21,
    kNotebookRead = 22,
    kBooksSolved = 23,
    kGear1Taken = 24,
    kBookTaken = 25,
    kBookKeyOpen = 26,
    kShelfOpen = 27,
    kGearDialSolved = 28,
    kGear2Taken = 29,
    kBulbTaken = 30,
    kBulbSet = 31,
    kPictureSolved = 32,
    kGear1Set = 33,
    kGear2Set = 34,
    kTrainTurned = 35,
    kArrowsSolved = 36,
    kLastKeyTaken = 37,
    kBigKeyShown = 38,
    kChestSolved = 39,
    kHandleTaken = 40,
    kHandleSet = 41,
    kPageTaken = 42,
    kPageSet = 43,
    kLastKeyUsed = 44,
};

// Each form of a thing has its own number: box 1 goes from kBox1 (1) to kOpenBox1 (15) to kDonut
// (2).
enum Item {
    kLastKey = 0,
    kBox1 = 1,
    kDonut = 2,
    kBox2 = 3,
    kHeart = 4,
    kCheese = 5,
    kMiniCrank = 6,
    kMemo = 7,
    kOpenMemo = 8,
    kCrank = 9,
    kGear1 = 10,
    kBook = 11,
    kKeyBook = 12,
    kGear2 = 13,
    kBulb = 14,
    kOpenBox1 = 15,
    kOpenBox2 = 16,
    kHandle = 17,
    kLoosePage = 18,
};

// Below the room controller.
constexpr std::string_view kNezumiPath = "CharaObj/r107_chara_nezumi", kHagurumaPath = "ShikakeObj/ShikakeHaguruma",
                           kDoryokuPath = "ShikakeObj/ShikakeDoryoku", kMiniCrankPath = "ShikakeObj/ShikakeMiniCrank",
                           kKumaPath = "ShikakeObj/ShikakeKuma", kCusionPath = "ShikakeObj/ShikakeCusion",
                           kPicturePath = "ShikakeObj/ShikakePicture";

}  // namespace doors::r107
