// The city's ad pacers as prefabs: placed with their wiring, on as shipped and switched off by the designer
// file; and running in the open-world city.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/ContentRegistry.h"
#include "content/services/AdPacingPrefabs.h"
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/AdBreak.h"
#include "services/AdTimerManager.h"
#include "services/InterstitialAdCycler.h"
#include "services/OpenWorldAd.h"
#include "tests/engine/testing/ThinCity.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

// Checks the three ad pacers, first placed one by one as prefabs and then running inside the
// open-world scene. Settings reach them through the asset folder: a ThinCity writes a copy into a
// directory under the world's data folder, and what is placed or loaded afterwards follows that
// copy. The order therefore matters, with the world first, the copy and its switches next, and
// placing or loading last.
TEST(AdPacingPrefabsTest, ThePacersArePlacedWiredAndSwitchedByTheDesignerFile) {
    engine::testing::World world;
    content::ContentRegistry::RegisterAll();
    GameObject& timer = content::Place(content::services::kAdTimerPrefab);
    GameObject& cycler = content::Place(content::services::kAdCyclerPrefab);
    GameObject& offer = content::Place(content::services::kOpenWorldAdPrefab);
    for (GameObject* root : {&timer, &cycler, &offer})
        EXPECT_TRUE(root->activeSelf()) << root->name() << " is on as shipped";
    // Each component is asserted before its fields are read, since a missing one would otherwise
    // be dereferenced. The fields are references set by the prefab, so a non-null value shows the
    // wiring.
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
    // The panel is looked up by position, so Thanks has to stay the second child of the shared
    // parent; inserting a sibling before it breaks this check.
    EXPECT_EQ(o->adChoicePanel->transform().parent()->GetChild(1)->gameObject().name(), "Thanks");

    // A copy of the assets with the three switched off places them inactive.
    const std::filesystem::path dir = std::filesystem::path(world.dataDir()) / "off";
    std::filesystem::create_directories(dir);
    // The copy takes effect on construction, and the object is kept to the end of the test, so the
    // three Place calls below read the switched-off settings.
    const engine::testing::ThinCity off(dir, 0, 0, 0);
    for (const char* name : {content::services::kAdTimerPrefab, content::services::kAdCyclerPrefab,
                             content::services::kOpenWorldAdPrefab})
        EXPECT_FALSE(content::Place(name).activeSelf()) << name << " is off in the copy";
}

TEST(AdPacingPrefabsTest, TheOpenWorldCityRunsAllThree) {
    engine::testing::World world;
    const std::filesystem::path dir = std::filesystem::path(world.dataDir()) / "thin";
    std::filesystem::create_directories(dir);
    const engine::testing::ThinCity city(dir, 0, 0, 0);
    // A thin city has the pacers off, as the test above shows, so they are switched on here before
    // the scene is loaded.
    city.SetAdPacing(true);
    content::ContentRegistry::RegisterAll();
    // The mode is a stored preference and has to be in place before the load.
    engine::PlayerPrefs::SetInt("SelectedMode", 0);
    world.LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);
    world.AdvanceSeconds(2.0f);
    const auto* timer = engine::FindObjectOfType<AdTimerManager>();
    const auto* cycler = engine::FindObjectOfType<InterstitialAdCycler>();
    const auto* offer = engine::FindObjectOfType<OpenWorldAd>();
    ASSERT_TRUE(timer && cycler && offer);
    // The casts to the common base let three different component types share one list.
    // isActiveAndEnabled also covers a pacer whose object or parent is inactive.
    for (const engine::MonoBehaviour* pacer : {static_cast<const engine::MonoBehaviour*>(timer),
                                               static_cast<const engine::MonoBehaviour*>(cycler),
                                               static_cast<const engine::MonoBehaviour*>(offer)})
        EXPECT_TRUE(pacer->isActiveAndEnabled());
    // Two seconds have been played; the bound of 1.5 leaves room for start-up frames that are not
    // counted.
    EXPECT_GT(timer->timer, 1.5f) << "the ad timer counts play";
    EXPECT_EQ(offer->msgString, "Ad Showing in");
}

}  // namespace
