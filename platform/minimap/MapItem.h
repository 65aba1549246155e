#pragma once
// Stand-in of the minimap package's map marker: an icon drawn on the minimap at its object, in its colour.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"

namespace platform::minimap {

class MapItem : public engine::MonoBehaviour {
public:
    engine::Color color = engine::Color::white;
};

}  // namespace platform::minimap
