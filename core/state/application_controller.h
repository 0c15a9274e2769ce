#pragma once

#include <array>
#include <map>
#include <string>

#include "core/state/const.h"
#include "engine/scene/component.h"
#include "engine/scene/per_world.h"

namespace doors {

using Flags = std::array<bool, kEventCount>;

// The state that the whole game shares, how it is saved, and, as a component of the manager scene, the start-up that
// fills it.
class ApplicationController : public Component {
public:
    static inline auto& OnAdsTest = PerWorld<bool>();
    static inline auto& onDebugMode = PerWorld<bool>();
    // The id of the room whose screens and pages come from the built-in resources.
    static inline auto& DevelopmentStage = PerWorld<std::string>();
    static inline auto& m_OnDispButtonArea = PerWorld<bool>();
    static inline auto& versionNo = PerWorld<int>();
    static inline auto& buildNo = PerWorld<int>();

    static inline auto& soundOn = PerWorld<int>();
    static inline auto& language = PerWorld<int>();
    static inline auto& musicVolume = PerWorld<float>();
    static inline auto& effectVolume = PerWorld<float>();
    static inline auto& stageStatus = PerWorld<std::array<int, kStageCapacity>>();

    static inline auto& onAspect34 = PerWorld<bool>();
    static inline auto& onAspect919 = PerWorld<bool>();
    static inline auto& onAspect12 = PerWorld<bool>();
    static inline auto& onAspect4159 = PerWorld<bool>();
    static inline auto& onAspect23 = PerWorld<bool>();

    // While set, the move buttons, screen and pick-up hotspots, item cells and hint button ignore taps.
    static inline auto& onMoveLock = PerWorld<bool>();
    static inline auto& eventInfo = PerWorld<Flags>();
    static inline auto& itemInfo = PerWorld<std::array<int, kItemCount>>();
    // The item in each slot of the bar, or kEmptySlot.
    static inline auto& itemTBL = PerWorld<std::array<int, kSlotCount>>();
    static inline auto& hintInfo = PerWorld<Flags>();
    static inline auto& answerInfo = PerWorld<Flags>();

    static inline auto& gameStage = PerWorld<int>();
    static inline auto& hintNo = PerWorld<int>();
    static inline auto& nowScreenNo = PerWorld<int>();
    static inline auto& beforeScreenNo = PerWorld<int>();
    static inline auto& moveScreenButton = PerWorld<int>();
    static inline auto& onDispHint = PerWorld<bool>();
    static inline auto& onDispAnswer = PerWorld<bool>();
    // What has been entered into each puzzle so far. It outlasts a screen, but not the stay in the room.
    static inline auto& shikakePass = PerWorld<std::map<std::string, std::string, std::less<>>>();
    static inline auto& onNewGame = PerWorld<bool>();
    static inline auto& roomVersionNo = PerWorld<std::string>();
    // False on the title, and while the menu, a hint or a photo note is open.
    static inline auto& onPlayGame = PerWorld<bool>();
    static inline auto& onGDPR = PerWorld<bool>();
    static inline auto& onDispConsentForm = PerWorld<bool>();

    // Each writes and flushes. All but the last do nothing while no room is selected.
    static void SaveEventInfoProc(int eventNo) { SaveEventInfoProc(eventNo, eventNo); }
    static void SaveEventInfoProc(int eventNo1, int eventNo2);
    static void SaveEventInfoSetFalseProc(int eventNo);
    static void SavePlayerPrefsEventInfo();
    static void SaveItemInfoProc();
    static void SaveItemTBLProc(int slot);
    static void SaveHintInfoProc();
    static void SaveAnswerInfoProc();
    static void SaveStageStatusProc();

    // Taken from the program's settings on creation.
    int setVersionNo = 0, setBuildNo = 0;
    bool setOnAdsTest = false, m_OnDebug = false;
    std::string m_SetDevelopmentStage;

    void SetAspect();
    void DataLoadProc();
    // Makes phrases show in `language`.
    static void LocalizeProc();
    void InitAd();
    static void UmpCallback(bool gdpr, bool dispConsentForm);
    static void CallbackRequestTrackingAuthorization(int status);

private:
    void OnCreate() override;
    void Start() override;
};

using App = ApplicationController;

// A room of the game, or a test room.
inline bool IsRoomSelected() { return App::gameStage >= 0 && App::gameStage < kStageCapacity; }
// "R101" and so on; empty while no room is selected.
inline std::string RoomId() {
    if (!IsRoomSelected()) return {};
    if (App::gameStage < kRoomCount) return std::string(Const::RoomIdentifier::Room[App::gameStage]);
    return "R" + std::to_string(kFirstRoomNo + App::gameStage);
}
inline bool IsJapanese() { return App::language == Const::Language::JAPANESE; }
// `language`, or English if that is no Const::Language.
int ShownLanguage();
// The Const::Language nearest to the language that the device is set to.
int DeviceLanguage();

// An element whose number comes from content or from a room's code. One out of range is a content fault.
template <class Array>
auto& Checked(Array& array, int index, const char* what) {
    if (index < 0 || index >= std::ssize(array))
        throw ContentFault(std::string("there is no ") + what + " " + std::to_string(index));
    return array[index];
}

}  // namespace doors
