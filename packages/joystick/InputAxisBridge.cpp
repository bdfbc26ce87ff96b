#include "packages/joystick/InputAxisBridge.h"

#include <map>
#include <memory>

#include "engine/input/Input.h"

namespace packages::detail {

namespace {

struct Fed {
    int sourceId = 0;
    std::shared_ptr<float> value;
};

std::map<std::string, Fed>& FedAxes() {
    static std::map<std::string, Fed> fed;
    return fed;
}

}  // namespace

bool DeclareInputAxis(const std::string& name) {
    if (FedAxes().count(name)) return false;
    const bool known = Input::HasAxis(name);
    auto value = std::make_shared<float>(0.0f);
    int id = Input::AddAxisSource(name, [value] { return *value; });
    if (id != 0) FedAxes().emplace(name, Fed{id, value});
    return !known;
}

void WriteInputAxis(const std::string& name, float value) {
    auto it = FedAxes().find(name);
    if (it == FedAxes().end()) {
        DeclareInputAxis(name);
        it = FedAxes().find(name);
        if (it == FedAxes().end()) return;
    }
    *it->second.value = value;
}

void WithdrawInputAxis(const std::string& name, bool /*addedByBridge*/) {
    auto it = FedAxes().find(name);
    if (it == FedAxes().end()) return;
    Input::RemoveAxisSource(it->second.sourceId);
    FedAxes().erase(it);
}

}  // namespace packages::detail
