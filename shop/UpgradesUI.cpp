/*
 * Shows a list of upgrades on a fixed set of bar rows. Each call first hides every row's icon,
 * then fills rows in list order and starts a tween that slides each bar from its present fill to
 * the new value. The widget references in a row are optional and are tested one by one.
 */
#include "shop/UpgradesUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

void UpgradesUI::SetUpgrades(const std::vector<ItemUpgrades>& list) {
    for (auto& row : allUpgradeUIItems)
        if (row.upgradeImage) row.upgradeImage->gameObject().SetActive(false);
    if (list.size() > allUpgradeUIItems.size())
        engine::Debug::LogWarning("[shop] " + std::to_string(list.size()) + " upgrades but " +
                                  std::to_string(allUpgradeUIItems.size()) + " bar rows; the rest are not shown");
    // Stops at the shorter of the two lengths: 5 upgrades on 3 rows fill rows 0 to 2.
    for (std::size_t i = 0; i < list.size() && i < allUpgradeUIItems.size(); ++i) {
        UpgradeUIItem& row = allUpgradeUIItems[i];
        if (row.upgradeImage) {
            row.upgradeImage->gameObject().SetActive(true);
            row.upgradeImage->sprite = list[i].upgradeSprite;
        }
        if (row.upgradeName) row.upgradeName->text = list[i].upgradeName;
        if (row.upgradeImageFill) {
            engine::ui::Image* fill = row.upgradeImageFill.get();
            // The tween outlives this call, so its callbacks hold a checked reference instead of
            // the raw pointer, in case the image goes first.
            engine::Ref<engine::ui::Image> ref = row.upgradeImageFill;
            engine::Tweens::To([ref] { return ref ? ref->fillAmount() : 0.0f; },
                               [ref](float v) { if (ref) ref->SetFillAmount(v); }, list[i].upgradeValue, kFillSeconds)
                .SetTarget(fill)
                .SetUpdate(true);
        }
    }
}
