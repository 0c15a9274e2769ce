#pragma once

#include "core/flow/consent_step.h"
#include "engine/scene/world.h"

namespace doors {

// Asks whether privacy rules need the player's consent, and shows the consent form if they do.
class GoogleUmpController : public Component, public ConsentStep {
public:
    // Gets whether consent rules may apply to the player, and whether the form can be offered again.
    using onUmpComplete = Done;
    static constexpr bool GDPR = true, NO_GDPR = false, DISP_CONSENT_FORM = true, UN_DISP_CONSENT_FORM = false;

    // Taken from the program's settings on creation.
    bool m_OnEEA = false, m_OnReset = false;

    void UpdateConsentInformation(onUmpComplete callback) override;
    void LoadConsentForm(onUmpComplete callback);
    void ShowConsentForm(onUmpComplete callback);
    void ResetConsentInformation() { Service().Reset(); }

    bool IsBusy() const override { return Service().IsBusy(); }

private:
    static ConsentService& Service() { return *World::Current().services.consent; }
    static void Fail(const std::string& error, const onUmpComplete& callback);

    void OnCreate() override;
    void Update() override { Service().Poll(); }
    void FollowStatus(const onUmpComplete& callback);

    std::shared_ptr<ConsentForm> _consentForm;
    // The form has just been dismissed.
    bool m_OnDispConsentForm = false;
};

// For a button: shows the consent form again, and then runs `done` whatever the outcome.
void OfferConsentForm(Callback done);

// A request for permission to track the device. This platform has none, so nothing ever answers it.
struct TrackingAuthorization {
    static void RequestTrackingAuthorization(std::function<void(int status)> done);
    static void OnRequestComplete(int status);
};

}  // namespace doors
