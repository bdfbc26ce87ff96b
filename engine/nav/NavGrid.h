// The walkable grid behind NavMesh and NavMeshAgent: flat walkable areas cut into square cells,
// cells blocked where a static or kinematic solid collider stands, 8-connected A* paths and
// their straightening. Depends on the math types and Physics (for the obstacle test).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"

namespace engine::detail {

class NavGrid {
public:
    struct Area {
        int id = 0;
        Vector3 center;
        Vector2 size;  // along x and z
        int area = 0;  // area index, 0 to 31
    };

    NavMeshBuildSettings settings;

    int AddArea(const Vector3& center, const Vector2& size, int area);
    bool RemoveArea(int id);
    void ClearAreas();
    const std::vector<Area>& areas() const { return areas_; }
    // The cells are built again at the next query.
    void MarkDirty() { dirty_ = true; }
    void SetSettings(const NavMeshBuildSettings& s) {
        settings = s;
        dirty_ = true;
    }

    // The nearest walkable point within maxDistance of p on the areas of the mask.
    bool Sample(const Vector3& p, float maxDistance, int areaMask, Vector3& found, int& area);
    // Corners from start to the walkable point nearest `end` (or, when no way leads there, to
    // the reachable point nearest to it), start and end included. False when start or end
    // lies off the walkable cells.
    bool FindPath(const Vector3& start, const Vector3& end, int areaMask,
                  std::vector<Vector3>& corners);
    int cellCount() {
        Build();
        return static_cast<int>(nodes_.size());
    }

private:
    struct Node {
        int ix = 0, iz = 0;
        float y = 0.0f;
        int area = 0;
    };

    static int64_t Key(int ix, int iz) {
        return (static_cast<int64_t>(ix) << 32) ^ static_cast<uint32_t>(iz);
    }
    void Build();
    bool Blocked(float x, float y, float z) const;
    int Cell(float coordinate) const;
    float CellCenter(int index) const;
    // The node of cell (ix, iz) within stepHeight of y on the mask, or -1.
    int NodeAt(int ix, int iz, float y, int areaMask) const;
    int NearestNode(const Vector3& p, float maxDistance, int areaMask, Vector3* point) const;
    // NearestNode without a distance limit: rings of cells outward from p's cell, stopping once
    // a ring lies farther than the best node found; -1 when the rings would visit more cells
    // than a scan of every node would.
    int NearestNodeByRings(const Vector3& p, int areaMask, Vector3* point) const;
    bool Walkable(const Vector3& a, const Vector3& b, int areaMask) const;

    std::vector<Area> areas_;
    int nextId_ = 1;
    bool dirty_ = true;
    std::vector<Node> nodes_;
    std::unordered_map<int64_t, std::vector<int>> cells_;
    int minIx_ = 0, maxIx_ = -1, minIz_ = 0, maxIz_ = -1;  // the cells' bounds

    // The search state of FindPath, kept between searches; an entry counts only where its
    // stamp is the current search's.
    std::vector<float> g_;
    std::vector<int> parent_;
    std::vector<uint32_t> seen_;    // stamp of the search that set g_ and parent_
    std::vector<uint32_t> closed_;  // stamp of the search that closed the node
    uint32_t search_ = 0;
};

}  // namespace engine::detail
