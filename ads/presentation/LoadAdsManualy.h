// LoadAdsManualy: an empty scene singleton of the ad presentation (no state, no behaviour).
// Depends on SingletonMono.
#pragma once

#include "core/singleton/SingletonMono.h"

namespace PirelLib::Scripts::Ads {

class LoadAdsManualy final : public SingletonMono<LoadAdsManualy> {};

}  // namespace PirelLib::Scripts::Ads
