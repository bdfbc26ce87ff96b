#include "platform/Profile.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/system/BoundedFile.h"
#include "engine/system/JsonText.h"
#include "platform/ads/AdTypes.h"

namespace platform {

using nlohmann::json;

namespace {

constexpr std::array<const char*, 7> kFormats = {
    ads::kFormatInterstitial, ads::kFormatRewarded, ads::kFormatAppOpen,         ads::kFormatBanner,
    ads::kFormatMrec,         ads::kFormatNative,   ads::kFormatFullScreenNative};

bool IsFormat(std::string_view name) {
    for (const char* f : kFormats)
        if (name == f) return true;
    return false;
}

template <class E>
using Names = std::vector<std::pair<E, const char*>>;

const Names<DeviceProfile::Plugin> kPluginNames = {
    {DeviceProfile::Plugin::Available, "available"},
    {DeviceProfile::Plugin::Missing, "missing"},
    {DeviceProfile::Plugin::NoInstance, "no_instance"}};
const Names<analytics::DependencyStatus> kDependencyNames = {
    {analytics::DependencyStatus::Available, "available"},
    {analytics::DependencyStatus::UnavailableDisabled, "unavailable_disabled"},
    {analytics::DependencyStatus::UnavailableMissing, "unavailable_missing"},
    {analytics::DependencyStatus::UnavailableUpdateRequired, "unavailable_update_required"},
    {analytics::DependencyStatus::UnavailableOther, "unavailable_other"}};
const Names<notifications::PermissionResult> kAnswerNames = {
    {notifications::PermissionResult::Granted, "grant"},
    {notifications::PermissionResult::Denied, "deny"},
    {notifications::PermissionResult::DeniedAndDontAskAgain, "deny_dont_ask_again"}};
const Names<review::ReviewErrorCode> kReviewNames = {
    {review::ReviewErrorCode::NoError, "ok"},
    {review::ReviewErrorCode::StoreNotFound, "store_not_found"},
    {review::ReviewErrorCode::ServiceUnavailable, "service_unavailable"},
    {review::ReviewErrorCode::NetworkError, "network_error"},
    {review::ReviewErrorCode::InvalidRequest, "invalid_request"},
    {review::ReviewErrorCode::InternalError, "internal_error"}};
const Names<FetchOutcome::Status> kFetchStatusNames = {{FetchOutcome::Status::Success, "success"},
                                                       {FetchOutcome::Status::Failure, "failure"},
                                                       {FetchOutcome::Status::Pending, "pending"}};
const Names<FetchOutcome::Reason> kFetchReasonNames = {
    {FetchOutcome::Reason::None, "none"},
    {FetchOutcome::Reason::Error, "error"},
    {FetchOutcome::Reason::Throttled, "throttled"}};
const Names<FetchOutcome::TaskEnd> kFetchTaskNames = {
    {FetchOutcome::TaskEnd::Completed, "completed"},
    {FetchOutcome::TaskEnd::Faulted, "faulted"},
    {FetchOutcome::TaskEnd::Canceled, "canceled"}};
// The common fetch outcomes, written as one word in a profile.
const Names<FetchOutcome> kFetchShorthands = {{FetchOutcome::Success(), "success"},
                                              {FetchOutcome::Error(), "error"},
                                              {FetchOutcome::Throttled(), "throttled"},
                                              {FetchOutcome::Canceled(), "canceled"},
                                              {FetchOutcome::Pending(), "pending"}};

template <class E>
const char* NameOf(const Names<E>& names, E value) {
    for (const auto& [v, n] : names)
        if (v == value) return n;
    return "";
}

template <class E>
std::string NameList(const Names<E>& names) {
    std::string s;
    for (const auto& [v, n] : names) s += (s.empty() ? "" : ", ") + std::string(n);
    return s;
}

// Reads one document, remembering the first error with the path of the key at fault.
class Reader {
public:
    explicit Reader(std::string baseDir) : baseDir_(std::move(baseDir)) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    void Fail(const std::string& path, const std::string& message) {
        if (error_.empty()) error_ = (path.empty() ? "profile" : path) + ": " + message;
    }

    // Checks that `v` is an object with only the allowed keys.
    bool Object(const json& v, const std::string& path, std::initializer_list<const char*> keys) {
        if (!v.is_object()) {
            Fail(path, "expected an object");
            return false;
        }
        for (const auto& [key, _] : v.items()) {
            bool known = false;
            for (const char* k : keys) known = known || key == k;
            if (!known) Fail(Join(path, key), "unknown key");
        }
        return ok();
    }

    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }

    void Read(const json& o, const std::string& path, const char* key, double& out) {
        if (const json* v = Find(o, key)) {
            if (v->is_number())
                out = v->get<double>();
            else
                Fail(Join(path, key), "expected a number");
        }
    }
    void Read(const json& o, const std::string& path, const char* key, float& out) {
        double d = out;
        Read(o, path, key, d);
        out = static_cast<float>(d);
    }
    void Read(const json& o, const std::string& path, const char* key, int64_t& out) {
        if (const json* v = Find(o, key)) {
            if (v->is_number_integer())
                out = v->get<int64_t>();
            else
                Fail(Join(path, key), "expected a whole number");
        }
    }
    void Read(const json& o, const std::string& path, const char* key, int& out) {
        int64_t i = out;
        Read(o, path, key, i);
        out = static_cast<int>(i);
    }
    void Read(const json& o, const std::string& path, const char* key, bool& out) {
        if (const json* v = Find(o, key)) {
            if (v->is_boolean())
                out = v->get<bool>();
            else
                Fail(Join(path, key), "expected true or false");
        }
    }
    void Read(const json& o, const std::string& path, const char* key, std::string& out) {
        if (const json* v = Find(o, key)) {
            if (v->is_string())
                out = v->get<std::string>();
            else
                Fail(Join(path, key), "expected a text");
        }
    }
    void Read(const json& o, const std::string& path, const char* key, std::optional<double>& out) {
        if (const json* v = Find(o, key)) {
            if (v->is_null()) {
                out.reset();
            } else {
                double d = 0;
                Read(o, path, key, d);
                out = d;
            }
        }
    }
    void Read(const json& o, const std::string& path, const char* key, device::LocalDateTime& out) {
        if (const json* v = Find(o, key)) {
            std::optional<device::LocalDateTime> t;
            if (v->is_string()) t = device::LocalDateTime::Parse(v->get<std::string>());
            if (t)
                out = *t;
            else
                Fail(Join(path, key), "expected a local time \"YYYY-MM-DDTHH:MM:SS\"");
        }
    }
    template <class E>
    void ReadEnum(const json& o, const std::string& path, const char* key, const Names<E>& names,
                  E& out) {
        if (const json* v = Find(o, key)) {
            if (v->is_string()) {
                for (const auto& [value, name] : names) {
                    if (v->get<std::string>() == name) {
                        out = value;
                        return;
                    }
                }
            }
            Fail(Join(path, key), "expected one of " + NameList(names));
        }
    }
    void ReadTextMap(const json& o, const std::string& path, const char* key,
                     std::map<std::string, std::string>& out, bool anyJson) {
        if (const json* v = Find(o, key)) {
            if (!v->is_object()) {
                Fail(Join(path, key), "expected an object");
                return;
            }
            for (const auto& [k, text] : v->items()) {
                if (text.is_string())
                    out[k] = text.get<std::string>();
                else if (anyJson)
                    out[k] = *JsonText::Dump(text);
                else
                    Fail(Join(Join(path, key), k), "expected a text");
            }
        }
    }

    DeviceProfile Device(const json& v, const std::string& path, DeviceProfile d) {
        if (!Object(v, path,
                    {"android_id", "density", "local_time_at_start", "time_zone", "has_activity",
                     "native_ads_plugin", "java_failures"}))
            return d;
        Read(v, path, "android_id", d.androidId);
        Read(v, path, "density", d.density);
        Read(v, path, "local_time_at_start", d.localTimeAtStart);
        Read(v, path, "time_zone", d.timeZone);
        if (v.contains("time_zone") && !device::DeviceClock::IsKnownZone(d.timeZone))
            Fail(Join(path, "time_zone"), "unknown time zone \"" + d.timeZone + "\"");
        Read(v, path, "has_activity", d.hasActivity);
        ReadEnum(v, path, "native_ads_plugin", kPluginNames, d.nativeAdsPlugin);
        ReadTextMap(v, path, "java_failures", d.javaFailures, false);
        return d;
    }

    std::vector<LoadOutcome> Fill(const json& v, const std::string& path) {
        std::vector<LoadOutcome> out;
        if (!v.is_array() || v.empty()) {
            Fail(path,
                 "expected a list of outcomes (\"fill\", \"no_fill\", \"error\" or "
                 "{\"error\": code, \"message\": text})");
            return out;
        }
        for (size_t i = 0; i < v.size(); ++i) {
            const json& e = v[i];
            const std::string at = path + "[" + std::to_string(i) + "]";
            if (e == "fill") {
                out.push_back(LoadOutcome::Fill());
            } else if (e == "no_fill") {
                out.push_back(LoadOutcome::NoFill());
            } else if (e == "error") {
                out.push_back(LoadOutcome::Error(ads::kErrorInternal, "Internal error."));
            } else if (e.is_object() && Object(e, at, {"error", "message"})) {
                LoadOutcome o = LoadOutcome::Error(ads::kErrorInternal, "Internal error.");
                Read(e, at, "error", o.code);
                Read(e, at, "message", o.message);
                out.push_back(o);
            } else {
                Fail(at,
                     "expected \"fill\", \"no_fill\", \"error\" or {\"error\": code, "
                     "\"message\": text}");
            }
        }
        return out;
    }

    std::optional<NativeImageAsset> Image(const json& v, const std::string& path) {
        if (v.is_null()) return std::nullopt;
        NativeImageAsset a;
        if (!Object(v, path, {"name", "width", "height"})) return a;
        Read(v, path, "name", a.name);
        Read(v, path, "width", a.width);
        Read(v, path, "height", a.height);
        return a;
    }

    NativeAssetsProfile Native(const json& v, const std::string& path, NativeAssetsProfile n) {
        if (!Object(v, path,
                    {"headline", "body", "call_to_action", "advertiser", "price", "store", "icon",
                     "adchoices_logo", "images", "star_rating"}))
            return n;
        Read(v, path, "headline", n.headline);
        Read(v, path, "body", n.body);
        Read(v, path, "call_to_action", n.callToAction);
        Read(v, path, "advertiser", n.advertiser);
        Read(v, path, "price", n.price);
        Read(v, path, "store", n.store);
        if (const json* i = Find(v, "icon")) n.icon = Image(*i, Join(path, "icon"));
        if (const json* i = Find(v, "adchoices_logo"))
            n.adChoicesLogo = Image(*i, Join(path, "adchoices_logo"));
        if (const json* list = Find(v, "images")) {
            n.images.clear();
            if (!list->is_array()) Fail(Join(path, "images"), "expected a list of images");
            for (size_t i = 0; list->is_array() && i < list->size(); ++i) {
                const std::string at = Join(path, "images") + "[" + std::to_string(i) + "]";
                if ((*list)[i].is_null())
                    Fail(at, "expected an image");
                else if (auto img = Image((*list)[i], at))
                    n.images.push_back(*img);
            }
        }
        Read(v, path, "star_rating", n.starRating);
        return n;
    }

    ViewerProfile Viewer(const json& v, const std::string& path, ViewerProfile w) {
        if (!Object(v, path,
                    {"close_after", "click", "click_after", "earn_reward", "reward_after",
                     "fail_to_show", "fail_message"}))
            return w;
        Read(v, path, "close_after", w.closeAfter);
        Read(v, path, "click", w.click);
        Read(v, path, "click_after", w.clickAfter);
        Read(v, path, "earn_reward", w.earnReward);
        Read(v, path, "reward_after", w.rewardAfter);
        Read(v, path, "fail_to_show", w.failToShow);
        Read(v, path, "fail_message", w.failMessage);
        return w;
    }

    // A unit's keys patch `u`; "format" is allowed only for entries of "units".
    AdUnitProfile Unit(const json& v, const std::string& path, AdUnitProfile u, bool withFormat) {
        std::initializer_list<const char*> keys = {"fill",
                                                   "latency",
                                                   "revenue_micros",
                                                   "currency",
                                                   "precision",
                                                   "adapter_class_name",
                                                   "ad_source_id",
                                                   "ad_source_name",
                                                   "ad_source_instance_id",
                                                   "ad_source_instance_name",
                                                   "impression_delay",
                                                   "reward_type",
                                                   "reward_amount",
                                                   "viewer",
                                                   "native",
                                                   "format"};
        if (!Object(v, path, keys)) return u;
        if (!withFormat && v.contains("format")) Fail(Join(path, "format"), "unknown key");
        if (const json* f = Find(v, "fill")) u.fill = Fill(*f, Join(path, "fill"));
        Read(v, path, "latency", u.latency);
        Read(v, path, "revenue_micros", u.revenueMicros);
        Read(v, path, "currency", u.currency);
        Read(v, path, "precision", u.precision);
        Read(v, path, "adapter_class_name", u.adapterClassName);
        Read(v, path, "ad_source_id", u.adSourceId);
        Read(v, path, "ad_source_name", u.adSourceName);
        Read(v, path, "ad_source_instance_id", u.adSourceInstanceId);
        Read(v, path, "ad_source_instance_name", u.adSourceInstanceName);
        Read(v, path, "impression_delay", u.impressionDelay);
        Read(v, path, "reward_type", u.rewardType);
        Read(v, path, "reward_amount", u.rewardAmount);
        if (const json* w = Find(v, "viewer"))
            u.viewer = Viewer(*w, Join(path, "viewer"), u.viewer);
        if (const json* n = Find(v, "native"))
            u.native = Native(*n, Join(path, "native"), u.native);
        return u;
    }

    AdsProfile Ads(const json& v, const std::string& path, AdsProfile a) {
        if (!Object(v, path,
                    {"init_latency", "inspector_close_after", "inspector_error", "defaults",
                     "formats", "units"}))
            return a;
        Read(v, path, "init_latency", a.initLatency);
        Read(v, path, "inspector_close_after", a.inspectorCloseAfter);
        Read(v, path, "inspector_error", a.inspectorError);
        if (const json* d = Find(v, "defaults"))
            a.defaults = Unit(*d, Join(path, "defaults"), a.defaults, false);
        if (const json* fs = Find(v, "formats")) {
            const std::string at = Join(path, "formats");
            if (!fs->is_object()) Fail(at, "expected an object");
            if (fs->is_object())
                for (const auto& [name, f] : fs->items()) {
                    if (!IsFormat(name)) {
                        Fail(Join(at, name),
                             "unknown format (expected interstitial, rewarded, "
                             "app_open, banner, mrec, native or fullscreen_native)");
                        continue;
                    }
                    a.formats[name] = Unit(f, Join(at, name), a.defaults, false);
                }
        }
        if (const json* us = Find(v, "units")) {
            const std::string at = Join(path, "units");
            if (!us->is_object()) Fail(at, "expected an object");
            if (us->is_object())
                for (const auto& [id, u] : us->items()) {
                    std::string format;
                    if (u.is_object()) Read(u, Join(at, id), "format", format);
                    if (!format.empty() && !IsFormat(format))
                        Fail(Join(Join(at, id), "format"), "unknown format");
                    auto base = a.formats.find(format);
                    a.units[id] = Unit(u, Join(at, id),
                                       base == a.formats.end() ? a.defaults : base->second, true);
                }
        }
        return a;
    }

    std::vector<FetchOutcome> Fetch(const json& v, const std::string& path) {
        std::vector<FetchOutcome> out;
        if (!v.is_array() || v.empty()) {
            Fail(path, "expected a list of fetch outcomes");
            return out;
        }
        for (size_t i = 0; i < v.size(); ++i) {
            const json& e = v[i];
            const std::string at = path + "[" + std::to_string(i) + "]";
            auto named = std::find_if(kFetchShorthands.begin(), kFetchShorthands.end(),
                                      [&](const auto& s) { return e == s.second; });
            if (named != kFetchShorthands.end()) {
                out.push_back(named->first);
            } else if (e.is_object() && Object(e, at, {"status", "reason", "task"})) {
                FetchOutcome o;
                ReadEnum(e, at, "status", kFetchStatusNames, o.status);
                ReadEnum(e, at, "reason", kFetchReasonNames, o.reason);
                ReadEnum(e, at, "task", kFetchTaskNames, o.task);
                out.push_back(o);
            } else {
                Fail(at,
                     "expected \"success\", \"error\", \"throttled\", \"canceled\", "
                     "\"pending\" or {\"status\", \"reason\", \"task\"}");
            }
        }
        return out;
    }

    RemoteConfigProfile RemoteConfig(const json& v, const std::string& path,
                                     RemoteConfigProfile r) {
        if (!Object(v, path,
                    {"server", "server_file", "set_defaults_latency", "fetch_latency",
                     "activate_latency", "fetch", "throttle_seconds"}))
            return r;
        std::string file;
        Read(v, path, "server_file", file);
        if (!file.empty()) ServerFile(file, Join(path, "server_file"), r.server);
        ReadTextMap(v, path, "server", r.server, true);
        Read(v, path, "set_defaults_latency", r.setDefaultsLatency);
        Read(v, path, "fetch_latency", r.fetchLatency);
        Read(v, path, "activate_latency", r.activateLatency);
        if (const json* f = Find(v, "fetch")) r.fetch = Fetch(*f, Join(path, "fetch"));
        Read(v, path, "throttle_seconds", r.throttleSeconds);
        return r;
    }

    // The server's texts from a JSON file of keys; a value that is not a text is taken as
    // the JSON text it spells.
    void ServerFile(const std::string& file, const std::string& path,
                    std::map<std::string, std::string>& out) {
        std::filesystem::path p(file);
        if (p.is_relative() && !baseDir_.empty()) p = std::filesystem::path(baseDir_) / p;
        std::string problem;
        std::optional<std::string> text = ReadBoundedFile(p.string(), &problem);
        if (!text) {
            Fail(path, "cannot open \"" + p.string() + "\": " + problem);
            return;
        }
        std::optional<json> doc = JsonText::Parse(*text, &problem);
        if (!doc) {
            Fail(path, "\"" + p.string() + "\": " + problem);
            return;
        }
        if (!doc->is_object()) {
            Fail(path, "\"" + p.string() + "\" is not a JSON object of keys");
            return;
        }
        for (const auto& [k, value] : doc->items())
            out[k] = value.is_string() ? value.get<std::string>() : *JsonText::Dump(value);
    }

    attribution::Attribution Record(const json& v, const std::string& path,
                                    attribution::Attribution a) {
        if (!Object(
                v, path,
                {"tracker_token", "tracker_name", "network", "campaign", "adgroup", "creative",
                 "click_label", "cost_type", "cost_amount", "cost_currency", "install_referrer"}))
            return a;
        Read(v, path, "tracker_token", a.trackerToken);
        Read(v, path, "tracker_name", a.trackerName);
        Read(v, path, "network", a.network);
        Read(v, path, "campaign", a.campaign);
        Read(v, path, "adgroup", a.adgroup);
        Read(v, path, "creative", a.creative);
        Read(v, path, "click_label", a.clickLabel);
        Read(v, path, "cost_type", a.costType);
        Read(v, path, "cost_amount", a.costAmount);
        Read(v, path, "cost_currency", a.costCurrency);
        Read(v, path, "install_referrer", a.installReferrer);
        return a;
    }

    AttributionProfile Attribution(const json& v, const std::string& path, AttributionProfile a) {
        if (!Object(v, path,
                    {"enabled", "enabled_latency", "arrives", "latency", "record", "sdk_object"}))
            return a;
        Read(v, path, "enabled", a.enabled);
        Read(v, path, "enabled_latency", a.enabledLatency);
        Read(v, path, "arrives", a.arrives);
        Read(v, path, "latency", a.latency);
        if (const json* r = Find(v, "record"))
            a.attribution = Record(*r, Join(path, "record"), a.attribution);
        if (const json* s = Find(v, "sdk_object")) {
            const std::string at = Join(path, "sdk_object");
            if (s->is_null()) {
                a.sdkObject.reset();
            } else if (Object(*s, at, {"environment", "app_token", "start_manually"})) {
                attribution::SdkObject o = a.sdkObject.value_or(attribution::SdkObject{});
                Read(*s, at, "environment", o.environment);
                Read(*s, at, "app_token", o.appToken);
                Read(*s, at, "start_manually", o.startManually);
                a.sdkObject = o;
            }
        }
        return a;
    }

    NotificationsProfile Notifications(const json& v, const std::string& path,
                                       NotificationsProfile n) {
        if (!Object(v, path, {"permission_granted", "answer", "answer_latency"})) return n;
        Read(v, path, "permission_granted", n.permissionGranted);
        ReadEnum(v, path, "answer", kAnswerNames, n.answer);
        Read(v, path, "answer_latency", n.answerLatency);
        return n;
    }

    ReviewProfile Review(const json& v, const std::string& path, ReviewProfile r) {
        if (!Object(v, path, {"request", "launch", "request_latency", "launch_latency"})) return r;
        ReadEnum(v, path, "request", kReviewNames, r.requestResult);
        ReadEnum(v, path, "launch", kReviewNames, r.launchResult);
        Read(v, path, "request_latency", r.requestLatency);
        Read(v, path, "launch_latency", r.launchLatency);
        return r;
    }

    Profile Document(const json& doc) {
        Profile p;
        if (!Object(doc, "",
                    {"device", "ads", "analytics", "remote_config", "attribution", "notifications",
                     "review"}))
            return p;
        if (const json* v = Find(doc, "device")) p.device = Device(*v, "device", p.device);
        if (const json* v = Find(doc, "ads")) p.ads = Ads(*v, "ads", p.ads);
        if (const json* v = Find(doc, "analytics")) {
            if (Object(*v, "analytics", {"dependency_status", "dependency_latency"})) {
                ReadEnum(*v, "analytics", "dependency_status", kDependencyNames,
                         p.analytics.dependencyStatus);
                Read(*v, "analytics", "dependency_latency", p.analytics.dependencyLatency);
            }
        }
        if (const json* v = Find(doc, "remote_config"))
            p.remoteConfig = RemoteConfig(*v, "remote_config", p.remoteConfig);
        if (const json* v = Find(doc, "attribution"))
            p.attribution = Attribution(*v, "attribution", p.attribution);
        if (const json* v = Find(doc, "notifications"))
            p.notifications = Notifications(*v, "notifications", p.notifications);
        if (const json* v = Find(doc, "review")) p.review = Review(*v, "review", p.review);
        return p;
    }

private:
    static const json* Find(const json& o, const char* key) {
        auto it = o.find(key);
        return it == o.end() ? nullptr : &*it;
    }

    std::string baseDir_;
    std::string error_;
};

json ImageJson(const std::optional<NativeImageAsset>& a) {
    if (!a) return nullptr;
    return {{"name", a->name}, {"width", a->width}, {"height", a->height}};
}

json UnitJson(const AdUnitProfile& u) {
    json fill = json::array();
    for (const LoadOutcome& o : u.fill) {
        if (o.kind == LoadOutcome::Kind::Fill)
            fill.push_back("fill");
        else if (o.kind == LoadOutcome::Kind::NoFill)
            fill.push_back("no_fill");
        else
            fill.push_back({{"error", o.code}, {"message", o.message}});
    }
    json images = json::array();
    for (const auto& i : u.native.images) images.push_back(ImageJson(i));
    const ViewerProfile& w = u.viewer;
    const NativeAssetsProfile& n = u.native;
    return {{"fill", fill},
            {"latency", u.latency},
            {"revenue_micros", u.revenueMicros},
            {"currency", u.currency},
            {"precision", u.precision},
            {"adapter_class_name", u.adapterClassName},
            {"ad_source_id", u.adSourceId},
            {"ad_source_name", u.adSourceName},
            {"ad_source_instance_id", u.adSourceInstanceId},
            {"ad_source_instance_name", u.adSourceInstanceName},
            {"impression_delay", u.impressionDelay},
            {"reward_type", u.rewardType},
            {"reward_amount", u.rewardAmount},
            {"viewer",
             {{"close_after", w.closeAfter},
              {"click", w.click},
              {"click_after", w.clickAfter},
              {"earn_reward", w.earnReward},
              {"reward_after", w.rewardAfter},
              {"fail_to_show", w.failToShow},
              {"fail_message", w.failMessage}}},
            {"native",
             {{"headline", n.headline},
              {"body", n.body},
              {"call_to_action", n.callToAction},
              {"advertiser", n.advertiser},
              {"price", n.price},
              {"store", n.store},
              {"icon", ImageJson(n.icon)},
              {"adchoices_logo", ImageJson(n.adChoicesLogo)},
              {"images", images},
              {"star_rating", n.starRating}}}};
}

}  // namespace

const AdUnitProfile& AdsProfile::For(std::string_view format, const std::string& unit) const {
    if (auto it = units.find(unit); it != units.end()) return it->second;
    if (auto it = formats.find(std::string(format)); it != formats.end()) return it->second;
    return defaults;
}

AdUnitProfile& AdsProfile::Format(std::string_view format) {
    auto it = formats.find(std::string(format));
    if (it != formats.end()) return it->second;
    if (!IsFormat(format)) return defaults;
    return formats.emplace(std::string(format), defaults).first->second;
}

AdUnitProfile& AdsProfile::Unit(std::string_view format, const std::string& unit) {
    auto it = units.find(unit);
    if (it != units.end()) return it->second;
    AdUnitProfile base = For(format, unit);
    return units.emplace(unit, std::move(base)).first->second;
}

std::optional<Profile> Profile::FromJson(const json& doc, std::string* error,
                                         const std::string& baseDir) {
    Reader r(baseDir);
    Profile p = r.Document(doc);
    if (!r.ok()) {
        if (error) *error = r.error();
        return std::nullopt;
    }
    return p;
}

std::optional<Profile> Profile::FromJsonText(const std::string& text, std::string* error,
                                             const std::string& baseDir) {
    std::string problem;
    std::optional<json> doc = JsonText::Parse(text, &problem);
    if (!doc) {
        if (error) *error = "profile: " + problem;
        return std::nullopt;
    }
    return FromJson(*doc, error, baseDir);
}

std::optional<Profile> Profile::LoadFile(const std::string& path, std::string* error) {
    std::string inner;
    std::optional<std::string> text = ReadBoundedFile(path, &inner);
    if (!text) {
        if (error) *error = "cannot open profile \"" + path + "\": " + inner;
        return std::nullopt;
    }
    auto p = FromJsonText(*text, &inner, std::filesystem::path(path).parent_path().string());
    if (!p && error) *error = path + ": " + inner;
    return p;
}

json Profile::ToJson() const {
    json formatsJson = json::object();
    for (const auto& [name, u] : ads.formats) formatsJson[name] = UnitJson(u);
    json unitsJson = json::object();
    for (const auto& [id, u] : ads.units) unitsJson[id] = UnitJson(u);
    json fetch = json::array();
    for (const FetchOutcome& o : remoteConfig.fetch) {
        if (const char* named = NameOf(kFetchShorthands, o); *named)
            fetch.push_back(named);
        else
            fetch.push_back({{"status", NameOf(kFetchStatusNames, o.status)},
                             {"reason", NameOf(kFetchReasonNames, o.reason)},
                             {"task", NameOf(kFetchTaskNames, o.task)}});
    }
    const attribution::Attribution& a = attribution.attribution;
    json sdkObject = nullptr;
    if (attribution.sdkObject)
        sdkObject = {{"environment", attribution.sdkObject->environment},
                     {"app_token", attribution.sdkObject->appToken},
                     {"start_manually", attribution.sdkObject->startManually}};
    return {
        {"device",
         {{"android_id", device.androidId},
          {"density", device.density},
          {"local_time_at_start", device.localTimeAtStart.ToString()},
          {"time_zone", device.timeZone},
          {"has_activity", device.hasActivity},
          {"native_ads_plugin", NameOf(kPluginNames, device.nativeAdsPlugin)},
          {"java_failures", device.javaFailures}}},
        {"ads",
         {{"init_latency", ads.initLatency},
          {"inspector_close_after", ads.inspectorCloseAfter},
          {"inspector_error", ads.inspectorError},
          {"defaults", UnitJson(ads.defaults)},
          {"formats", formatsJson},
          {"units", unitsJson}}},
        {"analytics",
         {{"dependency_status", NameOf(kDependencyNames, analytics.dependencyStatus)},
          {"dependency_latency", analytics.dependencyLatency}}},
        {"remote_config",
         {{"server", remoteConfig.server},
          {"set_defaults_latency", remoteConfig.setDefaultsLatency},
          {"fetch_latency", remoteConfig.fetchLatency},
          {"activate_latency", remoteConfig.activateLatency},
          {"fetch", fetch},
          {"throttle_seconds", remoteConfig.throttleSeconds}}},
        {"attribution",
         {{"enabled", attribution.enabled},
          {"enabled_latency", attribution.enabledLatency},
          {"arrives", attribution.arrives},
          {"latency", attribution.latency},
          {"record",
           {{"tracker_token", a.trackerToken},
            {"tracker_name", a.trackerName},
            {"network", a.network},
            {"campaign", a.campaign},
            {"adgroup", a.adgroup},
            {"creative", a.creative},
            {"click_label", a.clickLabel},
            {"cost_type", a.costType},
            {"cost_amount", a.costAmount ? json(*a.costAmount) : json(nullptr)},
            {"cost_currency", a.costCurrency},
            {"install_referrer", a.installReferrer}}},
          {"sdk_object", sdkObject}}},
        {"notifications",
         {{"permission_granted", notifications.permissionGranted},
          {"answer", NameOf(kAnswerNames, notifications.answer)},
          {"answer_latency", notifications.answerLatency}}},
        {"review",
         {{"request", NameOf(kReviewNames, review.requestResult)},
          {"launch", NameOf(kReviewNames, review.launchResult)},
          {"request_latency", review.requestLatency},
          {"launch_latency", review.launchLatency}}},
    };
}

}  // namespace platform
