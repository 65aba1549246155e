/*
 * Keeps each light listed in RenderWorld for exactly as long as it exists.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"

namespace engine {

Light::Light() { RenderWorld::Get().Add(*this); }

Light::~Light() {
    if (RenderWorld* world = RenderWorld::Find()) world->Remove(*this);
}

}  // namespace engine
