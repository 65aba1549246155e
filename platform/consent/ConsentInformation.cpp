/*
 * Runs the consent flow over the state held in ConsentSdk. Update settles the status,
 * LoadAndShowConsentFormIfRequired moves Required to Obtained, and CanRequestAds reads the result.
 * Update's reply should come before the form call, since the form is shown only when the status is
 * already Required. An answer is written to the state file, which the service reads when it is
 * constructed.
 */
#include "platform/consent/ConsentInformation.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonDocument.h"
#include "platform/sdk/MainThreadQueue.h"
#include "platform/sdk/SdkRuntime.h"

namespace platform::consent {

namespace {
std::string StatePath() {
    return engine::Path::Combine(engine::Application::persistentDataPath(), ConsentSdk::kStateFile);
}

std::optional<FormError> ErrorOf(const Outcome& outcome) {
    if (outcome.ok) return std::nullopt;
    // A failure without a text still gets a message, so the callback never receives an empty one.
    return FormError{1, outcome.error.empty() ? std::string("Consent request failed") : outcome.error};
}
}  // namespace

ConsentSdk::ConsentSdk(engine::Engine&) {
    // With no state file the flag stays false, as on a first run.
    if (auto text = engine::File::ReadAllText(StatePath())) answeredBefore_ = ReadAnswered(*text);
}

bool ConsentSdk::ReadAnswered(std::string_view stateText) {
    // Whatever is in the file, start-up must go on: a damaged or ill-typed state only means asking again.
    const auto j = engine::json::ParseDocument(stateText, /*allowComments=*/false).document;
    if (!j.is_object()) {
        engine::Debug::LogWarning("[consent] consent-state.json is damaged; asking again");
        return false;
    }
    const auto answered = j.find("answered");
    // An object without the member is simply not answered, and no warning is logged.
    if (answered == j.end()) return false;
    if (answered->is_boolean()) return answered->get<bool>();
    engine::Debug::LogWarning("[consent] consent-state.json has an unreadable \"answered\"; asking again");
    return false;
}

void ConsentSdk::RememberAnswer() {
    // Set before the write, so this run remembers the answer even if the file cannot be saved.
    answeredBefore_ = true;
    if (!engine::File::WriteAllTextAtomic(StatePath(), nlohmann::json{{"answered", true}}.dump() + "\n"))
        engine::Debug::LogWarning("[consent] could not remember the consent answer");
}

void ConsentInformation::Update(const ConsentRequestParameters& request, ConsentCallback onUpdated) {
    auto& sdk = ConsentSdk::Get();
    const auto& behaviour = SdkRuntime::Get().settings.consent;
    ++sdk.updateRequests;
    sdk.lastRequestUnderAge = request.tagForUnderAgeOfConsent;
    Outcome outcome = sdk.updateScript.Take().value_or(
        behaviour.updateError.empty() ? Outcome::Success() : Outcome::Failure(behaviour.updateError));
    // The request is already counted by now, although onUpdated will not be called.
    if (outcome.never) return;
    const double delay = outcome.delaySeconds >= 0 ? outcome.delaySeconds : behaviour.updateSeconds;
    const bool underAge = request.tagForUnderAgeOfConsent;
    MainThreadQueue::PostToMain(
        [outcome, underAge, formRequired = behaviour.formRequired, cb = std::move(onUpdated)] {
            auto& state = ConsentSdk::Get();
            state.updated = outcome.ok;
            // A failed update clears updated but keeps the earlier status, so CanRequestAds
            // answers as before.
            if (outcome.ok) {
                // With formRequired set and no earlier answer, the status is Required, or
                // NotRequired when under age. After an earlier answer it is Obtained in both
                // cases.
                const bool required = formRequired && !underAge && !state.answeredBefore();
                state.status = required ? ConsentStatus::Required
                               : state.answeredBefore() ? ConsentStatus::Obtained
                                                        : ConsentStatus::NotRequired;
            }
            if (cb) cb(ErrorOf(outcome));
        },
        delay);
}

ConsentStatus ConsentInformation::consentStatus() { return ConsentSdk::Get().status; }

bool ConsentInformation::CanRequestAds() {
    const auto status = ConsentSdk::Get().status;
    // Unknown also refuses, so no ads may be requested until an update has succeeded.
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

void ConsentForm::LoadAndShowConsentFormIfRequired(ConsentCallback onClosed) {
    auto& sdk = ConsentSdk::Get();
    const auto& behaviour = SdkRuntime::Get().settings.consent;
    // Taken when the call is made and carried into the reply, so an update that replies in between
    // does not change whether this form is shown.
    const bool required = sdk.status == ConsentStatus::Required;
    auto scripted = sdk.formScript.Take();
    Outcome outcome = scripted.value_or(behaviour.formError.empty() ? Outcome::Success()
                                                                    : Outcome::Failure(behaviour.formError));
    if (outcome.never) return;
    // A given delay is kept, 0 included. Otherwise the wait is 0 without a form and formSeconds
    // with one.
    double delay = outcome.delaySeconds >= 0 ? outcome.delaySeconds : 0.0;
    if (required && outcome.ok) {
        ++sdk.formsShown;
        engine::Debug::Log("[consent] test consent form shown");
        if (outcome.delaySeconds < 0) delay = behaviour.formSeconds;
    }
    MainThreadQueue::PostToMain(
        [outcome, required, cb = std::move(onClosed)] {
            auto& state = ConsentSdk::Get();
            // When the form fails, the status stays Required, so ads remain refused and a later
            // call can show it again.
            if (required && outcome.ok) {
                state.status = ConsentStatus::Obtained;
                state.RememberAnswer();
                engine::Debug::Log("[consent] test consent form answered");
            }
            // Also called when no form was needed, so the caller can go on from here either way.
            if (cb) cb(ErrorOf(outcome));
        },
        delay);
}

}  // namespace platform::consent
