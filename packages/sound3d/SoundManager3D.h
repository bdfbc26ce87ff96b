// SoundManager3D: plays sounds by name at a place in the world. The content registers each
// sound (clip, volume, pitch); a play makes a short-lived source object at the transform's
// position that removes itself when the clip ends. Depends on engine/audio.
#pragma once

#include <string>

class AudioClip;
class AudioSource;
class Transform;

class SoundManager3D {
public:
    // Adds or replaces the sound `name`. A missing clip is refused with an error line.
    static bool RegisterSound(const std::string& name, AudioClip* clip, float volume = 1.0f,
                              float pitch = 1.0f);
    static bool HasSound(const std::string& name);
    // Plays the sound at the transform's position, at its volume x `volume`. Returns the source
    // (alive until the clip ends); none, with a warning, for an unknown name, a clip that is
    // gone or no transform.
    static AudioSource* Play(const std::string& name, const Transform* at, float volume = 1.0f);
    static void Clear();
};
