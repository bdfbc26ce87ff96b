// GridControlSize: lays out the active children of its rectangle as a grid by anchors, in rows
// from the top or in columns from the left, and sizes the rectangle to hold them, optionally
// centring the last, partial row or column. Depends on engine/ui (RectTransform).
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/RectTransform.h"

namespace VQ_Library::Common {

class GridControlSize : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<GridControlSize>& c);

    // Lays every active child out, in child order. Nothing is laid out (an error line) when
    // the count per row (column) is below 1 or there is no mainParent; a content size of 0
    // leaves the item's half size out of the first anchor instead of dividing by it.
    void ResetAllItems();
    // Places one child as item number orderNumber and sizes the grid to hold it.
    void SetAnchors(GameObject* obj, int orderNumber);

    bool isVertical = true;  // rows from the top; false: columns from the left
    int numberOfItemInRow = 1;
    int numberOfItemInCol = 1;
    float spaceOfRow = 0.0f;
    float spaceOfCol = 0.0f;
    float marginAnchor = 0.0f;  // in anchor units
    int topDistance = 0;
    int leftDistance = 0;
    int botDistance = 0;
    int rightDistance = 0;
    float heightItem = 0.0f;
    float widthItem = 0.0f;
    Ref<RectTransform> mainParent;
    bool isConstWidth = false;
    float widthOfContent = 0.0f;
    bool isConstHeigh = false;
    float heighOfContent = 0.0f;
    bool isAlignmentCenter = false;

    float realWidth = 0.0f;
    float realHeigh = 0.0f;
    float anchorsLeft = 0.0f;
    float anchorsTop = 0.0f;
    float anchorsLeftLastRow = 0.0f;
    float anchorsTopLastCol = 0.0f;
    float anchorsSpace = 0.0f;
    int lastRow = 0;
    int lastCol = 0;

private:
    RectTransform* RectTrans();
    // The items per row (rows) or per column (columns).
    int PerLine() const { return isVertical ? numberOfItemInRow : numberOfItemInCol; }

    Ref<RectTransform> rectTrans;
};

}  // namespace VQ_Library::Common
