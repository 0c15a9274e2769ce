/*
 * Plays a consent service from a script. Update, LoadForm and a form's Show post their answers
 * instead of giving them at once, and look at the scripted failure only when the posted work runs.
 * A form that is shown sets the status to Obtained.
 */
#include "platform/consent.h"

namespace doors {
namespace {

using Failure = StandInConsentService::Failure;

class StandInForm : public ConsentForm {
public:
    explicit StandInForm(StandInConsentService& service) : m_Service(service) {}

    void Show(ConsentDone dismissed) override {
        m_Service.Post([&service = m_Service, dismissed] {
            if (service.failure == Failure::ShowForm) return dismissed("the consent form cannot be shown");
            ++service.formsShown;
            service.status = ConsentStatus::Obtained;
            dismissed({});
        });
    }

private:
    // Refers to the service that loaded the form, which must therefore outlive it.
    StandInConsentService& m_Service;
};

}  // namespace

void StandInConsentService::Update(const ConsentRequest& request, ConsentDone done) {
    lastRequest = request;
    Post([this, done] { failure == Failure::Update ? done("the consent information cannot be updated") : done({}); });
}

void StandInConsentService::Reset() {
    // Takes back only a given consent: NotRequired and Unknown stay as they were scripted.
    if (status == ConsentStatus::Obtained) status = ConsentStatus::Required;
}

void StandInConsentService::LoadForm(FormLoaded done) {
    Post([this, done] {
        if (failure == Failure::LoadForm) return done(nullptr, "the consent form cannot be loaded");
        done(std::make_shared<StandInForm>(*this), "");
    });
}

}  // namespace doors
