#pragma once
// The quests offered from the map and from the street, in the open world: the big map's quest browser
// (`MapBasedQuestManager` on "MapQuestBrowser" under the map canvas, with the quests it looks up in
// "QuestBook"), the open-world giver by the start with the start pop-up, quest icons and triggers on the
// career mission givers, and the components that hide the givers during a quest and tell them the next quest.
// The quests' map icons and pictures are designer data: assets/quests/map_icons.json.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace content::city {
struct CityLayout;
}
class CareerModeMissionManager;
class GameUI;
class MapBasedQuestManager;
class MapIcon_Quest;

namespace content::quests {

inline constexpr const char* kOpenWorldGiverPrefab = "OpenWorldQuestGiver";
// Where the open-world giver stands from the start: ahead and to the right, facing back along the street.
inline const engine::Vector3 kOpenWorldGiverOffset{2.5f, 0.0f, 4.0f};

struct QuestBrowserCanvases {
    engine::GameObject* questCanvas = nullptr;  // the start pop-up
    engine::GameObject* mapCanvas = nullptr;    // the browser, over the big map
    GameUI* maps = nullptr;                     // shows the browser with the big map
    CareerModeMissionManager* missions = nullptr;  // the mission givers, which offer their missions too
};

// The giver and the giver components go under "OpenWorldMode" (shown in free play only). Returns the browser,
// whose quest lists the chapters screen shows too.
MapBasedQuestManager& PlaceQuestBrowser(engine::GameObject& openWorldMode, const city::CityLayout& layout,
                                        engine::Vector3 home, const QuestBrowserCanvases& canvases);

// A quest icon on a giver (child "QuestIcon"); `PutIconOnMapPlane` moves it below the giver onto the map plane.
MapIcon_Quest& AddQuestIcon(engine::GameObject& giver, const engine::Color& badge);
void PutIconOnMapPlane(MapIcon_Quest& icon);

}  // namespace content::quests
