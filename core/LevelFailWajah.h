#pragma once
// Why a level failed. The values are compared by other subsystems; keep them.
enum class LevelFailWajah { timeUp = 0, healthDown = 1, carReach = 2 };
