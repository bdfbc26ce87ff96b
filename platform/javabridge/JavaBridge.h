// Simulated bridge to the phone's Java classes: a registry of named classes (the engine's
// player activity, secure settings, display metrics, the full-screen native-ad plug-in),
// objects, static and instance calls, and proxies through which Java calls back into our
// code. Failures are thrown as JavaException. Depends on platform/sim.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform::javabridge {

// The engine's player class: static field "currentActivity" (the app's activity).
inline constexpr const char* kPlayerClass = "herocity.platform.PlayerActivity";
// The class name of that activity (the screen class of screen-view events).
inline constexpr const char* kActivityClassName = "herocity.platform.PlayerActivity";
inline constexpr const char* kSettingsSecureClass = "android.provider.Settings$Secure";
inline constexpr const char* kDisplayMetricsClass = "android.util.DisplayMetrics";
inline constexpr const char* kNativeAdsManagerClass = "quillane.velorakit.Core.NativeAdsManager";
inline constexpr const char* kAdCallbackListenerInterface =
    "quillane.velorakit.Adapter.AdCallbackListener";
inline constexpr const char* kAdCloseListenerInterface =
    "quillane.velorakit.Adapter.AdCloseListener";

class JavaObject;
class JavaProxy;
using JavaObjectPtr = std::shared_ptr<JavaObject>;
using JavaProxyPtr = std::shared_ptr<JavaProxy>;
// A Java value: null, a primitive, a string, an object or one of our proxies.
using JavaValue = std::variant<std::monostate, bool, int, int64_t, float, double, std::string,
                               JavaObjectPtr, JavaProxyPtr>;
using JavaArgs = std::vector<JavaValue>;

// A Java exception reaching our side; what() is "java.lang.SomeException: message".
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Our implementation of a Java interface. Java calls Invoke on its own thread with the
// interface method's name and arguments.
class JavaProxy {
public:
    explicit JavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~JavaProxy() = default;
    const std::string& InterfaceName() const { return interfaceName_; }
    virtual JavaValue Invoke(const std::string& methodName, const JavaArgs& args) = 0;

private:
    std::string interfaceName_;
};

namespace detail {

inline JavaValue ToJava(JavaValue v) {
    return v;
}
inline JavaValue ToJava(const char* s) {
    return s ? JavaValue(std::string(s)) : JavaValue{};
}
inline JavaValue ToJava(std::nullptr_t) {
    return {};
}
template <class P>
requires std::is_base_of_v<JavaProxy, P> JavaValue ToJava(const std::shared_ptr<P>& p) {
    return p ? JavaValue(JavaProxyPtr(p)) : JavaValue{};
}
template <class O>
requires std::is_base_of_v<JavaObject, O> JavaValue ToJava(const std::shared_ptr<O>& o) {
    return o ? JavaValue(JavaObjectPtr(o)) : JavaValue{};
}

[[noreturn]] void ThrowCast(const std::string& what, const char* expected);

template <class R>
R FromJava(const JavaValue& v, const std::string& what) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_same_v<R, std::string>) {
        if (std::holds_alternative<std::monostate>(v)) return {};
        if (auto* s = std::get_if<std::string>(&v)) return *s;
        ThrowCast(what, "a string");
    } else if constexpr (std::is_same_v<R, JavaObjectPtr>) {
        if (std::holds_alternative<std::monostate>(v)) return nullptr;
        if (auto* o = std::get_if<JavaObjectPtr>(&v)) return *o;
        ThrowCast(what, "an object");
    } else if constexpr (std::is_same_v<R, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return *b;
        ThrowCast(what, "a boolean");
    } else if constexpr (std::is_same_v<R, int>) {
        if (auto* i = std::get_if<int>(&v)) return *i;
        ThrowCast(what, "an int");
    } else if constexpr (std::is_same_v<R, int64_t>) {
        if (auto* l = std::get_if<int64_t>(&v)) return *l;
        if (auto* i = std::get_if<int>(&v)) return *i;
        ThrowCast(what, "a long");
    } else if constexpr (std::is_same_v<R, float> || std::is_same_v<R, double>) {
        if (auto* f = std::get_if<float>(&v)) return static_cast<R>(*f);
        if (auto* d = std::get_if<double>(&v)) return static_cast<R>(*d);
        ThrowCast(what, "a number");
    } else {
        static_assert(!sizeof(R), "no Java conversion for this type");
    }
}

class JavaSim;
class ClassDef;

}  // namespace detail

// A Java object reached through the bridge.
class JavaObject : public std::enable_shared_from_this<JavaObject> {
public:
    explicit JavaObject(std::string className) : className_(std::move(className)) {}
    virtual ~JavaObject() = default;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    const std::string& ClassName() const { return className_; }

    template <class R = void, class... A>
    R Call(const std::string& method, A&&... args) {
        return detail::FromJava<R>(CallValue(method, {detail::ToJava(std::forward<A>(args))...}),
                                   className_ + "." + method);
    }
    template <class R>
    R Get(const std::string& field) {
        return detail::FromJava<R>(GetValue(field), className_ + "." + field);
    }
    // Releases our reference; calls on it afterwards throw.
    void Dispose() { disposed_ = true; }
    bool IsDisposed() const { return disposed_; }

    JavaValue CallValue(const std::string& method, const JavaArgs& args);
    JavaValue GetValue(const std::string& field);

protected:
    // What the simulated object does; the default has no methods and no fields.
    virtual JavaValue OnCall(const std::string& method, const JavaArgs& args);
    virtual JavaValue OnGet(const std::string& field);

private:
    std::string className_;
    std::atomic<bool> disposed_{false};
};

// A Java class reached by name.
class JavaClass {
public:
    // None when the running device has no class of that name.
    static std::shared_ptr<JavaClass> Find(const std::string& name);
    // A new object of the class; throws when the class is missing or cannot be built.
    template <class... A>
    static JavaObjectPtr New(const std::string& className, A&&... args) {
        return NewValue(className, {detail::ToJava(std::forward<A>(args))...});
    }

    const std::string& Name() const { return name_; }
    template <class R = void, class... A>
    R CallStatic(const std::string& method, A&&... args) {
        return detail::FromJava<R>(
            CallStaticValue(method, {detail::ToJava(std::forward<A>(args))...}),
            name_ + "." + method);
    }
    template <class R>
    R GetStatic(const std::string& field) {
        return detail::FromJava<R>(GetStaticValue(field), name_ + "." + field);
    }

    JavaValue CallStaticValue(const std::string& method, const JavaArgs& args);
    JavaValue GetStaticValue(const std::string& field);
    static JavaObjectPtr NewValue(const std::string& className, const JavaArgs& args);

    JavaClass(std::string name, std::shared_ptr<detail::ClassDef> def)
        : name_(std::move(name)), def_(std::move(def)) {}

private:
    std::string name_;
    std::shared_ptr<detail::ClassDef> def_;
};

}  // namespace platform::javabridge
