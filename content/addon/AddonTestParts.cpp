// The parts of the add-on's test scene that the add-on's time, sound and wind pieces fill.
// Each is called by AddonTestScene.cpp at its place; empty until its piece arrives.
#include "content/addon/AddonTestScene.h"

namespace content::addon {

void RegisterAddonAssets() {}

void AddStateBehaviourStates(AnimatorStateMachine&) {}

void BuildWindSource() {}

}  // namespace content::addon
