#pragma once
// The open-world quests of the city: their givers, narrators, spawners and quest templates under
// "OpenWorldMode/QuestManager", the location triggers at the city's quest anchors and the quest HUD on the
// quest canvases. The quests themselves are designer data: assets/quests/openworld.json (givers, lines and the
// values of each quest template) and one definition per quest beside it.
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace content::city {
struct CityLayout;
}

namespace content::quests {

struct QuestHudCanvases {
    engine::GameObject* questCanvas = nullptr;         // call panel and dialogue box (shown while the HUD hides)
    engine::GameObject* questManagerCanvas = nullptr;  // heading, countdown and content panel
    engine::GameObject* hudCanvas = nullptr;           // the cut-scene skip button (shown during cut-scenes)
};

void WireOpenWorldQuests(engine::GameObject& openWorldMode, const city::CityLayout& layout, engine::Vector3 home,
                         const QuestHudCanvases& canvases);

}  // namespace content::quests
