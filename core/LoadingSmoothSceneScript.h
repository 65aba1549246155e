#pragma once
// Loading texts shown one after another (0.5 s each, scaled), then "100" typed into the same text over 2.1 s.
// `loadGameplay` is set by `CanLoadGameplay` and read by nothing.
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class LoadingSmoothSceneScript : public engine::MonoBehaviour {
public:
    static constexpr float kSecondsPerText = 0.5f;
    static constexpr float kTypeSeconds = 2.1f;

    engine::Ref<engine::ui::Text> loadingText;
    bool loadGameplay = false;
    std::vector<std::string> loadingTexts;

    void Start() override;
    void CanLoadGameplay() { loadGameplay = true; }

private:
    engine::Coroutine ShowTexts();
};
