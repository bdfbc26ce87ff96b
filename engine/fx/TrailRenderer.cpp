/*
 * Records where the object has been: each FxAdvance ages the points, drops those older than time_
 * and may then add the current position.
 */
#include "engine/fx/TrailRenderer.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero;
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::OnEnable() {
    engine::detail::FxSystem::Instance().Track(this, this);
}

void TrailRenderer::FxAdvance(float scaledDt, float) {
    // Ageing runs even when not emitting, so an old trail still fades away.
    for (auto& p : points_) p.age += scaledDt;
    std::erase_if(points_, [this](const Point& p) { return p.age > time_; });
    if (!emitting_ || !isActiveAndEnabled()) return;
    Vector3 here = transform()->position();
    // Distance is measured from the last stored point, so slow movement adds up until it reaches
    // the minimum.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance_)
        points_.push_back({here, 0.0f});
}
