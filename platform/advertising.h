#pragma once

#include <memory>
#include <string>

#include "platform/outside_service.h"

namespace doors {

enum class AdFormat { Interstitial, Rewarded, AppOpen };

// A loaded advertisement. Dropping it destroys it.
class Ad {
public:
    struct Events {
        std::function<void()> opened = [] {}, closed = [] {}, impression = [] {}, click = [] {};
        std::function<void(const std::string& error)> failedToShow = [](const std::string&) {};
        std::function<void(const std::string& currency, int64_t value)> paid = [](const std::string&, int64_t) {};
    };

    virtual ~Ad() = default;
    virtual bool CanShow() const = 0;
    // A rewarded video calls `reward` before it closes, if the player has earned it.
    virtual void Show(std::function<void()> reward = {}) = 0;

    Events events;
};

class AdService : public OutsideService {
public:
    // Gets an advertisement, or none and perhaps a reason.
    using Loaded = std::function<void(std::shared_ptr<Ad> ad, const std::string& error)>;

    virtual void SetPauseDuringAds(bool pause) = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Load(AdFormat format, const std::string& unit, Loaded done) = 0;
};

// Stands in for an advertising service, and puts nothing on the screen. Unless a test scripts it, every load fails.
class StandInAdService : public AdService {
public:
    enum class Showing { Watched, Skipped, Fails };

    void SetPauseDuringAds(bool pause) override { pausesDuringAds = pause; }
    void Initialize(std::function<void()> done) override;
    void Load(AdFormat format, const std::string& unit, Loaded done) override;

    // The script.
    bool hasAds = false;
    Showing showing = Showing::Watched;

    // What was asked of it.
    bool pausesDuringAds = false;
    int initializations = 0;
    std::vector<std::pair<AdFormat, std::string>> loads;
    std::vector<AdFormat> shown;
};

}  // namespace doors
