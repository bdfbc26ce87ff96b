// UILevelUp: the level-up popup. It names the new level and reveals its parts in turn on
// scaled time, ending with the video and guide text of the ability the level opens (or with
// the plain close button when the level has none). While it is open the mission countdown is
// paused and the banner ad hidden. Depends on the engine (video, audio, UI), the tween facade,
// the ads presentation and the hub.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/fx/VideoClip.h"
#include "engine/fx/VideoPlayer.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UILevelUp : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<UILevelUp>& c);

    // Ability clips: entry k - 1 belongs to the new level k + 1.
    std::vector<Ref<VideoClip>> videos;
    Ref<VideoPlayer> videoplayer;
    Ref<AudioSource> levelUpSound;
    // Guide texts, indexed like videos.
    std::vector<Ref<GameObject>> textGuild;
    Ref<Text> textLevel;
    Ref<Image> background;
    Ref<GameObject> title;
    Ref<GameObject> levelView;
    Ref<GameObject> abilityText;
    Ref<GameObject> abilityRender;
    // Shown after an ability video / when the level has none.
    Ref<GameObject> btClose;
    Ref<GameObject> btClose1;

    // Opens the popup for the new level.
    virtual void Init(int level);
    // The close buttons.
    void OnClose();

private:
    Routine Reveal(int k);
};
