#pragma once
// A scene for the traffic-car and pedestrian tests: a bare scene (named as the city, or as another scene)
// holding a scene manager, with the violence reports and quest messages recorded, and helpers to place the
// content's traffic cars and pedestrians.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/city/TrafficPrefabs.h"
#include "core/LocalGameManager.h"
#include "core/TQConstants.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "quests/QuestMessageBus.h"
#include "tests/engine/testing/World.h"

namespace street_test {

class StreetTest : public ::testing::Test {
protected:
    engine::testing::World world;
    LocalGameManager* manager = nullptr;
    std::vector<VictimType> violence;
    std::vector<std::string> messages;
    engine::Subscription violenceSub, messageSub;

    // Loads a bare scene under `name` with a scene manager (unless `withManager` is false).
    void Enter(const std::string& name = TQConstants::GAMEPLAY_SCENE_NAME, bool withManager = true) {
        engine::SceneManager::RegisterScene(name, [this, withManager] {
            if (withManager) manager = engine::GameObject::Create("LocalGameManager")->AddComponent<LocalGameManager>();
        });
        world.LoadScene(name);
        world.StepFrames(1);
        violenceSub = LocalGameManager::playerCausedVoilenceEvent.Subscribe([this](VictimType v) { violence.push_back(v); });
        messageSub = QuestMessageBus::messageSentEvent.Subscribe([this](const std::string& m) { messages.push_back(m); });
    }

    engine::GameObject& PlaceAt(const char* prefab, const engine::Vector3& at) {
        engine::GameObject& go = content::Place(prefab);
        go.transform().SetPosition(at);
        return go;
    }

    // Points credited once the floating texts' delay has run out.
    int Credited() {
        world.AdvanceSeconds(4.5f);
        return manager ? manager->creditedPoints() : 0;
    }
};

}  // namespace street_test
