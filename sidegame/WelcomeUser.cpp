/*
 * Sets the gift text on enable and pays kGift in GetReward; the text spells the amount out, so
 * change both together.
 */
#include "sidegame/WelcomeUser.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "sidegame/DataManager.h"

void WelcomeUser::OnEnable() {
    if (textMeshUGUI) textMeshUGUI->text = "YOU HAVE BEEN REWARDED A GIFT OF 2000 COINS FOR JOINING THIS GAME";
}

void WelcomeUser::GetReward() {
    DataManager::IncreaseCoins(kGift);
    for (auto& c : coins)
        if (c) c->SetActive(true);
}
