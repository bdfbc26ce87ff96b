// NavMesh: the walkable surface agents move on, built from flat walkable areas that content
// marks on the scene's ground, minus the cells where static obstacles stand; finds the nearest
// walkable point. Depends on the math types; the grid lives in engine/nav/NavGrid.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = 0.0f;
    int mask = 0;  // the bit of the area it lies on
    bool hit = false;
};

// How the walkable cells are cut: their size, and the agent's radius, height and the highest
// rise it walks over. A cell is blocked when a solid collider without a dynamic body lies within
// the agent's radius of its centre, between the step height and the agent's height above it.
struct NavMeshBuildSettings {
    float cellSize = 0.5f;
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float stepHeight = 0.4f;
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // Marks a flat walkable rectangle of size (x, z) around center, on area 0 to 31; returns
    // its id (0 when refused: a bad area index or size, logged).
    static int AddWalkableArea(const Vector3& center, const Vector2& size, int area = 0);
    static bool RemoveWalkableArea(int id);
    static void RemoveAllWalkableAreas();
    // Obstacles are read when the cells are built (at the first query after a change); call
    // this after moving static obstacles.
    static void MarkObstaclesChanged();
    static NavMeshBuildSettings buildSettings();
    static void buildSettings(const NavMeshBuildSettings& value);

    // The nearest walkable point within maxDistance of sourcePosition on the areas of the mask.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);
};
