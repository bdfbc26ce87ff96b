/*
 * Forwards a component's name, tag, transform and messages to the GameObject it sits on. While
 * gameObject_ is null, the getters give a null transform, an empty name or "Untagged", and the
 * setters do nothing; SendMessage needs an attached object.
 */
#include "engine/runtime/Component.h"

#include "engine/runtime/detail/World.h"

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    // Static because the caller receives a reference, which must outlive this call.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::name(std::string value) {
    if (gameObject_) gameObject_->name(std::move(value));
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

void Component::tag(std::string value) {
    if (gameObject_) gameObject_->tag(std::move(value));
}

bool Component::CompareTag(std::string_view value) const {
    return tag() == value;
}

void Component::SendMessage(std::string_view methodName, MessageReceiver options) const {
    gameObject_->SendMessage(methodName, options);
}

void Component::SendMessage(std::string_view methodName, std::any value,
                            MessageReceiver options) const {
    gameObject_->SendMessage(methodName, std::move(value), options);
}
