#pragma once

#include <array>
#include <string_view>

namespace doors {

inline constexpr int kRoomCount = 21, kFirstRoomNo = 101;
inline constexpr int kStageCapacity = 30, kEventCount = 100, kItemCount = 30, kSlotCount = 30;
// The stages after the rooms' belong to the test rooms, 122 and on: no room of the game takes one, and each has a digit
// in the saved statuses that the game itself never sets.
inline constexpr int kFirstTestRoomNo = kFirstRoomNo + kRoomCount, kTestRoomCount = kStageCapacity - kRoomCount;
inline constexpr int kEmptySlot = 99;
inline constexpr int kRoomClearedEvent = 0;

// These values are stored in saved games, so they never change.
struct Const {
    // clang-format off
    struct STAGE {
        enum : int {
            ROOM101, ROOM102, ROOM103, ROOM104, ROOM105, ROOM106, ROOM107, ROOM108, ROOM109, ROOM110, ROOM111,
            ROOM112, ROOM113, ROOM114, ROOM115, ROOM116, ROOM117, ROOM118, ROOM119, ROOM120, ROOM121,
            TEST_ROOM122, TEST_ROOM123, TEST_ROOM124, TEST_ROOM125, TEST_ROOM126, TEST_ROOM127, TEST_ROOM128,
            TEST_ROOM129, TEST_ROOM130, TITLE = 999
        };
    };
    struct RoomIdentifier {
        static constexpr std::array<std::string_view, kRoomCount> Room{
            "R101", "R102", "R103", "R104", "R105", "R106", "R107", "R108", "R109", "R110", "R111",
            "R112", "R113", "R114", "R115", "R116", "R117", "R118", "R119", "R120", "R121"};
    };
    struct Language {
        enum : int {
            ENGLISH, JAPANESE, CHINESE_SIMPLIFIED, CHINESE_TRADITIONAL, KOREAN, SPANISH, GERMAN, FRENCH, RUSSIAN,
            ITALIAN, PORTUGUESE, ARABIC
        };
        static constexpr std::array<std::string_view, 12> Code{
            "en", "ja", "zh-CN", "zh-TW", "ko", "es", "de", "fr", "ru", "it", "pt", "ar"};
    };
    // clang-format on
    static_assert(STAGE::TEST_ROOM122 == kRoomCount && STAGE::TEST_ROOM130 == kStageCapacity - 1);
    struct StageStatus {
        enum : int { NO_PLAY, PLAYING, CLEAR, UNLOCK_NO_PLAY = 9 };
    };
    struct ItemInfo {
        enum : int { NO_ITEM, GET_ITEM, SELECT_ITEM, PUT_ITEM, PUT_ITEM2, ZOOM_ITEM, DELETE_ITEM = 9 };
    };
    struct Sound {
        static constexpr int SOUND_OFF = 0, SOUND_ON = 1;
    };
    struct PlayerPrefsKey {
        static constexpr std::string_view VersionNo = "VersionNo", SoundOn = "SoundOn", MusicVolume = "MusicVolume",
                                          EffectVolume = "EffectVolume", Language = "Language",
                                          StageStatus = "StageStatus";
    };
    struct ZoomItemType {
        static constexpr int GET_ITEM = 0, ZOOM_ITEM = 1;
    };
    struct MoveScreenButton {
        static constexpr int NONE = 0, BACK = 1;
    };
    // Plain ints, so that they can be the argument of a message.
    struct RewardedVideoType {
        static constexpr int HINT = 1, ANSWER = 2, SCREEN_SHOT = 3, UNLOCK_STAGE = 4;
    };
    struct TsumikiPos {
        enum : int { BLUE, PINK, CHA, GREEN, YELLOW, NASHI = 9 };
    };
};

}  // namespace doors
