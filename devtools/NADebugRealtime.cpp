/*
 * Looks up one native-ad panel by placement and prints its state into a label on each update. The
 * enable button picks the panel and sets isAble, which Update checks before it writes. While
 * isAble is false the label keeps its last message.
 */
#include "devtools/NADebugRealtime.h"

#include <fmt/format.h>

#include "ads/library/native/NativeUIManager.h"
#include "devtools/ViewText.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace VQ_Library::DEBUG {

using VQ_Library::NET::Native_custom::NativeUIManager;

void NADebugRealtime::DefineClass(ClassDefinition<NADebugRealtime>& c) {
    c.Method("Callback_OnClickEnableDebugBtn", &NADebugRealtime::Callback_OnClickEnableDebugBtn)
        .Method("Callback_OnClickDisableDebugBtn",
                &NADebugRealtime::Callback_OnClickDisableDebugBtn);
}

void NADebugRealtime::Awake() {
    if (debugText) debugText->text("Disable now!");
    isAble = false;
}

void NADebugRealtime::Callback_OnClickEnableDebugBtn() {
    const std::string pos = nativePos ? nativePos->text() : std::string();
    // Forgets the previous panel first, so a failed search cannot leave the readout on the old
    // one.
    naUI = nullptr;
    // Panels switch their own object off until they show, so inactive ones count too.
    for (NativeUIManager* panel : Object::FindObjectsOfType<NativeUIManager>(true)) {
        if (panel->Pos() == pos) {
            naUI = panel;
            break;
        }
    }
    // This message stays readable because isAble becomes false just below and Update then leaves
    // the label alone.
    if (!naUI && debugText) debugText->text("Cannot find NA UI at pos: " + pos);
    isAble = naUI.alive();
}

void NADebugRealtime::Callback_OnClickDisableDebugBtn() {
    isAble = false;
    if (debugText) debugText->text("Disable now!");
}

void NADebugRealtime::Update() {
    // The panel can go away while the readout runs, so it is checked on each update along with the
    // label.
    if (!isAble || !naUI || !debugText) return;
    const NativeUIManager& ui = *naUI;
    debugText->text(fmt::format(
        "RefreshTimer: {}\nRefreshFlag: {}\n\nCurrentRequestOrder: {}\nCurrentId: {}"
        "\n\nWaitingWhenRequestFail: {}\nWatingWhenRequestFailTimer: {}\n\nRequesting: {}"
        "\nLoaded: {}\n\nShowingAd: {}\nShowingUI: {}",
        ui.RefreshTimer(), TrueFalse(ui.RefreshFlag()), ui.CurrentRequestOrder(), ui.CurrentId(),
        TrueFalse(ui.WaitingWhenRequestFail()), ui.WatingWhenRequestFailTimer(),
        TrueFalse(ui.Requesting()), TrueFalse(ui.Loaded()), TrueFalse(ui.ShowingAd()),
        TrueFalse(ui.ShowingUI())));
}

}  // namespace VQ_Library::DEBUG
