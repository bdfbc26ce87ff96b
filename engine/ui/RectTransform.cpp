/*
 * Computes where a UI rectangle lies from its parent's rectangle, and settles whether the
 * Transform or the layout values win when they differ. The layout setters first absorb an outside
 * move with Sync, then change a value and update what depends on it. Direct moves, new parents and
 * new rectangles arrive as watcher callbacks that queue the rectangle on a shared pending list,
 * which SyncChanged drains. Getters such as anchoredPosition sync at once and do not wait for
 * that. Parent and child lookups go through the Transform's watcher, so they see one rectangle per
 * object.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/system/ProcessReset.h"
#include "engine/ui/Canvas.h"

namespace {

// Rectangles with changes the next canvas update brings in step (RectTransform::SyncChanged).
// Each leaves it when synced or destroyed, so nothing stale outlives an engine.
std::vector<const RectTransform*>& Pending() {
    static std::vector<const RectTransform*> list;
    return list;
}

// The root canvases the last canvas update laid out.
std::vector<Ref<Canvas>>& LastRoots() {
    static std::vector<Ref<Canvas>> roots;
    return roots;
}

// Each SyncChanged call takes a new value and stamps it on its roots, so the stamps of earlier
// updates go stale without being cleared.
unsigned g_updateMark = 0;

// The pending list needs none: every rectangle leaves it when destroyed.
const ProcessReset::Entry kProcessReset{"RectTransform", [] { LastRoots().clear(); }};

}  // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name));
    RectTransform* rt = go->AddComponent<RectTransform>();
    // Fixes the anchored position while there is no parent. With a local x of 0 and a parent
    // spanning 0 to 200, the centre anchors refer to 100: synced first, the anchored x stays 0 and
    // the object moves to 100; synced only after parenting, it would read -100.
    rt->Sync();
    if (parent) go->transform()->SetParent(parent, false);
    rt->SyncHierarchy();
    return rt;
}

RectTransform* RectTransform::Ensure(GameObject* object) {
    if (!object) return nullptr;
    if (RectTransform* rt = Of(object->transform())) return rt;  // its first rectangle
    return object->AddComponent<RectTransform>();
}

RectTransform::~RectTransform() {
    // The pending list holds raw pointers, so this must come off it before the memory goes.
    Unpend();
    GameObject* g = gameObject();
    Transform* t = g ? g->transform() : nullptr;
    // A second rectangle on the object never watched the Transform, so its end changes nothing for
    // the hierarchy.
    if (!t || t->watcher() != this) return;
    // It has left the component list: the object's next rectangle, if any, takes over.
    RectTransform* next = g->GetComponent<RectTransform>();
    t->watcher(static_cast<engine::detail::TransformWatcher*>(next));
    if (next) {
        // Its rectangle was not kept up to date while it was unlinked, so a cached one can't be
        // relied on.
        next->rectValid_ = false;
        next->MarkPending(kSyncSelf);
    }
    ChildrenReparented();
}

RectTransform* RectTransform::Of(const Transform* t) {
    // The cast is unchecked: it holds only while every watcher set on a Transform is a
    // RectTransform.
    return static_cast<RectTransform*>(t->watcher());
}

bool RectTransform::Linked() const {
    return transform()->watcher() == this;
}

void RectTransform::AttachedToObject() {
    Transform* t = transform();
    if (t->watcher()) return;  // a second rectangle: the hierarchy goes on with the first
    t->watcher(this);
    MarkPending(kSyncSelf);
    ChildrenReparented();
}

void RectTransform::LocalPositionWritten() {
    // WriteLocal's own write must not count as an outside move, or the next Sync would read the
    // anchored position back from it instead of keeping it.
    if (writing_) return;
    movedOutside_ = true;
    MarkPending(kSyncSelf);
}

void RectTransform::ParentChanged() {
    // A stretched size depends on the parent's size, so the cached rectangles are dropped at once;
    // positions wait for a sync.
    InvalidateRects();
    MarkPending(kSyncTree);
}

void RectTransform::ChildrenReparented() const {
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (RectTransform* child = Of(t->GetChild(i))) {
            child->InvalidateRects();
            child->MarkPending(kSyncTree);
        }
    }
}

void RectTransform::MarkPending(std::uint8_t bits) const {
    pending_ |= bits;
    // The bits add up, but a rectangle stands in the list at most once; Unpend relies on that.
    if (pendingIndex_ >= 0) return;
    pendingIndex_ = static_cast<int>(Pending().size());
    Pending().push_back(this);
}

void RectTransform::Unpend() const {
    pending_ = 0;
    if (pendingIndex_ < 0) return;
    auto& list = Pending();
    const RectTransform* last = list.back();
    // Removes in constant time by moving the last entry into the gap: taking A out of [A, B, C]
    // leaves [C, B], with C's index now 0. When this is itself the last entry the moves change
    // nothing, which is why its own index is reset only at the end.
    list[static_cast<std::size_t>(pendingIndex_)] = last;
    last->pendingIndex_ = pendingIndex_;
    list.pop_back();
    pendingIndex_ = -1;
}

const RectTransform* RectTransform::LaidOutParent() const {
    // Only the direct parent counts. A plain Transform in between cuts the chain, and the
    // rectangle below it is laid out as if it had no parent.
    Transform* p = transform()->parent();
    return p ? Of(p) : nullptr;
}

bool RectTransform::UnderMarkedRoot(unsigned mark) const {
    for (const RectTransform* n = this; n; n = n->LaidOutParent())
        if (n->rootMark_ == mark) return true;
    return false;
}

bool RectTransform::LaidOutIn(const RectTransform* ancestor) const {
    for (const RectTransform* n = this; n; n = n->LaidOutParent())
        if (n == ancestor) return true;
    return false;
}

void RectTransform::SyncChanged(const std::vector<Canvas*>& roots) {
    unsigned mark = ++g_updateMark;
    if (mark == 0) mark = ++g_updateMark;  // 0 marks nothing
    std::vector<Ref<Canvas>>& last = LastRoots();
    bool sameRoots = last.size() == roots.size();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        RectTransform* rt = roots[i]->rectTransform();
        rt->rootMark_ = mark;
        if (sameRoots && last[i].get() == roots[i]) continue;
        // From the first difference on, each root is looked up by identity, so a mere reordering
        // marks nothing but still refreshes the stored list.
        sameRoots = false;
        // A canvas that was not laid out as a root at the last update is laid out whole.
        if (std::none_of(last.begin(), last.end(),
                         [&](const Ref<Canvas>& r) { return r.get() == roots[i]; }))
            rt->MarkPending(kSyncTree);
    }
    if (!sameRoots) last.assign(roots.begin(), roots.end());
    if (Pending().empty()) return;

    std::vector<const RectTransform*> work;
    work.swap(Pending());
    // The entries now live in `work`, so their indices no longer fit the shared list. Resetting
    // them keeps Unpend from touching that list and lets a rectangle marked during the loop queue
    // for the next update.
    for (const RectTransform* rt : work) rt->pendingIndex_ = -1;
    for (const RectTransform* rt : work) {
        const std::uint8_t bits = rt->pending_;  // none left when synced earlier in this loop
        rt->pending_ = 0;
        if (!bits) continue;
        // The update lays out what lies below its root canvases; the rest waits for the next
        // change or for a canvas above it to become a root.
        const bool laidOut = rt->UnderMarkedRoot(mark);
        if (bits & kSyncTree) {
            if (laidOut) {
                rt->SyncHierarchy();
            } else {
                // The changed rectangle lies outside the roots' subtrees but may be above some of
                // them; those roots are laid out again because their parents' rectangles may have
                // changed.
                for (Canvas* c : roots) {
                    RectTransform* root = c->rectTransform();
                    if (root->LaidOutIn(rt)) root->SyncHierarchy();
                }
            }
        } else if (laidOut) {
            rt->Sync();
        }
    }
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = LaidOutParent();
    return parent ? parent->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    Vector2 origin = parentRect.position(), size = parentRect.size();
    // For a parent spanning -100 to 100, anchors 0 and 1 give -100 and 100; a pivot of 0.25 then
    // puts the reference at -50.
    Vector2 minPos = origin + anchorMin_ * size;
    Vector2 maxPos = origin + anchorMax_ * size;
    return minPos + (maxPos - minPos) * pivot_;
}

void RectTransform::WriteLocal(Vector2 xy, float z) const {
    writing_ = true;
    transform()->localPosition({xy.x, xy.y, z});
    writing_ = false;
}

void RectTransform::Sync() const {
    // Only the self bit is settled here. With the tree bit still set the rectangle stays pending,
    // since its children are not done.
    if (pending_ & kSyncSelf) {
        pending_ &= static_cast<std::uint8_t>(~kSyncSelf);
        if (!pending_) Unpend();
    }
    Vector3 lp = transform()->localPosition();
    Vector2 ref = AnchorReference(ParentRect());
    // The Transform wins on the first sync and after an outside move; otherwise the anchored
    // position wins. The flag also catches a write that leaves x and y as they were, which
    // comparing values would miss. With a reference of 50, a move to x 80 gives an anchored x of
    // 30; if the reference later becomes 70, the Transform is written to 100.
    if (!synced_ || movedOutside_ || lp.x != lastLocal_.x || lp.y != lastLocal_.y) {
        anchoredPosition_ = Vector2{lp.x, lp.y} - ref;
        synced_ = true;
        movedOutside_ = false;
        lastLocal_ = {lp.x, lp.y};
        return;
    }
    Vector2 want = ref + anchoredPosition_;
    if (want.x != lp.x || want.y != lp.y) WriteLocal(want, lp.z);
    lastLocal_ = want;
}

// Writes one way, from the anchored position to the Transform. Callers run Sync first, or an
// outside move not yet read would be overwritten.
void RectTransform::Push() const {
    Vector3 lp = transform()->localPosition();
    Vector2 want = AnchorReference(ParentRect()) + anchoredPosition_;
    WriteLocal(want, lp.z);
    lastLocal_ = want;
    synced_ = true;
    movedOutside_ = false;
}

void RectTransform::SyncChildren() const {
    Transform* t = transform();
    // A child without a rectangle ends the descent; rectangles below it do not depend on this one.
    for (int i = 0; i < t->childCount(); ++i) {
        if (RectTransform* child = Of(t->GetChild(i))) child->SyncHierarchy();
    }
}

void RectTransform::SyncHierarchy() const {
    Sync();
    if (pending_ & kSyncTree) {
        pending_ &= static_cast<std::uint8_t>(~kSyncTree);
        if (!pending_) Unpend();
    }
    SyncChildren();
}

void RectTransform::SyncFromRoot() const {
    SyncDownTo(transform());
}

void RectTransform::SyncDownTo(const Transform* t) {
    if (!t) return;
    SyncDownTo(t->parent());
    // Transforms without a rectangle are skipped, but the walk still covers the ancestors above
    // them.
    if (RectTransform* rt = Of(t)) rt->Sync();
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
    // Must run with the old anchors, because an outside move is converted to an anchored position
    // against their reference. The caches are dropped before SyncChildren, which reads this
    // rectangle's new size.
    Sync();
    anchorMin_ = value;
    InvalidateRects();
    Push();
    SyncChildren();
}

void RectTransform::anchorMax(Vector2 value) {
    Sync();
    anchorMax_ = value;
    InvalidateRects();
    Push();
    SyncChildren();
}

void RectTransform::pivot(Vector2 value) {
    Sync();
    pivot_ = value;
    InvalidateRects();
    Push();
    SyncChildren();
}

void RectTransform::sizeDelta(Vector2 value) {
    Sync();
    sizeDelta_ = value;
    InvalidateRects();
    // No Push is needed: this object's position depends on its parent's rectangle, not on its own
    // size.
    SyncChildren();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::anchoredPosition(Vector2 value) {
    Sync();
    anchoredPosition_ = value;
    // The rectangle is relative to the pivot and does not change, so the children keep their local
    // positions.
    Push();
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, transform()->localPosition().z};
}

void RectTransform::anchoredPosition3D(const Vector3& value) {
    Vector3 lp = transform()->localPosition();
    // Counts as an outside move, which the setter below absorbs before it replaces x and y; its
    // Push keeps the z written here.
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
    // Moves the lower-left corner and holds the upper-right one. With anchored x 0, size 100 and
    // pivot 0.5, setting -50 to -30 gives an offset of 20, position 10 and size 80, so the right
    // edge stays at 50.
    Vector2 position = anchoredPosition_ + offset * (Vector2::one - pivot_);
    sizeDelta(sizeDelta_ - offset);
    anchoredPosition(position);
}

void RectTransform::offsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    // The mirror case: raising the right edge from 50 to 70 gives position 10 and size 120, and
    // the left edge stays at -50.
    Vector2 position = anchoredPosition_ + offset * pivot_;
    sizeDelta(sizeDelta_ + offset);
    anchoredPosition(position);
}

Rect RectTransform::ComputeRect() const {
    Vector2 parentSize = ParentRect().size();
    // A parent 200 wide with anchors 0 and 1 and a size delta of -20 gives 180, from -90 to 90 at
    // pivot 0.5. Without a parent rectangle the size is the size delta itself.
    Vector2 size = (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
    return {Vector2{-pivot_.x * size.x, -pivot_.y * size.y}, size};
}

Rect RectTransform::rect() const {
    if (!Linked()) return ComputeRect();  // a second rectangle on the object is not kept
    if (!rectValid_) {
        rect_ = ComputeRect();
        rectValid_ = true;
    }
    return rect_;
}

void RectTransform::InvalidateRects() const {
    // A valid rectangle has a valid parent (computing it computes the parent's), so below an
    // invalid one all are invalid already.
    if (!rectValid_) return;
    rectValid_ = false;
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (RectTransform* child = Of(t->GetChild(i))) child->InvalidateRects();
    }
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize = ParentRect().size();
    Vector2 delta = sizeDelta_;
    // Solves ComputeRect's size for the delta: for size 150 in a parent 200 wide with anchors 0.25
    // and 0.75, it is 150 - 100 = 50.
    delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    sizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // World points pass through every ancestor's Transform, so those must hold their laid-out
    // positions first.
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
    // The ancestors must be in step before the world position is turned into a local one; the Sync
    // below then takes the result over as the anchored position.
    SyncFromRoot();
    transform()->position(value);
    Sync();
}
