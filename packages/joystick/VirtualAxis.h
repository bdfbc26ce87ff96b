// Virtual input axes: named values that on-screen controls write and that the input layer
// reads as named axes (Input::GetAxis). Depends on engine/input and Debug.
#pragma once

#include <memory>
#include <string>

// One named axis; its value is whatever its writer last set (no smoothing).
class VirtualAxis {
public:
    explicit VirtualAxis(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    float GetValue() const { return value_; }
    // Sets the value; the input layer reads it under the axis name from now on. A non-finite
    // value is taken as 0.
    void Update(float value);
    // Whether the axis is still registered (it stops feeding the input layer when removed).
    bool registered() const { return registered_; }

private:
    friend class VirtualAxisRegistry;
    std::string name_;
    float value_ = 0.0f;
    bool registered_ = false;
};

// The registry of virtual axes by name. Axes are shared: every writer asking for a name gets
// the one axis registered under it. Main thread only.
class VirtualAxisRegistry {
public:
    static bool AxisExists(const std::string& name);
    // The registered axis of that name, or none.
    static std::shared_ptr<VirtualAxis> GetAxis(const std::string& name);
    // Registers the axis. A second axis under a registered name is refused with an error line
    // (the caller should use the registered one); an empty name too. True when registered.
    static bool RegisterVirtualAxis(const std::shared_ptr<VirtualAxis>& axis);
    // The registered axis of that name, else a new one registered under it.
    static std::shared_ptr<VirtualAxis> GetOrCreateAxis(const std::string& name);
    // Sets the value of a registered axis; false, with a warning, for an unknown name.
    static bool SetAxisValue(const std::string& name, float value);
    // The value of a registered axis, 0 for an unknown name.
    static float GetAxisValue(const std::string& name);
    // Removes the axis: the input layer no longer reads it.
    static void UnregisterVirtualAxis(const std::string& name);
    // Removes every axis.
    static void Clear();
};
