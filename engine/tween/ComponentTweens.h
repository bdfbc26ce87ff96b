// Tween shortcuts for other components: sprite renderer colour and alpha, material floats,
// camera orthographic size, audio volume. Depends on engine/tween/Tweens.h, engine/fx,
// engine/ui/Material.h, engine/camera and engine/audio.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Material.h"

namespace Tweens {

std::shared_ptr<Tweener<Color>> ColorTo(SpriteRenderer* renderer, const Color& to, float duration);
// Only the alpha of the colour.
std::shared_ptr<Tweener<float>> Fade(SpriteRenderer* renderer, float to, float duration);
// A named float of a material (0 when it was never set).
std::shared_ptr<Tweener<float>> MaterialFloat(Material* material, const std::string& property,
                                              float to, float duration);
std::shared_ptr<Tweener<float>> OrthoSize(Camera* camera, float to, float duration);
std::shared_ptr<Tweener<float>> Volume(AudioSource* source, float to, float duration);

}  // namespace Tweens
