#pragma once
// Flashes a police car's minimap icon: blue `switchTime` after it starts, then red and blue by turns.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "platform/minimap/MapItem.h"

class CopMiniMapItemColor : public engine::MonoBehaviour {
public:
    static constexpr engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
    static constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

    engine::Ref<platform::minimap::MapItem> m_mapItem;
    float switchTime = 0.5f;

    void Start() override;

private:
    void Switch();
    bool blueNext_ = true;
};
