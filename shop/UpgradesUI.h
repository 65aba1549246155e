#pragma once
// The upgrade bars of the selected item. More upgrades than rows fill the rows there are (logged once per call).
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopItem.h"

struct UpgradeUIItem {
    engine::Ref<engine::ui::Image> upgradeImage;
    engine::Ref<engine::ui::Text> upgradeName;
    engine::Ref<engine::ui::Image> upgradeImageFill;
};

class UpgradesUI : public engine::MonoBehaviour {
public:
    static constexpr float kFillSeconds = 0.3f;
    std::vector<UpgradeUIItem> allUpgradeUIItems;

    void SetUpgrades(const std::vector<ItemUpgrades>& list);
};
