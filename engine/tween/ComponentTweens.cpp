#include "engine/tween/ComponentTweens.h"

#include "engine/tween/ObjectTween.h"

using engine::detail::ObjectTween;

namespace Tweens {

std::shared_ptr<Tweener<Color>> ColorTo(SpriteRenderer* renderer, const Color& to, float duration) {
    return ObjectTween<Color>(
        renderer, [](const SpriteRenderer& r) { return r.color(); },
        [](SpriteRenderer& r, const Color& v) { r.color(v); }, to, duration);
}

std::shared_ptr<Tweener<float>> Fade(SpriteRenderer* renderer, float to, float duration) {
    return ObjectTween<float>(
        renderer, [](const SpriteRenderer& r) { return r.color().a; },
        [](SpriteRenderer& r, const float& v) {
            Color c = r.color();
            c.a = v;
            r.color(c);
        },
        to, duration);
}

std::shared_ptr<Tweener<float>> MaterialFloat(Material* material, const std::string& property,
                                              float to, float duration) {
    return ObjectTween<float>(
        material, [property](const Material& m) { return m.GetFloat(property); },
        [property](Material& m, const float& v) { m.SetFloat(property, v); }, to, duration);
}

std::shared_ptr<Tweener<float>> OrthoSize(Camera* camera, float to, float duration) {
    return ObjectTween<float>(
        camera, [](const Camera& c) { return c.orthographicSize(); },
        [](Camera& c, const float& v) { c.orthographicSize(v); }, to, duration);
}

std::shared_ptr<Tweener<float>> Volume(AudioSource* source, float to, float duration) {
    return ObjectTween<float>(
        source, [](const AudioSource& s) { return s.volume(); },
        [](AudioSource& s, const float& v) { s.volume(v); }, to, duration);
}

}  // namespace Tweens
