#pragma once
// The scene's highlight mask: the screen darkened round a cut-out shaped like the element to press next, gone as
// soon as that element is used (its button, its toggle or its `maskClickButton`). A new highlight replaces the
// last. `instance`: the first mask that wakes.
//
// Choices recorded here:
// - The darkened background is four panels round the cut-out (`maskedBG`'s children named "Top", "Bottom",
//   "Left" and "Right"), laid out to the cut-out's rectangle each time the mask shows; the engine's UI has no
//   stencil to punch a hole.
// - The click listeners are added on every highlight and never removed, as before: a second highlight of the
//   same element only adds listeners that hide an already hidden mask.
#include <string>

#include "engine/core/DumpSection.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui
class TutorialMaskUIObject;

class TutorialMaskScript : public engine::MonoBehaviour {
public:
    static constexpr float kEdge = 4000.0f;
    static inline engine::Ref<TutorialMaskScript> instance;

    engine::Ref<engine::GameObject> maskingUIParent;
    engine::Ref<engine::ui::RectTransform> unmaskedCircle;
    engine::Ref<engine::GameObject> maskedBG;
    bool showMessageText = false;
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<TutorialMaskUIObject> currentMaskObject;

    void Awake() override;
    void OnDestroy() override;

    void EnableMask(TutorialMaskUIObject* maskObject, bool enable, const std::string& message);
    void DisableMask();
    bool shown() const { return maskingUIParent && maskingUIParent->activeSelf(); }

private:
    void LayOutBackground();
    // `mask`: whether it shows and over which element.
    engine::DumpSection dump_{"mask", [this] { return DumpJson(); }};
    nlohmann::json DumpJson() const;
};
