// The sound player's resources: the template "Audio player", the channels of "Audio setting"
// on one mixer that exposes "V_" + each channel's name, and the game's sound asset
// "AudioController" with a clip and a play setting for each of its sounds. Depends on core/audio.
#pragma once

namespace content::sounds {

// Music keeps playing across scene loads; UI sounds stop when the library loader leaves a scene.
constexpr const char* kMusicChannel = "Music";
constexpr const char* kSoundChannel = "Sound";
// The data asset of the channels' mixer.
constexpr const char* kMixerName = "Audio mixer";

void RegisterSounds();

}  // namespace content::sounds
