/*
 * Fills the shared state at start-up: OnCreate copies the program's settings, then Start measures
 * the screen, loads the saved values, shows the title and begins the consent step. The answer to
 * that step comes back through UmpCallback, which lets the advertising start.
 */
#include "core/state/application_controller.h"

#include "core/common/commands.h"
#include "core/common/screen_shape.h"
#include "core/flow/consent_step.h"
#include "core/settings.h"
#include "core/state/saved_values.h"
#include "engine/engine.h"

namespace doors {

DOORS_COMPONENT(ApplicationController);

namespace {

using Key = Const::PlayerPrefsKey;

// The digits of NO_PLAY, PLAYING, CLEAR and UNLOCK_NO_PLAY.
constexpr std::string_view kStageStatusDigits = "0129";
constexpr int kLanguageCount = Const::Language::Code.size();

bool IsLanguage(int value) { return value >= 0 && value < kLanguageCount; }

float LoadVolume(std::string_view key) { return LoadSavedNumber(key, 1.f, 0.f, 1.f); }

void InitAdProc() { SendTo(tag::kAdController, "InitAdProc"); }

}  // namespace

int ShownLanguage() { return IsLanguage(App::language) ? App::language : Const::Language::ENGLISH; }

int DeviceLanguage() {
    std::string device = ThisDevice().Language();
    // Must come before the general search, where any "zh" would match "zh-CN", the first Chinese
    // code, and end up simplified.
    for (const char* traditional : {"zh-Hant", "zh-TW", "zh-HK", "zh-MO"})
        if (device.starts_with(traditional)) return Const::Language::CHINESE_TRADITIONAL;

    auto withoutRegion = [](std::string_view code) { return code.substr(0, code.find('-')); };
    const auto& codes = Const::Language::Code;
    // The region is cut from both sides: "pt-BR" becomes "pt" and gives 10, while "zh-CN" becomes
    // "zh" and gives 2. An unlisted language falls back to English.
    auto found = std::ranges::find(codes, withoutRegion(device), withoutRegion);
    return found == codes.end() ? Const::Language::ENGLISH : static_cast<int>(found - codes.begin());
}

void ApplicationController::OnCreate() {
    const Settings& settings = GameSettings();
    setVersionNo = settings.version;
    setBuildNo = settings.buildNumber;
    OnAdsTest = setOnAdsTest = settings.ads.test;
    onDebugMode = m_OnDebug = settings.debug;
    DevelopmentStage = m_SetDevelopmentStage = settings.developmentRoom;
}

void ApplicationController::Start() {
    SetAspect();
    // Ahead of the next three calls: the phrases need the loaded language, and the volumes are in
    // place before the mixer is told to set itself up.
    DataLoadProc();
    LocalizeProc();
    SendToUI("DispTitle");
    SendTo(tag::kAudioMixerController, "InitSoundVolume");
    if (onDebugMode) SendToUI("DispDebugUI");
    m_OnDispButtonArea = false;
    InitAd();
}

void ApplicationController::SetAspect() {
    onAspect34 = GetAspect::CheckAspect34();
    onAspect4159 = GetAspect::CheckAspect4159();
    onAspect23 = GetAspect::CheckAspect23();
    onAspect919 = GetAspect::CheckAspect919();
    onAspect12 = GetAspect::CheckAspect12();
}

void ApplicationController::DataLoadProc() {
    SettingsStore& store = Store();
    // With nothing stored, -1 is below the program's version, so a first run stores it. A higher
    // stored number stays: with 120 stored and 100 set, versionNo is 120.
    versionNo = store.GetInt(Key::VersionNo, -1);
    if (versionNo < setVersionNo) {
        versionNo = setVersionNo;
        store.SetInt(Key::VersionNo, versionNo);
        store.Flush();
    }
    buildNo = setBuildNo;

    soundOn =
        LoadSavedNumber<int>(Key::SoundOn, Const::Sound::SOUND_ON, Const::Sound::SOUND_OFF, Const::Sound::SOUND_ON);
    musicVolume = LoadVolume(Key::MusicVolume);
    effectVolume = LoadVolume(Key::EffectVolume);

    language = LoadSavedNumber(Key::Language, DeviceLanguage(), 0, kLanguageCount - 1);

    // Filled first, so that a stage for which the load brings no digit counts as not played.
    stageStatus.fill(Const::StageStatus::NO_PLAY);
    LoadSavedDigits(Key::StageStatus, stageStatus, kStageStatusDigits);
}

void ApplicationController::LocalizeProc() { World::Current().language = Const::Language::Code[ShownLanguage()]; }

void ApplicationController::InitAd() {
    // The first consent component found takes over, and the loop ends there. With none, InitAdProc
    // is not sent from here.
    for (const auto& component : FindTagged(tag::kAdController)->Components()) {
        if (auto* consent = dynamic_cast<ConsentStep*>(component.get()))
            return consent->UpdateConsentInformation(UmpCallback);
    }
    ReportFault("the advertising controller has no consent component");
}

void ApplicationController::UmpCallback(bool gdpr, bool dispConsentForm) {
    // Both answers are stored before the message goes out, so its receiver can already read them.
    onGDPR = gdpr;
    onDispConsentForm = dispConsentForm;
    InitAdProc();
}

void ApplicationController::CallbackRequestTrackingAuthorization(int status) {
    LogInfo("Tracking authorization status = {}", status);
    InitAdProc();
}

}  // namespace doors
