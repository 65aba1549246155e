// The city's chapter and map lessons on the real scene: the chapter lesson's first step waits on the HUD's
// CHAPTERS button when the city starts after the weapon-equip quest, and the map lesson goes from the map button
// through a quest icon on the big map to the browser's START, which completes it.
#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "quests/MapHandIndication.h"
#include "quests/MapIcon_Quest.h"
#include "tests/engine/testing/World.h"
#include "tutorials/InGameTutorialManager.h"
#include "tutorials/Tutorial_StartQuestFromMap.h"

namespace {

using engine::GameObject;

// The first object of a lesson step (its guide), or none.
GameObject* GuideOn(const InGameTutorialSteps& lesson, int step) {
    const auto& objects = lesson.tutorialObjectsList.at(static_cast<std::size_t>(step)).objectsToEnable;
    return objects.empty() ? nullptr : objects.front().get();
}

void Click(GameObject* guide) {
    ASSERT_TRUE(guide);
    guide->GetComponent<engine::ui::Button>()->onClick.Invoke();
}

TEST(CityLessonWiringTest, TheChapterAndMapLessonsRunOverTheHudTheBigMapAndItsQuestBrowser) {
    engine::testing::World world;
    content::ContentRegistry::RegisterAll();
    engine::PlayerPrefs::SetInt("SelectedMode", 0);
    engine::PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
    world.LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);
    world.StepFrames(2);

    InGameTutorialManager* chapters = InGameTutorialManager::instance;
    ASSERT_TRUE(chapters);
    GameObject* chaptersGuide = GuideOn(*chapters, 0);
    ASSERT_TRUE(chaptersGuide) << "the first step stands on the CHAPTERS button";
    EXPECT_TRUE(chaptersGuide->activeSelf()) << "shown when the city starts";
    Click(chaptersGuide);
    world.StepFrames(1);
    EXPECT_EQ(chapters->currentItemIndex, 1) << "opening the chapters screen is the lesson's index 0";
    EXPECT_FALSE(chaptersGuide->activeSelf());

    Tutorial_StartQuestFromMap* map = Tutorial_StartQuestFromMap::instance.get();
    ASSERT_TRUE(map);
    map->StartTutorial();
    world.StepFrames(1);  // a guide binds its button when it first runs
    GameObject* mapGuide = GuideOn(*map, 0);
    ASSERT_TRUE(mapGuide);
    EXPECT_TRUE(mapGuide->activeSelf());
    // The hand pointer under the map button grows in, beside the written hint, and puts the dialogue box that
    // sent the player here away.
    const auto& firstStep = map->tutorialObjectsList.at(0).objectsToEnable;
    ASSERT_EQ(firstStep.size(), 2u);
    GameObject* pointer = firstStep[1].get();
    ASSERT_TRUE(pointer);
    auto* hand = pointer->GetComponent<MapHandIndication>();
    ASSERT_TRUE(hand && hand->handind && hand->isFirstTut);
    EXPECT_TRUE(pointer->activeInHierarchy());
    ASSERT_TRUE(hand->OpenMapUi);
    EXPECT_EQ(hand->OpenMapUi->name(), "Box");
    EXPECT_FALSE(hand->OpenMapUi->activeSelf());
    EXPECT_TRUE(map->panel->activeSelf());
    EXPECT_LT(hand->handind->localScale().x, 0.5f) << "it starts small";
    world.StepFrames(30);
    EXPECT_FLOAT_EQ(hand->handind->localScale().x, hand->value);
    Click(mapGuide);
    world.StepFrames(1);
    ASSERT_EQ(map->currentItemIndex, 1);
    EXPECT_FALSE(pointer->activeSelf());
    EXPECT_FLOAT_EQ(hand->handind->localScale().x, hand->value) << "put back for its next showing";

    // A tap on an icon is the guided click of the second step, and only of that step.
    auto icons = engine::FindObjectsOfType<MapIcon_Quest>();
    ASSERT_FALSE(icons.empty()) << "the browser's icons are on the map";
    icons.front()->ClickIcon();
    world.StepFrames(1);
    ASSERT_EQ(map->currentItemIndex, 2);
    GameObject* startGuide = GuideOn(*map, 2);
    ASSERT_TRUE(startGuide) << "the last step stands on the browser's START";
    EXPECT_TRUE(startGuide->activeSelf());
    icons.front()->ResetIcon();
    icons.front()->ClickIcon();
    world.StepFrames(1);
    EXPECT_EQ(map->currentItemIndex, 2) << "another icon tap does not skip START";
    EXPECT_FALSE(map->isTutComplete);

    Click(startGuide);
    world.StepFrames(1);
    EXPECT_TRUE(map->isTutComplete);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MapTutorialDone", 0), 1);
}

}  // namespace
