// The simulation behind platform::javabridge: the registry of simulated classes of the
// running device and the full-screen native-ad plug-in. Depends on platform/sim, Profile.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/Profile.h"
#include "platform/javabridge/JavaBridge.h"
#include "platform/sim/FillSequence.h"
#include "platform/sim/Runtime.h"

namespace platform::javabridge::detail {

// One simulated Java class.
class ClassDef {
public:
    virtual ~ClassDef() = default;
    virtual JavaValue CallStatic(const std::string& name, const std::string& method,
                                 const JavaArgs& args);
    virtual JavaValue GetStatic(const std::string& name, const std::string& field);
    virtual JavaObjectPtr New(const std::string& name, const JavaArgs& args);
};

class JavaSim : public platform::detail::SdkSim {
public:
    // `lane` is the plug-in's worker thread.
    JavaSim(std::shared_ptr<platform::detail::Runtime> runtime, int lane, DeviceProfile device,
            AdsProfile ads);
    void Install();  // builds the registry (needs Self, so not in the constructor)

    std::shared_ptr<ClassDef> Find(const std::string& name) const;
    // Throws the profile's failure for "Class.member", if it names one.
    void CheckFailure(const std::string& className, const std::string& member) const;
    void TraceCall(const char* op, const std::string& className, const std::string& member) const;

    const DeviceProfile& device() const { return device_; }
    const AdsProfile& ads() const { return ads_; }
    platform::detail::FillSequence& fills() { return fills_; }

private:
    const DeviceProfile device_;
    const AdsProfile ads_;
    std::map<std::string, std::shared_ptr<ClassDef>> classes_;
    platform::detail::FillSequence fills_;
};

// Adds the plug-in's classes to the registry (NativeAdsPlugin.cpp).
void InstallNativeAdsPlugin(const std::shared_ptr<JavaSim>& sim,
                            std::map<std::string, std::shared_ptr<ClassDef>>& classes);

std::shared_ptr<JavaSim> CurrentJavaSim();
[[noreturn]] void Throw(const std::string& exception, const std::string& message);

}  // namespace platform::javabridge::detail
