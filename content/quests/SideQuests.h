#pragma once
// The city's side quests (free play): the side-quest manager with its quests, start markers, speed zone and
// checkpoint routes ("SideQuests"), the quest helicopter, the most-wanted trigger with its police, water and a
// fall area, the intro phone-call quest's caller, policeman, starting car, checkpoints and arrows
// ("IntroQuest"), and their HUD ("SideQuestHud"). `PlaceSideQuests` puts them along the street by the start
// and wires them to the hero, his camera and the HUD.
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace content::city {
struct CityLayout;
}

namespace content::quests {

inline constexpr const char* kSideQuestHudPrefab = "SideQuestHud";
inline constexpr const char* kSideQuestsPrefab = "SideQuests";
inline constexpr const char* kIntroQuestPrefab = "IntroQuest";
inline constexpr const char* kQuestHelicopterPrefab = "QuestHelicopter";
inline constexpr const char* kGuideArrowPrefab = "QuestGuideArrow";

inline constexpr int kObjectiveCount = 5;
inline constexpr const char* kObjectiveTexts[kObjectiveCount] = {
    "GET TO THE CAR", "DRIVE TO THE MEETING POINT", "DEAL WITH THE POLICEMAN", "GO BACK TO YOUR CONTACT",
    "EARN WANTED STARS"};
inline constexpr int kCallerLines = 3;
inline constexpr const char* kCallerTexts[kCallerLines] = {
    "CONTACT: YOU'RE NEW IN TOWN? I HAVE WORK FOR YOU. TAKE THE CAR BY THE KERB AND MEET ME.",
    "CONTACT: THAT COP HAS BEEN ON MY TAIL ALL WEEK. GET HIM OFF MY BACK.",
    "CONTACT: NICE WORK. HERE'S YOUR CUT. THE CITY IS FULL OF JOBS LIKE THIS ONE."};
inline constexpr const char* kPlayerText = "YOU: FINE. I'M ON MY WAY.";

struct SideQuestWiring {
    engine::GameObject* hero = nullptr;           // the player on foot
    engine::GameObject* heroCamera = nullptr;     // the camera object shown while on foot
    engine::GameObject* gameplayCanvas = nullptr; // the player's HUD
    engine::GameObject* questCanvas = nullptr;    // where the side-quest HUD goes
    engine::GameObject* vehicleHud = nullptr;     // the car HUD (speed text, get-out button)
    engine::GameObject* gamePlayManager = nullptr;
    engine::GameObject* environment = nullptr;    // holds the harbour water
    engine::GameObject* traffic = nullptr;        // the traffic's switch, which the intro turns off
};

void PlaceSideQuests(engine::GameObject& openWorldMode, const city::CityLayout& layout, engine::Vector3 home,
                     float homeYaw, const SideQuestWiring& wiring);

}  // namespace content::quests
