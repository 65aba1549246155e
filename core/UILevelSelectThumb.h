#pragma once
// The images of a level-selection thumbnail, kept by the scene data; no behaviour.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}

class UILevelSelectThumb : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Image> selectedImage;
    engine::Ref<engine::ui::Image> lockImage;
};
