// The check every file helper makes on a path given by its caller: the path must stay inside
// the app's folder it is joined to. Depends on the standard library only.
#pragma once

#include <string>
#include <string_view>

namespace core::detail {

// Empty when `shortPath` is usable below a folder; otherwise why not: it is empty, absolute
// ("/x", "\x", "C:x"), contains a ".." segment or a NUL character.
std::string UnsafePathReason(std::string_view shortPath);

}  // namespace core::detail
