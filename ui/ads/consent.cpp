/*
 * Works out whether consent rules apply and takes the player through the consent form when they
 * do. UpdateConsentInformation asks the service, then goes on through LoadConsentForm and
 * FollowStatus to ShowConsentForm if consent is still required. Each step hands on the same
 * callback, and errors end in Fail. The menu button enters at ShowConsentForm instead, and relies
 * on the form that an earlier load left in _consentForm.
 */
#include "ui/ads/consent.h"

#include "core/core.h"
#include "core/settings.h"

namespace doors {
namespace {

// Holds one request at most; a newer one replaces it, and the older callback is then never run.
auto& pendingTrackingRequest = PerWorld<std::function<void(int)>>();

}  // namespace

DOORS_COMPONENT(GoogleUmpController);

void GoogleUmpController::OnCreate() {
    m_OnEEA = GameSettings().consent.debugEea;
    m_OnReset = GameSettings().consent.reset;
}

void GoogleUmpController::UpdateConsentInformation(onUmpComplete callback) {
    m_OnDispConsentForm = false;
    // The reset has to come before the update, so that the status is asked for afresh.
    if (m_OnReset) ResetConsentInformation();
    ConsentRequest request{.debugEea = m_OnEEA, .testDevices = GameSettings().consent.testDevices};
    Service().Update(request, [this, callback](std::optional<std::string> error) {
        if (error) return Fail(*error, callback);
        if (Service().IsFormAvailable()) return LoadConsentForm(callback);
        LogInfo("*** NO FORM ***");
        callback(NO_GDPR, UN_DISP_CONSENT_FORM);
    });
}

void GoogleUmpController::LoadConsentForm(onUmpComplete callback) {
    Service().LoadForm([this, callback](std::shared_ptr<ConsentForm> form, const std::string& error) {
        if (!form) return Fail(error, callback);
        _consentForm = std::move(form);
        FollowStatus(callback);
    });
}

void GoogleUmpController::FollowStatus(const onUmpComplete& callback) {
    // Indexed by the numeric value of ConsentStatus, so the names must stay in the order of its
    // enumerators.
    constexpr std::array kNames{"Unknown", "NotRequired", "Required", "Obtained"};
    ConsentStatus status = Service().Status();
    LogInfo("*** ConsentInformation.ConsentStatus = {}", kNames[static_cast<size_t>(status)]);
    switch (status) {
        case ConsentStatus::Unknown: return callback(GDPR, UN_DISP_CONSENT_FORM);
        case ConsentStatus::NotRequired: return callback(NO_GDPR, UN_DISP_CONSENT_FORM);
        case ConsentStatus::Required: return ShowConsentForm(callback);
        case ConsentStatus::Obtained:
            // Consent given in an earlier session arrives here with the flag false, and the
            // callback gets (true, true). After a dismissal the flag is true and the reload stays
            // silent, since ShowConsentForm has already run the callback.
            if (!m_OnDispConsentForm) callback(GDPR, DISP_CONSENT_FORM);
    }
}

void GoogleUmpController::ShowConsentForm(onUmpComplete callback) {
    m_OnDispConsentForm = false;
    if (!_consentForm) return Fail("no consent form has been loaded", callback);
    _consentForm->Show([this, callback](std::optional<std::string> error) {
        if (error) return Fail(*error, callback);
        m_OnDispConsentForm = true;
        callback(GDPR, DISP_CONSENT_FORM);
        // A form serves once, and the menu may ask for another.
        LoadConsentForm(callback);
    });
}

// When in doubt, the rules are taken to apply.
void GoogleUmpController::Fail(const std::string& error, const onUmpComplete& callback) {
    LogError("Consent: {}", error);
    callback(GDPR, UN_DISP_CONSENT_FORM);
}

void OfferConsentForm(Callback done) {
    FindTagged(tag::kAdController)->Get<GoogleUmpController>()->ShowConsentForm([done](bool, bool) { done(); });
}

class GDPRConsentFormButton : public Pressable {
public:
    void OnConsentFormButton() {
        // The flag is raised before the call, because with no form loaded Fail can answer within
        // it, and UmpCallback must find the flag to lower.
        if (!std::exchange(m_OnButton, true)) OfferConsentForm({this, [this] { UmpCallback(); }});
    }

private:
    void UmpCallback() { m_OnButton = false; }
};
DOORS_COMPONENT(GDPRConsentFormButton, OPERATIONS(OnConsentFormButton));

void TrackingAuthorization::RequestTrackingAuthorization(std::function<void(int)> done) {
    pendingTrackingRequest = std::move(done);
}

void TrackingAuthorization::OnRequestComplete(int status) {
    // Emptying the slot first means a second completion finds nothing to run.
    if (auto done = std::exchange(pendingTrackingRequest, {}))
        World::Current().services.consent->Post([done, status] { done(status); });
}

}  // namespace doors
