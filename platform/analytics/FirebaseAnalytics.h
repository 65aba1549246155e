#pragma once
// Stand-in of the analytics SDK: the dependency check and events with typed parameters. Every event is appended
// to analytics.jsonl (service "firebase"). The dependency check answers on the main thread after the settings'
// delay; its test double is `FirebaseSdk::dependencyScript` (a failure answers UnavailableOther).
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/sdk/OutcomeScript.h"

namespace platform::firebase {

enum class DependencyStatus { Available, UnavailableOther };
const char* ToString(DependencyStatus status);

class FirebaseApp {
public:
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked);
};

struct Parameter {
    Parameter(std::string n, long long v) : name(std::move(n)), value(v) {}
    Parameter(std::string n, int v) : name(std::move(n)), value(static_cast<long long>(v)) {}
    Parameter(std::string n, double v) : name(std::move(n)), value(v) {}
    Parameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    Parameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    std::string name;
    std::variant<long long, double, std::string> value;
};

class FirebaseAnalytics {
public:
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
};

class FirebaseSdk : public engine::EngineService {
public:
    explicit FirebaseSdk(engine::Engine&) {}
    static FirebaseSdk& Get() { return engine::Engine::Current().Service<FirebaseSdk>(); }

    OutcomeScript dependencyScript;
    int eventsLogged = 0;
};

}  // namespace platform::firebase
