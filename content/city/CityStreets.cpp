/*
 * Lays the road network of a grid city into a CityLayout: road rectangles, intersections with
 * their stop lines, signal heads and crossings, and a graph of lane nodes linked by index. Run
 * goes over the intersections three times, laying first the intersections, then the segments with
 * their lanes, then the links between lanes. The second pass records the end nodes of each lane in
 * outgoing_ and incoming_; the third reads them with at(), which throws on a missing key, so it
 * must come last.
 */
#include "content/city/CityStreets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace content::city {
namespace {

using engine::Vector3;

constexpr float kLaneNodeSpacing = 10.0f;
// Arms of an intersection, counter-clockwise from east: +x, +z, -x, -z.
const Vector3 kArm[4] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
// Directions are indices into kArm, so turns are additions modulo 4; adding 3 instead of
// subtracting 1 keeps the result from going negative. Heading +z (1), right is +x (0) and left is
// -x (2).
int Opposite(int arm) { return (arm + 2) % 4; }
// Seen along direction d, the arm on the right and the one on the left.
int RightOf(int d) { return (d + 3) % 4; }
int LeftOf(int d) { return (d + 1) % 4; }

float YawOf(const Vector3& d) { return std::atan2(d.x, d.z) * 57.2957795f; }

class Streets {
public:
    Streets(const CitySettings& s, const StreetGrid& g, CityLayout& out) : s_(s), g_(g), out_(out) {}

    void Run() {
        for (int j = 0; j <= s_.blocksZ; ++j)
            for (int i = 0; i <= s_.blocksX; ++i) LayIntersection(i, j);
        for (int j = 0; j <= s_.blocksZ; ++j)
            for (int i = 0; i <= s_.blocksX; ++i)
                for (int arm : {0, 1})
                    if (HasArm(i, j, arm)) LaySegment(i, j, arm);
        for (int j = 0; j <= s_.blocksZ; ++j)
            for (int i = 0; i <= s_.blocksX; ++i) JoinLanes(i, j);
    }

private:
    bool HasArm(int i, int j, int arm) const {
        switch (arm) {
            case 0: return i < s_.blocksX;
            case 1: return j < s_.blocksZ;
            case 2: return i > 0;
            default: return j > 0;
        }
    }
    int ArmCount(int i, int j) const {
        int n = 0;
        for (int a = 0; a < 4; ++a) n += HasArm(i, j, a) ? 1 : 0;
        return n;
    }
    Vector3 Centre(int i, int j) const { return {g_.X(i), 0.0f, g_.Z(j)}; }
    Vector3 RightVector(int d) const { return kArm[RightOf(d)]; }

    bool InBlock(const Vector3& p) const {
        for (const CityBlock& b : out_.blocks)
            if (b.area.Contains(p.x, p.z)) return true;
        return false;
    }

    // A crossing runs across the arm just outside the intersection, when there is a block at either end.
    bool HasCrossing(int i, int j, int arm) const {
        if (!HasArm(i, j, arm)) return false;
        // The two probes lie level with the middle of the crossing, half a sidewalk beyond either
        // edge of the road. A road on the rim of the grid, with a block on one side only, gets no
        // crossing.
        const Vector3 mid = Centre(i, j) + kArm[arm] * (g_.half + s_.crossingWidth * 0.5f);
        const Vector3 across = RightVector(arm) * (g_.half + s_.sidewalkWidth * 0.5f);
        return InBlock(mid + across) && InBlock(mid - across);
    }

    float StopOffset(int i, int j, int arm) const {
        // Leaves half a unit beyond the crossing, or beyond the intersection's edge without one:
        // with half = 6 and crossingWidth = 3 the result is 9.5 or 6.5.
        return g_.half + (HasCrossing(i, j, arm) ? s_.crossingWidth : 0.0f) + 0.5f;
    }

    void LayIntersection(int i, int j) {
        const float h = g_.half;
        const Vector3 c = Centre(i, j);
        Intersection x;
        x.center = c;
        x.halfSize = h;
        out_.roads.push_back({c.x - h, c.z - h, c.x + h, c.z + h});
        const bool signals = ArmCount(i, j) >= 3;
        for (int arm = 0; arm < 4; ++arm) {
            if (!HasArm(i, j, arm)) continue;
            const int moving = Opposite(arm);  // traffic coming in along this arm
            const float stop = StopOffset(i, j, arm);
            const Vector3 line = c + kArm[arm] * stop;
            // Spans only the incoming half of the road, from the centre line to the edge on the
            // driver's right. On the +x arm traffic moves towards -x, so that side is +z.
            x.stopLines.push_back({line, line + RightVector(moving) * h});
            if (signals) {
                // Half a unit behind the stop line and one unit off the road, turned outwards
                // along the arm to face arriving traffic. Where no block covers that spot, the
                // head is left out.
                Vector3 head = line + kArm[arm] * 0.5f + RightVector(moving) * (h + 1.0f);
                head.y = out_.sidewalkHeight;
                if (InBlock(head)) {
                    const Pose pose{head, YawOf(kArm[arm])};
                    x.signalHeads.push_back(pose);
                    out_.points.push_back({kinds::kSignalHead, pose, {}});
                }
            }
            if (HasCrossing(i, j, arm)) {
                CrossingVolume v;
                v.center = c + kArm[arm] * (h + s_.crossingWidth * 0.5f);
                v.size = {2.0f * h, 0.1f, s_.crossingWidth};
                v.yaw = YawOf(kArm[arm]);
                x.crossings.push_back(static_cast<int>(out_.crossings.size()));
                out_.crossings.push_back(v);
                out_.points.push_back({kinds::kCrossing, {v.center, v.yaw}, {}});
            }
        }
        out_.intersections.push_back(x);
    }

    // The road from intersection (i, j) along arm 0 (east) or 1 (north) to the next one, with a lane per
    // direction and lane index.
    void LaySegment(int i, int j, int arm) {
        const int ni = arm == 0 ? i + 1 : i, nj = arm == 1 ? j + 1 : j;
        const float h = g_.half;
        const Vector3 a = Centre(i, j), b = Centre(ni, nj);
        // The road rectangle is cut back by a crossing at either end, while the lanes below run
        // from intersection edge to intersection edge, over the crossings.
        const float startCut = h + (HasCrossing(i, j, arm) ? s_.crossingWidth : 0.0f);
        const float endCut = h + (HasCrossing(ni, nj, Opposite(arm)) ? s_.crossingWidth : 0.0f);
        const Vector3 from = a + kArm[arm] * startCut, to = b - kArm[arm] * endCut;
        if (arm == 0) out_.roads.push_back({from.x, a.z - h, to.x, a.z + h});
        else out_.roads.push_back({a.x - h, from.z, a.x + h, to.z});

        for (int dir : {arm, Opposite(arm)}) {
            const Vector3 start = dir == arm ? a : b;
            const Vector3 end = dir == arm ? b : a;
            const Vector3 d = kArm[dir];
            const float length = (end - start).magnitude() - 2.0f * h;
            // Rounding up keeps each gap within kLaneNodeSpacing: a length of 48 gives 5 steps, so
            // 6 nodes 9.6 apart.
            const int steps = std::max(1, static_cast<int>(std::ceil(length / kLaneNodeSpacing)));
            for (int k = 0; k < s_.lanesPerDirection; ++k) {
                const Vector3 offset = RightVector(dir) * ((static_cast<float>(k) + 0.5f) * s_.laneWidth);
                const Vector3 p0 = start + d * h + offset;
                LaneSegment seg;
                seg.first = static_cast<int>(out_.laneNodes.size());
                for (int n = 0; n <= steps; ++n) {
                    LaneNode node;
                    node.position = p0 + d * (length * static_cast<float>(n) / static_cast<float>(steps));
                    // The node is not pushed yet, so its own index is size() and its successor's
                    // size() + 1. The last node gets its links in JoinLanes.
                    if (n < steps) node.next.push_back(static_cast<int>(out_.laneNodes.size()) + 1);
                    out_.laneNodes.push_back(node);
                }
                seg.last = static_cast<int>(out_.laneNodes.size()) - 1;
                seg.length = length;
                seg.yaw = YawOf(d);
                out_.laneLength += length;
                out_.laneSegments.push_back(seg);
                // Leaving the near intersection along `dir`, arriving at the far one from the opposite arm.
                const auto [si, sj] = dir == arm ? std::pair{i, j} : std::pair{ni, nj};
                const auto [ei, ej] = dir == arm ? std::pair{ni, nj} : std::pair{i, j};
                // Keys hold intersection, arm and lane. A lane from (0, 0) to (1, 0) is outgoing
                // at (0, 0) on arm 0 and incoming at (1, 0) on arm 2.
                outgoing_[{si, sj, dir, k}] = seg.first;
                incoming_[{ei, ej, Opposite(dir), k}] = seg.last;
            }
        }
    }

    void JoinLanes(int i, int j) {
        const int n = s_.lanesPerDirection;
        const bool corner = ArmCount(i, j) <= 2;
        for (int in = 0; in < 4; ++in) {
            if (!HasArm(i, j, in)) continue;
            const int moving = Opposite(in);
            for (int k = 0; k < n; ++k) {
                // This reference stays valid only as long as no node is added to laneNodes while
                // lanes are being joined.
                std::vector<int>& next = out_.laneNodes[static_cast<std::size_t>(incoming_.at({i, j, in, k}))].next;
                auto all = [&](int arm) {
                    for (int m = 0; m < n; ++m) next.push_back(outgoing_.at({i, j, arm, m}));
                };
                // Straight on keeps the lane index; the outermost lane may turn right and the
                // innermost left, each into every lane of the new road. A single lane per
                // direction does all three.
                if (HasArm(i, j, moving)) next.push_back(outgoing_.at({i, j, moving, k}));
                if (k == n - 1 && HasArm(i, j, RightOf(moving))) all(RightOf(moving));
                if (k == 0 && HasArm(i, j, LeftOf(moving))) all(LeftOf(moving));
                if (k == 0 && corner) all(in);
                // Catches lanes the rules above leave without an exit, such as the middle one of
                // three where the road ahead ends; they may take any arm except the one they came
                // in on.
                if (next.empty())
                    for (int arm = 0; arm < 4; ++arm)
                        if (arm != in && HasArm(i, j, arm)) all(arm);
                std::sort(next.begin(), next.end());
                next.erase(std::unique(next.begin(), next.end()), next.end());
            }
        }
    }

    const CitySettings& s_;
    const StreetGrid& g_;
    CityLayout& out_;
    std::map<std::tuple<int, int, int, int>, int> outgoing_, incoming_;
};

}  // namespace

// Centres the grid on the world origin: 4 blocks at a pitch of 60 give originX = -120 and roads at
// -120, -60, 0, 60 and 120.
StreetGrid::StreetGrid(const CitySettings& s)
    : originX(-0.5f * s.pitch() * static_cast<float>(s.blocksX)),
      originZ(-0.5f * s.pitch() * static_cast<float>(s.blocksZ)),
      pitch(s.pitch()),
      half(0.5f * s.roadWidth()) {}

void BuildStreets(const CitySettings& s, const StreetGrid& grid, CityLayout& out) { Streets(s, grid, out).Run(); }

}  // namespace content::city
