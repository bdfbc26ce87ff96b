// The input records the camera rigs read: what an input sampler saw this frame (free-look
// drag and zoom, lock-on toggle and cycle, shoulder aim and side). Depends on math.
#pragma once

#include "engine/math/Vector2.h"

// Read by the orbit camera.
struct FreeLookInputRecord {
    Vector2 cameraInput;
    Vector2 mouseSensitivity;
    Vector2 controllerSensitivity;
    float zoomInput = 0.0f;
    int hideMode = 0;  // 0: hide the cursor on input, 1: always
    bool freeLook = false;
    bool middleButton = false;
    bool forceTargetDirection = false;
    bool controllerInvertY = false;
    bool mouseInvertY = false;

    bool HasInput() const { return freeLook && (cameraInput.x != 0.0f || cameraInput.y != 0.0f); }
    void Clear() { *this = FreeLookInputRecord{}; }
};

// Read by the lock-on camera.
struct LockOnInputRecord {
    int cycleIndex = 0;
    bool lockOn = false;
    bool forceCycle = false;

    void Clear() { *this = LockOnInputRecord{}; }
};

// Read by the over-the-shoulder camera.
struct ShoulderInputRecord {
    bool aiming = false;
    bool leftSide = false;

    void Clear() { *this = ShoulderInputRecord{}; }
};
