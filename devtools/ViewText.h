// Text helpers shared by the developer tools' views. Depends on the engine UI.
#pragma once

#include <string>
#include <utility>

#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

namespace VQ_Library::DEBUG {

// Writes the label's text; a missing label is skipped.
inline void SetText(const Ref<Text>& label, std::string value) {
    if (label) label->text(std::move(value));
}

// "True" or "False", as the views print flags.
inline const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace VQ_Library::DEBUG
