#pragma once
// Gives the text on its object the font, colour and size of its named style each time it is enabled, and a
// shadow or outline when the style asks for one (an effect already there is recoloured, never doubled; an
// effect the style does not ask for is left alone). A style the table lacks leaves the text as it is.
// An Outline is a kind of Shadow in the UI, so the shadow looked for is one that is not an outline.
#include "core/TextStyles.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class StyleApplier : public engine::MonoBehaviour {
public:
    TextStyles myStyle = TextStyles::HeadingStyleA;
    engine::Ref<engine::ui::Text> myText;

    void Awake() override;
    void OnEnable() override;
};
