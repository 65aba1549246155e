#pragma once
// What the hero's rope ability and the kit-based rope set share: the stage clock, the wall test of a contact
// normal, the summed wall normal of a contact set with its corner flag, the throw of a dragged body and the
// drag pull's distance scale. One copy, so both ropes answer alike.
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

struct RopeMoves {
    static constexpr float kThrowSide = 3.0f;
    static constexpr float kCornerDot = 0.8f;

    // A stage that began at `startTime` is over once more than `delay` has passed.
    static bool StageOver(float now, float startTime, float delay) { return now - startTime > delay; }

    // A face counts as wall when its normal's up component is below `climbDot` in absolute value.
    static bool IsClimbAngle(const engine::Vector3& normal, float climbDot) {
        return std::fabs(engine::Vector3::Dot(normal, engine::Vector3::up)) < climbDot;
    }

    struct WallSum {
        engine::Vector3 normal;
        bool reverseTurn = false;
    };
    // Sums the wall-like contact normals; once a sum exists, a normal that disagrees with it (a corner) sets
    // the reverse flag.
    static WallSum SumWallNormals(const std::vector<engine::ContactPoint>& contacts, float climbDot) {
        WallSum sum;
        for (const engine::ContactPoint& c : contacts) {
            if (sum.normal != engine::Vector3::zero && engine::Vector3::Dot(sum.normal, c.normal) < kCornerDot)
                sum.reverseTurn = true;
            if (IsClimbAngle(c.normal, climbDot)) sum.normal += c.normal;
        }
        return sum;
    }

    // Yank: the body flies at `speed` toward a point 3 m to one side (picked at random) of the holder.
    // Throw: it flies at `speed` away from that point.
    static void Yank(engine::Rigidbody& body, const engine::Vector3& holder, float speed) {
        Send(body, holder, speed, 1.0f);
    }
    static void Throw(engine::Rigidbody& body, const engine::Vector3& holder, float speed) {
        Send(body, holder, speed, -1.0f);
    }

    // The drag pull's scale at distance d.
    static float ForceScale(float d) { return d - 0.01f * d * d - 1.0f; }

private:
    static void Send(engine::Rigidbody& body, const engine::Vector3& holder, float speed, float toward) {
        if (body.isKinematic()) body.SetIsKinematic(false);
        const float side = engine::Random::value() < 0.5f ? kThrowSide : -kThrowSide;
        const engine::Vector3 aside = holder + engine::Vector3(side, 0.0f, 0.0f);
        body.SetVelocity((aside - body.position()).normalized() * (speed * toward));
    }
};
