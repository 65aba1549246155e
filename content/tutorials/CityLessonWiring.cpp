#include "content/tutorials/CityLessonWiring.h"

#include "quests/MapIcon_Quest.h"
#include "tutorials/EventBasedQuestTutorialButton.h"
#include "tutorials/InGameTutorialManager.h"
#include "tutorials/Tutorial_StartQuestFromMap.h"

namespace content::tutorials {

void CityLessonWiring::OnEnable() {
    iconTapped_ = MapIcon_Quest::mapQuestIconClickedEvent.Subscribe(this, [this](MapIcon_Quest*) {
        // The lesson reaches this step only through its own first step, so it is under way here.
        const Tutorial_StartQuestFromMap* lesson = mapLesson.get();
        if (!lesson || lesson->isTutComplete || lesson->currentItemIndex != kQuestIconStep) return;
        if (EventBasedQuestTutorialButton::btnClickedEvent.HasSubscribers())
            EventBasedQuestTutorialButton::btnClickedEvent.Raise(0.0f);
    });
}

void CityLessonWiring::OnDisable() { iconTapped_.Reset(); }

void CityLessonWiring::Start() {
    if (InGameTutorialManager* lesson = chapterLesson.get()) lesson->EnableCurrentTutorial();
}

}  // namespace content::tutorials
