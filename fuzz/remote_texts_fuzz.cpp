// The remote configuration texts: the ad configuration, the native and ad-core unit records
// and the custom configuration. The first byte picks the reader, the rest is the text. Every
// text gives a record (the empty one when refused); a record's own text reads back to the same
// record; the custom configuration's durations and page counts stay within their clamps.
#include "ads/library/AdmobNativeConfigs.h"
#include "ads/library/ConfigText.h"
#include "ads/library/Game3DCore2.h"
#include "ads/library/StructAdsConfig.h"
#include "fuzz/FuzzCheck.h"
#include "services/remoteconfig/CustomConfig.h"

namespace {

using namespace VQ_Library::NET;

template <class T>
void RoundTrip(const std::string& text, const char* what) {
    const T record = ConfigText::Read<T>(text, what);
    const std::string written = FieldJson::ToJson(record);
    const T reread = ConfigText::Read<T>(written, what);
    fuzz::Check(FieldJson::ToJson(reread) == written, "a record's text reads as the record",
                written);
}

bool InSeconds(double v) {
    return v >= 0 && v <= 600;
}

void CustomConfig(const std::string& text) {
    using WendoLib::Scripts::Common::CustomConfigReader;
    const auto doc = CustomConfigReader::Read(text);
    if (!doc.splash) return;
    const auto& s = *doc.splash;
    fuzz::Check(InSeconds(s.timeoutMin) && InSeconds(s.timeoutMax), "timeouts clamped");
    if (s.selectAgeConfig)
        fuzz::Check(InSeconds(s.selectAgeConfig->nextTime) &&
                        InSeconds(s.selectAgeConfig->delayShowButtonTime),
                    "age step times clamped");
    if (s.introConfig) {
        const auto& i = *s.introConfig;
        fuzz::Check(InSeconds(i.delayShowButtonTime) && InSeconds(i.delayShowClose) &&
                        InSeconds(i.nextTime),
                    "intro times clamped");
        fuzz::Check(i.tutorialCount >= 0 && i.tutorialCount <= 20, "intro pages clamped");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    if (size == 0) return 0;
    const std::string text = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            RoundTrip<StructAdsConfig>(text, "ads_config");
            break;
        case 1:
            RoundTrip<AdmobNativeConfigs::Configs>(text, "admob_native_config");
            break;
        case 2:
            RoundTrip<Game3DCore2::Configs>(text, "ad_core_config");
            break;
        default:
            CustomConfig(text);
            break;
    }
    return 0;
}
