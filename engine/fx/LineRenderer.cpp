/*
 * Stores the points of a line in one vector and guards access by index: a bad index is logged and
 * changes nothing.
 */
#include "engine/fx/LineRenderer.h"

#include <algorithm>

#include "engine/system/Debug.h"

void LineRenderer::positionCount(int count) {
    // Growing keeps the points already there and shrinking drops them from the end. The clamp
    // comes before the cast because a negative int would become a huge size.
    positions_.resize(static_cast<std::size_t>(std::max(0, count)), Vector3::zero);
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer: SetPosition index {} is outside the {} positions", index,
                        positionCount());
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer: GetPosition index {} is outside the {} positions", index,
                        positionCount());
        return Vector3::zero;
    }
    return positions_[static_cast<std::size_t>(index)];
}
