#pragma once
// A crate the rope drags: when it starts it takes its object's rigid body (adding one when there is none)
// and makes it 60 kg.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "hero/IRopeDragable.h"

namespace QRV {

class DrageableTessting : public engine::MonoBehaviour, public IRopeDragable {
public:
    static constexpr float kMass = 60.0f;

    void Start() override;
    engine::Rigidbody* GetRigidBody() const { return rb_.get(); }

private:
    engine::Ref<engine::Rigidbody> rb_;
};

}  // namespace QRV
