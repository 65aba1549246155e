/*
 * Bridges the engine's components to a Bullet world: it builds Bullet objects from colliders and
 * bodies, decides which pairs may meet, and runs the fixed step. A solid collider under a body
 * lends its shape to that body, while triggers, controllers and bodiless colliders each get a
 * collision object of their own. Stored transform versions and layers tell the sync passes what
 * changed since the last step. Each step pushes engine poses into Bullet, probes wheels,
 * simulates, writes poses back and then delivers contacts and triggers. Changes to gameplay state
 * mostly go through AttachToBody and RebuildBody, which take an object out of Bullet and enter it
 * again.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
namespace {

// Pairs that can never produce a contact are refused before Bullet looks at their shapes.
// A trigger's pairs are kept whatever the layers (they are weighed each step, collider by collider), unless
// both sides are still; Bullet never tests their shapes itself (see SkipTriggers).
struct LayerFilter : btOverlapFilterCallback {
    const PhysicsWorld* world = nullptr;
    // Triggers are settled first because they enter the world with mask 0 and would fail the layer
    // test below. For the rest both sides must accept each other's layer, and two objects that
    // Bullet cannot push are refused.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (TriggerOf(*a) || TriggerOf(*b)) return !(IsStill(*a) && IsStill(*b));
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
        if (world->impl().ignoredPairs.empty()) return true;
        // Ignored pairs are per collider; a body made of several refuses the pair when any of its parts does.
        Collider* ca = ResolveCollider(a, -1);
        Collider* cb = ResolveCollider(b, -1);
        return !(ca && cb && world->IsIgnoredPair(*ca, *cb));
    }
};

// Keeps each trigger's list of broadphase pairs as Bullet adds and drops them.
struct TriggerPairs : btOverlappingPairCallback {
    // Called once for each side of a pair, so when both are triggers each one lists the other.
    static void Add(btBroadphaseProxy* trigger, btBroadphaseProxy* other) {
        if (Collider* t = TriggerOf(*static_cast<const btCollisionObject*>(trigger->m_clientObject)))
            t->state().overlapping.push_back(static_cast<btCollisionObject*>(other->m_clientObject));
    }
    static void Drop(btBroadphaseProxy* trigger, btBroadphaseProxy* other) {
        Collider* t = TriggerOf(*static_cast<const btCollisionObject*>(trigger->m_clientObject));
        if (!t) return;
        auto& list = t->state().overlapping;
        auto it = std::find(list.begin(), list.end(), static_cast<btCollisionObject*>(other->m_clientObject));
        // Swapping in the last entry avoids shifting the list, so the order of overlapping is not
        // kept.
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    }
    // The pair cache keeps its own pair and ignores this return value; only the trigger lists
    // matter here.
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1) override {
        Add(p0, p1);
        Add(p1, p0);
        return nullptr;
    }
    void* removeOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1, btDispatcher*) override {
        Drop(p0, p1);
        Drop(p1, p0);
        return nullptr;
    }
    // Bullet drops a leaving proxy's pairs one by one through removeOverlappingPair.
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) override {}
};

// Trigger pairs are the trigger pass's to test, after the step and only where a script listens.
void SkipTriggers(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    if (TriggerOf(*static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject)) ||
        TriggerOf(*static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject)))
        return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// The limit is on the squared distance, so scales closer than 0.00001 count as equal. A change
// from 1 to 1.001 gives 0.000001, well above 1e-10, and forces new shapes, while float noise does
// not.
bool SameScale(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude() < 1e-10f; }

// Goes up by one in AddBody and in RemoveBody. Reparenting a collider does not change it.
std::uint64_t g_bodyGeneration = 0;

}  // namespace

// The layer wraps at 32, so 3 and 35 both give 8. The shift is unsigned because layer 31 lands on
// the sign bit of an int.
int LayerGroup(int layer) { return static_cast<int>(1u << (layer & 31)); }

// The user index is tested before the pointer is cast, because a body's user pointer is a
// Rigidbody. The no-contact flag is the one AttachToBody sets for triggers.
Collider* TriggerOf(const btCollisionObject& object) {
    if (object.getUserIndex() != kColliderObject || !(object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE))
        return nullptr;
    return static_cast<Collider*>(object.getUserPointer());
}

// Still means a collider object with no body above it that is not a controller. Objects made by
// RebuildBody are never still, kinematic ones included. The answer depends on attached, so a
// change of attached must be followed by RefreshPairs or a re-entry.
bool IsStill(const btCollisionObject& object) {
    if (object.getUserIndex() != kColliderObject) return false;
    const auto& c = *static_cast<const Collider*>(object.getUserPointer());
    return c.state().attached == nullptr && !c.isController();
}

// Maps a Bullet object back to a component. For a compound the child index picks the collider:
// with three colliders, index 2 gives the third, while -1 or 3 falls back to the first. The result
// is null for a null object, an unknown user index or a body without colliders.
Collider* ResolveCollider(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    auto* rb = static_cast<Rigidbody*>(object->getUserPointer());
    const auto& cols = rb->state().colliders;
    if (cols.empty()) return nullptr;
    if (rb->state().usesCompound && childIndex >= 0 && childIndex < static_cast<int>(cols.size()))
        return cols[static_cast<std::size_t>(childIndex)];
    return cols.front();
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<PhysicsWorldImpl>()) {
    // All bits set: every layer collides with every other until SetLayersCollide clears a pair.
    std::fill(std::begin(layerMasks_), std::end(layerMasks_), 0xffffffffu);
    auto& w = *impl_;
    w.config = std::make_unique<btDefaultCollisionConfiguration>();
    w.dispatcher = std::make_unique<btCollisionDispatcher>(w.config.get());
    w.broadphase = std::make_unique<btDbvtBroadphase>();
    w.solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    // The world only borrows these four objects; impl_ owns them and has to keep them alive as
    // long as the world.
    w.world = std::make_unique<btDiscreteDynamicsWorld>(w.dispatcher.get(), w.broadphase.get(), w.solver.get(),
                                                        w.config.get());
    auto filter = std::make_unique<LayerFilter>();
    filter->world = this;
    w.filter = std::move(filter);
    w.world->getPairCache()->setOverlapFilterCallback(w.filter.get());
    w.triggerPairs = std::make_unique<TriggerPairs>();
    w.world->getPairCache()->setInternalGhostPairCallback(w.triggerPairs.get());
    w.dispatcher->setNearCallback(SkipTriggers);
    // Static colliders update their bounds when they move, not every step.
    w.world->setForceUpdateAllAabbs(false);
    w.world->setGravity(toBullet(gravity_));
    hook_ = engine_.AddHook(FramePhase::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    // The hook captures this, so it goes first and no step can run on a world being torn down.
    engine_.RemoveHook(hook_);
    // Components normally leave before the world; whatever is left is only taken out of Bullet.
    for (Collider* c : colliders_) {
        ColliderState& st = c->state();
        if (st.object) impl_->world->removeCollisionObject(st.object.get());
        st.object.reset();
        st.inWorld = false;
        st.body = nullptr;
    }
    triggerList_.clear();
    for (Rigidbody* rb : bodies_) {
        RigidbodyState& rs = rb->state();
        // The btRigidBody stays owned by the component's state; it is only unlinked here. Testing
        // added rather than inWorld matches what Bullet really holds.
        if (rs.added) impl_->world->removeRigidBody(rs.body.get());
        rs.added = false;
        rs.inWorld = false;
    }
    // The pair callback dies before Bullet's world, which still drops pairs as it goes.
    impl_->world->getPairCache()->setInternalGhostPairCallback(nullptr);
}

std::uint64_t PhysicsWorld::bodyGeneration() { return g_bodyGeneration; }

PhysicsWorld& PhysicsWorld::Get() { return Engine::Current().Service<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Find() { return Engine::Exists() ? Engine::Current().FindService<PhysicsWorld>() : nullptr; }

void PhysicsWorld::SetGravity(const Vector3& g) {
    gravity_ = g;
    impl_->world->setGravity(toBullet(g));
    // Bodies are created with BT_DISABLE_WORLD_GRAVITY, so Bullet does not hand them the world's
    // value and each must be given its own. Waking them matters too: a sleeping body would
    // otherwise ignore the new gravity.
    for (Rigidbody* rb : bodies_)
        if (rb->state().body) {
            rb->state().body->setGravity(rb->useGravity() ? toBullet(g) : btVector3(0, 0, 0));
            rb->state().body->activate();
        }
}

// Masks are kept symmetric: turning off 2 and 5 clears bit 5 in mask 2 and bit 2 in mask 5. Layers
// outside 0-31 are logged and change nothing. Bullet's existing pairs follow at the next step.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogError("[physics] layer collision setting needs layers in 0-31");
        return;
    }
    if (collide) {
        layerMasks_[a] |= 1u << b;
        layerMasks_[b] |= 1u << a;
    } else {
        layerMasks_[a] &= ~(1u << b);
        layerMasks_[b] &= ~(1u << a);
    }
    // Filters are read when an object enters the world: re-enter everything on the two layers.
    for (Rigidbody* rb : bodies_) rb->state().layer = -1;
    // No layer equals -1, so the sync passes see a layer change on every object. resyncAll_ is
    // needed as well, because SyncStandalone otherwise visits only transforms that moved.
    for (Collider* c : colliders_) c->state().layer = -1;
    resyncAll_ = true;
}

void PhysicsWorld::SetIgnorePair(const Collider& a, const Collider& b, bool ignore) {
    const std::uint64_t ia = a.GetInstanceID(), ib = b.GetInstanceID();
    // The smaller id goes first, so the order of the arguments does not matter: ids 9 and 4 are
    // stored as (4, 9). IsIgnoredPair builds its key the same way and the two must stay in step.
    const std::pair<std::uint64_t, std::uint64_t> key(std::min(ia, ib), std::max(ia, ib));
    if (ignore)
        impl_->ignoredPairs.insert(key);
    else
        impl_->ignoredPairs.erase(key);
    // Re-entering the world drops the pairs Bullet already holds.
    for (Rigidbody* rb : bodies_) rb->state().layer = -1;
    for (Collider* c : colliders_) c->state().layer = -1;
    resyncAll_ = true;
}

bool PhysicsWorld::IsIgnoredPair(const Collider& a, const Collider& b) const {
    if (impl_->ignoredPairs.empty()) return false;
    const std::uint64_t ia = a.GetInstanceID(), ib = b.GetInstanceID();
    return impl_->ignoredPairs.count({std::min(ia, ib), std::max(ia, ib)}) > 0;
}

bool PhysicsWorld::MayInteract(const Collider& a, const Collider& b) const {
    if (&a == &b) return false;
    if (!LayersCollide(a.gameObject().layer(), b.gameObject().layer())) return false;
    // Two parts of one body do not interact. The null test comes first so that two colliders
    // without a body, whose attached pointers are equal too, are not taken for parts of the same
    // one.
    if (a.state().attached && a.state().attached == b.state().attached) return false;
    return !IsIgnoredPair(a, b);
}

// --- registration -------------------------------------------------------------------------------------

namespace {

// Walks from the collider's own object up to the root and takes the nearest body that is in the
// world. Bodies out of the world are passed over, so AddBody and RemoveBody set inWorld before
// they call this.
Rigidbody* BodyFor(const Collider& c) {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (Rigidbody* rb : t->gameObject().GetComponents<Rigidbody>())
            if (rb->inWorld()) return rb;
    return nullptr;
}

// Triggers and controllers keep their own collision object even under a body. For them attached
// names the body they ride on while body stays null; for a solid collider under a body both are
// set.
bool JoinsBody(const Collider& c) { return !c.isTrigger() && !c.isController(); }

}  // namespace

void PhysicsWorld::AddCollider(Collider& c) {
    ColliderState& st = c.state();
    if (st.inWorld) return;
    st.inWorld = true;
    colliders_.push_back(&c);
    c.transform().Watch();
    Rigidbody* rb = BodyFor(c);
    st.attached = rb;
    // attached is set before this call because the broadphase filter reads it through IsStill as
    // soon as the object enters the world.
    AttachToBody(c, JoinsBody(c) ? rb : nullptr);
}

// Moves a collider into rb's shape, or gives it an object of its own when rb is null. Any earlier
// object or body is left first, so a collider is never in Bullet twice. The caller sets attached;
// this method sets only body.
void PhysicsWorld::AttachToBody(Collider& c, Rigidbody* rb) {
    ColliderState& st = c.state();
    auto& world = *impl_->world;
    ++impl_->shapeEpoch;
    if (st.object) {
        world.removeCollisionObject(st.object.get());
        st.object.reset();
    }
    if (st.body && st.body != rb) {
        auto& cols = st.body->state().colliders;
        cols.erase(std::remove(cols.begin(), cols.end(), &c), cols.end());
        Rigidbody* old = st.body;
        st.body = nullptr;
        // The old body's compound refers to this collider's shape by raw pointer, so it is rebuilt
        // without it before the shape can be replaced.
        RebuildBody(*old);
    }
    if (rb) {
        st.body = rb;
        auto& cols = rb->state().colliders;
        if (std::find(cols.begin(), cols.end(), &c) == cols.end()) cols.push_back(&c);
        ListTrigger(c);
        RebuildBody(*rb);
        return;
    }
    // Scale is baked into the shape, not carried by the Bullet transform. builtScale records it so
    // that a later change can be noticed.
    const Vector3 scale = c.transform().lossyScale();
    c.BuildShape(st, scale);
    st.builtScale = scale;
    st.object = std::make_unique<btCollisionObject>();
    st.object->setCollisionShape(st.shape.get());
    // User data, flags and pose must all be set before addCollisionObject, since entering the
    // broadphase can already run LayerFilter, which reads them.
    st.object->setUserPointer(&c);
    st.object->setUserIndex(kColliderObject);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.isController()) {
        flags = btCollisionObject::CF_KINEMATIC_OBJECT;
        // Keeps Bullet from putting a controller to sleep, so its bounds are refreshed on every
        // step.
        st.object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Asleep, Bullet leaves its bounds alone each step; SyncCollider refreshes them when it moves.
        st.object->setActivationState(ISLAND_SLEEPING);
    }
    if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    st.object->setCollisionFlags(flags);
    st.object->setWorldTransform(ShapePose(c));
    st.layer = c.gameObject().layer();
    const int mask = c.isTrigger() ? 0 : static_cast<int>(layerMasks_[st.layer]);
    world.addCollisionObject(st.object.get(), LayerGroup(st.layer), mask);
    st.version = c.transform().changeVersion();
    ListTrigger(c);
}

// Brings triggerList_ in line with the collider's current state, and can be called repeatedly
// without harm. It has to run after st.object is created or dropped, because a trigger without an
// object must not stay listed.
void PhysicsWorld::ListTrigger(Collider& c) {
    const ColliderState& st = c.state();
    const bool listed = st.inWorld && st.object && c.isTrigger();
    auto it = std::find(triggerList_.begin(), triggerList_.end(), &c);
    if (listed && it == triggerList_.end()) triggerList_.push_back(&c);
    if (!listed && it != triggerList_.end()) triggerList_.erase(it);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    ColliderState& st = c.state();
    if (!st.inWorld) return;
    // Exits are reported while the collider is still registered. The callbacks may run code that
    // removes it, hence the second test.
    ReportExits(c);
    if (!st.inWorld) return;  // an exit callback took it out already
    st.inWorld = false;
    ++impl_->shapeEpoch;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
    if (st.object) {
        impl_->world->removeCollisionObject(st.object.get());
        st.object.reset();
    }
    ListTrigger(c);
    if (Rigidbody* rb = st.body) {
        auto& cols = rb->state().colliders;
        cols.erase(std::remove(cols.begin(), cols.end(), &c), cols.end());
        st.body = nullptr;
        // Rebuilding at once makes the body's compound let go of this collider's shape.
        if (rb->state().inWorld) RebuildBody(*rb);
    }
    st.attached = nullptr;
}

void PhysicsWorld::RebuildCollider(Collider& c) {
    ColliderState& st = c.state();
    if (!st.inWorld) return;
    st.shape.reset();
    if (st.body) {
        // Detach the old shape from the body before it is rebuilt.
        Rigidbody* rb = st.body;
        RebuildBody(*rb);
        return;
    }
    // A standalone collider whose trigger setting was turned off can join the body it rides on
    // here.
    AttachToBody(c, JoinsBody(c) ? st.attached : nullptr);
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
    RigidbodyState& rs = rb.state();
    if (rs.inWorld) return;
    rs.inWorld = true;
    ++g_bodyGeneration;
    bodies_.push_back(&rb);
    for (Collider* c : rb.GetComponentsInChildren<Collider>()) {
        // A collider nested under a nearer body stays with that one. rb itself is already found by
        // BodyFor because inWorld was set above.
        if (!c->inWorld() || BodyFor(*c) != &rb) continue;
        c->state().attached = &rb;
        if (!JoinsBody(*c)) {
            // A trigger or controller keeps its object, but it is no longer still now that it
            // rides on a body, so its pairs have to be filtered again.
            RefreshPairs(*c);
            continue;
        }
        ColliderState& st = c->state();
        if (st.object) {
            impl_->world->removeCollisionObject(st.object.get());
            st.object.reset();
            ListTrigger(*c);
        }
        if (st.body && st.body != &rb) {
            auto& cols = st.body->state().colliders;
            cols.erase(std::remove(cols.begin(), cols.end(), c), cols.end());
            // The body that loses the collider is only marked; SyncBodies rebuilds it once at the
            // next step, however many colliders left it.
            st.body->state().dirty = true;
        }
        st.body = &rb;
        rs.colliders.push_back(c);
    }
    RebuildBody(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    RigidbodyState& rs = rb.state();
    if (!rs.inWorld) return;
    // Cleared before the lookups below so that BodyFor skips this body and finds one further up.
    rs.inWorld = false;
    ++g_bodyGeneration;
    ++impl_->shapeEpoch;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &rb), bodies_.end());
    if (rs.added) impl_->world->removeRigidBody(rs.body.get());
    rs.added = false;
    // Its colliders fall back to a body further up, or become static.
    auto cols = std::exchange(rs.colliders, {});
    // With body already null, AttachToBody does not try to take the collider out of the departing
    // body again.
    for (Collider* c : cols) c->state().body = nullptr;
    for (Collider* c : colliders_) {
        // The test is on attached, not body, so triggers and controllers riding on this body are
        // found as well. AttachToBody does not change colliders_, which keeps this loop valid.
        if (c->state().attached != &rb) continue;
        Rigidbody* next = BodyFor(*c);
        c->state().attached = next;
        if (JoinsBody(*c)) {
            c->state().shape.reset();
            AttachToBody(*c, next);
        } else {
            RefreshPairs(*c);
        }
    }
}

// Takes the body out of Bullet, refreshes its colliders' shapes, chooses the body's shape and
// enters it again with its current layer. The btRigidBody itself is reused after the first build,
// so its velocity survives. Does nothing for a body out of the world.
void PhysicsWorld::RebuildBody(Rigidbody& rb) {
    RigidbodyState& rs = rb.state();
    if (!rs.inWorld) return;
    auto& world = *impl_->world;
    ++impl_->shapeEpoch;
    if (rs.added) {
        world.removeRigidBody(rs.body.get());
        rs.added = false;
    }
    const btTransform bodyPose = PoseOf(rb.transform());
    // Bullet places a body's origin at its centre of mass, the engine at its transform. Every pose
    // sent to Bullet is multiplied by this shift and every pose read back by its inverse.
    const btTransform comShift(btQuaternion::getIdentity(), toBullet(rb.centerOfMass()));
    for (Collider* c : rs.colliders) {
        ColliderState& st = c->state();
        const Vector3 scale = c->transform().lossyScale();
        if (!st.shape || !SameScale(scale, st.builtScale)) {
            c->BuildShape(st, scale);
            st.builtScale = scale;
        }
        st.version = c->transform().changeVersion();
    }
    btCollisionShape* shape = nullptr;
    rs.compound.reset();
    rs.usesCompound = false;
    // One collider on the body's own object, with no offset and no shifted centre of mass, needs
    // no compound: its shape already sits at Bullet's origin. usesCompound then stays false, and
    // the child pass in SyncBodies is skipped.
    const bool single = rs.colliders.size() == 1 && &rs.colliders[0]->gameObject() == &rb.gameObject() &&
                        rs.colliders[0]->state().offset.getOrigin().length2() == 0.0f &&
                        rb.centerOfMass().sqrMagnitude() == 0.0f;
    if (single) {
        shape = rs.colliders[0]->state().shape.get();
    } else if (!rs.colliders.empty()) {
        rs.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(rs.colliders.size()));
        // Children are placed relative to the centre of mass. With the body unrotated at (0, 2, 0)
        // and a centre of mass of (0, -0.5, 0), Bullet's origin is (0, 1.5, 0) and a shape at the
        // body's origin gets the local offset (0, 0.5, 0).
        const btTransform toLocal = (bodyPose * comShift).inverse();
        // Child i must stay collider i of rs.colliders: ResolveCollider and SyncBodies use the
        // index for both.
        for (Collider* c : rs.colliders) rs.compound->addChildShape(toLocal * ShapePose(*c), c->state().shape.get());
        shape = rs.compound.get();
        rs.usesCompound = true;
    } else {
        // Bullet needs a shape even for a body without colliders, which can then still fall and be
        // moved.
        if (!rs.empty) rs.empty = std::make_unique<btEmptyShape>();
        shape = rs.empty.get();
    }
    if (!rs.body) {
        // No motion state is given; SyncBodies and WriteBack copy the poses themselves.
        btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, shape);
        rs.body = std::make_unique<btRigidBody>(info);
        rs.body->setUserPointer(&rb);
        rs.body->setUserIndex(kBodyObject);
        rs.body->setFlags(rs.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    } else {
        rs.body->setCollisionShape(shape);
    }
    rs.body->setWorldTransform(bodyPose * comShift);
    // Set to the same pose so that Bullet does not read a rebuild as movement of a kinematic body.
    rs.body->setInterpolationWorldTransform(bodyPose * comShift);
    rs.layer = rb.gameObject().layer();
    rs.version = rb.transform().changeVersion();
    rs.dirty = false;
    // Done while the body is out of the world, because Bullet sorts static from moving bodies as
    // they enter.
    rb.ApplyMassProps();
    world.addRigidBody(rs.body.get(), LayerGroup(rs.layer), static_cast<int>(layerMasks_[rs.layer]));
    rs.added = true;
    // Follows the mass update since Bullet stores gravity as a force worked out from the current
    // mass.
    rs.body->setGravity(rb.useGravity() ? toBullet(gravity_) : btVector3(0, 0, 0));
}

// Bullet drops the object's proxy and makes a new one, so the old pairs go and LayerFilter judges
// each pair afresh.
void PhysicsWorld::RefreshPairs(Collider& c) {
    // Whether it rides on a body decides which pairs the broadphase keeps for it.
    if (c.state().object) impl_->world->refreshBroadphaseProxy(c.state().object.get());
}

void PhysicsWorld::RemoveWheel(WheelCollider& w) {
    wheels_.erase(std::remove(wheels_.begin(), wheels_.end(), &w), wheels_.end());
}

// The cheap path for a collider that only moved or turned. The bounds are updated by hand because
// the world skips sleeping objects. A changed scale needs a new shape and must go through
// AttachToBody instead.
void PhysicsWorld::SyncCollider(Collider& c) {
    ColliderState& st = c.state();
    if (!st.object) return;
    st.object->setWorldTransform(ShapePose(c));
    impl_->world->updateSingleAabb(st.object.get());
    st.version = c.transform().changeVersion();
}

// --- the step -----------------------------------------------------------------------------------------

void PhysicsWorld::SyncBodies() {
    bodySnapshot_ = bodies_;
    for (Rigidbody* rb : bodySnapshot_) {
        RigidbodyState& rs = rb->state();
        if (!rs.inWorld) continue;
        // Also catches the -1 that SetLayersCollide and SetIgnorePair write; RebuildBody then
        // stores the real layer.
        if (rs.dirty || rs.layer != rb->gameObject().layer()) RebuildBody(*rb);
        btRigidBody& body = *rs.body;
        const btTransform comShift(btQuaternion::getIdentity(), toBullet(rb->centerOfMass()));
        const std::uint64_t version = rb->transform().changeVersion();
        // A requested move wins over an edited transform. If only a position or only a rotation
        // was asked for, the other half comes from Bullet's current pose. WriteBack clears the
        // requests and stores the new version.
        if (rs.hasMovePosition || rs.hasMoveRotation) {
            const btTransform current = body.getWorldTransform() * comShift.inverse();
            const btVector3 p = rs.hasMovePosition ? toBullet(rs.movePosition) : current.getOrigin();
            const btQuaternion q = rs.hasMoveRotation ? toBullet(rs.moveRotation) : current.getRotation();
            body.setWorldTransform(btTransform(q, p) * comShift);
            // For a kinematic body the old interpolation pose is kept on purpose: Bullet derives
            // its velocity from the distance between the two, which lets it push what it touches.
            // For other bodies the move is a plain jump.
            if (!rb->isKinematic()) body.setInterpolationWorldTransform(body.getWorldTransform());
            body.activate();
        } else if (version != rs.version) {
            bool rescaled = false;
            for (Collider* c : rs.colliders) rescaled = rescaled || !SameScale(c->transform().lossyScale(), c->state().builtScale);
            if (rescaled) {
                RebuildBody(*rb);
            } else {
                body.setWorldTransform(PoseOf(rb->transform()) * comShift);
                if (!rb->isKinematic()) body.setInterpolationWorldTransform(body.getWorldTransform());
                body.activate();
            }
            rs.version = version;
        }
        if (rs.usesCompound) {
            const btTransform toLocal = body.getWorldTransform().inverse();
            // Colliders that now belong elsewhere are collected first, because AttachToBody edits
            // rs.colliders and rebuilds the compound this loop is indexing.
            std::vector<Collider*> moved;
            for (std::size_t i = 0; i < rs.colliders.size(); ++i) {
                Collider* c = rs.colliders[i];
                const std::uint64_t cv = c->transform().changeVersion();
                if (cv == c->state().version) continue;
                c->state().version = cv;
                if (BodyFor(*c) != rb) {
                    moved.push_back(c);
                    continue;
                }
                const btTransform local = toLocal * ShapePose(*c);
                const btTransform& old = rs.compound->getChildTransform(static_cast<int>(i));
                // A new version does not prove that the shape moved within the body, so the local
                // poses are compared. Shifts up to 0.00001 units and turns up to 0.00001 radians
                // are ignored, which spares the compound needless updates.
                if ((local.getOrigin() - old.getOrigin()).length2() > 1e-10f ||
                    local.getRotation().angleShortestPath(old.getRotation()) > 1e-5f) {
                    rs.compound->updateChildTransform(static_cast<int>(i), local, true);
                    ++impl_->shapeEpoch;
                }
            }
            for (Collider* c : moved) {
                c->state().attached = BodyFor(*c);
                AttachToBody(*c, c->state().attached);
            }
            if (!rs.inWorld || !rs.body) continue;
        }
        // Saved before the solver runs, since contacts change the velocity during the step.
        rs.preStepVelocity = fromBullet(body.getLinearVelocity());
    }
}

void PhysicsWorld::SyncStandalone() {
    // Standalone colliders watch their transforms: only those that moved (or changed layer) are visited.
    Transform::TakeMoved(moved_);
    // The moved list has already been emptied above; nothing in it is lost, as every collider is
    // visited here.
    if (resyncAll_) {
        resyncAll_ = false;
        // Nothing below adds or removes colliders, so the list is walked in place.
        for (std::size_t i = 0; i < colliders_.size(); ++i) SyncStandalone(*colliders_[i]);
        return;
    }
    for (Transform* t : moved_) {
        const auto& comps = t->gameObject().components();
        for (std::size_t i = 0; i < comps.size(); ++i) {
            Collider* c = ComponentCast<Collider>(comps[i].get());
            if (c) SyncStandalone(*c);
        }
    }
}

// Tests run from the costliest change to the cheapest: a new layer means re-entry, an unchanged
// version means nothing to do, then come a new body, a new scale and finally a plain move.
// Colliders that are part of a body have no object and return at once; SyncBodies handles them.
void PhysicsWorld::SyncStandalone(Collider& c) {
    ColliderState& st = c.state();
    if (!st.object || !st.inWorld) return;
    if (st.layer != c.gameObject().layer()) {
        AttachToBody(c, nullptr);
        return;
    }
    const std::uint64_t version = c.transform().changeVersion();
    if (version == st.version) return;
    // A new parent may bring the collider under (or out from) a body.
    if (Rigidbody* rb = BodyFor(c); rb != st.attached) {
        st.attached = rb;
        if (JoinsBody(c)) {
            AttachToBody(c, rb);
            return;
        }
        RefreshPairs(c);
    }
    if (!SameScale(c.transform().lossyScale(), st.builtScale)) {
        st.shape.reset();
        AttachToBody(c, nullptr);
        return;
    }
    SyncCollider(c);
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* rb : bodies_) {
        RigidbodyState& rs = rb->state();
        if (!rs.added) continue;
        const bool moved = rs.hasMovePosition || rs.hasMoveRotation;
        rs.hasMovePosition = rs.hasMoveRotation = false;
        // A kinematic body is driven by its transform, so it is written back only when a move was
        // requested for this step.
        if (rb->isKinematic() && !moved) continue;
        // A sleeping body has not moved; skipping it leaves its transform version alone.
        if (!rb->isKinematic() && !rs.body->isActive()) continue;
        const btTransform comShift(btQuaternion::getIdentity(), toBullet(rb->centerOfMass()));
        // Takes the centre of mass shift out again: Bullet's (0, 1.5, 0) with a centre of (0,
        // -0.5, 0) becomes a transform at (0, 2, 0).
        const btTransform pose = rs.body->getWorldTransform() * comShift.inverse();
        rb->transform().SetPositionAndRotation(fromBullet(pose.getOrigin()), fromBullet(pose.getRotation()));
        rs.version = rb->transform().changeVersion();
    }
}

// The order matters: script edits reach Bullet before the simulation, and results reach the
// transforms before callbacks run. A zero or negative dt does nothing, so pending moves wait for
// the next real step.
void PhysicsWorld::Step(float dt) {
    if (dt <= 0.0f) return;
    SyncBodies();
    SyncStandalone();
    if (!wheels_.empty()) {
        // Each wheel carries its share of the body's weight: count the grounded wheels per body first.
        // Nothing between the probes and the pushes changes the hierarchy, so each wheel's body is looked up once.
        // The lists are scratch kept between steps: a settled world allocates nothing here.
        wheelSnapshot_ = wheels_;
        const auto& snapshot = wheelSnapshot_;
        auto& grounded = wheelGrounded_;
        auto& bodyOf = wheelBodyOf_;
        grounded.clear();
        bodyOf.resize(snapshot.size());
        // Two passes are needed because PreStep wants the final count for the whole body. For two
        // cars of four wheels, the first with one wheel in the air, grounded ends as 3 and 4 and
        // bodyOf as 0, 0, 0, 0, 1, 1, 1, 1.
        for (std::size_t i = 0; i < snapshot.size(); ++i) {
            const bool onGround = snapshot[i]->ProbeGround(*this);
            Rigidbody* rb = snapshot[i]->probedBody();
            // A car's wheels are usually listed together: its entry is the last one.
            auto it = !grounded.empty() && grounded.back().first == rb
                          ? grounded.end() - 1
                          : std::find_if(grounded.begin(), grounded.end(), [rb](const auto& p) { return p.first == rb; });
            if (it == grounded.end()) it = grounded.insert(grounded.end(), {rb, 0});
            if (onGround) ++it->second;
            // An index is kept rather than the iterator, which a later insert could invalidate.
            bodyOf[i] = static_cast<std::size_t>(it - grounded.begin());
        }
        for (std::size_t i = 0; i < snapshot.size(); ++i) snapshot[i]->PreStep(dt, grounded[bodyOf[i]].second);
    }
    // With zero substeps Bullet takes a single step of exactly dt and does no time keeping of its
    // own; the FixedStep hook already sets the pace.
    impl_->world->stepSimulation(dt, 0, dt);
    WriteBack();
    // What rides on a body has moved with it.
    SyncStandalone();
    // Callbacks come last, when bodies and the colliders riding on them are at their final poses
    // for this step.
    DeliverContacts();
    DeliverTriggers();
}

}  // namespace engine
