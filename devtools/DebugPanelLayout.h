// The built-in layout of the testers' panel, for the content's first scene: the hub with its
// tabs (ads, remote configuration, attribution, native readout, tools), the floating opener
// and the triple-tap gesture that shows the opener. Nothing is built outside debug builds.
// Depends on the developer tools' components and the engine UI.
#pragma once

class GameObject;

namespace VQ_Library::DEBUG {

// Builds the panel under a root "DebugManager" kept across scene loads, and answers it; none
// (nothing built) unless the set-up component has isDebug or isHack. Call after the set-up
// component exists. Under "DebugManager/DebugCanvas/": "OpenArea/OpenDebugBtn" (the floating
// opener, shown by three taps in the top-right corner), "DebugPanel/Tabs/<tab>" for the tabs
// Ads, Remote, Attribution, Native and Tools, "DebugPanel/Pages/<tab>/..." for their controls
// and "DebugPanel/Close".
GameObject* BuildDebugPanel();

}  // namespace VQ_Library::DEBUG
