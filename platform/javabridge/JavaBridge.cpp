/*
 * Plays the Java side of the bridge in memory: small C++ classes act as the Android objects, and a
 * registry maps class names to them. A call through JavaObject or JavaClass finds the simulation
 * of the current context, records a trace, throws the failure the device profile sets for that
 * member, if there is one, and only then reaches the simulated member. Results travel back as
 * JavaValue, with monostate for null. The registry is filled after construction, so a simulation
 * is usable only once Install has run.
 */
#include "platform/javabridge/JavaBridge.h"

#include <algorithm>

#include "platform/javabridge/JavaSim.h"
#include "platform/sim/Context.h"

namespace platform::javabridge {

namespace detail {

void ThrowCast(const std::string& what, const char* expected) {
    Throw("java.lang.ClassCastException", what + " is not " + expected);
}

// Declared noreturn in the header, which is why functions with a return value may end in this
// call.
void Throw(const std::string& exception, const std::string& message) {
    throw JavaException(exception + ": " + message);
}

std::shared_ptr<JavaSim> CurrentJavaSim() {
    auto context = platform::detail::CurrentContext();
    return context ? context->java : nullptr;
}

// This and the next two are the fallbacks for members a simulated class does not have. Overrides
// pass unknown names on to them, so a misspelt name throws instead of yielding null.
JavaValue ClassDef::CallStatic(const std::string& name, const std::string& method,
                               const JavaArgs&) {
    Throw("java.lang.NoSuchMethodError", name + "." + method);
}

JavaValue ClassDef::GetStatic(const std::string& name, const std::string& field) {
    Throw("java.lang.NoSuchFieldError", name + "." + field);
}

JavaObjectPtr ClassDef::New(const std::string& name, const JavaArgs&) {
    Throw("java.lang.InstantiationException", name);
}

namespace {

// Null when the argument is missing or holds another type. The result may still point to an empty
// JavaObjectPtr, so callers must test the object as well.
const JavaObjectPtr* ObjectArg(const JavaArgs& args, size_t i) {
    return i < args.size() ? std::get_if<JavaObjectPtr>(&args[i]) : nullptr;
}

class ContentResolver : public JavaObject {
public:
    ContentResolver() : JavaObject("android.content.ContentResolver") {}
};

class DisplayMetrics : public JavaObject {
public:
    DisplayMetrics() : JavaObject(kDisplayMetricsClass) {}
    float density = 0;

protected:
    JavaValue OnGet(const std::string& field) override {
        if (field == "density") return density;
        // Truncates to a whole number: a density of 2.625 gives 420.
        if (field == "densityDpi") return static_cast<int>(density * 160);
        return JavaObject::OnGet(field);
    }
};

class Display : public JavaObject {
public:
    explicit Display(float density) : JavaObject("android.view.Display"), density_(density) {}

protected:
    JavaValue OnCall(const std::string& method, const JavaArgs& args) override {
        if (method != "getMetrics") return JavaObject::OnCall(method, args);
        const JavaObjectPtr* target = ObjectArg(args, 0);
        // dynamic_cast of a null pointer gives null, so a missing argument, a null object and an
        // object of another class all end in the same exception.
        auto* metrics = target ? dynamic_cast<DisplayMetrics*>(target->get()) : nullptr;
        if (!metrics) Throw("java.lang.NullPointerException", "getMetrics needs a DisplayMetrics");
        // The result goes into the caller's object, as in Android; the caller then reads the
        // density field from it.
        metrics->density = density_;
        return {};
    }

private:
    float density_;
};

// Every call that hands out an object gives a fresh reference to it, so that releasing one
// reference (as callers do after use) leaves the next caller's call working.
class WindowManager : public JavaObject {
public:
    explicit WindowManager(float density)
        : JavaObject("android.view.WindowManager"), density_(density) {}

protected:
    JavaValue OnCall(const std::string& method, const JavaArgs& args) override {
        if (method == "getDefaultDisplay")
            return JavaObjectPtr(std::make_shared<Display>(density_));
        return JavaObject::OnCall(method, args);
    }

private:
    float density_;
};

class Activity : public JavaObject {
public:
    explicit Activity(float density) : JavaObject(kActivityClassName), density_(density) {}

protected:
    JavaValue OnCall(const std::string& method, const JavaArgs& args) override {
        if (method == "getContentResolver")
            return JavaObjectPtr(std::make_shared<ContentResolver>());
        if (method == "getWindowManager")
            return JavaObjectPtr(std::make_shared<WindowManager>(density_));
        return JavaObject::OnCall(method, args);
    }

private:
    float density_;
};

class PlayerClass : public ClassDef {
public:
    // density < 0: the device has no current activity.
    explicit PlayerClass(float density) : density_(density) {}
    // Without an activity the field exists but is null, so reading it as an object gives nullptr
    // and no exception.
    JavaValue GetStatic(const std::string& name, const std::string& field) override {
        if (field == "currentActivity")
            return density_ >= 0 ? JavaValue(JavaObjectPtr(std::make_shared<Activity>(density_)))
                                 : JavaValue{};
        return ClassDef::GetStatic(name, field);
    }

private:
    float density_;
};

class SettingsSecureClass : public ClassDef {
public:
    explicit SettingsSecureClass(std::string androidId) : androidId_(std::move(androidId)) {}
    JavaValue CallStatic(const std::string& name, const std::string& method,
                         const JavaArgs& args) override {
        if (method != "getString") return ClassDef::CallStatic(name, method, args);
        const JavaObjectPtr* resolver = ObjectArg(args, 0);
        if (!resolver || !dynamic_cast<ContentResolver*>(resolver->get()))
            Throw("java.lang.NullPointerException", "getString needs a ContentResolver");
        // A missing key, a key that is not a string and an unknown setting all give null, which
        // the bridge reads as an empty string.
        const std::string* key = args.size() > 1 ? std::get_if<std::string>(&args[1]) : nullptr;
        if (key && *key == "android_id") return androidId_;
        return {};
    }

private:
    std::string androidId_;
};

class DisplayMetricsClass : public ClassDef {
public:
    JavaObjectPtr New(const std::string&, const JavaArgs&) override {
        return std::make_shared<DisplayMetrics>();
    }
};

}  // namespace

JavaSim::JavaSim(std::shared_ptr<platform::detail::Runtime> runtime, int lane, DeviceProfile device,
                 AdsProfile ads)
    : SdkSim(std::move(runtime), lane), device_(std::move(device)), ads_(std::move(ads)) {}

void JavaSim::Install() {
    classes_[kPlayerClass] =
        std::make_shared<PlayerClass>(device_.hasActivity ? std::max(device_.density, 0.0f) : -1);
    classes_[kSettingsSecureClass] = std::make_shared<SettingsSecureClass>(device_.androidId);
    classes_[kDisplayMetricsClass] = std::make_shared<DisplayMetricsClass>();
    InstallNativeAdsPlugin(Self<JavaSim>(), classes_);
}

std::shared_ptr<ClassDef> JavaSim::Find(const std::string& name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
}

// The map's value becomes the whole exception text, so the profile must write it in the "class:
// message" form that Throw builds.
void JavaSim::CheckFailure(const std::string& className, const std::string& member) const {
    auto it = device_.javaFailures.find(className + "." + member);
    if (it != device_.javaFailures.end()) throw JavaException(it->second);
}

void JavaSim::TraceCall(const char* op, const std::string& className,
                        const std::string& member) const {
    rt_->Trace("java", {{"op", op}, {"class", className}, {"member", member}});
}

// Install needs a shared owner to hand out, so it has to follow make_shared. The simulation keeps
// its own copies of both profiles.
std::shared_ptr<JavaSim> MakeSim(std::shared_ptr<platform::detail::Runtime> runtime, int lane,
                                 const DeviceProfile& device, const AdsProfile& ads) {
    auto sim = std::make_shared<JavaSim>(std::move(runtime), lane, device, ads);
    sim->Install();
    return sim;
}

namespace {
// The running simulation, or a NoClassDefFoundError when none runs.
std::shared_ptr<JavaSim> RequireSim(const std::string& what) {
    // A simulation that is still referenced but no longer alive counts as none.
    auto sim = CurrentJavaSim();
    if (!sim || !sim->Alive()) Throw("java.lang.IllegalStateException", "no device for " + what);
    return sim;
}
}  // namespace

}  // namespace detail

// The released check comes first, so a disposed object throws even when no simulation runs and
// leaves no trace. Tracing comes before CheckFailure so that calls the profile makes fail still
// show up in the trace.
JavaValue JavaObject::CallValue(const std::string& method, const JavaArgs& args) {
    if (disposed_) detail::Throw("java.lang.IllegalStateException", className_ + " was released");
    auto sim = detail::RequireSim(className_ + "." + method);
    sim->TraceCall("call", className_, method);
    sim->CheckFailure(className_, method);
    return OnCall(method, args);
}

// Takes the same steps as CallValue. Failures are looked up by "Class.member" alone, so a field
// and a method of the same name share one entry.
JavaValue JavaObject::GetValue(const std::string& field) {
    if (disposed_) detail::Throw("java.lang.IllegalStateException", className_ + " was released");
    auto sim = detail::RequireSim(className_ + "." + field);
    sim->TraceCall("get", className_, field);
    sim->CheckFailure(className_, field);
    return OnGet(field);
}

JavaValue JavaObject::OnCall(const std::string& method, const JavaArgs&) {
    detail::Throw("java.lang.NoSuchMethodError", className_ + "." + method);
}

JavaValue JavaObject::OnGet(const std::string& field) {
    detail::Throw("java.lang.NoSuchFieldError", className_ + "." + field);
}

// Gives null where NewValue throws, so callers can probe for an optional class. The result shares
// ownership of the definition, but calls on it still need a running simulation.
std::shared_ptr<JavaClass> JavaClass::Find(const std::string& name) {
    auto sim = detail::CurrentJavaSim();
    if (!sim || !sim->Alive()) return nullptr;
    auto def = sim->Find(name);
    if (!def) return nullptr;
    return std::make_shared<JavaClass>(name, def);
}

// The trace and the failure come from the simulation current at the time of the call, while def_
// stays the definition that Find returned.
JavaValue JavaClass::CallStaticValue(const std::string& method, const JavaArgs& args) {
    auto sim = detail::RequireSim(name_ + "." + method);
    sim->TraceCall("call_static", name_, method);
    sim->CheckFailure(name_, method);
    return def_->CallStatic(name_, method, args);
}

JavaValue JavaClass::GetStaticValue(const std::string& field) {
    auto sim = detail::RequireSim(name_ + "." + field);
    sim->TraceCall("get_static", name_, field);
    sim->CheckFailure(name_, field);
    return def_->GetStatic(name_, field);
}

// The class is looked up before the trace, so a missing class leaves no entry. A failing
// constructor is set in the profile under the class name plus ".<init>".
JavaObjectPtr JavaClass::NewValue(const std::string& className, const JavaArgs& args) {
    auto sim = detail::RequireSim(className);
    auto def = sim->Find(className);
    if (!def) detail::Throw("java.lang.ClassNotFoundException", className);
    sim->TraceCall("new", className, "<init>");
    sim->CheckFailure(className, "<init>");
    return def->New(className, args);
}

}  // namespace platform::javabridge
