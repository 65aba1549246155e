/*
 * Builds a small splash-to-menu world for the start-up tests and moves it forward in simulated
 * time. SetUp resets the shared options, creates the world and registers two scene builders; Boot
 * then loads the splash scene, whose builder makes the layer, its ad managers and its switched-off
 * helper objects. A test therefore changes options, preferences or scripted replies before Boot.
 * After it, the stepping helpers advance frame by frame and report the time at which a log text or
 * a scene was found.
 */
#pragma once
// A splash scene with the layer and its companions (no UI), a bare "MainMenu", and helpers that step the
// fixed clock until a log line appears.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "services/ByteBrewHelper.h"
#include "services/LayerClock.h"
#include "services/NoInternetDialog.h"
#include "services/InterestitialsManager.h"
#include "services/OpenAdsManager.h"
#include "services/RVManager.h"
#include "services/Zorvanta.h"
#include "services/Zorvanta_AppsFlyer.h"
#include "tests/engine/testing/World.h"
#include "tests/engine/testing/LogLines.h"

namespace services_testing {

struct SplashOptions {
    bool childDirected = false;
    bool byteBrew = true;
};

// One instance for the whole test program, read inside the scene builder rather than at
// registration, so a test can still change it between SetUp and Boot.
inline SplashOptions& Options() {
    static SplashOptions options;
    return options;
}

inline void RegisterStartupScenes() {
    engine::SceneManager::RegisterScene("UserConsent", [] {
        auto* go = engine::GameObject::Create("Zorvanta");
        auto* layer = go->AddComponent<Zorvanta>();
        layer->SplashSceneName = "UserConsent";
        layer->MainMenuSceneName = "MainMenu";
        layer->isChildDirected = Options().childDirected;
        layer->EnableByteBrew = Options().byteBrew;
        // Both ids end in 4711, so a single search for that text shows whether either reached the
        // log.
        layer->AppsFlyerID = "secret-dev-key-4711";
        layer->AdmobOpenAdID = "secret-unit-open-4711";
        go->AddComponent<OpenAdsManager>();
        go->AddComponent<InterestitialsManager>();
        go->AddComponent<RVManager>();
        auto* bb = engine::GameObject::Create("ByteBrewHelper", &go->transform());
        bb->AddComponent<ByteBrewHelper>();
        // The helper objects start inactive so that a test can see the start-up switch them on at
        // menu activation.
        bb->SetActive(false);
        layer->ByteBrewHelperObj = bb;
        auto* af = engine::GameObject::Create("Zorvanta_AppsFlyer", &go->transform());
        af->AddComponent<Zorvanta_AppsFlyer>();
        af->SetActive(false);
        layer->AppsFlyerObj = af;
        auto* dialog = engine::GameObject::Create("NoInternetDialog", &go->transform());
        auto* d = dialog->AddComponent<NoInternetDialog>();
        d->landscape = engine::GameObject::Create("Landscape", &dialog->transform());
        d->portrait = engine::GameObject::Create("Portrait", &dialog->transform());
        d->landscape->SetActive(false);
        d->portrait->SetActive(false);
        dialog->SetActive(false);
        layer->NoInternetDialog_ = dialog;
    });
    engine::SceneManager::RegisterScene("MainMenu", [] { engine::GameObject::Create("Menu"); });
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The options are static and outlive a test, so they go back to their defaults first.
        Options() = {};
        world = std::make_unique<engine::testing::World>();
        RegisterStartupScenes();
    }
    void TearDown() override {
        world.reset();
    }

    void Boot() { world->LoadScene("UserConsent"); }
    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().name(); }
    Zorvanta* Layer() const { return Zorvanta::Instance(); }

    // Steps single frames until `text` is in the log; the unscaled time then, or -1 after `maxSeconds`.
    double StepUntilLogged(const std::string& text, double maxSeconds = 20.0) {
        // The text is looked for before stepping, so a line logged earlier returns the present
        // time, not the time it was written. Unscaled time keeps the limit true while timeScale is
        // lowered.
        const double end = engine::Time::unscaledTimeAsDouble() + maxSeconds;
        while (engine::Time::unscaledTimeAsDouble() < end) {
            if (engine::Debug::CapturedContains(text)) return engine::Time::unscaledTimeAsDouble();
            world->StepFrames(1);
        }
        // Looks once more, because the last step may have logged the text just as the limit
        // passed.
        return engine::Debug::CapturedContains(text) ? engine::Time::unscaledTimeAsDouble() : -1.0;
    }
    double StepUntilScene(const std::string& name, double maxSeconds = 20.0) {
        const double end = engine::Time::unscaledTimeAsDouble() + maxSeconds;
        while (ActiveScene() != name && engine::Time::unscaledTimeAsDouble() < end) world->StepFrames(1);
        return ActiveScene() == name ? engine::Time::unscaledTimeAsDouble() : -1.0;
    }
    static int CountLogged(const std::string& fragment) { return engine::testing::Logged(fragment); }

    std::unique_ptr<engine::testing::World> world;
};

}  // namespace services_testing
