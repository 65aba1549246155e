/*
 * Each lifecycle callback appends "label.callback" to a string vector owned by the test, so the
 * test can compare the exact order of calls.
 */
#pragma once
// A script that writes each lifecycle call it gets into a shared trace.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace engine::testing {

class Recorder : public MonoBehaviour {
public:
    // Not owned: the vector must outlive the component, because OnDisable and OnDestroy write to
    // it too.
    std::vector<std::string>* trace = nullptr;
    std::string label = "r";

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        // Without a trace the call leaves no record.
        if (trace) trace->push_back(label + "." + what);
    }
};

}  // namespace engine::testing
