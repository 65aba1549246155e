#pragma once
// A quest's map icon pictures.
#include <memory>

namespace engine::ui {
struct Sprite;
}

struct QuestSpriteInfo {
    std::shared_ptr<const engine::ui::Sprite> defaultSprite;
    std::shared_ptr<const engine::ui::Sprite> selectedSprite;
};
