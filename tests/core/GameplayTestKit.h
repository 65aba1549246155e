#pragma once
// Helpers for the pause-manager, pickup and banner tests: components whose fields are set before they wake,
// the pause manager with its offers, and a kit player with an inventory of items.
#include <functional>
#include <string>

#include "core/GamePlayManager.h"
#include "core/PickItemManager.h"
#include "core/PickableItem.h"
#include "platform/shooterkit/ShooterKit.h"
#include "engine/core/GameObject.h"

namespace gameplaytest {

// Adds T to an inactive object, lets `setup` fill its fields, then activates the object.
template <class T>
T* Wired(const std::string& name, std::function<void(T&)> setup = {}, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetActive(false);
    T* component = go->AddComponent<T>();
    if (setup) setup(*component);
    go->SetActive(true);
    return component;
}

inline engine::GameObject* Hidden(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    return go;
}

inline GamePlayManager* PauseManager() {
    return Wired<GamePlayManager>("GamePlayManager", [](GamePlayManager& m) {
        m.pausePanel = Hidden("Pause");
        m.loadingPanel = Hidden("Loading");
        m.rewardWeaponPopUp = Hidden("WeaponReward");
        m.rewardHealthPopUp = Hidden("HealthReward");
        m.EnvCarPopUp = Hidden("EnvCarPopUp");
    });
}

struct ItemSetup {
    ItemType type;
    bool gun = false;
    bool gunLocked = true;
    bool melee = false;
    bool meleeLocked = true;
};

struct KitPlayer {
    PickItemManager* collector = nullptr;
    shooter_kit::Inventory* inventory = nullptr;
    shooter_kit::ItemSwitcher* switcher = nullptr;
    shooter_kit::Health* health = nullptr;
};

// A kit player carrying one inventory item per setup; item i switches in with id 10 + i.
inline KitPlayer MakeKitPlayer(std::initializer_list<ItemSetup> items) {
    KitPlayer p;
    engine::GameObject* go = engine::GameObject::Create("Player");
    go->SetActive(false);
    p.inventory = go->AddComponent<shooter_kit::Inventory>();
    p.switcher = go->AddComponent<shooter_kit::ItemSwitcher>();
    p.health = go->AddComponent<shooter_kit::Health>();
    p.collector = go->AddComponent<PickItemManager>();
    int id = 10;
    for (const ItemSetup& setup : items) {
        engine::GameObject* item = engine::GameObject::Create("Item" + std::to_string(id), &go->transform());
        item->AddComponent<PickableItem>()->itemType = setup.type;
        if (setup.gun) {
            auto* gun = item->AddComponent<shooter_kit::Gun>();
            gun->unlocked = !setup.gunLocked;
            gun->switchId = id;
        }
        if (setup.melee) {
            auto* melee = item->AddComponent<shooter_kit::MeleeWeapon>();
            melee->unlocked = !setup.meleeLocked;
            melee->switchId = id;
        }
        p.inventory->items.emplace_back(item);
        ++id;
    }
    go->SetActive(true);
    return p;
}

inline PickableItem* Pickup(const char* tag, ItemType type, int defaultBullets = 0, int maxBullets = 0) {
    return Wired<PickableItem>(tag, [&](PickableItem& item) {
        item.gameObject().SetTag(tag);
        item.itemType = type;
        item.defaultBullets = defaultBullets;
        item.maxBullets = maxBullets;
    });
}

}  // namespace gameplaytest
