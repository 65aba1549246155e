#pragma once
// A named location of the quest package: a trigger that reports when the player ("Player" tag on the collider's
// object or one of its parents) enters it. Quest steps whose exit names it advance then and send
// "Location"/"Reached". Needs a trigger collider on the same object.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace platform::quest {

class LocationTrigger : public engine::MonoBehaviour {
public:
    // The name quest definitions use; the object's name when left empty.
    std::string locationName;

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    const std::string& Name() const;

    // Reports an entry as the trigger would (tests and scripted content).
    void PlayerEntered();

    [[nodiscard]] static engine::Subscription Listen(const std::string& name, std::function<void()> listener);
    static bool Exists(const std::string& name);
    static LocationTrigger* Find(const std::string& name);
};

}  // namespace platform::quest
