#pragma once
// Scenes and prefabs register here from their own files, each with an order number that fixes its build
// index; `RegisterAll` hands them to the engine in that order. The first scene in the order is where the game
// starts unless `--scene` says otherwise.
#include <functional>
#include <string>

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
    // Registers every scene with the engine, in order. Idempotent.
    static void RegisterAll();
    static std::string FirstScene();
};

}  // namespace content

// Scene orders: the scene road first, demos after.
namespace content::order {
constexpr int kPlaceholder = 900;  // the start scene only while no scene road exists
constexpr int kSplash = 10;
constexpr int kConsent = 20;
constexpr int kMainMenu = 30;
constexpr int kIntro = 40;
constexpr int kTutorial = 50;
constexpr int kCity = 60;
constexpr int kZombie = 70;
constexpr int kDemos = 1000;
}  // namespace content::order
