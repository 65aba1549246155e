#pragma once
// A loading overlay's tip and bar: each time it is enabled it shows a random tip and fills the bar from empty
// over 5 s of scaled time (frame time x 0.2 a frame); disabling it empties the bar again.
#include <memory>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class LoadingTipsData;

class LoadingTips : public engine::MonoBehaviour {
public:
    static constexpr float kFillRate = 0.2f;

    engine::Ref<engine::ui::Text> loadingText;
    std::shared_ptr<const LoadingTipsData> tips;
    engine::Ref<engine::ui::Image> loadingFiller;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine Fill();
    engine::CoroutineHandle fill_;
};
