#pragma once
// The career of the city: the career quest manager's givers, narrators, spawners and quest templates under
// "CareerMode/QuestManagerCareer", its HUD on the quest canvases, the mission givers at the anchors' giver
// spots (one per career level) with the conversation screen, the dummy hero and the conversation camera, the
// quest-manager switches and the vehicle and location prompts. The designer data is assets/quests/career.json
// with one definition per career quest beside it.
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace content::city {
struct CityLayout;
}

class CareerModeMissionManager;

namespace content::quests {

struct CareerCanvases {
    engine::GameObject* questCanvas = nullptr;           // call panel and dialogue box
    engine::GameObject* questManagerCanvas = nullptr;    // the open world's heading, countdown and content panel
    engine::GameObject* questManagerCanvasCM = nullptr;  // the career's
    engine::GameObject* hudCanvas = nullptr;             // the skip buttons and the conversation screen
    engine::GameObject* gameplayCanvas = nullptr;        // the transform buttons
};

// Returns the mission givers' manager (none when the career quests could not be read).
CareerModeMissionManager* WireCareerQuests(engine::GameObject& openWorldMode, engine::GameObject& careerMode,
                      const city::CityLayout& layout, engine::Vector3 home, const CareerCanvases& canvases);

}  // namespace content::quests
