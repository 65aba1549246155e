#pragma once
// Scenes and prefabs register here from their own files. A scene has an order number that fixes its build
// index; `RegisterAll` hands the scenes to the engine in that order. The first scene in the order is where the
// game starts unless `--scene` says otherwise. Prefabs go to the engine's prefab registry at once, so a scene
// builder places them by name (`Place`) and game code finds them through `Resources::LoadPrefab`.
#include <functional>
#include <string>

#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

struct SceneEntry {
    int order;
    std::string name;
    std::function<void()> build;
};

class ContentRegistry {
public:
    // Called from static registrars in scene files; returns true so it can initialise a static.
    static bool AddScene(int order, std::string name, std::function<void()> build);
    // Called from static registrars in prefab files; returns true so it can initialise a static.
    static bool AddPrefab(engine::Prefab prefab);
    // Registers every scene with the engine, in order. Idempotent.
    static void RegisterAll();
    static std::string FirstScene();
};

// Places the registered prefab as a scene instance under `parent`, named after the prefab unless `instanceName`
// is given. A missing prefab is a logged error and an empty object of that name, so the scene still builds.
engine::GameObject& Place(const std::string& prefab, engine::Transform* parent = nullptr,
                          const std::string& instanceName = {});

}  // namespace content

// Scene orders: the scene road first, demos after.
namespace content::order {
constexpr int kPlaceholder = 900;  // the start scene only while no scene road exists
constexpr int kSplash = 10;
constexpr int kMainMenu = 30;
constexpr int kIntro = 40;
constexpr int kTutorial = 50;
constexpr int kCity = 60;
constexpr int kZombie = 70;
constexpr int kSniperMenu = 80;
constexpr int kGamePlay = 90;
constexpr int kDemos = 1000;
}  // namespace content::order
