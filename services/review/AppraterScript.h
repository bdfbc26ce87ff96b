// AppraterScript: the older store-rating component, kept dormant (nothing calls it): a shared
// instance across scene loads, a request-then-launch of the store review, and the model's
// editor values. Depends on platform/review and the engine runtime.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "platform/review/Review.h"

struct AppRaterModel {
    enum class Show { Yes, No };
    enum class Number { One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten };
    enum class Options { TwoButtons, ThreeButtons };

    std::string appid;
    std::string reviewTitle;
    std::string reviewMessage;
    std::string rateNowTitle;
    std::string rateLaterTitle;
    std::string neverRemindTitle;
    Show shouldAlwaysShow = Show::No;
    Show shouldAutoShow = Show::No;
    bool isThirdButton = false;
    Number numberOfDays = Number::One;
    Number numberOfGamePlays = Number::One;
    Options numberOfButtons = Options::TwoButtons;
};

class AppraterScript final : public ScriptComponent {
public:
    static std::function<void()> ReviewNowAction;
    static std::function<void()> ReviewLaterAction;
    static std::function<void()> NeverRemindAction;

    static void ShowRaterPopup();
    static AppraterScript* SharedController();

    // 1 to 10 for the model's values, 0 for anything else.
    int GetDays() const;
    int GetGamePlays() const;
    void ReviewNowPressed(const std::string& val);
    void ReviewLaterPressed(const std::string& val);
    void NeverRemindPressed(const std::string& val);
    const std::string& AppId() const { return model.appid; }
    void AppId(const std::string& value) { model.appid = value; }
    void ShowRaterPopupJS() {}
    void OpenRateURL() {}
    void OpenRateURLJS() {}

    AppRaterModel model;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static Ref<AppraterScript>& sharedInstance();
    static int Count(AppRaterModel::Number n);
    Routine RequestThenLaunch();

    std::unique_ptr<platform::review::ReviewManager> reviewManager_;
    std::optional<platform::review::ReviewInfo> reviewInfo_;
};
