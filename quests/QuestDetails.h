#pragma once
// What the details panel shows of one quest.
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

struct QuestDetails {
    std::string questName;
    std::shared_ptr<const engine::ui::Sprite> questIcon;
    std::string questDescription;
    std::string reward;
};
