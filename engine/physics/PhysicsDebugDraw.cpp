/*
 * Turns Bullet's debug drawing into a list of lines. DebugDraw lends the world a LineCollector for
 * one debugDrawWorld call; Bullet asks it for the mode to learn what to draw, and its callbacks
 * append to the list.
 */
#include "engine/physics/PhysicsDebugDraw.h"

#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

class LineCollector : public btIDebugDraw {
public:
    explicit LineCollector(int mode) : mode_(mode) {}
    DebugLineList lines;

    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
        lines.push_back({fromBullet(from), fromBullet(to), Color(color.x(), color.y(), color.z())});
    }
    void drawContactPoint(const btVector3& point, const btVector3& normal, btScalar, int,
                          const btVector3& color) override {
        drawLine(point, point + normal * 0.3f, color);
    }
    void reportErrorWarning(const char*) override {}
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int mode) override { mode_ = mode; }
    int getDebugMode() const override { return mode_; }

private:
    int mode_;
};

}  // namespace

DebugLineList PhysicsWorld::DebugDraw(bool colliders, bool contacts) {
    // With both flags off the mode stays 0 and the list comes back empty.
    int mode = 0;
    if (colliders) mode |= btIDebugDraw::DBG_DrawWireframe;
    if (contacts) mode |= btIDebugDraw::DBG_DrawContactPoints;
    LineCollector collector(mode);
    impl_->world->setDebugDrawer(&collector);
    impl_->world->debugDrawWorld();
    // The collector lives on this stack frame, so the world must not keep its pointer.
    impl_->world->setDebugDrawer(nullptr);
    // lines is a member of a local, so without the move it would be copied.
    return std::move(collector.lines);
}

DebugLineList PhysicsDebugDraw::Collect(bool colliders, bool contacts) {
    return PhysicsWorld::Get().DebugDraw(colliders, contacts);
}

}  // namespace engine
