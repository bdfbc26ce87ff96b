// Helpers of the gameplay camera: SortDistance orders ray hits nearest first for the camera's
// obstruction test; MouseCursorHelper hides and locks the mouse cursor, or shows and frees it.
// Depends on engine/physics (RaycastHit) and engine/input (Cursor).
#pragma once

#include "engine/physics/RaycastHit.h"

class SortDistance {
public:
    // 1 when a is farther than b, -1 when nearer, 0 when equally far.
    int Compare(const RaycastHit& a, const RaycastHit& b) const {
        return a.distance > b.distance ? 1 : a.distance < b.distance ? -1 : 0;
    }
    // The same order for the standard sorts.
    bool operator()(const RaycastHit& a, const RaycastHit& b) const { return Compare(a, b) < 0; }
};

class MouseCursorHelper {
public:
    static bool locked;

    // When not locked: mark it, hide and lock the cursor.
    static void Hide();
    // When locked: clear the mark, show and free the cursor.
    static void Show();
    static void Toggle();
};
