#pragma once
// What guides and pays the player through the city's quests: the reward sequence, the route line and the
// road-node route, the general dialogue box, the bike's dialogue camera and the maps (content/quests/QuestMaps.h).
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
}
}  // namespace engine
class GameUI;
namespace content::city {
struct CityLayout;
}

class EnableDialogueCamBasedOnQuest;

namespace content::quests {

struct QuestGuidanceCanvases {
    engine::GameObject* questCanvas = nullptr;  // the general dialogue box
    engine::GameObject* mapCanvas = nullptr;    // the minimap and the big map
    std::vector<engine::ui::CanvasGroup*> hudCanvases;  // made see-through while the big map is open
    EnableDialogueCamBasedOnQuest* dialogueCameras = nullptr;  // given the bike's dialogue camera
};

// Returns the maps' manager (none without a map canvas).
GameUI* PlaceQuestGuidance(const city::CityLayout& layout, const QuestGuidanceCanvases& canvases);

}  // namespace content::quests
