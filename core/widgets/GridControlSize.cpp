/*
 * Lays out the active children as a grid that grows downward in rows when isVertical is set, else
 * rightward in columns. ResetAllItems is the entry point: it fixes the container's own anchors,
 * collects the children and stores the line measures in fields. SetAnchors then reads those fields
 * to place one child and resize the container, so it relies on an earlier ResetAllItems for the
 * current children.
 */
#include "core/widgets/GridControlSize.h"

#include <vector>

#include "engine/runtime/Transform.h"
#include "engine/system/Debug.h"

namespace VQ_Library::Common {

namespace {

// The first anchor of a line, the step between anchors and the start of the last line.
struct LineAnchors {
    float first = 0.5f;
    float space = 0.0f;
    float lastLineFirst = 0.5f;
};

// Works in fractions of the parent's side, for n items with k per line; k must be at least 1. With
// n = 8, k = 3, no margin, item 100 and available 500, the first anchor is 0.1 and the step 0.4.
// The last line holds 2 items and starts at 0.3, so they sit at 0.3 and 0.7, centred. With k = 1
// the defaults keep items in the middle.
LineAnchors Anchors(int n, int k, float margin, float item, float available) {
    LineAnchors a;
    if (k >= 2) {
        const float halfItem = available != 0.0f ? (item * 0.5f) / available : 0.0f;
        a.first = margin + halfItem;
        a.space = (1.0f - 2.0f * a.first) / static_cast<float>(k - 1);
    }
    int r = n % k;
    // A remainder of 0 means the last line is full, not empty.
    if (r == 0) r = k;
    a.lastLineFirst = r < 2 ? 0.5f : 0.5f - a.space * static_cast<float>(r - 1) * 0.5f;
    return a;
}

}  // namespace

void GridControlSize::DefineClass(ClassDefinition<GridControlSize>& c) {
    c.Method("ResetAllItems", &GridControlSize::ResetAllItems);
}

RectTransform* GridControlSize::RectTrans() {
    // Looked up again when the cached reference is empty.
    if (!rectTrans) rectTrans = RectTransform::Ensure(gameObject());
    return rectTrans.get();
}

void GridControlSize::ResetAllItems() {
    RectTransform* own = RectTrans();
    if (isVertical) {
        // Pinned to the top edge and stretched across the width, so added height extends downward;
        // the other branch does the same from the left edge.
        own->pivot({0.5f, 1.0f});
        own->anchorMin({0.0f, 1.0f});
        own->anchorMax({1.0f, 1.0f});
    } else {
        own->pivot({0.0f, 0.5f});
        own->anchorMin({0.0f, 0.0f});
        own->anchorMax({0.0f, 1.0f});
    }
    std::vector<GameObject*> items;
    for (int c = 0; c < transform()->childCount(); ++c) {
        GameObject* child = transform()->GetChild(c)->gameObject();
        // Inactive children take no slot, so the indices passed on have no gaps.
        if (child->activeSelf()) items.push_back(child);
    }
    const int n = static_cast<int>(items.size());
    // Handled before the checks below, so an empty grid needs no mainParent.
    if (n == 0) {
        own->sizeDelta({0.0f, 0.0f});
        return;
    }
    const int k = PerLine();
    // Must come before Anchors, which divides by k.
    if (k < 1) {
        Debug::LogError("GridControlSize on {}: needs at least 1 item per {}", gameObject()->name(),
                        isVertical ? "row" : "column");
        return;
    }
    if (!mainParent) {
        Debug::LogError("GridControlSize on {}: no mainParent", gameObject()->name());
        return;
    }
    if (isVertical) {
        const float parentWidth = mainParent->sizeDelta().x;
        realWidth = isConstWidth ? widthOfContent - parentWidth : widthOfContent;
        LineAnchors a = Anchors(n, k, marginAnchor, widthItem, parentWidth - widthOfContent);
        anchorsLeft = a.first;
        anchorsSpace = a.space;
        anchorsLeftLastRow = a.lastLineFirst;
        // Zero-based: 6 items at 3 per line give 1, and 7 give 2.
        lastRow = (n - 1) / k;
    } else {
        const float parentHeight = mainParent->sizeDelta().y;
        realHeigh = isConstHeigh ? heighOfContent - parentHeight : heighOfContent;
        LineAnchors a = Anchors(n, k, marginAnchor, heightItem, parentHeight - heighOfContent);
        anchorsTop = a.first;
        anchorsSpace = a.space;
        anchorsTopLastCol = a.lastLineFirst;
        lastCol = (n - 1) / k;
    }
    // Ascending order matters: each call sizes the container up to its own item's line, so the
    // last call leaves the full size.
    for (int i = 0; i < n; ++i) SetAnchors(items[i], i);
}

void GridControlSize::SetAnchors(GameObject* obj, int i) {
    const int k = PerLine();
    if (!obj || k < 1) return;
    RectTransform* own = RectTrans();
    RectTransform* item = RectTransform::Ensure(obj);
    const int line = i / k;
    const float slot = static_cast<float>(i % k);
    if (isVertical) {
        own->sizeDelta({realWidth, (spaceOfRow + heightItem) * static_cast<float>(line + 1) -
                                       spaceOfRow + static_cast<float>(topDistance + botDistance)});
        const float start = isAlignmentCenter && line == lastRow ? anchorsLeftLastRow : anchorsLeft;
        const Vector2 anchor{anchorsSpace * slot + start, 1.0f};
        item->anchorMin(anchor);
        item->anchorMax(anchor);
        // Half the item height brings a child with a centred pivot level with the top of its line.
        item->anchoredPosition({0.0f, -heightItem * 0.5f -
                                          (heightItem + spaceOfRow) * static_cast<float>(line) -
                                          static_cast<float>(topDistance)});
    } else {
        own->sizeDelta({(spaceOfCol + widthItem) * static_cast<float>(line + 1) - spaceOfCol +
                            static_cast<float>(leftDistance + rightDistance),
                        realHeigh});
        const float start = isAlignmentCenter && line == lastCol ? anchorsTopLastCol : anchorsTop;
        // Anchor y grows upward, so subtracting from 1 puts slot 0 at the top.
        const Vector2 anchor{0.0f, 1.0f - (anchorsSpace * slot + start)};
        item->anchorMin(anchor);
        item->anchorMax(anchor);
        item->anchoredPosition({widthItem * 0.5f +
                                    (widthItem + spaceOfCol) * static_cast<float>(line) +
                                    static_cast<float>(leftDistance),
                                0.0f});
    }
}

}  // namespace VQ_Library::Common
