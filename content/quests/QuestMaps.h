#pragma once
// The city's maps: a flat copy of the streets far below the city (the map plane, seen only by the map cameras
// looking down at it), the player icon and a few point-of-interest icons on it, the minimap on the left of
// the HUD and the big map on the HUD's "MapCanvas", opened by the minimap's button and closed by its
// exit button. `GameUI` on "Maps" drives both.
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
}
}  // namespace engine
namespace content::city {
struct CityLayout;
}

namespace content::quests {

constexpr float kMapPlaneHeight = -125.0f;

// Builds "Maps" for the layout, fills the map canvas and gives the HUD manager the map canvas group.
engine::GameObject& PlaceQuestMaps(const city::CityLayout& layout, engine::GameObject& mapCanvas,
                                   std::vector<engine::ui::CanvasGroup*> hudCanvases);

}  // namespace content::quests
