/*
 * Shows or hides the item toggles under one category toggle and recolours the category's image and
 * text to match. Both forms of EnableSubToggles work on the same list and finish in Tint, which
 * gives black while shown and white while hidden. The plain form walks every toggle, the map form
 * only the positions it is given.
 */
#include "shop/MainToggleItem.h"

#include "engine/core/GameObject.h"
#include "shop/ToggleItem.h"

void MainToggleItem::Tint(bool shown) {
    const engine::Color c = shown ? engine::Color::black : engine::Color::white;
    if (weaponImage) weaponImage->color = c;
    if (weaponText) weaponText->color = c;
}

void MainToggleItem::EnableSubToggles(bool enable) {
    for (auto& t : subCategoryTogglesList) {
        if (!t) continue;
        t->gameObject().SetActive(enable);
        // Toggled(false) runs only while showing; hiding leaves the item's own state alone.
        if (enable)
            if (auto* item = t->gameObject().GetComponent<ToggleItem>()) item->Toggled(false);
    }
    Tint(enable);
}

// Toggles whose positions are not in the map keep their active state. With 3 toggles, position 3
// is skipped, and a positionOn of -1 switches none on.
void MainToggleItem::EnableSubToggles(const std::map<int, int>& bought, bool enable, int positionOn) {
    const int count = static_cast<int>(subCategoryTogglesList.size());
    for (const auto& [position, value] : bought) {
        if (position >= 0 && position < count && subCategoryTogglesList[position])
            subCategoryTogglesList[position]->gameObject().SetActive(enable);
        // The check mark lives on the toggle at the value (always the first).
        if (value >= 0 && value < count && subCategoryTogglesList[value])
            if (auto& mark = subCategoryTogglesList[value]->graphic) mark->gameObject().SetActive(enable);
    }
    if (positionOn >= 0 && positionOn < count && subCategoryTogglesList[positionOn])
        subCategoryTogglesList[positionOn]->SetIsOnWithoutNotify(true);
    Tint(enable);
}
