#include "devtools/AdFormatViewManager.h"

#include <fmt/format.h>

#include "ads/library/AdsManager.h"
#include "devtools/ViewText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace VQ_Library::DEBUG {

using VQ_Library::NET::AdsManager;

const char* AdStatusName(AdStatus status) {
    switch (status) {
        case AdStatus::None:
            return "None";
        case AdStatus::Loading:
            return "Loading";
        case AdStatus::Ready:
            return "Ready";
    }
    return "None";
}

const char* AdmobEventTypeName(AdmobEventType type) {
    switch (type) {
        case AdmobEventType::Loaded:
            return "Loaded";
        case AdmobEventType::LoadFailed:
            return "LoadFailed";
        case AdmobEventType::AdPaid:
            return "AdPaid";
        case AdmobEventType::ImpressionRecord:
            return "ImpressionRecord";
        case AdmobEventType::Clicked:
            return "Clicked";
        case AdmobEventType::FullScreenContentOpened:
            return "FullScreenContentOpened";
        case AdmobEventType::FullScreenContentClosed:
            return "FullScreenContentClosed";
        case AdmobEventType::FullScreenContentFailed:
            return "FullScreenContentFailed";
        case AdmobEventType::ReceiveReward:
            return "ReceiveReward";
    }
    return "Loaded";
}

void AdUnitView::SetDefault() {
    totalImpression = 0;
    totalRevenue = 0.0;
    ShowTotals();
    SetText(statusText, "----");
    SetText(eventNameText, "----");
    SetText(eventInfoText, "----");
}

void AdUnitView::UpdateStatusText(AdStatus status) {
    SetText(statusText, AdStatusName(status));
}

void AdUnitView::UpdateEventText(AdmobEventType eventType, const std::string& eventInfo) {
    SetText(eventNameText, AdmobEventTypeName(eventType));
    SetText(eventInfoText, eventInfo);
}

void AdUnitView::RecordRevAndImpression(double rev) {
    ++totalImpression;
    totalRevenue += rev;
    ShowTotals();
}

void AdUnitView::ShowTotals() {
    SetText(impressionText, fmt::format("Paid rev count: {0}", totalImpression));
    SetText(revenueText, fmt::format("Total revenue: {0}$", totalRevenue));
}

void AdFormatViewManager::DefineClass(ClassDefinition<AdFormatViewManager>& c) {
    c.Method("ShowFAAd", &AdFormatViewManager::ShowFAAd)
        .Method("ShowRwAd", &AdFormatViewManager::ShowRwAd);
}

void AdFormatViewManager::Init() {
    for (const Ref<AdUnitView>& row : unit)
        if (row) row->SetDefault();
    SetText(debugText, "----");
}

void AdFormatViewManager::UpdateDebugText(const std::string& st) {
    SetText(debugText, "[MEDIATION] " + st);
}

void AdFormatViewManager::Admob_UpdateDebugText(const std::string& st) {
    SetText(debugText, "[ADMOB] " + st);
}

AdUnitView* AdFormatViewManager::NetworkRow() const {
    return unit.size() > 1 ? unit[1].get() : nullptr;
}

void AdFormatViewManager::Event(AdmobEventType type, const std::string& info) {
    if (AdUnitView* row = NetworkRow()) row->UpdateEventText(type, info);
}

void AdFormatViewManager::Admob_OnLoadEvent(const std::string&) {
    if (AdUnitView* row = NetworkRow()) row->UpdateStatusText(AdStatus::Loading);
}

void AdFormatViewManager::Admob_OnLoadedEvent(const std::string&,
                                              const platform::ads::ResponseInfo* info) {
    if (AdUnitView* row = NetworkRow()) {
        row->UpdateStatusText(AdStatus::Ready);
        row->UpdateEventText(AdmobEventType::Loaded, GetInfoAd(info));
    }
}

void AdFormatViewManager::Admob_OnLoadFailedEvent(const std::string&,
                                                  const platform::ads::AdError& error) {
    Event(AdmobEventType::LoadFailed, error.GetMessage());
}

void AdFormatViewManager::Admob_OnPaidEvent(const std::string&,
                                            const platform::ads::AdValue* value) {
    AdUnitView* row = NetworkRow();
    if (!row) return;
    if (!value) {
        row->UpdateEventText(AdmobEventType::AdPaid, "AdValue is null");
        return;
    }
    const float amount = static_cast<float>(value->value) / 1000000.0f;
    row->UpdateEventText(AdmobEventType::AdPaid,
                         fmt::format("  Revenue: {0}{1}", amount, value->currencyCode));
    row->RecordRevAndImpression(amount);
}

void AdFormatViewManager::Admob_OnImpressionRecordedEvent(const std::string&) {
    Event(AdmobEventType::ImpressionRecord, "");
}

void AdFormatViewManager::Admob_OnClickedEvent(const std::string&) {
    Event(AdmobEventType::Clicked, "");
}

void AdFormatViewManager::Admob_OnFullScreenContentOpenedEvent(const std::string&) {
    Event(AdmobEventType::FullScreenContentOpened, "");
}

void AdFormatViewManager::Admob_OnFullScreenContentClosedEvent(const std::string&) {
    Event(AdmobEventType::FullScreenContentClosed, "");
}

void AdFormatViewManager::Admob_OnFullScreenContentFailedEvent(
    const std::string&, const platform::ads::AdError& error) {
    Event(AdmobEventType::FullScreenContentFailed, error.GetMessage());
}

void AdFormatViewManager::Admob_OnPlayerReceivedReward(const std::string&,
                                                       const platform::ads::Reward& reward) {
    Event(AdmobEventType::ReceiveReward, fmt::format("{}", reward.amount));
}

std::string AdFormatViewManager::GetInfoAd(const platform::ads::ResponseInfo* info) {
    if (!info) return "AdInfo is null";
    const platform::ads::AdapterResponseInfo* a = info->GetLoadedAdapterResponseInfo();
    if (!a) return "AdapterResponseInfo is null";
    std::string s = "=== Adapter Response Info ===\n";
    s += "AdapterClassName: " + a->adapterClassName + "\n";
    s += "AdSourceId: " + a->adSourceId + "\n";
    s += "AdSourceName: " + a->adSourceName + "\n";
    s += "AdSourceInstanceId: " + a->adSourceInstanceId + "\n";
    s += "AdSourceInstanceName: " + a->adSourceInstanceName + "\n";
    s += "AdUnitMapping:\n";
    if (a->adUnitMapping.empty()) {
        s += "  null\n";
    } else {
        for (const auto& [key, value] : a->adUnitMapping) s += "  " + key + " => " + value + "\n";
    }
    s += fmt::format("LatencyMillis: {0}\n", a->latencyMillis);
    s += "AdError: " + (a->adError ? a->adError->GetMessage() : std::string("null")) + "\n";
    s += fmt::format("ToString(): {0}\n", a->ToString());
    return s;
}

void AdFormatViewManager::ShowFAAd() {
    SetText(showAdText, "Call Show Ad");
    const std::string pos = inputPos ? inputPos->text() : std::string();
    AdsManager::ShowInterstitial(pos, [self = Ref<AdFormatViewManager>(this)] {
        if (self) SetText(self->showAdText, "Show Ad Complete!");
    });
}

void AdFormatViewManager::ShowRwAd() {
    SetText(showAdText, "Call Show Ad");
    AdsManager::ShowRewardVideo("test", [self = Ref<AdFormatViewManager>(this)] {
        if (self) SetText(self->showAdText, "Earn Reward!");
    });
}

}  // namespace VQ_Library::DEBUG
