#pragma once
// Counts its object's openings; on the closings after the 1st, 3rd, 6th, 9th... opening it activates the
// second child of its parent.
#include "engine/core/MonoBehaviour.h"

class AdBreak : public engine::MonoBehaviour {
public:
    int interCount = 0;

    void OnEnable() override { ++interCount; }
    void OnDisable() override;
};
