#pragma once
// Tags the side quests compare: the player (on foot or in the driven car) and the flown quest helicopter.
// Choice: the city tags only shooter cars "Player" while they are driven, so a collider of the car the hero
// sits in (he rides as its child) also counts as the player's.
namespace engine {
class Collider;
}

struct ConstantValues {
    static constexpr const char* PlayerTag = "Player";
    static constexpr const char* PlayerHelicopterTag = "PlayerHelicopter";

    // The collider, its body's object or the car it belongs to is the player's.
    static bool IsPlayer(const engine::Collider& collider);
    // The collider or its body's object carries `tag`.
    static bool HasTag(const engine::Collider& collider, const char* tag);
};
