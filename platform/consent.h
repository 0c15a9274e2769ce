#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/outside_service.h"

namespace doors {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// Gets the error's text, or nothing after a success.
using ConsentDone = std::function<void(std::optional<std::string> error)>;

struct ConsentRequest {
    // Treats a test device as being in the European Economic Area.
    bool debugEea = false;
    std::vector<std::string> testDevices;
    bool underAgeOfConsent = false;
};

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    virtual void Show(ConsentDone dismissed) = 0;
};

// Knows whether privacy rules ask for the player's consent, and has the form that asks for it.
class ConsentService : public OutsideService {
public:
    using FormLoaded = std::function<void(std::shared_ptr<ConsentForm> form, const std::string& error)>;

    virtual void Update(const ConsentRequest& request, ConsentDone done) = 0;
    virtual void Reset() = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual ConsentStatus Status() const = 0;
    virtual void LoadForm(FormLoaded done) = 0;
};

// Stands in for a consent service. Unless a test scripts it, no consent is needed. Its form is agreed to unseen.
class StandInConsentService : public ConsentService {
public:
    enum class Failure { None, Update, LoadForm, ShowForm };

    void Update(const ConsentRequest& request, ConsentDone done) override;
    void Reset() override;
    bool IsFormAvailable() const override { return hasForm; }
    ConsentStatus Status() const override { return status; }
    void LoadForm(FormLoaded done) override;

    // The script.
    bool hasForm = false;
    ConsentStatus status = ConsentStatus::NotRequired;
    Failure failure = Failure::None;

    // What was asked of it.
    ConsentRequest lastRequest;
    int formsShown = 0;
};

}  // namespace doors
