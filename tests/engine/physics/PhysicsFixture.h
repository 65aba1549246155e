/*
 * Gives a physics test its own world, short builders for boxes, triggers and balls, and a script
 * that turns physics callbacks into text a test can compare. A test builds objects, attaches a
 * ContactLog through Listen, advances with Steps and then reads the log or the objects' state. The
 * builders set the position before adding the collider, so the shape starts out in its place.
 */
#pragma once
// A fresh engine whose frames are exactly one physics step, and builders for the usual test bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/testing/World.h"

namespace engine::testing {

inline constexpr float kStep = 1.0f / 60.0f;

// Writes every physics callback it receives as "<label>.<event>:<other object>".
class ContactLog : public MonoBehaviour {
public:
    // Not owned. While it is null, events are dropped but stays are still counted.
    std::vector<std::string>* out = nullptr;
    std::string label;
    Vector3 lastNormal;
    Vector3 lastRelativeVelocity;
    int lastContactCount = 0;

    void OnTriggerEnter(Collider& o) override { Note("TriggerEnter", o.gameObject().name()); }
    // Stays are counted and not written, so an exact comparison of the log does not depend on how
    // many steps a contact lasts. Trigger and collision stays share the one counter.
    void OnTriggerStay(Collider& o) override { ++stays; (void)o; }
    void OnTriggerExit(Collider& o) override { Note("TriggerExit", o.gameObject().name()); }
    void OnCollisionEnter(Collision& c) override {
        // With no contact points there is no normal to read, and lastNormal keeps its earlier
        // value.
        if (c.contactCount() > 0) lastNormal = c.GetContact(0).normal;
        lastRelativeVelocity = c.relativeVelocity();
        lastContactCount = c.contactCount();
        Note("CollisionEnter", c.gameObject()->name());
    }
    void OnCollisionStay(Collision& c) override { ++stays; (void)c; }
    void OnCollisionExit(Collision& c) override { Note("CollisionExit", c.gameObject()->name()); }
    int stays = 0;

private:
    void Note(const char* what, const std::string& other) {
        if (out) out->push_back(label + "." + what + ":" + other);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the world, whose teardown still reports exits
    World world;
    // The world member is built before this body runs, so the step length is set with the world
    // already in place.
    PhysicsTest() { Time::SetFixedDeltaTime(kStep); }

    // Static, so lambdas without captures can call it from a table of cases.
    static GameObject* Box(const std::string& name, const Vector3& pos, const Vector3& size, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetPosition(pos);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }
    static GameObject* Trigger(const std::string& name, const Vector3& pos, const Vector3& size, int layer = 0) {
        GameObject* go = Box(name, pos, size, layer);
        go->GetComponent<BoxCollider>()->SetIsTrigger(true);
        return go;
    }
    static Rigidbody* Ball(const std::string& name, const Vector3& pos, float radius = 0.5f, float mass = 1.0f) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        go->AddComponent<SphereCollider>()->SetRadius(radius);
        Rigidbody* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        return rb;
    }
    // Keeps the address of the given vector, which must outlive the script. The label is taken
    // from the object's name at this moment.
    ContactLog* Listen(GameObject* go, std::vector<std::string>& into) {
        auto* l = go->AddComponent<ContactLog>();
        l->out = &into;
        l->label = go->name();
        return l;
    }
    void Steps(int n) { world.StepFrames(n); }
};

}  // namespace engine::testing
