// InstantiateUnderDDOL: the set-up of the library's template-made singletons. Instantiates the
// named object template as a child of DDOL's object (so the copy lives for the whole run) and
// returns the copy's T. A missing template, or a copy without a T (destroyed again), gives
// none, with an error line that starts with `who`. Depends on DDOL and LoadSource.
#pragma once

#include <string_view>

#include "core/data/LoadSource.h"
#include "core/setup/DDOL.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "engine/system/Debug.h"

template <class T>
T* InstantiateUnderDDOL(std::string_view templateName, std::string_view who,
                        std::string_view componentName) {
    auto* original = VQ_Library::Common::LoadSource::LoadObject<ObjectTemplate>(templateName);
    if (!original) {
        Debug::LogError("{}no object template named \"{}\"", who, templateName);
        return nullptr;
    }
    GameObject* copy = Object::Instantiate(original, DDOL::Instance()->transform());
    T* component = copy ? copy->GetComponent<T>() : nullptr;
    if (!component) {
        Debug::LogError("{}the template \"{}\" carries no {}", who, templateName, componentName);
        if (copy) Object::Destroy(copy);
    }
    return component;
}
