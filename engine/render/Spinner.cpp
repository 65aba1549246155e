/*
 * Turns the object each Update by an angle scaled to delta time.
 */
#include "engine/render/Spinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void Spinner::Update() { transform().Rotate(axis, degreesPerSecond * Time::deltaTime(), Space::Self); }

}  // namespace engine
