#pragma once
// Connects the city's lessons to what they teach, while enabled: a quest icon tapped on the big map is the map
// lesson's guided click while that lesson waits on it, and the chapter lesson shows its first step when the city
// starts (it shows only once the weapon-equip quest is done, outside career mode, until the lesson is complete).
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class InGameTutorialManager;
class Tutorial_StartQuestFromMap;

namespace content::tutorials {

class CityLessonWiring : public engine::MonoBehaviour {
public:
    // The map lesson's step that asks for a quest icon.
    static constexpr int kQuestIconStep = 1;

    engine::Ref<Tutorial_StartQuestFromMap> mapLesson;
    engine::Ref<InGameTutorialManager> chapterLesson;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Subscription iconTapped_;
};

}  // namespace content::tutorials
