#pragma once
// Marks the overhead marker under an enemy; the enemy hides it once dead.
#include "engine/core/MonoBehaviour.h"

class EnemyArrow : public engine::MonoBehaviour {};

// Marks an enemy's object for scene queries.
class EnemyAIScript : public engine::MonoBehaviour {};
