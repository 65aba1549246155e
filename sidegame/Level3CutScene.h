#pragma once
// Starts a character's path when the level begins: on the level manager's start it walks to the path's first
// point and along it.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/spline/SplineMove.h"

class Level3CutScene : public engine::MonoBehaviour {
public:
    engine::Ref<spline::splineMove> spline;
    engine::Ref<spline::PathManager> pathManger;

    void Start() override;
    void OnDisable() override;
    void OnStartGameClicked();

private:
    std::uint64_t listener_ = 0;
    bool subscribed_ = false;
};
