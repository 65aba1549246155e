#pragma once
// One category toggle of the big map's side bar, with the content it shows and the pictures painted to show it
// is selected.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "quests/MapUISideToggleType.h"

class MapMainCategoryToggle : public engine::MonoBehaviour {
public:
    MapUISideToggleType toggleType = MapUISideToggleType::NONE;
    engine::Ref<engine::GameObject> toggleItems;
    std::vector<engine::Ref<engine::GameObject>> selectedImages;
};
