/*
 * Shows one tab at a time by child index, starting with the first when the screen starts.
 */
#include "devtools/SelectPanels.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace VQ_Library::DEBUG {

void SelectPanels::DefineClass(ClassDefinition<SelectPanels>& c) {
    c.Method("Select", &SelectPanels::Select);
}

void SelectPanels::Start() {
    Select(0);
}

// An order outside the children, such as -1, shrinks all buttons to 0.8 and hides all panels.
void SelectPanels::Select(int order) {
    if (BtnsParent) {
        for (int i = 0; i < BtnsParent->childCount(); ++i) {
            const float s = i == order ? 1.0f : 0.8f;
            BtnsParent->GetChild(i)->localScale(Vector3(s, s, s));
        }
    }
    if (PanelsParent) {
        for (int i = 0; i < PanelsParent->childCount(); ++i)
            PanelsParent->GetChild(i)->gameObject()->SetActive(i == order);
    }
}

}  // namespace VQ_Library::DEBUG
