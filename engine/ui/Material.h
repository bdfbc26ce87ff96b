// Material: a named set of shader properties; UI images and renderers share one. Only named
// float properties are kept (the headless engine draws nothing). Depends on Object.
#pragma once

#include <map>
#include <string>

#include "engine/runtime/Object.h"

class Material final : public Object {
public:
    Material() = default;
    explicit Material(std::string name) : Object(std::move(name)) {}

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    // 0 for a property that was never set.
    float GetFloat(const std::string& property) const {
        auto it = floats_.find(property);
        return it == floats_.end() ? 0.0f : it->second;
    }
    bool HasProperty(const std::string& property) const { return floats_.count(property) > 0; }
    bool HasFloat(const std::string& property) const { return HasProperty(property); }

private:
    std::map<std::string, float> floats_;
};
