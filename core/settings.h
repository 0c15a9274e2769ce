#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace doors {

// What whoever builds or runs the game may set; app/doors.conf describes each. The player's own choices are in the
// settings store.
struct Settings {
    int version = 100;
    int buildNumber = 1;
    bool debug = false;
    // A room id such as "R101", or empty.
    std::string developmentRoom;

    struct Content {
        // A folder or a web address. Empty for the store that comes with the program.
        std::string store;
        std::string templateFolder = "Rooms/";
        std::string templateSuffix = ".template";
        std::string containerAddress;
        // A secret: never log or show it.
        std::string signedQuery;
        std::string caFile;
    } content;

    struct Ads {
        bool test = false;
        std::string bannerUnit, interstitialUnit, rewardedUnit, appOpenUnit;
        std::string bannerTestUnit, interstitialTestUnit, rewardedTestUnit;
    } ads;

    struct Consent {
        bool debugEea = false;
        bool reset = false;
        std::vector<std::string> testDevices;
    } consent;

    // The three hosts are base addresses that end in "/".
    struct Links {
        std::string webHost, storeHost, messengerHost;
        std::string bannerFile, messengerAccount, developerId, appId, otherAppId;

        // Each address is empty when a part of it is unset: then request nothing, and hide what would lead there.
        std::string SwitchFile() const { return Join(webHost, "escape/", "LineControll.txt"); }
        std::string BannerPicture() const { return Join(webHost, "escape/", bannerFile); }
        std::string PrivacyPage() const { return Join(webHost, "", "escape-games_privacy-policy"); }
        std::string MessengerPage() const { return Join(messengerHost, "R/ti/p/%40", messengerAccount); }
        std::string DeveloperPage() const { return Join(storeHost, "store/apps/dev?id=", developerId); }
        std::string GamePage() const { return AppPage(appId); }
        std::string OtherGamePage() const { return AppPage(otherAppId); }

    private:
        std::string AppPage(const std::string& id) const { return Join(storeHost, "store/apps/details?id=", id); }
        static std::string Join(const std::string& host, const char* path, const std::string& id) {
            return host.empty() || id.empty() ? "" : host + path + id;
        }
    } links;

    struct Share {
        // By language code.
        std::map<std::string, std::string> titles;
        std::vector<std::string> links;
        std::string hashtag, japaneseHashtag;
    } share;
};

// Gives a world its settings.
struct SettingsSystem : System {
    explicit SettingsSystem(Settings given) : settings(std::move(given)) {}

    Settings settings;
};

// The current world's settings, or the defaults if it was given none.
inline const Settings& GameSettings() {
    static const Settings defaults;
    const auto* system = World::Current().FindSystem<SettingsSystem>();
    return system ? system->settings : defaults;
}

}  // namespace doors
