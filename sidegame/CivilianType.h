#pragma once
// What a side-game target is; it decides what its death means for the level.
enum class CivilianType { ENEMEY = 0, LOCAL = 1, Other = 2, CAR = 3, Helper = 4 };
