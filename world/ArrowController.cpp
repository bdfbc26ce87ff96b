/*
 * Each frame re-aims at the target's current position, even without a view, and toggles the view
 * only on change.
 */
#include "world/ArrowController.h"

void ArrowController::Start() {
    if (view) view->SetActive(false);
}

void ArrowController::Update() {
    if (targetPoint) {
        if (view && !view->activeSelf()) view->SetActive(true);
        transform()->LookAt(targetPoint->transform()->position());
    } else if (view && view->activeSelf()) {
        view->SetActive(false);
    }
}
