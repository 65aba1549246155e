#pragma once
// Small pieces for the combat and power tests: something hittable that counts its hits, and a target object
// with a collider (and optionally a free body) at a given place.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/IHitable.h"

namespace herotest {

class CountingHitable : public engine::MonoBehaviour, public QRV::IHitable {
public:
    std::vector<float> hits;
    std::vector<bool> fire;
    void ApplyDamage(float amount, bool isFire, const engine::Vector3&) override {
        hits.push_back(amount);
        fire.push_back(isFire);
    }
    float total() const {
        float sum = 0.0f;
        for (float h : hits) sum += h;
        return sum;
    }
};

inline engine::GameObject* Target(const std::string& name, const engine::Vector3& at, bool withBody = false) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetPosition(at);
    go->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 1.8f, 0.8f});
    if (withBody) go->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    return go;
}

}  // namespace herotest
