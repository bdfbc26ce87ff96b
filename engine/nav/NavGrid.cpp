/*
 * Turns flat walkable rectangles and physics obstacles into a grid of nodes and searches it for
 * paths. Adding or removing areas marks the grid dirty, and Build, which Sample and FindPath call
 * before searching, then recreates the nodes. nodes_ holds the cells, cells_ maps a column (ix,
 * iz) to the node indices stacked there, and the min and max fields bound the occupied columns.
 * FindPath picks a start and an end node, runs an A* search and straightens the result with
 * Walkable. Its work arrays are kept between calls and outdated by a stamp instead of being
 * cleared.
 */
#include "engine/nav/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/system/Debug.h"

namespace engine::detail {

namespace {
// Larger areas are refused rather than eating the memory of a bad size or cell size.
constexpr long kMaxCellsPerArea = 4'000'000;
constexpr float kMinCellSize = 0.05f;
}  // namespace

int NavGrid::AddArea(const Vector3& center, const Vector2& size, int area) {
    // Area masks have one bit per index: mask 8 lets index 3 through, as (8 >> 3) & 1 is 1.
    if (area < 0 || area > 31) {
        Debug::LogError("Walkable area index {} is out of range (0 to 31).", area);
        return 0;
    }
    // Written as !(x > 0) so that NaN is refused along with zero and negative sizes.
    if (!(size.x > 0.0f) || !(size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y) ||
        !std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        Debug::LogError("Walkable area needs a finite centre and a positive size, not ({}, {}).",
                        size.x, size.y);
        return 0;
    }
    // Order matters: where areas overlap at similar heights, Build keeps the one added first.
    areas_.push_back({nextId_, center, size, area});
    dirty_ = true;
    return nextId_++;
}

bool NavGrid::RemoveArea(int id) {
    auto it =
        std::find_if(areas_.begin(), areas_.end(), [id](const Area& a) { return a.id == id; });
    if (it == areas_.end()) return false;
    areas_.erase(it);
    dirty_ = true;
    return true;
}

void NavGrid::ClearAreas() {
    areas_.clear();
    dirty_ = true;
}

int NavGrid::Cell(float coordinate) const {
    // Floor, not truncation, keeps cells equally wide across zero: with cell size 0.5, -0.2 falls
    // in cell -1 and 0.2 in cell 0.
    double c = std::floor(static_cast<double>(coordinate) / settings.cellSize);
    // Converting an out-of-range double to int is undefined, hence the clamp.
    return static_cast<int>(std::clamp(c, -1e9, 1e9));
}

float NavGrid::CellCenter(int index) const {
    return (static_cast<float>(index) + 0.5f) * settings.cellSize;
}

bool NavGrid::Blocked(float x, float y, float z) const {
    // The test box starts at step height, so obstacles low enough to step over do not block.
    // Height 2 and step 0.4 test from y + 0.4 to y + 2.
    float h = std::max(settings.agentHeight - settings.stepHeight, 0.01f);
    Vector3 center{x, y + settings.stepHeight + h * 0.5f, z};
    Vector3 half{settings.agentRadius, h * 0.5f, settings.agentRadius};
    for (Collider* c : Physics::OverlapBox(center, half, Quaternion::identity, Physics::AllLayers,
                                           TriggerHits::Ignore)) {
        Rigidbody* rb = c->attachedRigidbody();
        // Colliders without a body and kinematic ones block. Bodies moved by the simulation do
        // not, since nodes stay fixed until the next build.
        if (!rb || rb->isKinematic()) return true;
    }
    return false;
}

void NavGrid::Build() {
    if (!dirty_) return;
    // Cleared before the work, so the early return for an empty area list also counts as built.
    dirty_ = false;
    nodes_.clear();
    cells_.clear();
    minIx_ = minIz_ = 0;
    maxIx_ = maxIz_ = -1;
    if (!(settings.cellSize >= kMinCellSize) || !std::isfinite(settings.cellSize)) {
        Debug::LogError("Navigation cell size {} is too small; using {}.", settings.cellSize,
                        kMinCellSize);
        // Stored back in the settings because Cell, CellCenter and the queries must use the size
        // the grid was built with.
        settings.cellSize = kMinCellSize;
    }
    if (areas_.empty()) return;
    Physics::SyncTransforms();  // obstacles where the scene has them now
    for (const Area& a : areas_) {
        float x0 = a.center.x - a.size.x * 0.5f, x1 = a.center.x + a.size.x * 0.5f;
        float z0 = a.center.z - a.size.y * 0.5f, z1 = a.center.z + a.size.y * 0.5f;
        // Cells whose centre lies on the rectangle; a rectangle smaller than a cell gets the
        // cell of its centre.
        int ix0 = Cell(x0), ix1 = Cell(x1), iz0 = Cell(z0), iz1 = Cell(z1);
        // Cell size 0.5 and x from 0.3 to 1.4: Cell gives 0 and 2, but cell 0 has its centre at
        // 0.25 and is dropped, leaving 1 and 2.
        if (CellCenter(ix0) < x0) ++ix0;
        if (CellCenter(ix1) > x1) --ix1;
        if (CellCenter(iz0) < z0) ++iz0;
        if (CellCenter(iz1) > z1) --iz1;
        if (ix0 > ix1) ix0 = ix1 = Cell(a.center.x);
        if (iz0 > iz1) iz0 = iz1 = Cell(a.center.z);
        long count = (static_cast<long>(ix1) - ix0 + 1) * (static_cast<long>(iz1) - iz0 + 1);
        if (count > kMaxCellsPerArea) {
            Debug::LogError("Walkable area {} would need {} cells (at most {}); skipped.", a.id,
                            count, kMaxCellsPerArea);
            continue;
        }
        for (int ix = ix0; ix <= ix1; ++ix) {
            for (int iz = iz0; iz <= iz1; ++iz) {
                // A node within step height already covers this spot. Nodes farther apart in
                // height share the column, as with a bridge over a floor.
                if (NodeAt(ix, iz, a.center.y, NavMesh::AllAreas) >= 0)
                    continue;  // overlapping areas
                if (Blocked(CellCenter(ix), a.center.y, CellCenter(iz))) continue;
                // Taken before nodes_ grows, so the size is the index the new node gets below.
                cells_[Key(ix, iz)].push_back(static_cast<int>(nodes_.size()));
                // The first node sets the bounds; otherwise the initial 0 would stretch them to
                // the origin.
                if (nodes_.empty()) {
                    minIx_ = maxIx_ = ix;
                    minIz_ = maxIz_ = iz;
                }
                minIx_ = std::min(minIx_, ix);
                maxIx_ = std::max(maxIx_, ix);
                minIz_ = std::min(minIz_, iz);
                maxIz_ = std::max(maxIz_, iz);
                nodes_.push_back({ix, iz, a.center.y, a.area});
            }
        }
    }
}

// Picks the node in one column whose height is nearest y, or -1 if none is within step height and
// in the mask. Ties keep the earlier node.
int NavGrid::NodeAt(int ix, int iz, float y, int areaMask) const {
    auto it = cells_.find(Key(ix, iz));
    if (it == cells_.end()) return -1;
    int best = -1;
    float bestDy = 0.0f;
    for (int i : it->second) {
        const Node& n = nodes_[i];
        float dy = std::fabs(n.y - y);
        if (dy > settings.stepHeight || !((areaMask >> n.area) & 1)) continue;
        if (best < 0 || dy < bestDy) {
            best = i;
            bestDy = dy;
        }
    }
    return best;
}

namespace {
// Squared distance from p to the top of node cell (ix, iz) at height y, and that nearest point.
float CellDistance2(const Vector3& p, int ix, int iz, float y, float c, Vector3& q) {
    float x0 = ix * c, z0 = iz * c;
    // Clamping p to the cell's square gives the nearest point; above the square, height alone
    // remains.
    q = {std::clamp(p.x, x0, x0 + c), y, std::clamp(p.z, z0, z0 + c)};
    return (p - q).sqrMagnitude();
}
}  // namespace

// Finds the nearest node within maxDistance in 3D, or -1. The point may have been written even
// then, because the limit is checked last.
int NavGrid::NearestNode(const Vector3& p, float maxDistance, int areaMask, Vector3* point) const {
    if (nodes_.empty() || !(maxDistance >= 0.0f)) return -1;
    const float c = settings.cellSize;
    int best = -1;
    float bestD2 = std::numeric_limits<float>::infinity();
    auto consider = [&](int i) {
        const Node& n = nodes_[i];
        if (!((areaMask >> n.area) & 1)) return;
        Vector3 q;
        float d2 = CellDistance2(p, n.ix, n.iz, n.y, c, q);
        if (d2 < bestD2) {
            bestD2 = d2;
            best = i;
            if (point) *point = q;
        }
    };
    // Columns across the search window. Distance 1 with cell size 0.5 gives 5, so 25 lookups; with
    // fewer nodes than that, scanning the nodes is cheaper.
    double span = std::ceil(static_cast<double>(maxDistance) / c) * 2.0 + 1.0;
    if (!std::isfinite(maxDistance) || span * span > static_cast<double>(nodes_.size())) {
        if (std::isinf(maxDistance) && std::isfinite(p.x) && std::isfinite(p.z)) {
            int found = NearestNodeByRings(p, areaMask, point);
            // A ring search that gives up returns -1, and the full scan below then decides.
            if (found >= 0) return found;
        }
        for (int i = 0; i < static_cast<int>(nodes_.size()); ++i) consider(i);
    } else {
        int cx0 = Cell(p.x - maxDistance), cx1 = Cell(p.x + maxDistance);
        int cz0 = Cell(p.z - maxDistance), cz1 = Cell(p.z + maxDistance);
        for (int ix = cx0; ix <= cx1; ++ix) {
            for (int iz = cz0; iz <= cz1; ++iz) {
                auto it = cells_.find(Key(ix, iz));
                if (it == cells_.end()) continue;
                for (int i : it->second) consider(i);
            }
        }
    }
    if (best < 0 || bestD2 > maxDistance * maxDistance) return -1;
    return best;
}

int NavGrid::NearestNodeByRings(const Vector3& p, int areaMask, Vector3* point) const {
    // The same node a scan of every node in index order picks: the least distance, and of equal
    // distances the lowest index.
    const float c = settings.cellSize;
    // 64-bit because Cell reaches 1e9 either way, and px + r could pass the int range.
    const int64_t px = Cell(p.x), pz = Cell(p.z);
    // First ring that touches the occupied bounds: with px 10, columns 0 to 4 and pz inside the
    // bounds, it is 6, and rLast is 10.
    const int64_t r0 = std::max<int64_t>({0, minIx_ - px, px - maxIx_, minIz_ - pz, pz - maxIz_});
    const int64_t rLast = std::max({px - minIx_, maxIx_ - px, pz - minIz_, maxIz_ - pz});
    int best = -1;
    float bestD2 = std::numeric_limits<float>::infinity();
    Vector3 bestPoint;
    // Limits column lookups to roughly the node count; sparse grids spend it on empty columns, and
    // the caller then scans the nodes directly.
    int64_t budget = static_cast<int64_t>(nodes_.size());
    auto visit = [&](int64_t ix, int64_t iz) {
        --budget;
        auto it = cells_.find(Key(static_cast<int>(ix), static_cast<int>(iz)));
        if (it == cells_.end()) return;
        for (int i : it->second) {
            const Node& n = nodes_[i];
            if (!((areaMask >> n.area) & 1)) continue;
            Vector3 q;
            float d2 = CellDistance2(p, n.ix, n.iz, n.y, c, q);
            // Rings meet nodes out of index order, so ties need this explicit test.
            if (d2 < bestD2 || (d2 == bestD2 && i < best)) {
                bestD2 = d2;
                best = i;
                bestPoint = q;
            }
        }
    };
    for (int64_t r = r0; r <= rLast; ++r) {
        // Every cell of ring r lies at least (r - 1) cells from p across; one cell less keeps
        // rounding on the safe side.
        if (best >= 0 && r >= 2) {
            // With cell size 0.5 and bestD2 1, ring 5 gives a gap of 1.5, and 2.25 > 1 ends the
            // search.
            float gap = static_cast<float>(r - 2) * c;
            if (gap * gap > bestD2) break;
        }
        const int64_t x0 = std::max<int64_t>(px - r, minIx_),
                      x1 = std::min<int64_t>(px + r, maxIx_);
        // The columns leave out the corners, which the two full rows cover, so no cell is visited
        // twice.
        const int64_t z0 = std::max<int64_t>(pz - r + 1, minIz_);
        const int64_t z1 = std::min<int64_t>(pz + r - 1, maxIz_);
        for (int64_t iz : {pz - r, pz + r}) {
            if (iz < minIz_ || iz > maxIz_) continue;
            for (int64_t ix = x0; ix <= x1; ++ix) visit(ix, iz);
            if (r == 0) break;
        }
        for (int64_t ix : {px - r, px + r}) {
            if (r == 0 || ix < minIx_ || ix > maxIx_) continue;
            for (int64_t iz = z0; iz <= z1; ++iz) visit(ix, iz);
        }
        if (budget < 0) return -1;
    }
    if (best >= 0 && point) *point = bestPoint;
    return best;
}

bool NavGrid::Sample(const Vector3& p, float maxDistance, int areaMask, Vector3& found, int& area) {
    Build();
    int i = NearestNode(p, maxDistance, areaMask, &found);
    if (i < 0) return false;
    area = nodes_[i].area;
    return true;
}

bool NavGrid::Walkable(const Vector3& a, const Vector3& b, int areaMask) const {
    Vector3 d = b - a;
    Vector3 flat{d.x, 0.0f, d.z};
    float length = flat.magnitude();
    // The middle line and two lines an agent's radius to each side stay on walkable cells.
    Vector3 side =
        length > 1e-6f ? Vector3{-flat.z, 0.0f, flat.x} / length * settings.agentRadius : Vector3{};
    // Samples at most a quarter cell apart: length 3 with cell size 0.5 gives 24 steps. The
    // minimum of one keeps the division below defined.
    int steps = std::max(1, static_cast<int>(std::ceil(length / (settings.cellSize * 0.25f))));
    for (int k = 0; k <= steps; ++k) {
        Vector3 p = a + d * (static_cast<float>(k) / static_cast<float>(steps));
        for (const Vector3& q : {p, p + side, p - side}) {
            if (NodeAt(Cell(q.x), Cell(q.z), q.y, areaMask) < 0) return false;
        }
    }
    return true;
}

// Returns true for a partial path too: if the end cannot be reached, corners lead to the reachable
// cell nearest it. On success there are at least two corners; on false there are none.
bool NavGrid::FindPath(const Vector3& start, const Vector3& end, int areaMask,
                       std::vector<Vector3>& corners) {
    corners.clear();
    Build();
    Vector3 startPoint, endPoint;
    // The start must be near the grid, while the end snaps to the nearest node however far away
    // that is.
    float reach = std::max(settings.agentHeight, 2.0f * settings.cellSize);
    int s = NearestNode(start, reach, areaMask, &startPoint);
    int e = NearestNode(end, std::numeric_limits<float>::infinity(), areaMask, &endPoint);
    if (s < 0 || e < 0) return false;

    const float c = settings.cellSize;
    auto centre = [&](int i) {
        return Vector3{CellCenter(nodes_[i].ix), nodes_[i].y, CellCenter(nodes_[i].iz)};
    };
    const Vector3 goal = centre(e);
    size_t n = nodes_.size();
    // A rebuild that keeps the node count needs no reset, as the new stamp outdates the old
    // entries. Stamp 0 means not touched yet.
    if (g_.size() != n) {
        g_.assign(n, 0.0f);
        parent_.assign(n, -1);
        seen_.assign(n, 0);
        closed_.assign(n, 0);
        search_ = 0;
    }
    if (++search_ == 0) {  // the stamps wrapped: forget them all
        std::fill(seen_.begin(), seen_.end(), 0);
        std::fill(closed_.begin(), closed_.end(), 0);
        search_ = 1;
    }
    const uint32_t stamp = search_;
    auto g = [&](int i) {
        return seen_[i] == stamp ? g_[i] : std::numeric_limits<float>::infinity();
    };
    auto parent = [&](int i) { return seen_[i] == stamp ? parent_[i] : -1; };
    auto closed = [&](int i) { return closed_[i] == stamp; };
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    seen_[s] = stamp;
    g_[s] = 0.0f;
    parent_[s] = -1;
    // The straight-line estimate never exceeds the real cost, since steps cost the distance
    // between centres; a closed node therefore needs no reopening.
    open.push({Vector3::Distance(centre(s), goal), s});
    int best = s;
    float bestH = Vector3::Distance(centre(s), goal);
    // Four straight directions come first, then four diagonals; the k >= 4 test relies on this
    // order.
    static constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int kDz[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    while (!open.empty()) {
        int i = open.top().second;
        open.pop();
        // A node is pushed again when a cheaper route appears; leftover copies are skipped here.
        if (closed(i)) continue;
        closed_[i] = stamp;
        float h = Vector3::Distance(centre(i), goal);
        // Remembers the expanded node closest to the goal, as the fallback when the goal is cut
        // off.
        if (h < bestH || (h == bestH && i < best)) {
            bestH = h;
            best = i;
        }
        if (i == e) break;
        const Node& node = nodes_[i];
        for (int k = 0; k < 8; ++k) {
            // Measured from this node's height, so a route can climb in steps across areas of
            // rising height.
            int j = NodeAt(node.ix + kDx[k], node.iz + kDz[k], node.y, areaMask);
            if (j < 0 || closed(j)) continue;
            // No cutting corners: a diagonal needs both cells beside it.
            if (k >= 4 && (NodeAt(node.ix + kDx[k], node.iz, node.y, areaMask) < 0 ||
                           NodeAt(node.ix, node.iz + kDz[k], node.y, areaMask) < 0)) {
                continue;
            }
            float cost = g(i) + Vector3::Distance(centre(i), centre(j));
            if (cost < g(j)) {
                seen_[j] = stamp;
                g_[j] = cost;
                parent_[j] = i;
                open.push({cost + Vector3::Distance(centre(j), goal), j});
            }
        }
    }
    int last = closed(e) ? e : best;
    if (last != e) {
        // Unreachable: as near as the reachable cells come.
        const Node& b = nodes_[last];
        endPoint = {std::clamp(end.x, b.ix * c, b.ix * c + c), b.y,
                    std::clamp(end.z, b.iz * c, b.iz * c + c)};
    }
    std::vector<Vector3> points;
    for (int i = last; i >= 0; i = parent(i)) points.push_back(centre(i));
    points.back() = startPoint;  // the start cell's centre gives way to the start itself
    std::reverse(points.begin(), points.end());
    // Start and end share a cell: append the end, or it would overwrite the start.
    if (points.size() == 1) {
        points.push_back(endPoint);
    } else {
        points.back() = endPoint;
    }
    // Straighten: from each corner, go to the farthest later point in plain sight.
    corners.push_back(points.front());
    size_t at = 0;
    while (at + 1 < points.size()) {
        // Tries the last point first and backs up. The next point is accepted without a Walkable
        // test, since the search already linked the two cells, so the loop advances each time.
        size_t to = points.size() - 1;
        while (to > at + 1 && !Walkable(points[at], points[to], areaMask)) --to;
        corners.push_back(points[to]);
        at = to;
    }
    return true;
}

}  // namespace engine::detail
