/*
 * Maps each axis name to a float shared with a source in the input layer. The first write creates
 * the source, later writes only change the float, and withdrawing removes both the source and the
 * entry.
 */
#include "packages/joystick/InputAxisBridge.h"

#include <map>
#include <memory>

#include "engine/input/Input.h"
#include "engine/system/ProcessReset.h"

namespace packages::detail {

namespace {

struct Fed {
    int sourceId = 0;
    // The source's lambda holds it too, so the float lives as long as either does.
    std::shared_ptr<float> value;
};

std::map<std::string, Fed>& FedAxes() {
    static std::map<std::string, Fed> fed;
    return fed;
}

}  // namespace

void WriteInputAxis(const std::string& name, float value) {
    auto it = FedAxes().find(name);
    if (it == FedAxes().end()) {
        auto fed = std::make_shared<float>(0.0f);
        const int id = Input::AddAxisSource(name, [fed] { return *fed; });
        // Id 0 counts as a refusal: nothing is stored, so the next write tries again.
        if (id == 0) return;
        it = FedAxes().emplace(name, Fed{id, fed}).first;
    }
    *it->second.value = value;
}

void WithdrawInputAxis(const std::string& name) {
    auto it = FedAxes().find(name);
    if (it == FedAxes().end()) return;
    Input::RemoveAxisSource(it->second.sourceId);
    FedAxes().erase(it);
}

}  // namespace packages::detail

namespace {
const ProcessReset::Entry kProcessReset{"InputAxisBridge",
                                        [] { packages::detail::FedAxes().clear(); }};
}  // namespace
