// The one place where virtual axes reach the input layer: each fed name is an axis source of
// the input layer that reports the value last written. Depends on engine/input.
#pragma once

#include <string>

namespace packages::detail {

// Makes `name` a named axis of the input layer (a source reporting 0 until written). True when
// the name was not known to the input layer before.
bool DeclareInputAxis(const std::string& name);
// The value Input::GetAxis(name) reports besides the name's other sources (keys, injected
// values, other sticks): the one of larger magnitude wins. Declares the name when needed.
void WriteInputAxis(const std::string& name, float value);
// Stops feeding the name; the input layer's own entry (if any) and injected values stay.
void WithdrawInputAxis(const std::string& name, bool addedByBridge);

}  // namespace packages::detail
