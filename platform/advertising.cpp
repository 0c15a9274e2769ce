/*
 * Acts out an advertising service from a script of public fields and records what was asked of it.
 * Answers go through Post, and a loaded advertisement keeps a reference to its service, which must
 * therefore outlive it.
 */
#include "platform/advertising.h"

namespace doors {
namespace {

class StandInAd : public Ad {
public:
    StandInAd(StandInAdService& service, AdFormat format) : m_Service(service), m_Format(format) {}

    bool CanShow() const override { return !m_Used; }

    void Show(std::function<void()> reward) override {
        using Showing = StandInAdService::Showing;
        // Set before the outcome is known, so a showing that fails uses up the advertisement too.
        m_Used = true;
        // The events are copied, since one of them may drop this advertisement.
        if (m_Service.showing == Showing::Fails)
            return m_Service.Post([failed = events.failedToShow] { failed("the advertisement cannot be shown"); });
        m_Service.shown.push_back(m_Format);
        m_Service.Post([&service = m_Service, events = events, reward] {
            events.opened();
            events.impression();
            if (reward && service.showing == Showing::Watched) reward();
            // Closing is posted from within the first callback, so it is queued only after any
            // reward has been given.
            service.Post(events.closed);
        });
    }

private:
    StandInAdService& m_Service;
    AdFormat m_Format;
    bool m_Used = false;
};

}  // namespace

void StandInAdService::Initialize(std::function<void()> done) {
    ++initializations;
    Post(std::move(done));
}

void StandInAdService::Load(AdFormat format, const std::string& unit, Loaded done) {
    loads.emplace_back(format, unit);
    // `hasAds` is read inside the callback, so the value at the time of the answer decides, not
    // the one at the time of the call.
    Post([this, format, done] {
        hasAds ? done(std::make_shared<StandInAd>(*this, format), "") : done(nullptr, "there are no advertisements");
    });
}

}  // namespace doors
