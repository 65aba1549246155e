#pragma once
// Stand-in of the ad network's consent SDK: a consent-information update (optionally tagged as under the age of
// consent) and a consent form shown when required. Replies arrive on the main thread a frame or more later.
//
// Local behaviour: the update answers after the settings' delay; the form is required until it has been
// answered once in this data folder (remembered in `consent-state.json`); a shown form is logged and answered
// after `formSeconds` as if the player accepted. A request tagged under the age of consent never needs the form.
// Test double: `ConsentSdk::updateScript` and `formScript` hold the next outcomes (an error text becomes the
// reply's FormError; `Silence` never replies).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "platform/sdk/OutcomeScript.h"

namespace platform::consent {

struct FormError {
    int errorCode = 0;
    std::string message;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

using ConsentCallback = std::function<void(std::optional<FormError>)>;

class ConsentInformation {
public:
    static void Update(const ConsentRequestParameters& request, ConsentCallback onUpdated);
    static ConsentStatus consentStatus();
    static bool CanRequestAds();
};

class ConsentForm {
public:
    static void LoadAndShowConsentFormIfRequired(ConsentCallback onClosed);
};

// The per-run state and the test double.
class ConsentSdk : public engine::EngineService {
public:
    explicit ConsentSdk(engine::Engine& engine);
    static ConsentSdk& Get() { return engine::Engine::Current().Service<ConsentSdk>(); }

    OutcomeScript updateScript;
    OutcomeScript formScript;

    ConsentStatus status = ConsentStatus::Unknown;
    bool updated = false;
    int updateRequests = 0;
    int formsShown = 0;
    bool lastRequestUnderAge = false;

    static constexpr const char* kStateFile = "consent-state.json";
    // Whether the text of a state file records an answer; anything damaged or ill-typed is "not answered".
    static bool ReadAnswered(std::string_view stateText);
    bool answeredBefore() const { return answeredBefore_; }
    void RememberAnswer();

private:
    bool answeredBefore_ = false;
};

}  // namespace platform::consent
