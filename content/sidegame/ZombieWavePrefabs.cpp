// The zombie waves' templates: three ordinary zombies ("WalkerZombie", "RunnerZombie", "BruteZombie") and
// "BossZombie", each a ragdoll target that walks a path, reports its arrival at the fence and hits it; and
// "ZombieKillMarker", the mark left on screen where a zombie died.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/sidegame/ZombieClips.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/spline/SplineMove.h"
#include "sidegame/EnemyHealthManager.h"
#include "sidegame/OffscreenIndicatorEnemies.h"
#include "sidegame/ZombieNPC.h"

namespace content::sidegame {
namespace {

using namespace engine;

// One row of tuning values per zombie. `name` is also the key the prefab is registered under, and
// `boss` sets both the NPC's flag and the choice of indicator.
struct Kind {
    const char* name;
    float speed;
    int health;
    int damage;
    float scale;
    bool boss;
};

// The lambda captures `kind` by value because the rows below are temporaries, gone long before a
// zombie is built.
Prefab ZombiePrefab(const Kind& kind) {
    return Prefab{kind.name, [kind](GameObject& root) {
                      // The shared target is looked up at build time, so it may be registered
                      // after this file's prefabs. It has to come first: the health component
                      // changed below is part of it.
                      if (auto target = PrefabRegistry::Find("ZombieTarget")) target->build(root);
                      root.transform().SetLocalScale({kind.scale, kind.scale, kind.scale});
                      auto* health = root.GetComponent<EnemyHealthManager>();
                      health->health = kind.health;
                      root.AddComponent<Animator>();
                      auto* mover = root.AddComponent<spline::splineMove>();
                      mover->speed = kind.speed;
                      auto* npc = root.AddComponent<ZombieNPC>();
                      npc->damage = kind.damage;
                      npc->boss = kind.boss;
                      root.AddComponent<ZombieAttackClip>();
                      // The boss uses indicator 1, the others 0.
                      root.AddComponent<OffscreenIndicatorEnemies>()->indicatorRef = kind.boss ? 1 : 0;
                  }};
}

// Speed, health, damage and scale, in that order: the brute is the slowest at 1.2 but has twice
// the walker's health.
const bool walker = ContentRegistry::AddPrefab(ZombiePrefab({"WalkerZombie", 1.6f, 100, 10, 1.0f, false}));
const bool runner = ContentRegistry::AddPrefab(ZombiePrefab({"RunnerZombie", 2.6f, 100, 8, 0.95f, false}));
const bool brute = ContentRegistry::AddPrefab(ZombiePrefab({"BruteZombie", 1.2f, 200, 15, 1.15f, false}));
const bool boss = ContentRegistry::AddPrefab(ZombiePrefab({"BossZombie", 1.4f, 100, 25, 1.6f, true}));

const bool marker = ContentRegistry::AddPrefab(kit::UiPrefab("ZombieKillMarker", [](GameObject& root) {
    // Only a UI root has a RectTransform, so the size is set through a checked cast.
    if (auto* rect = dynamic_cast<ui::RectTransform*>(&root.transform())) rect->SetSizeDelta({60, 60});
    auto* image = root.AddComponent<ui::Image>();
    image->color = Color(0.9f, 0.1f, 0.1f, 0.8f);
    image->raycastTarget = false;
}));

}  // namespace
}  // namespace content::sidegame
