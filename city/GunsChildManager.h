#pragma once
// Holds an enemy's guns under one parent; DeactiveActiveChild puts every gun that is out away.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class GunsChildManager : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> GunsParent;
    void DeactiveActiveChild();
};
