// The one place where virtual axes reach the input layer: each fed name is an axis source of
// the input layer that reports the value last written. Depends on engine/input.
#pragma once

#include <string>

namespace packages::detail {

// The value Input::GetAxis(name) reports besides the name's other sources (keys, injected
// values, other sticks): the one of larger magnitude wins. The first write makes the name a
// source of the input layer.
void WriteInputAxis(const std::string& name, float value);
// Stops feeding the name; the input layer's own entry (if any) and injected values stay.
void WithdrawInputAxis(const std::string& name);

}  // namespace packages::detail
