#pragma once
// The city's in-game lessons (content/tutorials), placed and wired into "OpenWorld 1":
// - "LessonCanvas": the hint panel, the mini tutorials' prompt line and the highlight mask, above the shop;
// - "ShopLesson": five steps over guided buttons laid on the HUD's SHOP button and the shop screen's rifle
//   category, first rifle, BUY and CONTINUE, started by the weapon-equip quest's task and reporting back through
//   its data synchronizer "ShopTutorial";
// - "ChapterLesson": four steps for the chapters screen's indexes 0 to 3, the first on the HUD's CHAPTERS button,
//   shown when the city starts;
// - "MapLesson": the big-map lesson on the HUD's map button, a quest icon and the browser's START button, started
//   by the quest-start prompt;
// - "MapLessonBridge": after open-world quest 1, the cut-scene view and the dialogue that lead to the map lesson;
// - "MiniTutorials": three prompts (jump, sprint, "Transformer") and the fire prompt, which highlights the fire
//   button through the HUD's fire mask; they start when the shop lesson ends.
#include <string_view>

namespace engine {
class GameObject;
}

namespace content::tutorials {

inline constexpr std::string_view kLessonCanvasPrefab = "LessonCanvas";
inline constexpr const char* kShopLessonKey = "ShopTutorialDone";
inline constexpr const char* kChapterLessonKey = "ChapterTutorialDone";
inline constexpr const char* kMapLessonKey = "MapTutorialDone";
// The counter the shop lesson reports on and the weapon-equip quest of free play waits for.
inline constexpr const char* kShopLessonCounter = "ShopTutorial";

struct CityLessonParts {
    engine::GameObject* gameplayCanvas = nullptr;
    engine::GameObject* mapCanvas = nullptr;
    engine::GameObject* shop = nullptr;
    // The big map's quest browser ("MapQuestBrowser").
    engine::GameObject* mapBrowser = nullptr;
    // The quest canvas, whose general dialogue box sends the player to the map lesson.
    engine::GameObject* questCanvas = nullptr;
};

void PlaceCityLessons(const CityLessonParts& parts);

}  // namespace content::tutorials
