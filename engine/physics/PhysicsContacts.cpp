// Trigger and collision callbacks: pairs found in this step are compared with the last step's to make enter,
// stay and exit calls. Calls go to every script on the collider's object and, for a collider on a child of
// its body, to the body's object as well. Each call checks that both colliders still exist.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using Key = std::pair<std::uint64_t, std::uint64_t>;

Key KeyOf(const Collider& a, const Collider& b) {
    const std::uint64_t ia = a.GetInstanceID(), ib = b.GetInstanceID();
    return {std::min(ia, ib), std::max(ia, ib)};
}

std::vector<Ref<MonoBehaviour>> Receivers(const Collider& c) {
    std::vector<Ref<MonoBehaviour>> out;
    for (MonoBehaviour* mb : c.gameObject().GetComponents<MonoBehaviour>())
        if (mb->hasAwoken()) out.emplace_back(mb);
    if (Rigidbody* rb = c.state().attached)
        if (&rb->gameObject() != &c.gameObject())
            for (MonoBehaviour* mb : rb->gameObject().GetComponents<MonoBehaviour>())
                if (mb->hasAwoken()) out.emplace_back(mb);
    return out;
}

enum class Phase { Enter, Stay, Exit };

void SendTrigger(Engine& engine, Collider& self, Collider& other, Phase phase) {
    Ref<Collider> otherRef(&other);
    for (auto& ref : Receivers(self)) {
        MonoBehaviour* mb = ref.get();
        Collider* o = otherRef.get();
        if (!mb || !o) continue;
        switch (phase) {
            case Phase::Enter: engine.Guard(*mb, "OnTriggerEnter", [&] { mb->OnTriggerEnter(*o); }); break;
            case Phase::Stay: engine.Guard(*mb, "OnTriggerStay", [&] { mb->OnTriggerStay(*o); }); break;
            case Phase::Exit: engine.Guard(*mb, "OnTriggerExit", [&] { mb->OnTriggerExit(*o); }); break;
        }
    }
}

void SendCollision(Engine& engine, Collider& self, Collision& collision, Phase phase) {
    Ref<Collider> otherRef(collision.collider());
    for (auto& ref : Receivers(self)) {
        MonoBehaviour* mb = ref.get();
        if (!mb || !otherRef) continue;
        switch (phase) {
            case Phase::Enter: engine.Guard(*mb, "OnCollisionEnter", [&] { mb->OnCollisionEnter(collision); }); break;
            case Phase::Stay: engine.Guard(*mb, "OnCollisionStay", [&] { mb->OnCollisionStay(collision); }); break;
            case Phase::Exit: engine.Guard(*mb, "OnCollisionExit", [&] { mb->OnCollisionExit(collision); }); break;
        }
    }
}

bool HasBody(const Collider& c) { return c.state().attached != nullptr || c.isController(); }

Vector3 VelocityOf(const Collider& c) {
    Rigidbody* rb = c.state().attached;
    if (!rb || !rb->state().body) return {};
    return rb->isKinematic() ? rb->velocity() : rb->state().preStepVelocity;
}

struct TriggerProbe : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    std::vector<Collider*> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != self; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0.0f) return 0;
        Collider* c = w0->getCollisionObject() == self ? ResolveCollider(w1->getCollisionObject(), index1)
                                                       : ResolveCollider(w0->getCollisionObject(), index0);
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

}  // namespace

void PhysicsWorld::DeliverTriggers() {
    struct Found {
        Ref<Collider> trigger, other;
    };
    std::map<Key, Found> now;
    for (Collider* c : colliders_) {
        ColliderState& st = c->state();
        if (!c->isTrigger() || !st.object) continue;
        TriggerProbe probe;
        probe.self = st.object.get();
        impl_->world->contactTest(st.object.get(), probe);
        for (Collider* o : probe.found) {
            if (!MayInteract(*c, *o)) continue;
            if (!HasBody(*c) && !HasBody(*o)) continue;
            now.try_emplace(KeyOf(*c, *o), Found{Ref<Collider>(c), Ref<Collider>(o)});
        }
    }
    std::vector<std::pair<Found, Phase>> events;
    for (auto& [key, f] : now) events.push_back({f, impl_->triggers.count(key) ? Phase::Stay : Phase::Enter});
    for (auto& [key, p] : impl_->triggers)
        if (!now.count(key)) events.push_back({Found{p.a, p.b}, Phase::Exit});
    impl_->triggers.clear();
    for (auto& [key, f] : now) impl_->triggers[key] = {f.trigger, f.other};
    for (auto& [f, phase] : events) {
        Collider* a = f.trigger.get();
        Collider* b = f.other.get();
        if (!a || !b) continue;
        SendTrigger(engine_, *a, *b, phase);
        if ((a = f.trigger.get()) && (b = f.other.get())) SendTrigger(engine_, *b, *a, phase);
    }
}

void PhysicsWorld::DeliverContacts() {
    struct Found {
        Ref<Collider> a, b;
        Collision forA, forB;
    };
    std::map<Key, Found> now;
    btDispatcher& dispatcher = *impl_->dispatcher;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        const btManifoldPoint& first = m->getContactPoint(0);
        Collider* a = ResolveCollider(m->getBody0(), first.m_index0);
        Collider* b = ResolveCollider(m->getBody1(), first.m_index1);
        if (!a || !b || a->isTrigger() || b->isTrigger()) continue;
        auto [it, fresh] = now.try_emplace(KeyOf(*a, *b));
        Found& f = it->second;
        if (fresh) {
            f.a = Ref<Collider>(a);
            f.b = Ref<Collider>(b);
            f.forA.collider_ = b;
            f.forA.rigidbody_ = b->state().attached;
            f.forB.collider_ = a;
            f.forB.rigidbody_ = a->state().attached;
            f.forA.relativeVelocity_ = VelocityOf(*b) - VelocityOf(*a);
            f.forB.relativeVelocity_ = -f.forA.relativeVelocity_;
        }
        // Keep A as the collider stored first, whichever body Bullet put first.
        const bool swapped = f.a.get() != a;
        for (int p = 0; p < n; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() > 0.01f) continue;
            const Vector3 point = fromBullet((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            Vector3 normalOnA = fromBullet(pt.m_normalWorldOnB);  // points from body1 towards body0
            Collider* thisA = swapped ? b : a;
            Collider* thisB = swapped ? a : b;
            if (swapped) normalOnA = -normalOnA;
            const Vector3 impulse = normalOnA * pt.getAppliedImpulse();
            f.forA.contacts_.push_back({point, normalOnA, pt.getDistance(), thisA, thisB});
            f.forB.contacts_.push_back({point, -normalOnA, pt.getDistance(), thisB, thisA});
            f.forA.impulse_ += impulse;
            f.forB.impulse_ -= impulse;
        }
    }
    // Pairs whose points all drifted apart are not touching.
    for (auto it = now.begin(); it != now.end();)
        it = it->second.forA.contacts_.empty() ? now.erase(it) : std::next(it);

    std::vector<std::pair<Found*, Phase>> events;
    std::vector<Found> exits;
    for (auto& [key, f] : now) events.push_back({&f, impl_->contacts.count(key) ? Phase::Stay : Phase::Enter});
    for (auto& [key, p] : impl_->contacts)
        if (!now.count(key)) {
            Found f;
            f.a = p.a;
            f.b = p.b;
            exits.push_back(std::move(f));
        }
    impl_->contacts.clear();
    for (auto& [key, f] : now) impl_->contacts[key] = {f.a, f.b};
    for (Found& f : exits) {
        Collider* a = f.a.get();
        Collider* b = f.b.get();
        if (!a || !b) continue;
        f.forA.collider_ = b;
        f.forA.rigidbody_ = b->state().attached;
        f.forB.collider_ = a;
        f.forB.rigidbody_ = a->state().attached;
        events.push_back({&f, Phase::Exit});
    }
    for (auto& [f, phase] : events) {
        if (Collider* a = f->a.get()) SendCollision(engine_, *a, f->forA, phase);
        if (Collider* b = f->b.get()) SendCollision(engine_, *b, f->forB, phase);
    }
}

void PhysicsWorld::ReportExits(Collider& c) {
    const std::uint64_t id = c.GetInstanceID();
    std::vector<PhysicsWorldImpl::TriggerPair> triggerExits;
    for (auto it = impl_->triggers.begin(); it != impl_->triggers.end();) {
        if (it->first.first == id || it->first.second == id) {
            triggerExits.push_back(it->second);
            it = impl_->triggers.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<PhysicsWorldImpl::ContactPair> contactExits;
    for (auto it = impl_->contacts.begin(); it != impl_->contacts.end();) {
        if (it->first.first == id || it->first.second == id) {
            contactExits.push_back(it->second);
            it = impl_->contacts.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : triggerExits) {
        if (p.a && p.b) SendTrigger(engine_, *p.a, *p.b, Phase::Exit);
        if (p.a && p.b) SendTrigger(engine_, *p.b, *p.a, Phase::Exit);
    }
    for (auto& p : contactExits) {
        Collider* a = p.a.get();
        Collider* b = p.b.get();
        if (!a || !b) continue;
        Collision forA, forB;
        forA.collider_ = b;
        forA.rigidbody_ = b->state().attached;
        forB.collider_ = a;
        forB.rigidbody_ = a->state().attached;
        SendCollision(engine_, *a, forA, Phase::Exit);
        if ((a = p.a.get()) && (b = p.b.get())) SendCollision(engine_, *b, forB, Phase::Exit);
    }
}

}  // namespace engine
