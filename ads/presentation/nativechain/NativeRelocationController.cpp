/*
 * Matches scene slots to configuration entries by id, then lets each enabled slot load and show
 * its own ad. Init makes the decision and stores it in active; ShowId and HideId later change only
 * visibility and ignore slots that were not enabled. Each slot runs at most one load routine,
 * which Show replaces.
 */
#include "ads/presentation/nativechain/NativeRelocationController.h"

#include "ads/library/native/NativeUIManager.h"
#include "core/helpers/LogHelper.h"
#include "services/remoteconfig/CommonRemoteConfig.h"

namespace WendoLib::Gameplay {

using WendoLib::Scripts::Common::CommonRemoteConfig;

// ---- slot ----------------------------------------------------------------------------

bool NativeRelocationObj::IsLoaded() const {
    return nativeUI && nativeUI->IsReady();
}

void NativeRelocationObj::Show(const std::string& pos) {
    if (loadNativeIE) StopRoutine(loadNativeIE);
    loadNativeIE = StartRoutine(LoadNative(pos));
}

// Takes pos by value so the coroutine owns the text across its suspension; a reference could
// outlive the caller's string.
Routine NativeRelocationObj::LoadNative(std::string pos) {
    if (!nativeUI) co_return;
    nativeUI->Request(pos);
    // The wait also ends when nativeUI disappears, hence the second check before Show. There is no
    // timeout: an ad that never becomes ready keeps the routine waiting.
    co_await WaitUntil([this] { return !nativeUI || nativeUI->IsReady(); });
    if (!nativeUI) co_return;
    nativeUI->Show();
    LogHelper::CheckPoint("Relocation native " + pos);
}

void NativeRelocationObj::OnDestroy() {
    if (nativeUI) nativeUI->FinishNative(true);
    if (loadNativeIE) StopRoutine(loadNativeIE);
}

// ---- controller ------------------------------------------------------------------------

void NativeRelocationController::DefineClass(ClassDefinition<NativeRelocationController>& c) {
    c.Method("ShowId", &NativeRelocationController::ShowId)
        .Method("HideId", &NativeRelocationController::HideId);
}

void NativeRelocationController::Init() {
    if (NativeObjects.empty()) return;
    const auto& config = CommonRemoteConfig::adsConfig;
    const std::vector<Splash::GameplayNative>* entries =
        config && config->relocationNative ? &*config->relocationNative : nullptr;
    for (const Ref<NativeRelocationObj>& slot : NativeObjects) {
        if (!slot) continue;
        const Splash::GameplayNative* entry = nullptr;
        // The first entry with the slot's id decides. With slots 1 and 2 and a single active entry
        // for id 2, slot 1 is hidden and slot 2 starts loading.
        if (entries) {
            for (const auto& candidate : *entries) {
                if (candidate.id == slot->id) {
                    entry = &candidate;
                    break;
                }
            }
        }
        // A slot is active only if an entry was found, so entry can be dereferenced in the branch
        // below.
        slot->active = entry && entry->active;
        if (slot->active) {
            slot->Show(entry->adsPosition);
        } else {
            slot->gameObject()->SetActive(false);
        }
    }
}

NativeRelocationObj* NativeRelocationController::Slot(int id) const {
    for (const Ref<NativeRelocationObj>& slot : NativeObjects)
        if (slot && slot->id == id) return slot.get();
    return nullptr;
}

void NativeRelocationController::ShowId(int id) {
    NativeRelocationObj* slot = Slot(id);
    // IsLoaded also proves that nativeUI exists, which the Show call below relies on.
    if (!slot || !slot->active || !slot->IsLoaded()) return;
    slot->gameObject()->SetActive(true);
    slot->nativeUI->Show();
}

void NativeRelocationController::HideId(int id) {
    NativeRelocationObj* slot = Slot(id);
    // Leaves active set, so a later ShowId can bring the slot back.
    if (!slot || !slot->active) return;
    slot->gameObject()->SetActive(false);
}

}  // namespace WendoLib::Gameplay
