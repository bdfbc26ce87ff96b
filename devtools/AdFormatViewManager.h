// The debug panel's view of one ad format: its status line, its unit rows (paid count, revenue
// total, load status, last event) and its test buttons. AdUnitView is one row.
// Depends on the engine UI, the ad facade and the simulated ads SDK's records.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "platform/ads/AdTypes.h"

class InputField;
class Text;

namespace VQ_Library::DEBUG {

enum class AdStatus { None = 0, Loading = 1, Ready = 2 };
const char* AdStatusName(AdStatus status);

enum class AdmobEventType {
    Loaded = 0,
    LoadFailed = 1,
    AdPaid = 2,
    ImpressionRecord = 3,
    Clicked = 4,
    FullScreenContentOpened = 5,
    FullScreenContentClosed = 6,
    FullScreenContentFailed = 7,
    ReceiveReward = 8,
};
const char* AdmobEventTypeName(AdmobEventType type);

class AdUnitView final : public ScriptComponent {
public:
    Ref<Text> impressionText;
    Ref<Text> revenueText;
    int totalImpression = 0;
    double totalRevenue = 0.0;
    Ref<Text> statusText;
    Ref<Text> eventNameText;
    Ref<Text> eventInfoText;

    void SetDefault();
    void UpdateStatusText(AdStatus status);
    void UpdateEventText(AdmobEventType eventType, const std::string& eventInfo);
    void RecordRevAndImpression(double rev);

private:
    void ShowTotals();
};

class AdFormatViewManager final : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<AdFormatViewManager>& c);

    Ref<Text> debugText;
    std::vector<Ref<AdUnitView>> unit;
    Ref<InputField> inputPos;
    Ref<Text> showAdText;

    void Init();
    // The facade's status channel of the format.
    void UpdateDebugText(const std::string& st);
    // The ads SDK adapter's status channel.
    void Admob_UpdateDebugText(const std::string& st);

    // Network events; each acts on the second unit row (nothing without one).
    void Admob_OnLoadEvent(const std::string& adUnitId);
    void Admob_OnLoadedEvent(const std::string& adUnitId, const platform::ads::ResponseInfo* info);
    void Admob_OnLoadFailedEvent(const std::string& adUnitId, const platform::ads::AdError& error);
    void Admob_OnPaidEvent(const std::string& adUnitId, const platform::ads::AdValue* value);
    void Admob_OnImpressionRecordedEvent(const std::string& adUnitId);
    void Admob_OnClickedEvent(const std::string& adUnitId);
    void Admob_OnFullScreenContentOpenedEvent(const std::string& adUnitId);
    void Admob_OnFullScreenContentClosedEvent(const std::string& adUnitId);
    void Admob_OnFullScreenContentFailedEvent(const std::string& adUnitId,
                                              const platform::ads::AdError& error);
    void Admob_OnPlayerReceivedReward(const std::string& adUnitId,
                                      const platform::ads::Reward& reward);

    // The response text of a loaded ad: "AdInfo is null" without one.
    static std::string GetInfoAd(const platform::ads::ResponseInfo* info);

    // Test buttons: an interstitial at the typed placement, a rewarded video at "test".
    void ShowFAAd();
    void ShowRwAd();

private:
    AdUnitView* NetworkRow() const;
    void Event(AdmobEventType type, const std::string& info);
};

}  // namespace VQ_Library::DEBUG
