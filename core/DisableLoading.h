#pragma once
// Hides a loading overlay 2 s (scaled) after each time it is enabled.
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

class DisableLoading : public engine::MonoBehaviour {
public:
    static constexpr float kSeconds = 2.0f;

    void OnEnable() override;

private:
    engine::Coroutine HideLater();
};
