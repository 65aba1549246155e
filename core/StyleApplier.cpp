/*
 * Copies a named style from the running GameUIStyleManager to the text on the same object whenever
 * the component is enabled. Awake must have found the text first, and the manager is looked up
 * afresh on each enable.
 */
#include "core/StyleApplier.h"

#include <typeinfo>

#include "core/GameUIStyleManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace {

// The plain shadow on an object (not an outline, which is a kind of shadow), added when there is none.
engine::ui::Shadow& ShadowOn(engine::GameObject& go) {
    // Compares the exact dynamic type because an Outline also matches a search for Shadow. On an
    // object with only an Outline the loop passes it by and a separate Shadow is added, so the
    // outline keeps its own colour.
    for (engine::ui::Shadow* shadow : go.GetComponents<engine::ui::Shadow>())
        if (typeid(*shadow) == typeid(engine::ui::Shadow)) return *shadow;
    return *go.AddComponent<engine::ui::Shadow>();
}

engine::ui::Outline& OutlineOn(engine::GameObject& go) {
    if (engine::ui::Outline* outline = go.GetComponent<engine::ui::Outline>()) return *outline;
    return *go.AddComponent<engine::ui::Outline>();
}

}  // namespace

void StyleApplier::Awake() { myText = GetComponent<engine::ui::Text>(); }

void StyleApplier::OnEnable() {
    const GameUIStyleManager* manager = GameUIStyleManager::Instance();
    if (!manager) {
        engine::Debug::LogWarning("[ui] StyleApplier on '" + name() +
                                  "': no GameUIStyleManager is running; the text keeps its own look");
        return;
    }
    const Style* style = manager->GetStyle(myStyle);
    engine::ui::Text* text = myText.get();
    // Leaves before the first write, so a text is never given part of a style.
    if (!style || !text) return;
    text->font = style->font;
    text->color = style->fontColor;
    text->fontSize = style->fontSize;
    if (style->ifShadow) ShadowOn(gameObject()).effectColor = style->shadowColor;
    if (style->ifOutline) OutlineOn(gameObject()).effectColor = style->outlineColor;
}
