/*
 * Runs the waves from Start to LevelComplete. Start reads the tuning, spawns the first zombies and
 * starts the level and boss countdowns. Kills arrive in OnDead; the one that fills the wave's
 * count leads to WaveComplete, after which RespawnWave sets up the next wave, or to LevelComplete
 * after the last. A broken fence and an expired level time both go through Hold, which freezes the
 * zombies until RewardedCompleted. Freeze and ReverseTime work on two shared lists, the spawned
 * zombies and those at the fence, and rewardedCalled shuts out fence damage during a hold.
 */
#include "sidegame/ZombiesModeHandler.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GlobalGameManager.h"
#include "core/Singleton.h"
#include "core/TQConstants.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sidegame/GameManager.h"
#include "sidegame/GamePlayUIHandler.h"
#include "sidegame/SniperSoundManager.h"
#include "sidegame/TimerHandler.h"
#include "sidegame/ZombieNPC.h"

namespace {
bool TutorialDone() { return engine::PlayerPrefs::GetInt(TQConstants::SNIPER_TUTORIAL_COMPLETE, 0) != 0; }
}  // namespace

void ZombiesModeHandler::Awake() {
    if (!instance) instance = this;
    // The section's callback captures this, so OnDestroy drops the section with the controller.
    dump_ = std::make_unique<engine::DumpSection>("zombieMode", [this] {
        return nlohmann::json{{"kills", kills_},
                              {"completedWavesCount", completedWavesCount},
                              {"totalWavesToComplete", totalWavesToComplete},
                              {"bossesSpawned", bossesSpawned_},
                              {"wavesBannered", bannersShown_},
                              {"fenceHealth", currentHealth},
                              {"levelTimeLeft", levelTime ? levelTime->totalTime : 0.0f},
                              {"rewardedCalled", rewardedCalled},
                              {"levelComplete", levelComplete}};
    });
}

void ZombiesModeHandler::Start() {
    // The tuning has to be in place before the spawns below, because SpawnCharacter takes its cap
    // from completeLevelAfterEnemiesKilled.
    const GlobalGameManager* global = Singleton<GlobalGameManager>::Instance();
    const JsonGameData tuning = global ? global->m_JsonData : JsonGameData{};
    totalWavesToComplete = tuning.totalWavesToComplete;
    completeLevelAfterEnemiesKilled = tuning.completeLevelAfterEnemiesKilled;
    bossArivalTime = tuning.bossArrivalTime;
    ShowCount();
    for (int i = 0; i < static_cast<int>(container.size()); ++i) SpawnCharacter(i, true);
    if (GameManager* level = GameManager::Instance()) {
        // The level's enemy total covers all waves: 5 kills a wave over 3 waves give 15.
        level->currentRemaingEnemies = level->totalEnemies = completeLevelAfterEnemiesKilled * totalWavesToComplete;
    }
    currentHealth = totalHealth;
    if (zombieUI) zombieUI->SetActive(true);
    if (levelTime) {
        // The timer is a separate object, so its listener holds a Ref and tests it instead of
        // relying on a bare this.
        levelTime->TimeCompleteEvent.AddListener([self = engine::Ref<ZombiesModeHandler>(this)] {
            if (self) self->LevelTimeComplete();
        });
        levelTime->StartTime(90.0f);
    }
    if (zombieTimer) {
        zombieTimer->TimeCompleteEvent.AddListener([self = engine::Ref<ZombiesModeHandler>(this)] {
            if (self) self->ZombieTimeComplete();
        });
        zombieTimer->StartTime(bossArivalTime);
    }
    // A value of 0 still schedules the call; a negative one leaves it out.
    if (timeScaleAfter >= 0.0f) Invoke("SetTimeScale", timeScaleAfter, [this] { SetTimeScale(); });
}

void ZombiesModeHandler::ShowCount() {
    if (enemiesCount) {
        enemiesCount->text = std::to_string(totalEnemiesKilled) + "/" + std::to_string(completeLevelAfterEnemiesKilled);
    }
}

// The walker flag selects whether the path movement is switched along with the animation. For the
// fence list it is false, and only the animator's speed changes.
void ZombiesModeHandler::SetMoving(engine::GameObject& zombie, bool moving, bool walker) {
    if (walker) {
        if (auto* mover = zombie.GetComponent<spline::splineMove>()) moving ? mover->Resume() : mover->Pause();
    }
    if (auto* animator = zombie.GetComponent<engine::Animator>()) animator->speed = moving ? 1.0f : 0.0f;
}

void ZombiesModeHandler::SpawnCharacter(int i, bool first) {
    // With 5 kills needed the cap is 4, so with six paths the calls for paths 4 and 5 return here.
    // A boss does not raise totalEnemiesSpawned, which leaves the fifth kill to it.
    if (totalEnemiesSpawned >= completeLevelAfterEnemiesKilled - 1) return;
    if (normalZombies.empty() || i < 0 || i >= static_cast<int>(container.size())) {
        engine::Debug::LogWarning("[sidegame] zombie spawn skipped: no template or no path " + std::to_string(i));
        return;
    }
    const int count = static_cast<int>(normalZombies.size());
    int index = engine::Random::Range(0, count);
    // A first spawn leaves out the last template: with 3 templates the draw gives index 0 or 1. A
    // lone template is used as it is.
    if (first) index = count > 1 ? engine::Random::Range(0, count - 1) : 0;
    engine::GameObject* zombie = engine::Instantiate(normalZombies[static_cast<std::size_t>(index)], &transform());
    if (auto* mover = zombie->GetComponent<spline::splineMove>()) mover->SetPath(container[static_cast<std::size_t>(i)].pathManger.get());
    if (auto* npc = zombie->GetComponent<ZombieNPC>()) {
        npc->pathNo = i;
        npc->handler = this;
    }
    allEnemies.emplace_back(zombie);
    ++totalEnemiesSpawned;
    // Until the tutorial flag is saved a new zombie starts frozen and waits for ReverseTime.
    if (!TutorialDone()) SetMoving(*zombie, false, true);
}

void ZombiesModeHandler::Freeze() {
    // PlayerDied takes the dead off the fence list but not off allEnemies, so refs that have gone
    // empty are skipped here.
    for (auto& zombie : allEnemies) {
        if (zombie) SetMoving(*zombie, false, true);
    }
    for (auto& zombie : allPlayersReached) {
        if (zombie) SetMoving(*zombie, false, false);
    }
}

void ZombiesModeHandler::PauseAll() { Freeze(); }

void ZombiesModeHandler::ReverseTime() {
    for (auto& zombie : allEnemies) {
        if (zombie) SetMoving(*zombie, true, true);
    }
    for (auto& zombie : allPlayersReached) {
        if (zombie) SetMoving(*zombie, true, false);
    }
}

void ZombiesModeHandler::ZombieTimeComplete() {
    if (bossZombies.empty() || bossLevelContainer.empty()) {
        engine::Debug::LogWarning("[sidegame] boss countdown ended with no boss template or path");
        return;
    }
    const auto& prefab = bossZombies[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bossZombies.size())))];
    engine::GameObject* boss = engine::Instantiate(prefab, &transform());
    ++bossesSpawned_;
    const int b = engine::Random::Range(0, static_cast<int>(bossLevelContainer.size()));
    ZombieLevelContainer& path = bossLevelContainer[static_cast<std::size_t>(b)];
    if (auto* mover = boss->GetComponent<spline::splineMove>()) mover->SetPath(path.pathManger.get());
    if (auto* npc = boss->GetComponent<ZombieNPC>()) {
        // For a boss pathNo is an index into bossLevelContainer, not into container as for the
        // ordinary zombies.
        npc->pathNo = b;
        npc->handler = this;
    }
    // The new boss is in neither list yet, so this stops the other zombies and leaves the boss
    // alone; ReverseTime lets them go after 3 s.
    Freeze();
    if (bossUIImage) bossUIImage->SetActive(false);
    Invoke("ReverseTime", 3.0f, [this] { ReverseTime(); });
    if (path.obj_) path.obj_->SetActive(true);
}

void ZombiesModeHandler::PlayerReached(engine::GameObject* zombie) {
    if (!zombie) return;
    // Erasing before adding keeps one entry per zombie. It also brings in a boss, which is not
    // listed when it spawns, so later freezes reach it too.
    std::erase_if(allEnemies, [zombie](const auto& ref) { return ref.get() == zombie; });
    allEnemies.emplace_back(zombie);
    if (std::none_of(allPlayersReached.begin(), allPlayersReached.end(),
                     [zombie](const auto& ref) { return ref.get() == zombie; })) {
        allPlayersReached.emplace_back(zombie);
    }
    // A second arrival while the sound is playing does not restart it.
    if (!allPlayersReached.empty() && audioSource && !audioSource->isPlaying()) audioSource->Play();
}

void ZombiesModeHandler::DrawBars() {
    // A total of 0 draws an empty bar instead of dividing by zero; 70 of 100 fills 0.7.
    const float fill = totalHealth > 0.0f ? currentHealth / totalHealth : 0.0f;
    if (healthFill) healthFill->SetFillAmount(fill);
    if (healthFill1) healthFill1->SetFillAmount(fill);
}

void ZombiesModeHandler::Hold(const char* text) {
    rewardedCalled = true;
    if (audioSource) audioSource->Stop();
    Freeze();
    if (GamePlayUIHandler* ui = GamePlayUIHandler::Instance()) {
        // The callback runs when the offer is done, possibly after this controller is gone, hence
        // the Ref test.
        ui->ShowRewardedVideoPanel(text, [self = engine::Ref<ZombiesModeHandler>(this)] {
            if (self) self->RewardedCompleted();
        });
    }
}

void ZombiesModeHandler::DamgeFence(int i) {
    // During a hold, and after the level is complete, hits are ignored, so the offer is not raised
    // again by zombies still striking. With 100 health and 10 damage a hit, the tenth hit reaches
    // 0 and calls Hold.
    if (rewardedCalled) return;
    currentHealth -= static_cast<float>(i);
    DrawBars();
    if (currentHealth <= 0.0f) Hold(kFenceText);
}

void ZombiesModeHandler::LevelTimeComplete() { Hold(kTimeUpText); }

void ZombiesModeHandler::RewardedCompleted() {
    currentHealth = 100.0f;
    // The countdown is set to 60 s whichever of the two causes led to the hold.
    if (levelTime) levelTime->StartTime(60.0f);
    ReverseTime();
    rewardedCalled = false;
    // Hold stopped the fence sound, and zombies already at the fence do not report their arrival
    // again, so it is started here.
    if (!allPlayersReached.empty() && audioSource) audioSource->Play();
}

void ZombiesModeHandler::OnDead(bool /*dead*/, bool /*donotAddSpawn*/) {
    if (levelComplete) return;
    ++totalEnemiesKilled;
    // kills_ runs on over all waves for the state dump, while totalEnemiesKilled goes back to 0
    // with each wave.
    ++kills_;
    ShowCount();
    if (totalEnemiesKilled < completeLevelAfterEnemiesKilled) return;
    ++completedWavesCount;
    SniperSoundManager* sound = SniperSoundManager::Instance.get();
    // With 3 waves the third finished one ends the level at once, without the wave banner.
    if (completedWavesCount == totalWavesToComplete) {
        if (sound) sound->PauseMusic();
        LevelComplete();
        return;
    }
    if (sound) {
        if (sound->heartBeat && sound->heartBeat->isPlaying()) sound->heartBeat->Stop();
        sound->PlayMusic(sound->zombieModeGpBg);
    }
    // The full count, such as 5/5, stays on screen for these 2 s before WaveComplete clears it.
    Invoke("WaveComplete", 2.0f, [this] { WaveComplete(); });
}

void ZombiesModeHandler::PlayerDied(engine::GameObject* zombie) {
    // Refs that have gone empty are dropped too; otherwise they would keep the list from becoming
    // empty and the sound from stopping.
    std::erase_if(allPlayersReached, [zombie](const auto& ref) { return !ref || ref.get() == zombie; });
    if (allPlayersReached.empty() && audioSource) audioSource->Stop();
    if (!killMarker || !zombie || !zombieUI) return;
    engine::GameObject* marker = engine::Instantiate(killMarker, &zombieUI->transform());
    if (cam) {
        // The marker sits under the UI, so the zombie's world position is turned into a screen
        // position, of which x and y are used.
        const engine::Vector3 screen = cam->WorldToScreenPoint(zombie->transform().position());
        marker->transform().SetPosition({screen.x, screen.y, 0.0f});
    }
    engine::Destroy(marker, 3.0f);
}

void ZombiesModeHandler::WaveComplete() {
    // The spawn count must be cleared here, as RespawnWave resets the kills alone. Left at 4 with
    // a cap of 4, it would make every spawn of the next wave return early.
    totalEnemiesKilled = totalEnemiesSpawned = 0;
    if (enemiesCount) enemiesCount->gameObject().SetActive(false);
    if (GameManager* level = GameManager::Instance()) level->HideOffscreenIndication();
    GamePlayUIHandler* ui = GamePlayUIHandler::Instance();
    if (ui) {
        ui->HideGunAndGPUI(true);
        if (ui->waveCompleteUI) ui->waveCompleteUI->SetActive(true);
        ++bannersShown_;
    }
}

void ZombiesModeHandler::RespawnWave() {
    totalEnemiesKilled = 0;
    if (enemiesCount) enemiesCount->gameObject().SetActive(true);
    ShowCount();
    for (int i = 0; i < static_cast<int>(container.size()); ++i) SpawnCharacter(i, true);
    currentHealth = totalHealth;
    GameManager* level = GameManager::Instance();
    if (level) level->StartLevel();
    GamePlayUIHandler* ui = GamePlayUIHandler::Instance();
    if (ui) {
        ui->HideGunAndGPUI(false);
        if (ui->aud) ui->aud->Play();
    }
    // Later waves and the tutorial pause work on bossTimer, whereas Start subscribes to and starts
    // zombieTimer, so check both fields when changing either binding.
    if (bossTimer) {
        bossTimer->gameObject().SetActive(true);
        bossTimer->StartTime(bossArivalTime);
    }
    if (level) level->AssignPostions();
}

void ZombiesModeHandler::LevelComplete() {
    // rewardedCalled shuts out further fence damage, and levelComplete makes OnDead ignore later
    // kills.
    rewardedCalled = levelComplete = true;
    if (audioSource) audioSource->Stop();
    Freeze();
    if (GameManager* level = GameManager::Instance()) level->LevelComplete();
}

void ZombiesModeHandler::SetTimeScale() { engine::Time::SetTimeScale(0.0f); }

void ZombiesModeHandler::CancelTimeScaleInvoke() {
    engine::Debug::Log("[sidegame] Cancel Invoke Time");
    // The name has to match the one given to Invoke in Start. Cancelling works only before the
    // call fires; a time scale already at 0 stays there.
    CancelInvoke("SetTimeScale");
}
