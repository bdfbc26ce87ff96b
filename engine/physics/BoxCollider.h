// BoxCollider: a box of `size` around `center` in the object's local space. Depends on
// Collider.
#pragma once

#include "engine/physics/Collider.h"

class BoxCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void center(const Vector3& value);
    Vector3 size() const { return size_; }
    void size(const Vector3& value);

protected:
    engine::detail::ShapeDesc WorldShape(const Vector3& lossyScale) const override;
    Vector3 LocalCenter() const override { return center_; }

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one;
};
