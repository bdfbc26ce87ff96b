// The gameplay scene's HUD: the canvas "HUD" with the spider hero's root "uiSpider", the iron
// hero's "uiIron", the movement stick, the bars, the hub's shared buttons and the switch
// button, every button bound to a key handler of the key table, a GameButton key, a cooldown
// or boost button, or the hub. Depends on hero/input, world/ and the engine's UI.
#pragma once

class GameInput;
class GameManager;

namespace content::hud {

// Paths of the HUD's objects (see content/README.md).
constexpr const char* kCanvas = "HUD";
constexpr const char* kSpiderRoot = "HUD/uiSpider";
constexpr const char* kIronRoot = "HUD/uiIron";
// The switch button of the hero HUD shown (each hero HUD has one).
constexpr const char* kChangeHero = "HUD/*/BtChangeHero";
constexpr const char* kJoystick = "HUD/Joystick";

// Frame order of the HUD's classes: after the hero's components (order 0), so a HUD reads the
// hero's state as this frame left it.
constexpr int kHudExecutionOrder = 100;
void SetHudFrameOrder();

// Builds the HUD in the active scene and sets the hub's HUD references.
void BuildHud(GameManager& hub, GameInput& keys);

}  // namespace content::hud
