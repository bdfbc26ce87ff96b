// RunGuarded: runs a callback of the frame and logs an exception it throws ("Exception in
// <what>: <message>") instead of letting it leave the frame. Depends on Debug.
#pragma once

#include <exception>

#include "engine/system/Debug.h"

template <class F>
void RunGuarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError("Exception in {}: {}", what, e.what());
    } catch (...) {
        Debug::LogError("Exception in {}", what);
    }
}
