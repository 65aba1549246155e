#pragma once
// A tween set on a scene object instead of started from code: scene data gives its id, what it animates, the
// end value and the duration; code plays the ones with an id (`PlayById`).
//
// Choices worth knowing:
// - Scale tweens the object's uniform scale, Fade the alpha of its canvas group (of its first graphic when it
//   has none). Each play starts from the value the object has then.
// - When the object is deactivated the tween stops and the value it had before the play is put back, so a panel
//   that hides while its closing tween runs comes back as laid out.
#include <string>
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class TweenAnimationType { Scale, Fade };

class TweenAnimation : public MonoBehaviour {
public:
    std::string id;
    TweenAnimationType animationType = TweenAnimationType::Scale;
    float endValue = 1.0f;
    float duration = 0.3f;
    Ease ease = Ease::OutQuad;
    bool ignoreTimeScale = true;

    void DOPlay();
    bool isPlaying() const { return tween_.IsPlaying(); }
    // Plays every tween animation on `go` whose id is `tweenId`; answers how many started.
    static int PlayById(GameObject& go, std::string_view tweenId);

    void OnDisable() override;

private:
    float Current() const;
    void Apply(float value);

    Tween tween_;
    float restValue_ = 1.0f;
};

}  // namespace engine
