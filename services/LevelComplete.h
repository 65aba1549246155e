#pragma once
// On the level-complete panel: when it opens, "Showing Ad After: 3", 2 and 1 count down in real time, the
// interstitial is asked for on an odd "CurrentLevel", the announcement hides, and 1.5 s later the panel's
// buttons appear.
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class LevelComplete : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> Buttons;
    engine::Ref<engine::GameObject> Ad;
    engine::Ref<engine::ui::Text> AdText;

    void OnEnable() override;

private:
    engine::Coroutine AdScreen();
};
