/*
 * Boils a city layout down to one 64-bit fingerprint and answers lookups over its points and
 * anchors. Hash walks the layout in a fixed order, and rects, poses and strings all end up in the
 * hasher's integer step, which mixes them into a single running state. The layout itself is only
 * read.
 */
#include "content/city/CityLayout.h"

#include <cmath>

namespace content::city {
namespace {

// FNV-1a over integers; floats go in as whole millimetres so the last bits of a float do not matter.
class Hasher {
public:
    // Feeds the value in as eight bytes, lowest first, whatever the machine's byte order. Each
    // step builds on the last and wraps modulo 2^64, so the same values in another order give
    // another result.
    void Int(std::int64_t v) {
        for (int i = 0; i < 8; ++i) {
            h_ ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xffu;
            h_ *= 0x100000001b3ull;
        }
    }
    // 1.25 goes in as 1250, and so does 1.2501.
    void Float(float f) { Int(static_cast<std::int64_t>(std::llround(static_cast<double>(f) * 1000.0))); }
    void Vec(const engine::Vector3& v) {
        Float(v.x);
        Float(v.y);
        Float(v.z);
    }
    // The length goes first so that neighbouring strings cannot run together: "ab", "c" and "a",
    // "bc" hash differently.
    void Text(const std::string& s) {
        Int(static_cast<std::int64_t>(s.size()));
        for (char c : s) Int(c);
    }
    void Box(const Rect& r) {
        Float(r.minX);
        Float(r.minZ);
        Float(r.maxX);
        Float(r.maxZ);
    }
    void Place(const Pose& p) {
        Vec(p.position);
        Float(p.yaw);
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace

// The order of these calls is part of the result, so moving one changes the hashes. Fields not fed
// in, such as laneSegments, can differ without the hash showing it.
std::uint64_t CityLayout::Hash() const {
    Hasher h;
    h.Int(seed);
    h.Box(bounds);
    for (const CityBlock& b : blocks) {
        h.Int(b.column);
        h.Int(b.row);
        h.Int(b.district);
        h.Int(b.park ? 1 : 0);
        h.Box(b.area);
        for (const Rect& r : b.openLots) h.Box(r);
    }
    for (const Rect& r : roads) h.Box(r);
    for (const Rect& r : sidewalks) h.Box(r);
    for (const Building& b : buildings) {
        h.Box(b.footprint);
        h.Float(b.height);
        h.Text(b.landmark);
    }
    for (const LaneNode& n : laneNodes) {
        h.Vec(n.position);
        for (int next : n.next) h.Int(next);
    }
    for (const CrossingVolume& c : crossings) {
        h.Vec(c.center);
        h.Float(c.yaw);
    }
    for (const Intersection& x : intersections)
        for (const Pose& p : x.signalHeads) h.Place(p);
    for (const PedestrianWaypoint& w : pedestrianWaypoints) {
        h.Vec(w.position);
        h.Int(w.previous);
        h.Int(w.next);
        for (int b : w.branches) h.Int(b);
    }
    for (const CityPoint& p : points) {
        h.Text(p.kind);
        h.Text(p.name);
        h.Place(p.pose);
    }
    for (const QuestAnchor& a : anchors) {
        h.Text(a.name);
        h.Place(a.giver);
        h.Place(a.location);
        h.Place(a.parkPoint);
    }
    const Landmarks& l = landmarks;
    h.Place(l.home);
    h.Box(l.hospital);
    h.Box(l.airfield);
    h.Box(l.runway);
    h.Box(l.water);
    h.Float(l.waterHeight);
    h.Box(l.policeStation);
    h.Box(l.bank);
    h.Box(l.park);
    h.Int(trafficCarCapacity);
    h.Int(pedestrianCapacity);
    h.Int(enemyCapacity);
    h.Int(policeCapacity);
    return h.value();
}

int CityLayout::CountOf(const std::string& kind) const {
    int n = 0;
    for (const CityPoint& p : points) n += p.kind == kind ? 1 : 0;
    return n;
}

// The first match wins. The pointer aims into anchors, so it is valid only until that vector
// reallocates or the layout goes away.
const QuestAnchor* CityLayout::FindAnchor(const std::string& name) const {
    for (const QuestAnchor& a : anchors)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace content::city
