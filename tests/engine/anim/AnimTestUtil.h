#pragma once
// Helpers for the animation tests: controllers from inline JSON and a script that records messages.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"

namespace engine::testing {

inline std::shared_ptr<const AnimatorController> ControllerFrom(const char* json) {
    return AnimatorController::Parse(json, "inline");
}

// Records each message it registered for, with the scaled time it arrived and its argument (as a number, or
// -1 when none or not numeric).
class MessageLog : public MonoBehaviour {
public:
    struct Entry {
        std::string name;
        float time;
        float arg;
    };
    std::vector<Entry> entries;

    // For messages without an argument.
    void Listen(const std::string& name) {
        RegisterMessage(name, [this, name] { entries.push_back({name, Time::time(), -1.0f}); });
    }
    // For messages with a number.
    void ListenNumber(const std::string& name) {
        RegisterMessage<float>(name, std::function<void(float)>([this, name](float v) {
            entries.push_back({name, Time::time(), v});
        }));
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : entries) n += e.name == name;
        return n;
    }
};

}  // namespace engine::testing
