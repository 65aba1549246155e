/*
 * Grows a city layout from the settings and one random sequence seeded by them. A fixed series of
 * steps shares state through the members of one class: blocks are laid and given roles, the roles
 * decide how lots are built or kept open, then streets, sidewalk rings and crossings are added,
 * and points are placed on top of these. The order matters, since later steps look up blocks, open
 * lots and waypoints by index, and since moving a random draw changes the draws after it.
 * Landmarks and anchors that do not fit are moved or left out with a warning.
 */
#include "content/city/CityGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "content/city/CityRandom.h"
#include "content/city/CityStreets.h"
#include "engine/core/Log.h"

namespace content::city {
namespace {

using engine::Vector3;

void Warn(const std::string& text) { engine::Debug::LogWarning("[city] " + text); }

// Kept free on every side of a building's lot, so buildings in adjoining lots stand at least 4
// apart.
constexpr float kLotMargin = 2.0f;
constexpr float kWaypointSpacing = 10.0f;
constexpr float kHangoutRadius = 5.0f;
constexpr float kParkingWidth = 2.6f;
constexpr float kParkingDepth = 5.0f;
constexpr float kRunwayWidth = 24.0f;

// Yaw in degrees from the +z axis towards +x: (0, 0, 1) gives 0, (1, 0, 0) gives 90 and (-1, 0, 0)
// gives -90.
float YawOf(const Vector3& d) { return std::atan2(d.x, d.z) * 57.2957795f; }

// Works for a single Run, which appends to the layout it is given. It keeps references to the
// settings and the layout, so both must outlive it.
class Generation {
public:
    Generation(const CitySettings& s, CityLayout& out) : s_(s), out_(out), rng_(static_cast<std::uint64_t>(s.seed)) {}

    // Roles come before FillLots, which keeps a hangout's lot open and gives landmarks their
    // building. LinkCrossings needs the crossings from BuildStreets as well as the rings, and the
    // placing steps need the rings' nodes. FitCapacities and ComputeBounds come last because they
    // read the totals and rectangles left by the others.
    void Run() {
        out_.seed = s_.seed;
        streets_ = StreetGrid(s_);
        LayBlocks();
        AssignLandmarkBlocks();
        AssignHangoutBlocks();
        AssignAnchorBlocks();
        FillLots();
        BuildStreets(s_, streets_, out_);
        LaySidewalkRings();
        LinkCrossings();
        PlaceLandmarks();
        PlaceAnchors();
        PlaceHangouts();
        PlaceStreetDressing();
        PlacePoliceSpawnPoints();
        FitCapacities();
        ComputeBounds();
    }

private:
    // --- blocks -------------------------------------------------------------------------------------------
    void LayBlocks() {
        const int nx = s_.blocksX, nz = s_.blocksZ;
        const float cx = 0.5f * static_cast<float>(nx - 1), cz = 0.5f * static_cast<float>(nz - 1);
        const float maxRing = std::max(cx, cz);
        const int districts = static_cast<int>(s_.districts.size());
        for (int r = 0; r < nz; ++r) {
            for (int c = 0; c < nx; ++c) {
                CityBlock b;
                b.column = c;
                b.row = r;
                const float h = streets_.half;
                // Block c lies between road c and road c + 1, both given by their centre lines, so
                // half a road width comes off each side.
                b.area = {streets_.X(c) + h, streets_.Z(r) + h, streets_.X(c + 1) - h, streets_.Z(r + 1) - h};
                const float sw = s_.sidewalkWidth;
                b.inner = {b.area.minX + sw, b.area.minZ + sw, b.area.maxX - sw, b.area.maxZ - sw};
                // Rings from the centre outwards map onto the district list.
                const float ring = std::max(std::abs(static_cast<float>(c) - cx), std::abs(static_cast<float>(r) - cz));
                const float t = maxRing > 0.0f ? ring / maxRing : 0.0f;
                // The outermost ring has t = 1 and would index one past the list, so the result is
                // capped. With 5 by 5 blocks and 3 districts, rings 0, 1 and 2 give 0, 1.5 and 3,
                // which become districts 0, 1 and 2.
                b.district = std::min(districts - 1, static_cast<int>(t * static_cast<float>(districts)));
                out_.blocks.push_back(b);
            }
        }
        roles_.assign(out_.blocks.size(), Role{});
    }

    int BlockIndex(int c, int r) const { return r * s_.blocksX + c; }

    // The free block nearest to the wanted one (ties go to the lower index); -1 when none is free.
    template <class IsFree>
    int NearestFree(BlockRef want, IsFree&& isFree) const {
        // The wanted block may lie outside the grid, as only distances count: in a 5 by 5 city [9,
        // 0] leads to [4, 0] if that is free.
        int best = -1;
        float bestDistance = 0.0f;
        for (int i = 0; i < static_cast<int>(out_.blocks.size()); ++i) {
            if (!isFree(i)) continue;
            const float dc = static_cast<float>(out_.blocks[static_cast<std::size_t>(i)].column - want.column);
            const float dr = static_cast<float>(out_.blocks[static_cast<std::size_t>(i)].row - want.row);
            const float d = dc * dc + dr * dr;
            if (best < 0 || d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        return best;
    }

    void AssignLandmarkBlocks() {
        // The order of this list is the priority. If Park and Home both ask for [2, 2] in a free 5
        // by 5 city, Park gets it and Home goes to [2, 1], the first of the four equally near
        // blocks.
        const std::pair<const char*, BlockRef> wanted[] = {{"Park", s_.park},
                                                            {"Home", s_.home},
                                                            {"Hospital", s_.hospital},
                                                            {"PoliceStation", s_.policeStation},
                                                            {"Bank", s_.bank}};
        for (const auto& [name, want] : wanted) {
            const int at = NearestFree(want, [&](int i) { return roles_[static_cast<std::size_t>(i)].landmark.empty(); });
            if (at < 0) {
                Warn(std::string("no free block for the ") + name + ", left out");
                continue;
            }
            const CityBlock& b = out_.blocks[static_cast<std::size_t>(at)];
            if (b.column != want.column || b.row != want.row)
                Warn(std::string("the ") + name + " does not fit at [" + std::to_string(want.column) + ", " +
                     std::to_string(want.row) + "], placed at [" + std::to_string(b.column) + ", " +
                     std::to_string(b.row) + "]");
            roles_[static_cast<std::size_t>(at)].landmark = name;
            landmarkBlock_[name] = at;
        }
        // The flag keeps FillLots from dividing the block into lots.
        if (auto it = landmarkBlock_.find("Park"); it != landmarkBlock_.end())
            out_.blocks[static_cast<std::size_t>(it->second)].park = true;
    }

    void AssignHangoutBlocks() {
        // Rounded up: 25 enemies at 8 per hangout need 4 hangouts, the last holding one.
        const int wanted = (s_.capacities.enemies + s_.capacities.enemiesPerHangout - 1) / s_.capacities.enemiesPerHangout;
        std::vector<int> candidates;
        for (int i = 0; i < static_cast<int>(out_.blocks.size()); ++i) {
            const std::string& landmark = roles_[static_cast<std::size_t>(i)].landmark;
            // The park has no lots to hold a hangout, and the home block is kept free of hangouts.
            if (landmark != "Park" && landmark != "Home") candidates.push_back(i);
        }
        rng_.Shuffle(candidates);
        const int count = std::min(wanted, static_cast<int>(candidates.size()));
        if (count < wanted) Warn("room for " + std::to_string(count) + " gang hangouts of " + std::to_string(wanted));
        for (int k = 0; k < count; ++k) {
            roles_[static_cast<std::size_t>(candidates[static_cast<std::size_t>(k)])].hangout = true;
            hangoutBlocks_.push_back(candidates[static_cast<std::size_t>(k)]);
        }
        // Back to block order, so the hangouts are numbered and filled by block index rather than
        // by the order of the draw.
        std::sort(hangoutBlocks_.begin(), hangoutBlocks_.end());
    }

    void AssignAnchorBlocks() {
        for (const CityAnchorSetting& a : s_.questAnchors) {
            // Two anchors never share a block, but an anchor may share one with a hangout or with
            // a landmark other than the park.
            const int at = NearestFree(a.block, [&](int i) {
                const Role& role = roles_[static_cast<std::size_t>(i)];
                return !role.anchor && role.landmark != "Park";
            });
            if (at < 0) {
                Warn("no free block for the quest anchor \"" + a.name + "\", left out");
                continue;
            }
            const CityBlock& b = out_.blocks[static_cast<std::size_t>(at)];
            if (b.column != a.block.column || b.row != a.block.row)
                Warn("the quest anchor \"" + a.name + "\" does not fit at [" + std::to_string(a.block.column) + ", " +
                     std::to_string(a.block.row) + "], placed at [" + std::to_string(b.column) + ", " +
                     std::to_string(b.row) + "]");
            roles_[static_cast<std::size_t>(at)].anchor = true;
            anchorBlocks_.emplace_back(a.name, at);
        }
    }

    void FillLots() {
        for (std::size_t i = 0; i < out_.blocks.size(); ++i) {
            CityBlock& b = out_.blocks[i];
            if (b.park) continue;
            const CityDistrict& d = s_.districts[static_cast<std::size_t>(b.district)];
            const int k = d.lotsPerSide;
            const float lw = b.inner.width() / static_cast<float>(k), ld = b.inner.depth() / static_cast<float>(k);
            const std::string& landmark = roles_[i].landmark;
            const bool landmarkBuilding = landmark == "Hospital" || landmark == "PoliceStation" || landmark == "Bank";
            for (int lz = 0; lz < k; ++lz) {
                for (int lx = 0; lx < k; ++lx) {
                    const int lot = lz * k + lx;
                    const Rect r{b.inner.minX + lw * static_cast<float>(lx), b.inner.minZ + ld * static_cast<float>(lz),
                                 b.inner.minX + lw * static_cast<float>(lx + 1), b.inner.minZ + ld * static_cast<float>(lz + 1)};
                    // Lot 0 is the south-west corner and lot k * k - 1 the north-east one. With
                    // one lot per side they are the same lot; the landmark building then wins and
                    // the block keeps no open lot.
                    const bool forcedBuilding = landmarkBuilding && lot == 0;
                    // The hangout and the parking of a block sit in its last lot.
                    const bool forcedOpen = roles_[i].hangout && lot == k * k - 1 && !forcedBuilding;
                    // Draw every value whatever the outcome, so one lot's role does not shift the next lots.
                    const float chance = rng_.Value();
                    // A braced list is evaluated from left to right, so the draws go to west,
                    // south, east and north in that order on any compiler.
                    const float shrink[4] = {rng_.Range(0.0f, 0.2f), rng_.Range(0.0f, 0.2f), rng_.Range(0.0f, 0.2f),
                                             rng_.Range(0.0f, 0.2f)};
                    const float height = rng_.Range(d.minHeight, d.maxHeight);
                    const bool build = forcedBuilding || (!forcedOpen && chance < d.density);
                    if (!build) {
                        // Lots are visited in index order, so a hangout's lot, when kept open,
                        // ends up last in this list; PlaceHangouts and PlaceStreetDressing rely on
                        // that.
                        b.openLots.push_back(r);
                        continue;
                    }
                    const float m = kLotMargin;
                    Building bd;
                    // A side moves in by the margin plus up to a fifth of the lot: a 30 wide lot
                    // leaves a building between 14 and 26 wide.
                    bd.footprint = {r.minX + m + shrink[0] * lw, r.minZ + m + shrink[1] * ld,
                                    r.maxX - m - shrink[2] * lw, r.maxZ - m - shrink[3] * ld};
                    bd.height = std::round(height * 2.0f) * 0.5f;
                    bd.block = static_cast<int>(i);
                    if (forcedBuilding) {
                        bd.landmark = landmark;
                        // A landmark ignores the drawn shrink, fills its lot up to the margin and
                        // keeps within 10 to 30 in height whatever the district allows.
                        bd.footprint = {r.minX + m, r.minZ + m, r.maxX - m, r.maxZ - m};
                        bd.height = std::clamp(bd.height, 10.0f, 30.0f);
                    }
                    out_.buildings.push_back(bd);
                }
            }
        }
    }

    // --- sidewalks ----------------------------------------------------------------------------------------
    void LaySidewalkRings() {
        const float sw = s_.sidewalkWidth;
        for (std::size_t i = 0; i < out_.blocks.size(); ++i) {
            const Rect a = out_.blocks[i].area;
            // South and north strips take the corners and west and east fit between them, so
            // nothing overlaps. CityBuilder counts on exactly four strips per block.
            out_.sidewalks.push_back({a.minX, a.minZ, a.maxX, a.minZ + sw});
            out_.sidewalks.push_back({a.minX, a.maxZ - sw, a.maxX, a.maxZ});
            out_.sidewalks.push_back({a.minX, a.minZ + sw, a.minX + sw, a.maxZ - sw});
            out_.sidewalks.push_back({a.maxX - sw, a.minZ + sw, a.maxX, a.maxZ - sw});
            // The ring along the sidewalk's middle: south, east, north, west; every side has a node at its middle.
            const float o = sw * 0.5f, y = out_.sidewalkHeight;
            const Vector3 corners[4] = {{a.minX + o, y, a.minZ + o}, {a.maxX - o, y, a.minZ + o},
                                        {a.maxX - o, y, a.maxZ - o}, {a.minX + o, y, a.maxZ - o}};
            const int first = static_cast<int>(out_.pedestrianWaypoints.size());
            RingNodes ring;
            for (int side = 0; side < 4; ++side) {
                const Vector3 from = corners[side], to = corners[(side + 1) % 4];
                const float length = (to - from).magnitude();
                // Rounding to an even number of steps puts a node at the exact middle. A side of
                // 50 gives ceil(50 / 20) = 3, so 6 steps of 8.33 each.
                const int steps = 2 * std::max(1, static_cast<int>(std::ceil(length / (2.0f * kWaypointSpacing))));
                ring.sideStart[side] = static_cast<int>(out_.pedestrianWaypoints.size());
                for (int k = 0; k < steps; ++k) {
                    PedestrianWaypoint w;
                    w.position = Vector3::Lerp(from, to, static_cast<float>(k) / static_cast<float>(steps));
                    w.yaw = YawOf(to - from);
                    w.width = sw * 0.8f;
                    w.graph = static_cast<int>(i);
                    out_.pedestrianWaypoints.push_back(w);
                }
                ring.sideMiddle[side] = ring.sideStart[side] + steps / 2;
                out_.sidewalkLength += length;
            }
            const int last = static_cast<int>(out_.pedestrianWaypoints.size()) - 1;
            for (int n = first; n <= last; ++n) {
                // The nodes of one ring have consecutive ids, so only the two ends need wrapping
                // to close the loop.
                out_.pedestrianWaypoints[static_cast<std::size_t>(n)].next = n == last ? first : n + 1;
                out_.pedestrianWaypoints[static_cast<std::size_t>(n)].previous = n == first ? last : n - 1;
            }
            ring.first = first;
            ring.last = last;
            rings_.push_back(ring);
        }
        out_.pedestrianGraphs = static_cast<int>(out_.blocks.size());
    }

    // Gives -1 for a spot on a road or outside the city.
    int BlockAt(float x, float z) const {
        for (std::size_t i = 0; i < out_.blocks.size(); ++i)
            if (out_.blocks[i].area.Contains(x, z)) return static_cast<int>(i);
        return -1;
    }

    // Looks only at the ring's own id range, so crossing nodes added later are never returned.
    // `block` must be a valid index. A negative bestDistance means that no node has been measured
    // yet.
    int NearestRingNode(int block, const Vector3& p) const {
        const RingNodes& ring = rings_[static_cast<std::size_t>(block)];
        int best = ring.first;
        float bestDistance = -1.0f;
        for (int n = ring.first; n <= ring.last; ++n) {
            const float d = (out_.pedestrianWaypoints[static_cast<std::size_t>(n)].position - p).sqrMagnitude();
            if (bestDistance < 0.0f || d < bestDistance) {
                best = n;
                bestDistance = d;
            }
        }
        return best;
    }

    // Each crossing gets a waypoint at either end, linked across the road and branched onto the rings.
    void LinkCrossings() {
        for (CrossingVolume& c : out_.crossings) {
            const float rad = c.yaw / 57.2957795f;
            // At yaw 0 `along` is +z and `across` is +x; the walkers cross the road in the
            // `across` direction.
            const Vector3 along{std::sin(rad), 0.0f, std::cos(rad)};
            const Vector3 across{along.z, 0.0f, -along.x};
            // Half the road plus half a sidewalk lands on the middle line of the sidewalk: a
            // crossing 14 long with sidewalks 4 wide puts its ends 9 from the centre.
            const float reach = c.size.x * 0.5f + s_.sidewalkWidth * 0.5f;
            const Vector3 ends[2] = {c.center + across * reach, c.center - across * reach};
            int ids[2];
            for (int e = 0; e < 2; ++e) {
                const int block = BlockAt(ends[e].x, ends[e].z);
                PedestrianWaypoint w;
                w.position = {ends[e].x, out_.sidewalkHeight, ends[e].z};
                w.width = s_.crossingWidth * 0.8f;
                w.graph = block;
                ids[e] = static_cast<int>(out_.pedestrianWaypoints.size());
                out_.pedestrianWaypoints.push_back(w);
                // The ring's node and the crossing's node list each other, so a walk can turn off
                // in either direction.
                const int ringNode = NearestRingNode(block, w.position);
                out_.pedestrianWaypoints[static_cast<std::size_t>(ids[e])].branches.push_back(ringNode);
                out_.pedestrianWaypoints[static_cast<std::size_t>(ringNode)].branches.push_back(ids[e]);
            }
            // References are taken only now: the push_back calls above can move the array and
            // would leave earlier ones dangling.
            auto& a = out_.pedestrianWaypoints[static_cast<std::size_t>(ids[0])];
            auto& b = out_.pedestrianWaypoints[static_cast<std::size_t>(ids[1])];
            a.next = ids[1];
            b.previous = ids[0];
            a.yaw = YawOf(b.position - a.position);
            b.yaw = a.yaw;
            c.pedestrianA = ids[0];
            c.pedestrianB = ids[1];
        }
    }

    // --- landmarks and anchors ----------------------------------------------------------------------------
    const Building* LandmarkBuilding(const std::string& name) const {
        // The pointer leads into the buildings list and stays valid only while nothing is
        // appended; null means that no building carries the name.
        for (const Building& b : out_.buildings)
            if (b.landmark == name) return &b;
        return nullptr;
    }

    Pose RingPose(int node, float yaw) const {
        return {out_.pedestrianWaypoints[static_cast<std::size_t>(node)].position, yaw};
    }

    void AddPoint(const char* kind, const Pose& pose, std::string name = {}) {
        out_.points.push_back({kind, pose, std::move(name)});
    }

    void PlaceLandmarks() {
        Landmarks& l = out_.landmarks;
        if (auto it = landmarkBlock_.find("Park"); it != landmarkBlock_.end())
            l.park = out_.blocks[static_cast<std::size_t>(it->second)].inner;
        if (auto it = landmarkBlock_.find("Home"); it != landmarkBlock_.end()) {
            // On the west sidewalk, looking north along the street.
            l.home = RingPose(rings_[static_cast<std::size_t>(it->second)].sideMiddle[3], 0.0f);
            AddPoint(kinds::kHomePoint, l.home, "Home");
        }
        if (const Building* h = LandmarkBuilding("Hospital")) {
            l.hospital = h->footprint;
            l.hospitalRespawn = RingPose(NearestRingNode(h->block, h->footprint.center()), 180.0f);
            AddPoint(kinds::kHospitalRespawn, l.hospitalRespawn, "Hospital");
        }
        if (const Building* p = LandmarkBuilding("PoliceStation")) l.policeStation = p->footprint;
        if (const Building* b = LandmarkBuilding("Bank")) l.bank = b->footprint;

        // The airfield beyond the east road.
        const float h = streets_.half;
        const float east = streets_.X(s_.blocksX) + h;
        const float midZ = 0.5f * (streets_.Z(0) + streets_.Z(s_.blocksZ));
        l.airfield = {east, midZ - s_.airfieldLength * 0.5f, east + s_.airfieldWidth, midZ + s_.airfieldLength * 0.5f};
        const float runwayX = l.airfield.center().x + 4.0f;
        // A narrow field shrinks the runway: at width 60 it keeps its 24, at width 30 it gets 18
        // and spans 10 to 28, still 2 short of the field's east edge.
        const float runwayHalf = std::min(kRunwayWidth, s_.airfieldWidth - 12.0f) * 0.5f;
        l.runway = {runwayX - runwayHalf, l.airfield.minZ + 10.0f, runwayX + runwayHalf, l.airfield.maxZ - 10.0f};
        l.planeStand = {{runwayX, 0.0f, l.runway.minZ + 15.0f}, 0.0f};
        l.gunStand = {{(east + l.runway.minX) * 0.5f, 0.0f, l.runway.minZ + 15.0f}, 90.0f};
        AddPoint(kinds::kAeroplane, l.planeStand, "Aeroplane");
        AddPoint(kinds::kGunStand, l.gunStand, "GunStand");

        // The harbour runs along the west road, so a walk north up the west side of the city has the water
        // beside it.
        const float west = streets_.X(0) - h;
        const float south = streets_.Z(0) - h, north = streets_.Z(s_.blocksZ) + h;
        l.quay = {west - s_.quayWidth, south, west, north};
        l.water = {l.quay.minX - s_.harbourDepth, south, l.quay.minX, north};
        l.waterHeight = s_.waterHeight;
    }

    void PlaceAnchors() {
        for (const auto& [name, block] : anchorBlocks_) {
            const CityBlock& b = out_.blocks[static_cast<std::size_t>(block)];
            const RingNodes& ring = rings_[static_cast<std::size_t>(block)];
            QuestAnchor a;
            a.name = name;
            // sideMiddle follows the ring's order, south, east, north, west: the giver stands
            // south of the block and the location north, both facing their road.
            a.giver = RingPose(ring.sideMiddle[0], 180.0f);
            a.location = RingPose(ring.sideMiddle[2], 0.0f);
            // At the kerb lane of the road north of the block, in the driving direction (east).
            const float w = s_.laneWidth;
            a.parkPoint = {{b.area.center().x, 0.0f, streets_.Z(b.row + 1) - streets_.half + w * 0.5f}, 90.0f};
            AddPoint(kinds::kQuestGiver, a.giver, name);
            AddPoint(kinds::kQuestLocation, a.location, name);
            AddPoint(kinds::kQuestParkPoint, a.parkPoint, name);
            out_.anchors.push_back(a);
        }
    }

    void PlaceHangouts() {
        int remaining = s_.capacities.enemies;
        int placed = 0;
        for (std::size_t k = 0; k < hangoutBlocks_.size() && remaining > 0; ++k) {
            const CityBlock& b = out_.blocks[static_cast<std::size_t>(hangoutBlocks_[k])];
            // Happens when the landmark building took the only lot. `remaining` stays as it is, so
            // later hangouts fill up first and whatever is still left shows in the warning at the
            // end.
            if (b.openLots.empty()) continue;
            const Rect lot = b.openLots.back();
            const Vector3 c = lot.center();
            const std::string name = "Hangout " + std::to_string(k + 1);
            AddPoint(kinds::kGangHangout, {c, 0.0f}, name);
            const int here = std::min(remaining, s_.capacities.enemiesPerHangout);
            // The circle stays inside a small lot: 10 by 20 gives 3.5 instead of 5.
            const float radius = std::min(kHangoutRadius, 0.35f * std::min(lot.width(), lot.depth()));
            for (int e = 0; e < here; ++e) {
                // Enemies are spread evenly round the circle, the first due north; with 4 the
                // steps are 90 degrees. The yaw below turns each one to the centre.
                const float angle = 6.2831853f * static_cast<float>(e) / static_cast<float>(here);
                const Vector3 p{c.x + radius * std::sin(angle), 0.0f, c.z + radius * std::cos(angle)};
                AddPoint(kinds::kEnemySpawn, {p, YawOf(c - p)}, name);
            }
            remaining -= here;
            placed += here;
        }
        out_.enemyCapacity = placed;
        if (remaining > 0) Warn("the hangouts hold " + std::to_string(placed) + " enemies, not " + std::to_string(s_.capacities.enemies));
    }

    void PlaceStreetDressing() {
        // Parking rows in open lots that hold no hangout, along the lot's south edge.
        int parked = 0;
        // Spots are handed out in block order until the limit is reached, so later blocks may get
        // no parked cars at all.
        for (std::size_t i = 0; i < out_.blocks.size() && parked < s_.capacities.parkedCars; ++i) {
            const CityBlock& b = out_.blocks[i];
            for (std::size_t l = 0; l < b.openLots.size() && parked < s_.capacities.parkedCars; ++l) {
                if (roles_[i].hangout && l + 1 == b.openLots.size()) continue;
                const Rect& lot = b.openLots[l];
                // 1 unit stays free at either end: a lot 20 wide takes (20 - 2) / 2.6, that is 6
                // cars, the first 2.3 from its west edge.
                const int spots = static_cast<int>((lot.width() - 2.0f) / kParkingWidth);
                for (int k = 0; k < spots && parked < s_.capacities.parkedCars; ++k, ++parked)
                    AddPoint(kinds::kParkedCar, {{lot.minX + 1.0f + kParkingWidth * (static_cast<float>(k) + 0.5f), 0.0f,
                                                  lot.minZ + 1.0f + kParkingDepth * 0.5f}, 0.0f});
            }
        }
        if (parked < s_.capacities.parkedCars)
            Warn("room for " + std::to_string(parked) + " parked cars of " + std::to_string(s_.capacities.parkedCars));

        // Along each ring: street points facing the road, and trees and poles at the kerb.
        const float y = out_.sidewalkHeight;
        for (std::size_t i = 0; i < out_.blocks.size(); ++i) {
            const Rect a = out_.blocks[i].area;
            const float kerb = 0.6f;
            struct Side {
                Vector3 from, to;
                float outward;  // yaw facing the road
            };
            const Side sides[4] = {{{a.minX, y, a.minZ + kerb}, {a.maxX, y, a.minZ + kerb}, 180.0f},
                                   {{a.maxX - kerb, y, a.minZ}, {a.maxX - kerb, y, a.maxZ}, 90.0f},
                                   {{a.maxX, y, a.maxZ - kerb}, {a.minX, y, a.maxZ - kerb}, 0.0f},
                                   {{a.minX + kerb, y, a.maxZ}, {a.minX + kerb, y, a.minZ}, 270.0f}};
            // Kept free of trees and poles at both ends of a side; with crossings and sidewalks 4
            // wide that is 9 units from each corner.
            const float clear = s_.crossingWidth + s_.sidewalkWidth + 1.0f;
            // Counted over all four sides, so trees and poles go on alternating round the corners;
            // each block starts again with a tree.
            int alternate = 0;
            for (const Side& side : sides) {
                const float length = (side.to - side.from).magnitude();
                const Vector3 dir = (side.to - side.from) / length;
                // The opposite of the outward yaw: 180 on the south side gives (0, 0, 1), into the
                // block.
                const Vector3 inward{-std::sin(side.outward / 57.2957795f), 0.0f, -std::cos(side.outward / 57.2957795f)};
                for (float t = clear; t <= length - clear; t += s_.treeSpacing)
                    AddPoint(alternate++ % 2 == 0 ? kinds::kTree : kinds::kPole, {side.from + dir * t, side.outward});
                // Street points are moved in from the kerb line to the middle of the sidewalk: 1.4
                // further for a sidewalk 4 wide.
                for (float t = s_.streetPointSpacing * 0.5f; t < length; t += s_.streetPointSpacing)
                    AddPoint(kinds::kStreetPoint,
                             {side.from + dir * t + inward * (s_.sidewalkWidth * 0.5f - kerb), side.outward});
            }
        }

        // Props and pickups on random ring waypoints.
        std::vector<int> ringNodes;
        for (const RingNodes& r : rings_)
            for (int n = r.first; n <= r.last; ++n) ringNodes.push_back(n);
        const std::pair<const char*, int> scattered[] = {{kinds::kBreakableProp, s_.capacities.breakableProps},
                                                          {kinds::kLightObject, s_.capacities.lightObjects},
                                                          {kinds::kWeaponPickup, s_.capacities.weaponPickups},
                                                          {kinds::kHealthPickup, s_.capacities.healthPickups}};
        for (const auto& [kind, count] : scattered) {
            for (int k = 0; k < count && !ringNodes.empty(); ++k) {
                // The same node can be drawn more than once; objects sharing it are then parted
                // only by their sideways offset.
                const int node = ringNodes[static_cast<std::size_t>(rng_.Below(static_cast<int>(ringNodes.size())))];
                const PedestrianWaypoint& w = out_.pedestrianWaypoints[static_cast<std::size_t>(node)];
                // Waypoint width is already 0.8 of the sidewalk, so on a 4 wide one the offset
                // stays within 1.28 of the middle.
                const float side = rng_.Range(-0.4f, 0.4f) * w.width;
                const float rad = w.yaw / 57.2957795f;
                const Vector3 right{std::cos(rad), 0.0f, -std::sin(rad)};
                // Pickups float half a metre up, where the player's body meets them.
                const bool pickup = std::string(kind) == kinds::kWeaponPickup || std::string(kind) == kinds::kHealthPickup;
                AddPoint(kind, {w.position + right * side + Vector3(0.0f, pickup ? 0.5f : 0.0f, 0.0f), w.yaw});
            }
        }
    }

    // Police cars spawn off screen on the roads: lines of points along every road, close enough that every
    // spot of a road has points between 10 and 15 units away.
    void PlacePoliceSpawnPoints() {
        const float h = streets_.half;
        const float width = 2.0f * h;
        // One line covers up to 14 units of road width; a road 16 wide gets 2 lines, at offsets -4
        // and 4.
        const int lines = std::max(1, static_cast<int>(std::ceil(width / 14.0f)));
        const float step = s_.policeSpawnSpacing;
        for (int axis = 0; axis < 2; ++axis) {
            // Axis 0 covers the roads running north, axis 1 those running east. There is one more
            // road than blocks in each direction, hence the `<=` in the loop below.
            const int roads = axis == 0 ? s_.blocksX : s_.blocksZ;
            const float from = axis == 0 ? streets_.Z(0) - h : streets_.X(0) - h;
            const float to = axis == 0 ? streets_.Z(s_.blocksZ) + h : streets_.X(s_.blocksX) + h;
            const int count = static_cast<int>(std::floor((to - from) / step));
            for (int road = 0; road <= roads; ++road) {
                const float centre = axis == 0 ? streets_.X(road) : streets_.Z(road);
                for (int line = 0; line < lines; ++line) {
                    const float offset = -h + (static_cast<float>(line) + 0.5f) * width / static_cast<float>(lines);
                    for (int k = 0; k <= count; ++k) {
                        // Points begin at `from`, and a remainder shorter than a step gets none:
                        // length 100 at step 8 gives 13 points, 0 to 96. The min only guards
                        // against rounding past the end.
                        const float t = std::min(to, from + static_cast<float>(k) * step);
                        const Vector3 p = axis == 0 ? Vector3{centre + offset, 0.0f, t} : Vector3{t, 0.0f, centre + offset};
                        AddPoint(kinds::kPoliceSpawnPoint, {p, axis == 0 ? 0.0f : 90.0f});
                    }
                }
            }
        }
    }

    void FitCapacities() {
        const CityCapacities& c = s_.capacities;
        const int cars = static_cast<int>(out_.laneLength / s_.carSpacing);
        out_.trafficCarCapacity = std::min(c.trafficCars, cars);
        if (out_.trafficCarCapacity < c.trafficCars)
            Warn("the lanes hold " + std::to_string(cars) + " traffic cars, not " + std::to_string(c.trafficCars));
        const int walkers = static_cast<int>(out_.sidewalkLength / s_.pedestrianSpacing);
        const int wantedWalkers = c.pooledPedestrians + c.waypointPedestrians;
        out_.pedestrianCapacity = std::min(wantedWalkers, walkers);
        if (out_.pedestrianCapacity < wantedWalkers)
            Warn("the sidewalks hold " + std::to_string(walkers) + " pedestrians, not " + std::to_string(wantedWalkers));
        // Police are limited by the same count on their own, not by what the traffic leaves over.
        out_.policeCapacity = std::min(c.police, cars);
    }

    void ComputeBounds() {
        // Starting from a real rectangle instead of an empty one keeps the origin from being
        // counted in by mistake. The quay needs no call of its own, as it lies between the water
        // and the west road.
        Rect b = out_.landmarks.airfield;
        auto grow = [&](const Rect& r) {
            b.minX = std::min(b.minX, r.minX);
            b.minZ = std::min(b.minZ, r.minZ);
            b.maxX = std::max(b.maxX, r.maxX);
            b.maxZ = std::max(b.maxZ, r.maxZ);
        };
        grow(out_.landmarks.water);
        for (const Rect& r : out_.roads) grow(r);
        out_.bounds = b;
    }

    // What has been assigned to a block; a landmark, a hangout and an anchor can coincide.
    struct Role {
        std::string landmark;
        bool hangout = false;
        bool anchor = false;
    };
    // Ids into the layout's pedestrian waypoints; the arrays go by side: south, east, north, west.
    struct RingNodes {
        int first = 0, last = 0;
        int sideStart[4]{};
        int sideMiddle[4]{};
    };

    const CitySettings& s_;
    CityLayout& out_;
    CityRandom rng_;
    StreetGrid streets_;
    std::vector<Role> roles_;
    // Holds only the landmarks that found a block, so lookups must allow for a missing name.
    std::map<std::string, int> landmarkBlock_;
    std::vector<int> hangoutBlocks_;
    std::vector<std::pair<std::string, int>> anchorBlocks_;
    std::vector<RingNodes> rings_;
};

}  // namespace

CityLayout CityGenerator::Generate(const CitySettings& settings) {
    CityLayout layout;
    Generation(settings, layout).Run();
    return layout;
}

}  // namespace content::city
