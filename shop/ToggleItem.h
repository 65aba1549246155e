#pragma once
// The marks of one item toggle: bought (green) and selected (green), white otherwise.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

class ToggleItem : public engine::MonoBehaviour {
public:
    static inline const engine::Color kGreen{0, 1, 0, 1};
    engine::Ref<engine::ui::Image> isBoughtImage;
    engine::Ref<engine::ui::Image> selectedImage;

    void IsBought(bool bought) {
        if (isBoughtImage) isBoughtImage->color = bought ? kGreen : engine::Color::white;
    }
    void Toggled(bool selected) {
        if (selectedImage) selectedImage->color = selected ? kGreen : engine::Color::white;
    }
};
