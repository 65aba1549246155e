/*
 * Builds the audio sources and clips of a SoundManager and a GlobalSoundManager from constant
 * tables. A table row pairs a pointer to one of the manager's fields with a clip name, a list of
 * clip names or a child object's name, and the set-up functions walk the rows, load the clips and
 * write the results through those pointers. The name listing walks the same tables, so a clip
 * added as a row is both loaded and listed without further code.
 */
#include "core/SoundManagerSetup.h"

#include <initializer_list>

#include "core/GlobalSoundManager.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

// The pointer to member picks a field without tying the row to one manager, so a single constant
// table serves whichever manager is passed in.
struct SourceClip {
    SoundManager::Source SoundManager::*field;
    const char* object;
    const char* clip;  // empty: the manager gives it its clips
};

const SourceClip kSources[] = {
    {&SoundManager::bgAmbientCity, "BgAmbientCity", ""},
    {&SoundManager::bgMission, "BgMission", ""},
    {&SoundManager::wantedLevelSource, "WantedLevel", ""},
    {&SoundManager::vehicleCollisionSource, "VehicleCollision", "vehicle_collision"},
    {&SoundManager::questCompleteSource, "QuestComplete", "quest_complete"},
    {&SoundManager::questNarratorSource, "QuestNarrator", ""},
    {&SoundManager::questNarratorSource2, "QuestNarrator2", ""},
    {&SoundManager::weaponSource, "Weapon", ""},
    {&SoundManager::effects, "Effects", ""},
    {&SoundManager::weaponEquipSource, "WeaponEquip", "weapon_equip"},
    {&SoundManager::sfxSource, "SFX", ""},
    {&SoundManager::officerDownSource, "OfficerDown", "officer_down"},
    {&SoundManager::coinCounterSource, "CoinCounter", "coin_counter"},
    {&SoundManager::itemBoughtSource, "ItemBought", "item_bought"},
    {&SoundManager::phoneRingingSource, "PhoneRinging", "phone_ring"},
};

struct SingleClip {
    Clip SoundManager::*field;
    const char* clip;
};

const SingleClip kClips[] = {
    {&SoundManager::citybg, "city_ambience"},
    {&SoundManager::chaseChase, "music_chase"},
    {&SoundManager::enemyShooting, "music_enemy_shooting"},
    {&SoundManager::buttonSound, "ui_button"},
    {&SoundManager::mapButtonSound, "ui_map_button"},
    {&SoundManager::questCompleteAudioClip, "music_quest_complete"},
    {&SoundManager::missionStart, "mission_start"},
    {&SoundManager::shopMusic, "music_shop"},
    {&SoundManager::enemyGunShot, "enemy_gunshot"},
};

struct ClipSet {
    std::vector<Clip> SoundManager::*field;
    // The arrays behind these lists live as long as the table, because its rows are initialised in
    // place at namespace scope; a list copied out of a temporary row would dangle.
    std::initializer_list<const char*> clips;
};

const ClipSet kClipSets[] = {
    {&SoundManager::arrayEffectObjectiveStart, {"objective_start"}},
    {&SoundManager::maleDeathSounds, {"death_male_1", "death_male_2", "death_male_3"}},
    {&SoundManager::alienDeathSounds, {"death_alien_1", "death_alien_2"}},
    {&SoundManager::femaleDeathSounds, {"death_female_1", "death_female_2"}},
    {&SoundManager::wantedLevelStartClips, {"wanted_start_1", "wanted_start_2"}},
    {&SoundManager::wantedLevelEndClips, {"wanted_end_1", "wanted_end_2"}},
    // In SFXType order.
    {&SoundManager::sfxList, {"sfx_checkpoint", "sfx_pickup"}},
};

struct GlobalClip {
    Clip GlobalSoundManager::*field;
    const char* clip;
};

const GlobalClip kGlobalClips[] = {
    {&GlobalSoundManager::cashSound, "cash"},
    {&GlobalSoundManager::startUpSound, "music_startup"},
    {&GlobalSoundManager::mainMenuBGSound, "music_main_menu"},
    {&GlobalSoundManager::completeText, "complete_text"},
};

// Puts the source on a new child and not on the owner, so that each one keeps its own clip and
// loop flag.
engine::AudioSource* NewSource(engine::GameObject& owner, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name, &owner.transform());
    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    return source;
}

}  // namespace

// Creates a child for each row without looking for existing ones, so a second call would add
// another fifteen and point the fields at those.
void SoundManagerSetup::AddSources(SoundManager& manager) {
    for (const SourceClip& entry : kSources) {
        engine::AudioSource* source = NewSource(manager.gameObject(), entry.object);
        // Tests the first character: "" leaves the source without a clip, while a null pointer
        // here would be dereferenced.
        if (*entry.clip) source->clip = engine::AudioClip::Load(entry.clip);
        // Member access binds tighter than the pointer-to-member operator, so this reads as
        // manager.*(entry.field).
        manager.*entry.field = source;
    }
    // These lines must follow the loop, which fills the three pointers they go through.
    manager.bgAmbientCity->loop = true;
    manager.bgMission->loop = true;
    manager.coinCounterSource->loop = true;
}

void SoundManagerSetup::AssignDefaultClips(SoundManager& manager) {
    for (const SingleClip& entry : kClips) manager.*entry.field = engine::AudioClip::Load(entry.clip);
    for (const ClipSet& entry : kClipSets) {
        std::vector<Clip>& set = manager.*entry.field;
        // Clearing first makes a repeated call replace the set: maleDeathSounds stays at three
        // clips and does not grow to six.
        set.clear();
        // Appends in table order, one entry per name, so a clip's index in the set equals its
        // position in the row.
        for (const char* name : entry.clips) set.push_back(engine::AudioClip::Load(name));
    }
}

void SoundManagerSetup::AddSourcesAndClips(GlobalSoundManager& manager) {
    manager.audioSource = NewSource(manager.gameObject(), "Audio");
    manager.effectAudioSource = NewSource(manager.gameObject(), "Effects");
    for (const GlobalClip& entry : kGlobalClips) manager.*entry.field = engine::AudioClip::Load(entry.clip);
}

// Returns 34 names with the present tables: 7 from the sources, 9 single clips, 14 from the sets
// and 4 global ones. Rows without a clip are skipped, and a name used in two rows would appear
// twice.
std::vector<std::string> SoundManagerSetup::AllClipNames() {
    std::vector<std::string> names;
    for (const SourceClip& entry : kSources)
        if (*entry.clip) names.emplace_back(entry.clip);
    for (const SingleClip& entry : kClips) names.emplace_back(entry.clip);
    for (const ClipSet& entry : kClipSets)
        for (const char* name : entry.clips) names.emplace_back(name);
    for (const GlobalClip& entry : kGlobalClips) names.emplace_back(entry.clip);
    return names;
}
