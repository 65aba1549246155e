#pragma once
// Easing curves: the usual Penner set. Every curve maps 0 to exactly 0 and 1 to exactly 1 (Back and Elastic
// overshoot in between). Out* is In* mirrored; InOut* runs In over the first half and Out over the second.
// Back uses the customary overshoot 1.70158 (× 1.525 for InOut); Elastic a period of 0.3 (0.45 for InOut).
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

float EaseEvaluate(Ease ease, float t);
const char* EaseName(Ease ease);

}  // namespace engine
