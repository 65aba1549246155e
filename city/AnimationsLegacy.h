#pragma once
// The six legacy clip names of a heavy enemy, as a plain record (nothing reads it).
#include <string>

struct AnimationsLegacy {
    std::string death, walk, run, idle, shootCanon, shootRocket;
};
