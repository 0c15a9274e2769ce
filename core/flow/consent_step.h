#pragma once

#include <functional>

namespace doors {

// What start-up asks of a component on the node tagged "AdController".
class ConsentStep {
public:
    using Done = std::function<void(bool onGDPR, bool onDispConsentForm)>;

    virtual ~ConsentStep() = default;
    // Calls `done` whatever the outcome.
    virtual void UpdateConsentInformation(Done done) = 0;
};

}  // namespace doors
