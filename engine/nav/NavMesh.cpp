/*
 * Static front for the one navigation grid that NavSystem owns: each call goes through
 * NavSystem::Get, which creates the system when needed, so callers hold no instance.
 */
#include "engine/nav/NavMesh.h"

#include "engine/math/MathUtil.h"
#include "engine/nav/NavSystem.h"

using engine::detail::NavSystem;

int NavMesh::AddWalkableArea(const Vector3& center, const Vector2& size, int area) {
    return NavSystem::Get().grid().AddArea(center, size, area);
}

bool NavMesh::RemoveWalkableArea(int id) {
    return NavSystem::Get().grid().RemoveArea(id);
}

void NavMesh::RemoveAllWalkableAreas() {
    NavSystem::Get().grid().ClearAreas();
}

void NavMesh::MarkObstaclesChanged() {
    NavSystem::Get().grid().MarkDirty();
}

NavMeshBuildSettings NavMesh::buildSettings() {
    return NavSystem::Get().grid().settings;
}

void NavMesh::buildSettings(const NavMeshBuildSettings& value) {
    NavSystem::Get().grid().SetSettings(value);
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    hit = NavMeshHit{};
    Vector3 found;
    int area = 0;
    if (!NavSystem::Get().grid().Sample(sourcePosition, maxDistance, areaMask, found, area)) {
        // A miss still fills the hit, with an infinite position and distance, so a caller that
        // overlooks the false result cannot take it for a point nearby.
        hit.position = Vector3::positiveInfinity;
        hit.distance = MathUtil::Infinity;
        return false;
    }
    hit.position = found;
    hit.normal = Vector3::up;
    hit.distance = Vector3::Distance(sourcePosition, found);
    // The area index becomes a single bit, the form areaMask takes: area 3 gives mask 8.
    hit.mask = 1 << area;
    hit.hit = true;
    return true;
}
