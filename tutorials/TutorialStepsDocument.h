#pragma once
// The tutorial scene's step texts and lesson timings, the asset "tutorial/steps" (assets/tutorial/steps.json):
//
//   {"timings": {"timeAfterPanning": 2, "timeRequiredToQuitShooting": 2, "timeRequiredToExitTutorial": 1,
//                "speed": 0.6, "FlyingForward": 1},
//    "steps": [{"lesson": "Camera", "heading": "CAMERA", "text": "SWIPE TO MOVE CAMERA",
//               "objects": ["CameraLesson"], "narration": "tutorial_step"}]}
//
// A missing or unparsable document is logged and gives no steps and the default timings; an ill-typed value
// is logged and keeps its default. `Bind` turns the records into the controller's steps: an object name the
// scene does not have is logged and the step runs without it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "tutorials/TutorialDataHolder.h"

struct TutorialTimings {
    float timeAfterPanning = 2.0f;
    float timeRequiredToQuitShooting = 2.0f;
    float timeRequiredToExitTutorial = 1.0f;
    float speed = 0.6f;
    float FlyingForward = 1.0f;
};

struct TutorialStepRecord {
    std::string lesson;
    std::string heading = "CAMERA";
    std::string text = "SWIPE TO MOVE CAMERA";
    std::vector<std::string> objects;
    std::string narration;
};

class TutorialStepsDocument {
public:
    static constexpr const char* kAsset = "tutorial/steps";

    TutorialTimings timings;
    std::vector<TutorialStepRecord> steps;

    static TutorialStepsDocument Load();
    static TutorialStepsDocument Parse(std::string_view text, std::string_view source);

    // The record of a lesson, or null.
    const TutorialStepRecord* Find(const std::string& lesson) const;
    // The controller's step for a record; `lookUp` answers a scene object by name (null when absent).
    static TutorialDataHolder Bind(const TutorialStepRecord& record,
                                   const std::function<engine::GameObject*(const std::string&)>& lookUp);
};
