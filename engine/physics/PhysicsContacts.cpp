// Trigger and collision callbacks: pairs found in this step are compared with the last step's to make enter,
// stay and exit calls. Calls go to every script on the collider's object and, for a collider on a child of
// its body, to the body's object as well. Each call checks that both colliders still exist.
//
// Only pairs where a script on either side overrides a collision (trigger) hook are gathered: a pile of crates
// nobody listens to costs nothing here. A script that starts listening while its pair touches gets an enter.
// The lists live in the world's scratch between steps, so a settled world allocates nothing per step.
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

enum class Kind { Collision, Trigger };

bool Hears(const MonoBehaviour& mb, Kind kind) {
    return mb.hasAwoken() && (kind == Kind::Collision ? mb.listensToCollisions() : mb.listensToTriggers());
}

bool ObjectListens(const GameObject& go, Kind kind) {
    for (const auto& comp : go.components())
        if (const MonoBehaviour* mb = ComponentCast<MonoBehaviour>(comp.get()); mb && Hears(*mb, kind)) return true;
    return false;
}

// Whether a script would receive this collider's calls.
bool Listens(const Collider& c, Kind kind) {
    if (ObjectListens(c.gameObject(), kind)) return true;
    const Rigidbody* rb = c.state().attached;
    return rb && &rb->gameObject() != &c.gameObject() && ObjectListens(rb->gameObject(), kind);
}

// The scripts to call, taken before the first call so that scripts added by a callback wait for the next step.
// Most objects have a handful: those stay on the stack.
class Receivers {
public:
    Receivers(const Collider& c, Kind kind) {
        Collect(c.gameObject(), kind);
        if (const Rigidbody* rb = c.state().attached)
            if (&rb->gameObject() != &c.gameObject()) Collect(rb->gameObject(), kind);
    }
    template <class F>
    void ForEach(F&& fn) const {
        for (std::size_t i = 0; i < count_; ++i)
            if (MonoBehaviour* mb = (i < kInline ? inline_[i] : more_[i - kInline]).get()) fn(*mb);
    }

private:
    static constexpr std::size_t kInline = 8;
    void Collect(const GameObject& go, Kind kind) {
        for (const auto& comp : go.components()) {
            MonoBehaviour* mb = ComponentCast<MonoBehaviour>(comp.get());
            if (!mb || !Hears(*mb, kind)) continue;
            if (count_ < kInline)
                inline_[count_] = Ref<MonoBehaviour>(mb);
            else
                more_.emplace_back(mb);
            ++count_;
        }
    }
    Ref<MonoBehaviour> inline_[kInline];
    std::vector<Ref<MonoBehaviour>> more_;
    std::size_t count_ = 0;
};

enum class Phase { Enter, Stay, Exit };

void SendTrigger(Engine& engine, Collider& self, Collider& other, Phase phase) {
    Ref<Collider> otherRef(&other);
    Receivers(self, Kind::Trigger).ForEach([&](MonoBehaviour& mb) {
        Collider* o = otherRef.get();
        if (!o) return;
        switch (phase) {
            case Phase::Enter: engine.Guard(mb, "OnTriggerEnter", [&] { mb.OnTriggerEnter(*o); }); break;
            case Phase::Stay: engine.Guard(mb, "OnTriggerStay", [&] { mb.OnTriggerStay(*o); }); break;
            case Phase::Exit: engine.Guard(mb, "OnTriggerExit", [&] { mb.OnTriggerExit(*o); }); break;
        }
    });
}

void SendCollision(Engine& engine, Collider& self, Collision& collision, Phase phase) {
    Ref<Collider> otherRef(collision.collider());
    Receivers(self, Kind::Collision).ForEach([&](MonoBehaviour& mb) {
        if (!otherRef) return;
        switch (phase) {
            case Phase::Enter: engine.Guard(mb, "OnCollisionEnter", [&] { mb.OnCollisionEnter(collision); }); break;
            case Phase::Stay: engine.Guard(mb, "OnCollisionStay", [&] { mb.OnCollisionStay(collision); }); break;
            case Phase::Exit: engine.Guard(mb, "OnCollisionExit", [&] { mb.OnCollisionExit(collision); }); break;
        }
    });
}

bool HasBody(const Collider& c) { return c.state().attached != nullptr || c.isController(); }

Vector3 VelocityOf(const Collider& c) {
    Rigidbody* rb = c.state().attached;
    if (!rb || !rb->state().body) return {};
    return rb->isKinematic() ? rb->velocity() : rb->state().preStepVelocity;
}

bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getBasis()[0] == b.getBasis()[0] && a.getBasis()[1] == b.getBasis()[1] &&
           a.getBasis()[2] == b.getBasis()[2];
}

// The points of one shape test, kept as the colliders they name on the other object.
struct TestHits : btManifoldResult {
    const btCollisionObject* self = nullptr;
    std::vector<Collider*>* hits = nullptr;
    TestHits(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) : btManifoldResult(a, b) {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
        if (depth > 0.0f) return;
        Collider* c = m_body0Wrap->getCollisionObject() == self ? ResolveCollider(m_body1Wrap->getCollisionObject(), m_index1)
                                                                : ResolveCollider(m_body0Wrap->getCollisionObject(), m_index0);
        if (c) hits->push_back(c);
    }
};

// Walks what the broadphase finds under one trigger. A pair that could never be delivered (layers, ignored,
// two still colliders, nobody listening) is dropped before its shapes are tested, and a pair where neither
// side moved since the last step takes the last step's answer.
struct TriggerProbe : btBroadphaseAabbCallback {
    const PhysicsWorld* world = nullptr;
    btCollisionWorld* collisionWorld = nullptr;
    const Collider* trigger = nullptr;
    ColliderState* st = nullptr;
    bool selfStill = false, reuse = false;
    mutable int selfListens = -1;  // asked once, and only when a pair gets that far
    std::vector<Collider*>* found = nullptr;

    bool SelfListens() const {
        if (selfListens < 0) selfListens = Listens(*trigger, Kind::Trigger) ? 1 : 0;
        return selfListens == 1;
    }
    bool MayPair(const Collider& o) const {
        return (!selfStill || HasBody(o)) && world->MayInteract(*trigger, o) && (SelfListens() || Listens(o, Kind::Trigger));
    }
    bool Wanted(const btCollisionObject& o) const {
        if (o.getUserIndex() == kColliderObject) return MayPair(*static_cast<const Collider*>(o.getUserPointer()));
        if (o.getUserIndex() != kBodyObject) return false;
        for (const Collider* c : static_cast<const Rigidbody*>(o.getUserPointer())->state().colliders)
            if (MayPair(*c)) return true;
        return false;
    }
    const ColliderState::TriggerTest* Remembered(const btCollisionObject& o) const {
        if (!reuse) return nullptr;
        auto it = std::lower_bound(st->tests.begin(), st->tests.end(), &o,
                                   [](const ColliderState::TriggerTest& t, const btCollisionObject* k) { return t.other < k; });
        if (it == st->tests.end() || it->other != &o || !SamePose(it->otherPose, o.getWorldTransform())) return nullptr;
        return &*it;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const btCollisionObject* self = st->object.get();
        if (o == self || !Wanted(*o)) return true;
        ColliderState::TriggerTest test;
        test.other = o;
        test.otherPose = o->getWorldTransform();
        test.firstHit = static_cast<std::uint32_t>(st->nextTestHits.size());
        if (const ColliderState::TriggerTest* last = Remembered(*o)) {
            for (std::uint32_t i = 0; i < last->hitCount; ++i) st->nextTestHits.push_back(st->testHits[last->firstHit + i]);
        } else {
            btCollisionObjectWrapper w0(nullptr, self->getCollisionShape(), self, self->getWorldTransform(), -1, -1);
            btCollisionObjectWrapper w1(nullptr, o->getCollisionShape(), o, o->getWorldTransform(), -1, -1);
            btDispatcher& dispatcher = *collisionWorld->getDispatcher();
            if (btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&w0, &w1, nullptr, BT_CLOSEST_POINT_ALGORITHMS)) {
                TestHits hits(&w0, &w1);
                hits.self = self;
                hits.hits = &st->nextTestHits;
                algorithm->processCollision(&w0, &w1, collisionWorld->getDispatchInfo(), &hits);
                algorithm->~btCollisionAlgorithm();
                dispatcher.freeCollisionAlgorithm(algorithm);
            }
        }
        test.hitCount = static_cast<std::uint32_t>(st->nextTestHits.size()) - test.firstHit;
        st->nextTests.push_back(test);
        for (std::uint32_t i = test.firstHit; i < test.firstHit + test.hitCount; ++i) {
            Collider* c = st->nextTestHits[i];
            if (std::find(found->begin(), found->end(), c) == found->end()) found->push_back(c);
        }
        return true;
    }
};

template <class Pairs>
bool Tracked(const Pairs& pairs, const Key& key) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key, [](const auto& p, const Key& k) { return p.key < k; });
    return it != pairs.end() && it->key == key;
}

using PairEvent = PhysicsWorldImpl::PairEvent;
using Order = std::vector<std::pair<Key, std::size_t>>;

// Sorts the (key, finding) list and keeps the first finding of each pair.
void SortUnique(Order& order) {
    std::sort(order.begin(), order.end());
    std::size_t unique = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (unique == 0 || order[unique - 1].first != order[i].first) order[unique++] = order[i];
    order.resize(unique);
}

// Enter or stay for this step's pairs (in key order), exit for last step's that are gone; then `tracked`
// becomes this step's pairs.
template <class PairAt>
void DiffPairs(std::vector<PhysicsWorldImpl::TrackedPair>& tracked, const Order& now, PairAt&& pairAt,
               std::vector<PairEvent>& events) {
    events.clear();
    for (std::size_t i = 0; i < now.size(); ++i)
        events.push_back({pairAt(now[i].second), static_cast<int>(Tracked(tracked, now[i].first) ? Phase::Stay : Phase::Enter), i});
    std::size_t j = 0;
    for (const auto& p : tracked) {
        while (j < now.size() && now[j].first < p.key) ++j;
        if (j == now.size() || now[j].first != p.key) events.push_back({p, static_cast<int>(Phase::Exit), 0});
    }
    tracked.clear();
    for (const auto& e : now) tracked.push_back(pairAt(e.second));
}

}  // namespace

void PhysicsWorld::DeliverTriggers() {
    auto& impl = *impl_;
    auto& now = impl.foundTriggers;
    now.clear();
    if (MonoBehaviour::awokenTriggerListeners() == 0 && impl.triggers.empty()) return;
    for (Collider* c : triggerList_) {
        ColliderState& st = c->state();
        if (!st.object) continue;
        impl.probeHits.clear();
        if (st.overlapping.empty()) {
            st.tests.clear();
            st.testHits.clear();
            continue;
        }
        TriggerProbe probe;
        probe.world = this;
        probe.collisionWorld = impl.world.get();
        probe.trigger = c;
        probe.st = &st;
        probe.selfStill = !HasBody(*c);
        const btTransform& pose = st.object->getWorldTransform();
        probe.reuse = st.testedEpoch == impl.shapeEpoch && SamePose(st.testedPose, pose);
        probe.found = &impl.probeHits;
        st.nextTests.clear();
        st.nextTestHits.clear();
        // What the broadphase would find under the trigger's bounds, read from the pairs it keeps.
        btVector3 lo, hi;
        st.object->getCollisionShape()->getAabb(pose, lo, hi);
        const btDbvtVolume bounds = btDbvtVolume::FromMM(lo, hi);
        for (btCollisionObject* o : st.overlapping) {
            const auto* proxy = static_cast<const btDbvtProxy*>(o->getBroadphaseHandle());
            if (proxy && Intersect(proxy->leaf->volume, bounds)) probe.process(proxy);
        }
        std::sort(st.nextTests.begin(), st.nextTests.end(),
                  [](const ColliderState::TriggerTest& x, const ColliderState::TriggerTest& y) { return x.other < y.other; });
        std::swap(st.tests, st.nextTests);
        std::swap(st.testHits, st.nextTestHits);
        st.testedPose = pose;
        st.testedEpoch = impl.shapeEpoch;
        if (impl.probeHits.empty()) continue;
        const bool triggerListens = probe.SelfListens();
        for (Collider* o : impl.probeHits) {
            if (!MayInteract(*c, *o)) continue;
            if (!HasBody(*c) && !HasBody(*o)) continue;
            if (!triggerListens && !Listens(*o, Kind::Trigger)) continue;
            now.push_back({KeyOf(*c, *o), Ref<Collider>(c), Ref<Collider>(o)});
        }
    }
    // Two triggers touching are found from both sides: the first finding names the trigger.
    impl.foundOrder.clear();
    for (std::size_t i = 0; i < now.size(); ++i) impl.foundOrder.push_back({now[i].key, i});
    SortUnique(impl.foundOrder);
    DiffPairs(impl.triggers, impl.foundOrder, [&](std::size_t i) { return now[i]; }, impl.events);
    for (const PairEvent& e : impl.events) {
        Collider* a = e.pair.a.get();
        Collider* b = e.pair.b.get();
        if (!a || !b) continue;
        const auto phase = static_cast<Phase>(e.phase);
        SendTrigger(engine_, *a, *b, phase);
        if ((a = e.pair.a.get()) && (b = e.pair.b.get())) SendTrigger(engine_, *b, *a, phase);
    }
}

void PhysicsWorld::DeliverContacts() {
    auto& impl = *impl_;
    impl.foundCount = 0;
    impl.foundOrder.clear();
    impl.foundManifolds.clear();
    // Nobody to tell and nothing touching to end: the manifolds need not be read.
    if (MonoBehaviour::awokenCollisionListeners() == 0 && impl.contacts.empty()) return;
    btDispatcher& dispatcher = *impl.dispatcher;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        const btManifoldPoint& first = m->getContactPoint(0);
        Collider* a = ResolveCollider(m->getBody0(), first.m_index0);
        Collider* b = ResolveCollider(m->getBody1(), first.m_index1);
        if (!a || !b || a->isTrigger() || b->isTrigger()) continue;
        if (!Listens(*a, Kind::Collision) && !Listens(*b, Kind::Collision)) continue;
        bool touching = false;
        for (int p = 0; p < n && !touching; ++p) touching = m->getContactPoint(p).getDistance() <= 0.01f;
        // Pairs whose points all drifted apart are not touching.
        if (!touching) continue;
        if (impl.foundCount == impl.found.size()) impl.found.emplace_back();
        const std::size_t index = impl.foundCount++;
        PhysicsWorldImpl::FoundContact& f = impl.found[index];
        f.key = KeyOf(*a, *b);
        f.a = Ref<Collider>(a);
        f.b = Ref<Collider>(b);
        for (Collision* c : {&f.forA, &f.forB}) {
            c->contacts_.clear();
            c->impulse_ = Vector3();
        }
        f.forA.collider_ = b;
        f.forA.rigidbody_ = b->state().attached;
        f.forB.collider_ = a;
        f.forB.rigidbody_ = a->state().attached;
        f.forA.relativeVelocity_ = VelocityOf(*b) - VelocityOf(*a);
        f.forB.relativeVelocity_ = -f.forA.relativeVelocity_;
        impl.foundOrder.push_back({f.key, index});
        if (a != b) impl.foundManifolds.push_back({m, index, a, b});
    }
    // A body of several colliders may meet another in more than one manifold: one pair, the first one's order.
    SortUnique(impl.foundOrder);
    // Points go to the pair's entry, seen from the collider stored first whichever body Bullet put first.
    for (const PhysicsWorldImpl::FoundManifold& fm : impl.foundManifolds) {
        const Key& key = impl.found[fm.found].key;
        auto it = std::lower_bound(impl.foundOrder.begin(), impl.foundOrder.end(), key,
                                   [](const auto& e, const Key& k) { return e.first < k; });
        PhysicsWorldImpl::FoundContact& f = impl.found[it->second];
        const bool swapped = f.a.get() != fm.a;
        Collider* thisA = swapped ? fm.b : fm.a;
        Collider* thisB = swapped ? fm.a : fm.b;
        const btPersistentManifold* m = fm.manifold;
        const int n = m->getNumContacts();
        for (int p = 0; p < n; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() > 0.01f) continue;
            const Vector3 point = fromBullet((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            Vector3 normalOnA = fromBullet(pt.m_normalWorldOnB);  // points from body1 towards body0
            if (swapped) normalOnA = -normalOnA;
            const Vector3 impulse = normalOnA * pt.getAppliedImpulse();
            f.forA.contacts_.push_back({point, normalOnA, pt.getDistance(), thisA, thisB});
            f.forB.contacts_.push_back({point, -normalOnA, pt.getDistance(), thisB, thisA});
            f.forA.impulse_ += impulse;
            f.forB.impulse_ -= impulse;
        }
    }
    DiffPairs(impl.contacts, impl.foundOrder, [&](std::size_t i) {
        const auto& f = impl.found[i];
        return PhysicsWorldImpl::TrackedPair{f.key, f.a, f.b};
    }, impl.events);
    for (PairEvent& e : impl.events) {
        const auto phase = static_cast<Phase>(e.phase);
        if (phase != Phase::Exit) {
            PhysicsWorldImpl::FoundContact& f = impl.found[impl.foundOrder[e.found].second];
            Collider* a = f.a.get();
            Collider* b = f.b.get();
            if (!a || !b) continue;
            SendCollision(engine_, *a, f.forA, phase);
            if ((a = f.a.get()) && (b = f.b.get())) SendCollision(engine_, *b, f.forB, phase);
            continue;
        }
        Collider* a = e.pair.a.get();
        Collider* b = e.pair.b.get();
        if (!a || !b) continue;
        Collision forA, forB;
        forA.collider_ = b;
        forA.rigidbody_ = b->state().attached;
        forB.collider_ = a;
        forB.rigidbody_ = a->state().attached;
        SendCollision(engine_, *a, forA, phase);
        if ((a = e.pair.a.get()) && (b = e.pair.b.get())) SendCollision(engine_, *b, forB, phase);
    }
}

void PhysicsWorld::ReportExits(Collider& c) {
    const std::uint64_t id = c.GetInstanceID();
    auto take = [id](std::vector<PhysicsWorldImpl::TrackedPair>& pairs) {
        std::vector<PhysicsWorldImpl::TrackedPair> out;
        for (auto it = pairs.begin(); it != pairs.end();) {
            if (it->key.first == id || it->key.second == id) {
                out.push_back(*it);
                it = pairs.erase(it);
            } else {
                ++it;
            }
        }
        return out;
    };
    const auto triggerExits = take(impl_->triggers);
    const auto contactExits = take(impl_->contacts);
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
