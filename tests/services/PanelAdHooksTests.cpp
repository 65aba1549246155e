// The medium-rectangle hooks on panels, the native-ad switch with its revenue, and the MAX banner's view.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/NativeAdHolder.h"
#include "services/EnableDisableBanner.h"
#include "services/EnableDisableRectBanner.h"
#include "services/FirebaseManager.h"
#include "services/MaxBanners.h"
#include "services/ShowRect.h"
#include "services/Zorvanta_NativeAdsHandler.h"
#include "services/hiderect.h"
#include "tests/engine/testing/World.h"
#include "tests/services/AdLayerFixture.h"

namespace {

using namespace adlayer;
namespace admob = platform::admob;
namespace max = platform::max;

// Checks the components that show or hide ads as a panel opens and closes. PanelHookTest makes the
// simulated networks fill at a rate of 1.0 and builds an inactive panel, so a hook can be
// configured before it is first enabled; opening and closing the panel then drives the ad layer,
// whose flags the tests read. NativeAdTest reuses that setup for a handler and its holder. The
// remote switches have to be set before the panel is activated.
class PanelHookTest : public ::testing::Test {
protected:
    PanelHookTest() {
        auto& rates = platform::SdkRuntime::Get().settings.ads;
        rates.banner.fill = rates.mediumRectangle.fill = rates.native.fill = 1.0;
        layer().ApplovinBannerUnitID = "max-banner";
        layer().ApplovinBigBannerUnitID = "max-mrec";
        // With session 0 as the start and both entries enabled, an ad that fails to show points to
        // the hook and not to its configuration.
        entry().SimpleBanner.StartFromSession = entry().MedRect.StartFromSession = 0;
        entry().SimpleBanner.Enabled = entry().MedRect.Enabled = true;
        // Network 2 selects AdMob, which is why the table test reads DefaultAdmobMRECPosition; the
        // MAX banner test sets 1 on its own entry.
        entry().MedRect.Network = 2;
    }
    static Placeholder& entry() { return *PlaceholderReader::Instance().root->BannerAds; }
    Zorvanta& layer() { return ads->layer(); }
    static engine::GameObject& Panel() {
        engine::GameObject* panel = engine::GameObject::Create("Panel");
        // The panel is switched off before a component is added, so flags set after AddComponent
        // are in place when the hook is enabled.
        panel->SetActive(false);
        return *panel;
    }
    // Opens the panel, lets the medium rectangle load, closes it.
    void OpenAndClose(engine::GameObject& panel) {
        panel.SetActive(true);
        AdLayer::Step(4);
        // Sampled before the panel closes, because closing may hide the rectangle again.
        shownWhileOpen = layer().BigbannerBeingShown;
        panel.SetActive(false);
        AdLayer::Step(1);
    }
    bool shownWhileOpen = false;

    // Members are built in this order, so the world exists before the ad layer and outlives it.
    engine::testing::World world;
    std::unique_ptr<AdLayer> ads = std::make_unique<AdLayer>();
};

TEST_F(PanelHookTest, HooksShowTheMediumRectangleAtTheTopRightWhileThePanelIsOpen) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject&)> add;
        Placement placement;
        bool shows, hidesOnClose;
    };
    // The exit panel is the one case that shows the rectangle and leaves it up: shows true with
    // hidesOnClose false makes the last check expect true. The plain hook sets neither flag and
    // must leave the placement at Default.
    const std::vector<Case> cases = {
        {"menu panel", [](auto& p) { p.template AddComponent<EnableDisableBanner>()->isPanel = true; }, Placement::Menu,
         true, true},
        {"exit panel", [](auto& p) { p.template AddComponent<EnableDisableBanner>()->isExit = true; }, Placement::Menu,
         true, false},
        {"plain menu hook", [](auto& p) { p.template AddComponent<EnableDisableBanner>(); }, Placement::Default, false,
         false},
        {"gameplay panel", [](auto& p) { p.template AddComponent<EnableDisableRectBanner>(); }, Placement::GamePlay, true,
         true},
        {"show rect",
         [](auto& p) {
             auto* hook = p.template AddComponent<ShowRect>();
             hook->showRectOnEnable = hook->showBannerOnDisable = true;
         },
         Placement::GamePlay, true, true},
    };
    for (const Case& c : cases) {
        // The exit panel leaves its rectangle up, so without this reset the plain menu hook that
        // follows would start with BigbannerBeingShown true and the placement at Menu.
        layer().hideBigBanner();
        layer().Placeholder_BigBanner = Placement::Default;
        AdLayer::Step(1);
        engine::GameObject& panel = Panel();
        c.add(panel);
        OpenAndClose(panel);
        EXPECT_EQ(shownWhileOpen, c.shows) << c.name;
        EXPECT_EQ(layer().Placeholder_BigBanner, c.placement) << c.name;
        if (c.shows) {
            EXPECT_EQ(layer().DefaultAdmobMRECPosition, admob::AdPosition::TopRight) << c.name;
        }
        EXPECT_EQ(layer().BigbannerBeingShown, c.shows && !c.hidesOnClose) << c.name;
    }
}

TEST_F(PanelHookTest, HideRectHidesTheMediumRectangleWhenEnabled) {
    layer().showBigBanner(Placement::GamePlay, "GamePlay", admob::AdPosition::TopRight, max::AdViewPosition::TopRight);
    AdLayer::Step(4);
    ASSERT_TRUE(layer().BigbannerBeingShown);
    // Activating the panel is what triggers the hiding. No step follows, so the flag must drop at
    // once.
    Panel().AddComponent<hiderect>()->gameObject().SetActive(true);
    EXPECT_FALSE(layer().BigbannerBeingShown);
    EXPECT_TRUE(layer().bigBannerHideCallSent);
}

TEST_F(PanelHookTest, MaxBannerViewsHaveATransparentBackground) {
    entry().SimpleBanner.Network = 1;
    layer().ShowBanner(Placement::Menu, "Menu", admob::AdSize::Banner(), admob::AdPosition::Bottom,
                       max::BannerPosition::BottomCenter, false);
    // The view is looked up by the unit id set in the fixture; an alpha of 0 is full transparency.
    EXPECT_EQ(max::MaxSdk::bannerBackground("max-banner").a, 0.0f);
}

class NativeAdTest : public PanelHookTest {
protected:
    platform::nativeads::NativeAdHolder& Start(bool enabled, bool postback) {
        FirebaseManager::Instance().EnableNativeAds = enabled;
        FirebaseManager::Instance().EnableNativeAdsRevenuePostBack = postback;
        engine::GameObject& panel = Panel();
        engine::GameObject* card = engine::GameObject::Create("Card", &panel.transform());
        // The card is switched off itself, so activating its parent panel does not activate it;
        // the handler has to do that.
        card->SetActive(false);
        auto* holder = card->AddComponent<platform::nativeads::NativeAdHolder>();
        panel.AddComponent<Zorvanta_NativeAdsHandler>()->nativeAdHolder = holder;
        panel.SetActive(true);
        AdLayer::Step(4);
        return *holder;
    }
};

TEST_F(NativeAdTest, SwitchedOffTheHolderStaysInactiveAndUnheard) {
    auto& holder = Start(false, true);
    EXPECT_FALSE(holder.gameObject().activeSelf());
    EXPECT_EQ(AdLayer::sim().loads(Network::AdMob, AdFormat::Native), 0);
    EXPECT_EQ(holder.OnAdPaid.GetListenerCount() + holder.OnAdLoaded.GetListenerCount(), 0u);
    EXPECT_EQ(Logged("NativeAds are Disabled."), 1);
}

TEST_F(NativeAdTest, SwitchedOnTheHolderLoadsAndItsRevenuePostbackFollowsTheSwitch) {
    auto& withPostback = Start(true, true);
    EXPECT_TRUE(withPostback.gameObject().activeSelf());
    EXPECT_TRUE(withPostback.loaded());
    EXPECT_EQ(withPostback.OnAdPaid.GetListenerCount(), 1u);
    EXPECT_EQ(withPostback.OnAdClicked.GetListenerCount(), 1u);

    // This second panel has its own holder, so the first holder's listeners are not counted here.
    // Only the paid listener is left out; the loaded one stays.
    auto& without = Start(true, false);
    EXPECT_EQ(without.OnAdPaid.GetListenerCount(), 0u);
    EXPECT_EQ(without.OnAdLoaded.GetListenerCount(), 1u);
    // The count covers both starts, so the first one, with the postback on, must not have logged
    // the warning.
    EXPECT_EQ(Logged("*** NativeAds Revenue Postback is Disabled are you sure of this??"), 1);
}

TEST_F(NativeAdTest, AClickPausesTheResumeOpenAdForFifteenSeconds) {
    auto& holder = Start(true, true);
    holder.Click();
    EXPECT_EQ(Logged("Native Ad Clicked."), 1);
    EXPECT_TRUE(layer().isOpenAdsPaused());
    // 14 s falls short of the fifteen; two more make 16 and end the pause.
    engine::Engine::Current().StepSeconds(14.0f);
    EXPECT_TRUE(layer().isOpenAdsPaused());
    engine::Engine::Current().StepSeconds(2.0f);
    EXPECT_FALSE(layer().isOpenAdsPaused());
}

}  // namespace
