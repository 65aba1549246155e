/*
 * A point is drawn between the waypoint's two edges: a width of 2 reaches 1 unit to either side of
 * its position.
 */
#include "city/PedestrianWaypoint.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

engine::Vector3 PedestrianWaypoint::GetPosition() const {
    const engine::Vector3 half = transform().right() * (width / 2.0f);
    const engine::Vector3 a = transform().position() + half;
    const engine::Vector3 b = transform().position() - half;
    return engine::Vector3::Lerp(a, b, engine::Random::value());
}
