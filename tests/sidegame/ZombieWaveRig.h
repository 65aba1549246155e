/*
 * Builds a complete zombie level in memory and gives tests the handles and helpers to drive it.
 * The constructor wires the level object first and the wave controller second, keeping each
 * inactive until its references are set. Spawned zombies become children of the wave controller,
 * which is where the helpers look for them. The handles are plain pointers to engine objects, so a
 * rig is usable only while the test's world lives.
 */
#pragma once
// A zombie level built by hand for the tests: level and UI managers with the offer and banner panels, the wave
// controller with `paths` two-point paths, counting zombie templates, and level and boss countdowns. Zombies
// die through their health component, as a shot kills them.
#include <string>
#include <vector>

#include "core/TQConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/spline/SplineMove.h"
#include "sidegame/EnemyHealthManager.h"
#include "sidegame/GameManager.h"
#include "sidegame/GamePlayUIHandler.h"
#include "sidegame/TimerHandler.h"
#include "sidegame/ZombieNPC.h"
#include "sidegame/ZombiesModeHandler.h"

namespace zombie_test {

using namespace engine;

// The lambda runs when the template is instantiated, after this function has returned, so it holds
// the boss flag by value. The health of 100 matches the damage Kill deals, which makes one hit
// fatal.
inline Prefab ZombieTemplate(const std::string& name, bool boss = false) {
    return Prefab{name, [boss](GameObject& root) {
                      root.AddComponent<EnemyHealthManager>()->health = 100;
                      root.AddComponent<Animator>();
                      root.AddComponent<spline::splineMove>()->speed = 1.0f;
                      auto* npc = root.AddComponent<ZombieNPC>();
                      npc->damage = 10;
                      npc->boss = boss;
                  }};
}

struct WaveRig {
    GameManager* manager = nullptr;
    GamePlayUIHandler* ui = nullptr;
    ZombiesModeHandler* waves = nullptr;
    TimerHandler* levelTime = nullptr;
    TimerHandler* bossTimer = nullptr;
    GameObject* bossFlare = nullptr;

    // The tutorial preference is written before any zombie can spawn, because zombies spawned with
    // the tutorial undone stand still. With the default of three templates and six paths,
    // templates have to repeat.
    explicit WaveRig(int paths, int templates = 3, bool tutorialDone = true) {
        PlayerPrefs::SetInt(TQConstants::SNIPER_TUTORIAL_COMPLETE, tutorialDone ? 1 : 0);
        GameObject* level = GameObject::Create("Level");
        level->SetActive(false);
        manager = level->AddComponent<GameManager>();
        ui = level->AddComponent<GamePlayUIHandler>();
        ui->rewardedVideo = GameObject::Create("Offer");
        ui->rewardedVideo->SetActive(false);
        ui->rewardedDetail = GameObject::CreateWith<ui::RectTransform>("Detail")->AddComponent<ui::Text>();
        ui->waveCompleteUI = GameObject::Create("Banner");
        ui->waveCompleteUI->SetActive(false);
        ui->levelFail = GameObject::Create("Fail");
        ui->levelFail->SetActive(false);
        level->SetActive(true);

        GameObject* root = GameObject::Create("Waves");
        root->SetActive(false);
        waves = root->AddComponent<ZombiesModeHandler>();
        // Path i lies at x = i, so paths are told apart by position, and ordinary paths carry no
        // flare object.
        for (int i = 0; i < paths; ++i) waves->container.push_back({Path("Path" + std::to_string(i), float(i)), nullptr});
        bossFlare = GameObject::Create("BossFlare");
        bossFlare->SetActive(false);
        waves->bossLevelContainer.push_back({Path("BossPath", 0), bossFlare});
        for (int i = 0; i < templates; ++i) waves->normalZombies.push_back(ZombieTemplate("Zombie" + std::to_string(i)));
        waves->bossZombies.push_back(ZombieTemplate("Boss", true));
        waves->enemiesCount = GameObject::CreateWith<ui::RectTransform>("Count")->AddComponent<ui::Text>();
        // Both timers are children of the still inactive root, so they become active together with
        // the wave controller.
        levelTime = GameObject::Create("LevelTime", &root->transform())->AddComponent<TimerHandler>();
        bossTimer = GameObject::Create("BossTime", &root->transform())->AddComponent<TimerHandler>();
        waves->levelTime = levelTime;
        // One timer plays both roles, so tests read the countdown to the boss's arrival from
        // bossTimer as well.
        waves->zombieTimer = waves->bossTimer = bossTimer;
        root->SetActive(true);
    }

    // The path runs along z from 40 to 5 at a fixed x. Its two points are made before the
    // PathManager is added, so they are already there as its children.
    static spline::PathManager* Path(const std::string& name, float x) {
        GameObject* path = GameObject::Create(name);
        GameObject::Create("A", &path->transform())->transform().SetPosition({x, 0, 40});
        GameObject::Create("B", &path->transform())->transform().SetPosition({x, 0, 5});
        return path->AddComponent<spline::PathManager>();
    }

    // Returns a snapshot in child order. The timers are children too, but have no ZombieNPC and
    // are passed over. Dead zombies still count while their objects exist, so callers who need
    // living ones must check the health.
    std::vector<GameObject*> Zombies(bool bosses = false) const {
        std::vector<GameObject*> out;
        for (Transform* child : waves->transform().children()) {
            auto* npc = child->gameObject().GetComponent<ZombieNPC>();
            if (npc && npc->boss == bosses) out.push_back(&child->gameObject());
        }
        return out;
    }

    static void Kill(GameObject& zombie) { zombie.GetComponent<EnemyHealthManager>()->ApplyDamage(100, false); }

    // Kills the first `n` living ordinary zombies.
    void KillOrdinary(int n) {
        // The loop walks a copied list, so a kill that changes the controller's children doesn't
        // disturb it. Corpses are skipped without using up n, and if fewer than n are alive it
        // kills those and returns without complaint.
        for (GameObject* zombie : Zombies()) {
            if (n == 0) return;
            if (zombie->GetComponent<EnemyHealthManager>()->m_Health <= 0) continue;
            Kill(*zombie);
            --n;
        }
    }

    // A zombie counts as walking only if its path movement runs and its animation plays at full
    // speed; a freeze that stopped just one of them would also read as not walking.
    static bool Walking(GameObject& zombie) {
        return !zombie.GetComponent<spline::splineMove>()->isPaused() && zombie.GetComponent<Animator>()->speed == 1.0f;
    }
};

}  // namespace zombie_test
