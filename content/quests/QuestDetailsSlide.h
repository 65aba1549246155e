#pragma once
// Slides the big map's details panel with its animator (assets/animators/quest_details.json): in over "Expand"
// from off the right edge to where the panel was built, out again over "Collapse". The animator runs on unscaled
// time, since the big map keeps the game paused.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"

namespace content::quests {

class QuestDetailsSlide : public engine::MonoBehaviour {
public:
    // How far right of its place the collapsed panel rests: past the screen's edge.
    static constexpr float kTuck = 340.0f;

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vector2 open_;
};

}  // namespace content::quests
