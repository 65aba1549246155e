#pragma once
// The model gallery's stand: turns its object about +Y and keeps its screen label under it.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
namespace ui {
class Text;
}
}  // namespace engine

namespace content::gallery {

class GalleryTurntable : public engine::MonoBehaviour {
public:
    float degreesPerSecond = 30.0f;
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::Camera> camera;

    void Update() override;
};

}  // namespace content::gallery
