#pragma once
// The outline effect, as far as the sniper missions use it: an object's outline with its current width and the
// two widths it switches between. The stand-in draws no separate outline pass: while the width is above the
// normal one, the object's renderers are lightened towards white, and they return to their colours after.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class MeshRenderer;
}

namespace outline {

class Outline : public engine::MonoBehaviour {
public:
    float OutlineWidth = 0.0f;
    float normalWidth = 0.0f;
    float highlightedWidth = 4.0f;

    void Start() override;
    void LateUpdate() override;
    bool highlighted() const { return OutlineWidth > normalWidth; }

private:
    struct Tint {
        engine::Ref<engine::MeshRenderer> renderer;
        engine::Color color;
    };
    std::vector<Tint> tints_;
    bool shown_ = false;
};

}  // namespace outline
