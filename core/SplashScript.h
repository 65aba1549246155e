#pragma once
// The splash screen: shows a start-up line, fills its bar towards 0.8 over 13 s and, 3 s (scaled) after it
// starts, loads the scene named in `levelName` in the background with activation allowed.
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class SplashScript : public engine::MonoBehaviour {
public:
    static constexpr float kWaitSeconds = 3.0f;
    static constexpr float kFillTarget = 0.8f;
    static constexpr float kFillSeconds = 13.0f;

    engine::Ref<engine::ui::Text> timepassStrings;
    std::string levelName;
    engine::Ref<engine::ui::Image> loadingFillImage;

    void Start() override;

private:
    engine::Coroutine LoadAfterPause();
};
