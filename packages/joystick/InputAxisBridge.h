// The one place where virtual axes reach the input layer: declares a name in the input
// layer's axis registry and writes the value it reports. Depends on engine/input.
#pragma once

#include <string>

namespace packages::detail {

// Makes `name` a named axis of the input layer. True when the bridge added the entry (the
// name was not set up before), so Withdraw removes it again.
bool DeclareInputAxis(const std::string& name);
// The value Input::GetAxis(name) reports besides the entry's own sources (keys, sticks):
// the one of larger magnitude wins.
void WriteInputAxis(const std::string& name, float value);
// Stops feeding the name; removes the entry when the bridge added it.
void WithdrawInputAxis(const std::string& name, bool addedByBridge);

}  // namespace packages::detail
