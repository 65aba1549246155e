// Developer aids: the testing switchboard, the test buttons, the on-screen test menu, the paused tween
// experiment, the editor actions and the debug settings asset.
#include <gtest/gtest.h>

#include "core/DebugAids.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hero/PlayerManager.h"
#include "quests/QuestManagerScript.h"
#include "shop/MaterialSetting.h"
#include "shop/TaviroShop.h"
#include "shop/ToggleItem.h"
#include "tests/core/ComponentTestKit.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Runs the developer tools in a live World and reads back what they changed: active flags, testing
// flags, transforms, the time scale and captured logs. Tools that need fields are wired through
// comptest::Wired, which fills them while the object is inactive, so the tool already sees them
// when it wakes. From there a test either calls the tool's methods itself or injects mouse and key
// input and steps frames so that the tool can react. Statics such as the quest manager instance,
// the debug asset and the time scale outlive a component, so the tests that touch them set or
// reset them by hand.
struct Managers {
    MaterialSetting* mat;
    PlayerManager* player;
    QuestManagerScript* quests;
};

// The objects are made inactive before AddComponent, which is what keeps the components asleep.
// The order of the initialisers must match the order of the fields in Managers.
Managers Dormant() {
    // Only their flags are read, so their own wake is not needed.
    return {comptest::Object("Skin", false)->AddComponent<MaterialSetting>(),
            comptest::Object("Players", false)->AddComponent<PlayerManager>(),
            comptest::Object("Quests", false)->AddComponent<QuestManagerScript>()};
}

TEST(TQTestingManagerScript, SwitchesTestModesOnlyWhenTestingIsEnabled) {
    // The panel starts hidden, so the false pass shows that it stays hidden and the true pass that
    // it gets shown. The world and its objects are built anew in each pass.
    for (bool enable : {false, true}) {
        engine::testing::World world;
        Managers m = Dormant();
        GameObject* panel = comptest::Object("TestPanel", false);
        // No frame is stepped between this call and the checks, so the switching has to happen
        // while the object is being activated.
        comptest::Wired<TQTestingManagerScript>("Testing", [&](TQTestingManagerScript& t) {
            t.enableTesting = enable;
            t.testingObjects.push_back(panel);
            t.matSettings = m.mat;
            t.playerMgr = m.player;
            t.questMgr = m.quests;
        });
        EXPECT_EQ(panel->activeSelf(), enable);
        EXPECT_EQ(m.mat->testing, enable);
        EXPECT_EQ(m.player->testing, enable);
        EXPECT_EQ(m.quests->testing, enable);
    }
}

TEST(TestingScript, ButtonsWithoutTheQuestManagersDoNothing) {
    engine::testing::World world;
    // The static is cleared first, so the buttons meet a null manager whatever ran before this
    // test.
    QuestManagerScript::instance = nullptr;
    auto* buttons = comptest::Wired<TestingScript>("TestButtons");
    buttons->QuestCompleteOW();
    buttons->SkipCutsceneOW();
    buttons->SkipToCallOW();
    buttons->MoveToLocationOW();
    buttons->QuestCompleteCM();
    buttons->SkipConversation();
    // One more frame runs anything the buttons may have put off. Getting past it without a crash
    // is the whole check.
    world.StepFrames(1);
    SUCCEED();
}

TEST(TestMenu, SwitchShaderAndTestCardButtonsToggle) {
    engine::testing::World world;
    // The starting state is the unswitched one: opaque set on, shadow set and card off.
    GameObject* opaque = comptest::Object("Opaque");
    GameObject* shadow = comptest::Object("Shadow", false);
    GameObject* card = comptest::Object("Card", false);
    auto* menu = comptest::Wired<TestMenu>("TestMenu", [&](TestMenu& t) {
        t.opaqueSet = opaque;
        t.shadowSet = shadow;
        t.testCard = card;
    });
    // Buttons are laid out from the top-left corner; the mouse counts from the bottom.
    const float top = static_cast<float>(engine::Screen::height());
    // Flips y and then gives the press and the release a frame each, so the menu can see them as
    // separate events. On a screen 720 high, click(100, 30) puts the mouse at y = 690.
    auto click = [&](float x, float yFromTop) {
        engine::InputInjector::MoveMouse({x, top - yFromTop});
        engine::InputInjector::PressMouse(0);
        world.StepFrames(1);
        engine::InputInjector::ReleaseMouse(0);
        world.StepFrames(1);
    };
    // A click 30 below the top edge swaps the two sets, and the same click again swaps them back.
    // The card button is hit at 100.
    click(100, 30);
    EXPECT_FALSE(opaque->activeSelf());
    EXPECT_TRUE(shadow->activeSelf());
    click(100, 30);
    EXPECT_TRUE(opaque->activeSelf());
    EXPECT_FALSE(shadow->activeSelf());
    click(100, 100);
    EXPECT_TRUE(card->activeSelf());
    EXPECT_TRUE(menu->showTestCard);
    // The card stays on, and showShadowsOnly is false because the two earlier shader clicks
    // cancelled out.
    click(100, 70);  // between the two buttons
    EXPECT_TRUE(card->activeSelf());
    EXPECT_FALSE(menu->showShadowsOnly);
}

TEST(DummySScript, SpaceAlternatesTargetsAndLeavesTheGamePaused) {
    engine::testing::World world;
    GameObject* a = comptest::Object("A");
    a->transform().SetPosition({3, 0, 0});
    GameObject* b = comptest::Object("B");
    b->transform().SetPosition({0, 0, 6});
    auto* dummy = comptest::Wired<DummySScript>("Dummy", [&](DummySScript& d) {
        d.target1 = a;
        d.target2 = b;
    });
    // The component gets one frame to start before the key is injected.
    world.StepFrames(1);
    engine::InputInjector::TapKey(engine::KeyCode::Space);
    world.StepFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // m_target already names the target for the next press: the object is on its way to A at (3,
    // 0, 0) while m_target holds B. The second press mirrors this.
    EXPECT_EQ(dummy->m_target.get(), b);
    world.AdvanceSeconds(3.2f);  // the tween ignores the pause
    EXPECT_NEAR(Vector3::Distance(dummy->transform().position(), Vector3(3, 0, 0)), 0.0f, 0.01f);
    engine::InputInjector::TapKey(engine::KeyCode::Space);
    world.StepFrames(1);
    EXPECT_EQ(dummy->m_target.get(), a);
    world.AdvanceSeconds(3.2f);
    EXPECT_NEAR(Vector3::Distance(dummy->transform().position(), Vector3(0, 0, 6)), 0.0f, 0.01f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The component leaves the time scale at 0, and the scale is global, so it is put back to 1 by
    // hand.
    engine::Time::SetTimeScale(1.0f);
}

TEST(ScriptToDoChangesInCompileTime, ResetsShopFlagsExceptTheFirstPistolAndWiresToggles) {
    engine::testing::World world;
    auto* shop = comptest::Object("Shop", false)->AddComponent<TaviroShop>();
    // Two categories with two items each, every item bought and equipped, so a false flag later
    // can only come from the reset.
    for (ShopItemMainCategory c : {ShopItemMainCategory::PISTOL, ShopItemMainCategory::RIFLE}) {
        ShopItemsClass category;
        category.itemCategory = c;
        for (int i = 0; i < 2; ++i) {
            ShopItem item;
            item.isBought = item.isEquipped = true;
            category.items.push_back(item);
        }
        shop->shopItems.push_back(category);
    }
    GameObject* row = comptest::Object("Row");
    // Five children give the indices 0 to 4, just enough for the highest one that is looked up
    // below.
    for (int i = 0; i < 5; ++i)
        comptest::Object("Child" + std::to_string(i), true, &row->transform())->AddComponent<engine::ui::Image>();
    auto* toggle = row->AddComponent<ToggleItem>();
    auto* text = comptest::Object("Label")->AddComponent<engine::ui::Text>();
    auto* tool = comptest::Wired<ScriptToDoChangesInCompileTime>("Tool", [&](ScriptToDoChangesInCompileTime& t) {
        t.shop = shop;
        t.toggleItemsList.push_back(toggle);
        t.textList.push_back(text);
    });
    tool->ResetAllItemsLockAndEquipState();
    tool->PopulateToggleItems();
    tool->RemoveRayCastTargetFromTexts();
    tool->AdjustPosition();  // unset: nothing happens
    EXPECT_TRUE(shop->shopItems[0].items[0].isBought);
    EXPECT_TRUE(shop->shopItems[0].items[0].isEquipped);
    // The spared item needs both conditions: the second pistol (index 1) is reset, and so is the
    // first rifle (index 0).
    EXPECT_FALSE(shop->shopItems[0].items[1].isBought);
    EXPECT_FALSE(shop->shopItems[1].items[0].isBought);
    EXPECT_FALSE(shop->shopItems[1].items[0].isEquipped);
    // The toggle's images come from the row's children by position: child 2 is the selected image
    // and child 4 the bought image.
    EXPECT_EQ(toggle->selectedImage->gameObject().name(), "Child2");
    EXPECT_EQ(toggle->isBoughtImage->gameObject().name(), "Child4");
    EXPECT_FALSE(text->raycastTarget);
}

TEST(DebugLogAsset, MissingAssetAnswersNone) {
    engine::testing::World world;
    // Resetting before and after keeps an earlier lookup out of this test and this one's result
    // out of later tests.
    DebugLogAsset::ResetForTests();
    EXPECT_EQ(DebugLogAsset::Instance(), nullptr);
    DebugLogAsset::ResetForTests();
}

TEST(MovementExperiments, LearnerStopsNearItsTargetAndLogsNameTheContact) {
    engine::testing::World world;
    GameObject* target = comptest::Object("Target");
    target->transform().SetPosition({0, 0, 2});
    auto* learner = comptest::Wired<TestScriptForLearn>("Learner", [&](TestScriptForLearn& l) { l.target = target; });
    world.AdvanceSeconds(2.0f);
    // From the origin to the target is (0, 0, 2), a vector of length 2, so the unit direction is
    // (0, 0, 1).
    EXPECT_EQ(learner->direction, Vector3(0, 0, 1));
    EXPECT_NEAR(learner->transform().position().z, 2.0f, 0.1f);
    // The capture is emptied first, so the text found below must come from this LogDebug call.
    engine::Debug::ClearCapture();
    DebugScript::LogDebug("hello");
    EXPECT_TRUE(engine::Debug::CapturedContains(" 1994 : hello"));
}

}  // namespace
