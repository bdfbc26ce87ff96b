// The gameplay scene's reward popups: "reward not ready" (its button hides it) and the
// confirmation before a rewarded video (buttons Confirm and Cancel), on their own canvas.
// Depends on ads/presentation and engine/ui.
#pragma once

namespace content::ads {

constexpr const char* kPopupCanvas = "PopupCanvas";

// "PopupCanvas/RewardNotReady" (hidden panel "Panel" with "Panel/Body/OkButton") and
// "PopupCanvas/ConfirmRewardPopup" (hidden, with "Content/ConfirmButton" and
// "Content/CancelButton").
void BuildRewardPopups();

}  // namespace content::ads
