#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name));
    RectTransform* rt = go->AddComponent<RectTransform>();
    rt->Sync();
    if (parent) go->transform()->SetParent(parent, false);
    rt->SyncHierarchy();
    return rt;
}

RectTransform* RectTransform::Ensure(GameObject* object) {
    if (!object) return nullptr;
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

Rect RectTransform::ParentRect() const {
    if (Transform* p = transform()->parent()) {
        if (auto* prt = p->GetComponent<RectTransform>()) return prt->rect();
    }
    return {};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    Vector2 origin = parentRect.position(), size = parentRect.size();
    Vector2 minPos = origin + anchorMin_ * size;
    Vector2 maxPos = origin + anchorMax_ * size;
    return minPos + (maxPos - minPos) * pivot_;
}

void RectTransform::Sync() const {
    Transform* t = transform();
    Vector3 lp = t->localPosition();
    Vector2 ref = AnchorReference(ParentRect());
    if (!synced_ || lp.x != lastLocal_.x || lp.y != lastLocal_.y) {
        anchoredPosition_ = Vector2{lp.x, lp.y} - ref;
        synced_ = true;
        lastLocal_ = {lp.x, lp.y};
        return;
    }
    Vector2 want = ref + anchoredPosition_;
    if (want.x != lp.x || want.y != lp.y) t->localPosition({want.x, want.y, lp.z});
    lastLocal_ = want;
}

void RectTransform::Push() const {
    Transform* t = transform();
    Vector3 lp = t->localPosition();
    Vector2 want = AnchorReference(ParentRect()) + anchoredPosition_;
    t->localPosition({want.x, want.y, lp.z});
    lastLocal_ = want;
    synced_ = true;
}

void RectTransform::SyncChildren() const {
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (auto* child = t->GetChild(i)->GetComponent<RectTransform>()) child->SyncHierarchy();
    }
}

void RectTransform::SyncHierarchy() const {
    Sync();
    SyncChildren();
}

void RectTransform::SyncFromRoot() const {
    std::vector<const RectTransform*> chain;
    for (Transform* t = transform(); t; t = t->parent()) {
        if (auto* rt = t->GetComponent<RectTransform>()) chain.push_back(rt);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

Vector2 RectTransform::anchorMin() const {
    return anchorMin_;
}
Vector2 RectTransform::anchorMax() const {
    return anchorMax_;
}
Vector2 RectTransform::pivot() const {
    return pivot_;
}
Vector2 RectTransform::sizeDelta() const {
    return sizeDelta_;
}

void RectTransform::anchorMin(Vector2 value) {
    Sync();
    anchorMin_ = value;
    Push();
    SyncChildren();
}

void RectTransform::anchorMax(Vector2 value) {
    Sync();
    anchorMax_ = value;
    Push();
    SyncChildren();
}

void RectTransform::pivot(Vector2 value) {
    Sync();
    pivot_ = value;
    Push();
    SyncChildren();
}

void RectTransform::sizeDelta(Vector2 value) {
    Sync();
    sizeDelta_ = value;
    SyncChildren();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::anchoredPosition(Vector2 value) {
    Sync();
    anchoredPosition_ = value;
    Push();
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, transform()->localPosition().z};
}

void RectTransform::anchoredPosition3D(const Vector3& value) {
    Vector3 lp = transform()->localPosition();
    transform()->localPosition({lp.x, lp.y, value.z});
    anchoredPosition({value.x, value.y});
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (Vector2::one - pivot_);
}

void RectTransform::offsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    Vector2 position = anchoredPosition_ + offset * (Vector2::one - pivot_);
    sizeDelta(sizeDelta_ - offset);
    anchoredPosition(position);
}

void RectTransform::offsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    Vector2 position = anchoredPosition_ + offset * pivot_;
    sizeDelta(sizeDelta_ + offset);
    anchoredPosition(position);
}

Rect RectTransform::rect() const {
    Vector2 parentSize = ParentRect().size();
    Vector2 size = (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
    return {Vector2{-pivot_.x * size.x, -pivot_.y * size.y}, size};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize = ParentRect().size();
    Vector2 delta = sizeDelta_;
    delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    sizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    SyncFromRoot();
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = transform()->TransformPoint(c);
    return corners;
}

Vector3 RectTransform::localPosition() const {
    Sync();
    return transform()->localPosition();
}

void RectTransform::localPosition(const Vector3& value) {
    transform()->localPosition(value);
    Sync();
}

Quaternion RectTransform::localRotation() const {
    return transform()->localRotation();
}
void RectTransform::localRotation(const Quaternion& value) {
    transform()->localRotation(value);
}
Vector3 RectTransform::localEulerAngles() const {
    return transform()->localEulerAngles();
}
void RectTransform::localEulerAngles(const Vector3& value) {
    transform()->localEulerAngles(value);
}
Vector3 RectTransform::localScale() const {
    return transform()->localScale();
}
void RectTransform::localScale(const Vector3& value) {
    transform()->localScale(value);
}

Vector3 RectTransform::position() const {
    SyncFromRoot();
    return transform()->position();
}

void RectTransform::position(const Vector3& value) {
    SyncFromRoot();
    transform()->position(value);
    Sync();
}
