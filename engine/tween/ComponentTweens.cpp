#include "engine/tween/ComponentTweens.h"

#include "engine/runtime/Ref.h"

using engine::detail::TweenWorld;

namespace {

template <class T, class Obj, class Get, class Set>
std::shared_ptr<Tweener<T>> Make(Obj* obj, Get get, Set set, const T& to, float duration) {
    if (!obj) TweenWorld::Warn("a tween was given no target");
    Ref<Obj> ref(obj);
    auto tw = Tweens::To<T>(
        [ref, get]() -> T {
            Obj* o = ref.get();
            return o ? get(*o) : T{};
        },
        [ref, set](const T& v) {
            if (Obj* o = ref.get()) set(*o, v);
        },
        to, duration);
    tw->SetTarget(obj);
    return tw;
}

}  // namespace

namespace Tweens {

std::shared_ptr<Tweener<Color>> ColorTo(SpriteRenderer* renderer, const Color& to, float duration) {
    return Make<Color>(
        renderer, [](const SpriteRenderer& r) { return r.color(); },
        [](SpriteRenderer& r, const Color& v) { r.color(v); }, to, duration);
}

std::shared_ptr<Tweener<float>> Fade(SpriteRenderer* renderer, float to, float duration) {
    return Make<float>(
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
    return Make<float>(
        material, [property](const Material& m) { return m.GetFloat(property); },
        [property](Material& m, const float& v) { m.SetFloat(property, v); }, to, duration);
}

std::shared_ptr<Tweener<float>> OrthoSize(Camera* camera, float to, float duration) {
    return Make<float>(
        camera, [](const Camera& c) { return c.orthographicSize(); },
        [](Camera& c, const float& v) { c.orthographicSize(v); }, to, duration);
}

std::shared_ptr<Tweener<float>> Volume(AudioSource* source, float to, float duration) {
    return Make<float>(
        source, [](const AudioSource& s) { return s.volume(); },
        [](AudioSource& s, const float& v) { s.volume(v); }, to, duration);
}

}  // namespace Tweens
