/*
 * Flattens the path's hierarchy into a list of points at start, then walks from one to the next,
 * with currentNode carrying the progress between frames.
 */
#include "core/PedestrianAI.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void PedestrianAI::Start() {
    nodes.clear();
    if (path) {
        // A std::function lets the lambda call itself. A child is added before its own children,
        // so A with child A1, then B, gives A, A1, B.
        std::function<void(engine::Transform&)> collect = [&](engine::Transform& t) {
            for (int i = 0; i < t.childCount(); ++i) {
                engine::Transform* child = t.GetChild(i);
                nodes.emplace_back(child);
                collect(*child);
            }
        };
        collect(*path);
    }
    if (nodes.empty()) engine::Debug::LogWarning("[core] walker '" + gameObject().name() + "' has no path points");
}

void PedestrianAI::Update() {
    if (nodes.empty()) return;
    // currentNode is public, so an out-of-range value is put back to the first point before it
    // serves as an index.
    if (currentNode < 0 || currentNode >= static_cast<int>(nodes.size())) currentNode = 0;
    engine::Transform* node = nodes[static_cast<std::size_t>(currentNode)].get();
    if (!node) return;
    const engine::Vector3 p = transform().position();
    const engine::Vector3 n = node->position();
    if (engine::Vector3::Distance(p, n) > 0.3f) {
        const float step = speed * engine::Time::deltaTime();
        const engine::Vector3 q = engine::Vector3::MoveTowards(p, n, step);
        // With speed 2 and a 0.02 s frame, step is 0.04 and the walker moves 0.04 × 0.04 = 0.0016
        // units.
        transform().SetPosition(p + (q - p) * std::clamp(step, 0.0f, 1.0f));
        transform().LookAt(n);
    } else {
        currentNode = (currentNode + 1) % static_cast<int>(nodes.size());
    }
}
