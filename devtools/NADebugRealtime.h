// The debug panel's live readout of one native-ad panel, found by its placement.
// Depends on NativeUIManager and the engine UI.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class InputField;
class Text;

namespace VQ_Library::NET::Native_custom {
class NativeUIManager;
}

namespace VQ_Library::DEBUG {

class NADebugRealtime final : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<NADebugRealtime>& c);

    Ref<InputField> nativePos;
    Ref<Text> debugText;
    Ref<VQ_Library::NET::Native_custom::NativeUIManager> naUI;
    bool isAble = false;

    // Finds the first native panel bound to the typed placement and starts the readout.
    void Callback_OnClickEnableDebugBtn();
    void Callback_OnClickDisableDebugBtn();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace VQ_Library::DEBUG
