#pragma once
// The guide arrow of a checkpoint route (static `Instance`): hidden when it wakes; every physics step while a
// route exists it takes the route's current point when its target is missing or hidden, and looks at it.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Arrow : public engine::MonoBehaviour {
public:
    static inline engine::Ref<Arrow> Instance;

    engine::Ref<engine::Transform> Target_;

    void Awake() override {
        Instance = this;
        gameObject().SetActive(false);
    }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = nullptr;
    }
    void FixedUpdate() override;
};
