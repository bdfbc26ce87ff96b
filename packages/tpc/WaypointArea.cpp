/*
 * Turns the waypoint list into goal positions. Lookups count only waypoints whose anchor is alive,
 * so a waypoint's index shifts down when an anchor before it goes.
 */
#include "packages/tpc/WaypointArea.h"

#include <cmath>

#include "engine/system/Random.h"

namespace tpc {

int WaypointArea::Count() const {
    int n = 0;
    for (const Waypoint& w : waypoints) n += w.anchor ? 1 : 0;
    return n;
}

const Waypoint* WaypointArea::At(int index) const {
    const int n = Count();
    if (n == 0) return nullptr;
    // The second modulo brings negative indices into range: with n = 3, index -1 gives (-1 + 3) %
    // 3 = 2.
    int k = ((index % n) + n) % n;
    for (const Waypoint& w : waypoints) {
        if (!w.anchor) continue;
        if (k-- == 0) return &w;
    }
    return nullptr;
}

Vector3 WaypointArea::AnchorPosition(int index) const {
    const Waypoint* w = At(index);
    return w ? w->anchor->position() : transform()->position();
}

Vector3 WaypointArea::RandomPointInside(int index) const {
    const Waypoint* w = At(index);
    if (!w) return transform()->position();
    const Vector3 c = w->anchor->position();
    if (w->radius <= 0.0f) return c;
    const float angle = Random::Range(0.0f, 6.2831853f);
    // The square root spreads points evenly over the disc; a plain draw would crowd them at the
    // anchor.
    const float r = w->radius * std::sqrt(Random::Range(0.0f, 1.0f));
    return Vector3{c.x + std::cos(angle) * r, c.y, c.z + std::sin(angle) * r};
}

}  // namespace tpc
