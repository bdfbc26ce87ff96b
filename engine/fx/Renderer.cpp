/*
 * Works out the box at each call, so an unset one follows the transform.
 */
#include "engine/fx/Renderer.h"

#include "engine/runtime/Transform.h"

Bounds Renderer::bounds() const {
    if (bounds_) return *bounds_;
    return Bounds(transform()->position(), Vector3::zero);
}
