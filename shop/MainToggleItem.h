#pragma once
// One category toggle with its item toggles (one per item of the category, in item order). The shop screen
// shows all of them; the in-game inventory shows only the bought positions.
#include <map>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shop/ShopItem.h"

class MainToggleItem : public engine::MonoBehaviour {
public:
    ShopItemMainCategory category = ShopItemMainCategory::NONE;
    engine::Ref<engine::ui::Image> weaponImage;
    engine::Ref<engine::ui::Text> weaponText;
    std::vector<engine::Ref<engine::ui::Toggle>> subCategoryTogglesList;

    // The shop screen's form.
    void EnableSubToggles(bool enable);
    // The inventory's form: only the positions of `bought`; the toggle at `positionOn` (when it exists) is
    // switched on without telling its listeners.
    void EnableSubToggles(const std::map<int, int>& bought, bool enable, int positionOn);

private:
    void Tint(bool shown);
};
