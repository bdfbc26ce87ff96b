// Scene changing: the library loader's template "Load scene canvas", its settings asset "Load
// scene settings" with the default transition, and the game's LoadingScene with its overlay,
// built in every scene. Depends on core/scene and engine/ui.
#pragma once

class LoadingScene;

namespace content::loading {

// The default transition's template (a demo panel that names the scene being loaded).
constexpr const char* kDefaultTransition = "Load scene transition";
// The sorting order of the loader's canvas and of the overlay's canvas: above everything else.
constexpr int kLoaderOrder = 100;

void RegisterSceneLoading();

// "LoadingScene" with menu and gameplay set and its overlay "LoadingScene/Content/Fade"
// (a full-screen image that lets taps through, so the overlay never eats the player's input).
LoadingScene* BuildLoadingScene();

}  // namespace content::loading
