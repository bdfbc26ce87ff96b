// The debug panel's tab bar: the children of BtnsParent are the tab buttons, those of
// PanelsParent the tab panels, in the same order; one tab is shown at a time.
// Depends on the engine runtime.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class Transform;

namespace VQ_Library::DEBUG {

class SelectPanels final : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<SelectPanels>& c);

    Ref<Transform> BtnsParent;
    Ref<Transform> PanelsParent;

    // Tab button `order` at full size, the others at 0.8; only panel `order` active.
    void Select(int order);

protected:
    void Start() override;
};

}  // namespace VQ_Library::DEBUG
