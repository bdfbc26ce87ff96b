// The default configuration texts of the setup asset "Configs SO": "ads_config",
// "ad_core_config_0", "admob_native_config" and "custom_config", chosen so that a run without
// remote values shows every kind of ad. Depends on nothing.
#pragma once

#include <string>

namespace VQ_Library::NET {

class NetConfigsDefaults {
public:
    // Intro pages of the default onboarding (its placements "next_step_intro_0" to "_2").
    static constexpr int kTutorialCount = 3;

    static const std::string& AdsConfig();
    static const std::string& AdCoreConfig0();
    static const std::string& AdmobNativeConfig();
    static const std::string& CustomConfig();
};

}  // namespace VQ_Library::NET
