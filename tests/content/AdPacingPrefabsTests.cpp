// The city's ad pacers as prefabs: placed with their wiring, and switched by the designer file.
#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/services/AdPacingPrefabs.h"
#include "engine/core/GameObject.h"
#include "services/AdBreak.h"
#include "services/AdTimerManager.h"
#include "services/InterstitialAdCycler.h"
#include "services/OpenWorldAd.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

TEST(AdPacingPrefabsTest, ThePacersArePlacedWiredAndSwitchedByTheDesignerFile) {
    engine::testing::World world;
    content::ContentRegistry::RegisterAll();
    GameObject& timer = content::Place(content::services::kAdTimerPrefab);
    GameObject& cycler = content::Place(content::services::kAdCyclerPrefab);
    GameObject& offer = content::Place(content::services::kOpenWorldAdPrefab);
    for (GameObject* root : {&timer, &cycler, &offer})
        EXPECT_FALSE(root->activeSelf()) << root->name() << " is off in the file";
    const auto* t = timer.GetComponent<AdTimerManager>();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->adCountdownUI && t->countdownText);
    const auto* c = cycler.GetComponent<InterstitialAdCycler>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->countdownPanel && c->countdownText && c->adPanel);
    const auto* o = offer.GetComponent<OpenWorldAd>();
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->adChoicePanel && o->AdsText && o->textbg);
    // The choice panel's closings open the thanks panel beside it.
    EXPECT_NE(o->adChoicePanel->GetComponent<AdBreak>(), nullptr);
    EXPECT_EQ(o->adChoicePanel->transform().parent()->GetChild(1)->gameObject().name(), "Thanks");
}

}  // namespace
