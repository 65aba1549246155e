#pragma once
// What a pickup in the world or an item of the player's inventory is.
enum class ItemType {
    BaseBallBat = 0,
    Katana = 1,
    KatanaDual = 2,
    SniperM82 = 3,
    BenelliM4 = 4,
    Grenade = 5,
    P226 = 6,
    P226Dual = 7,
    UMP = 8,
    Health = 9
};
