// Ref<T>: a reference to an engine object that reads as none once the object is destroyed.
// Hold a Ref for every engine object kept across frames. Depends on Object.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/runtime/Object.h"

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) life_ = static_cast<const Object*>(object)->life();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    // The object, or none when it is gone (or was never set).
    T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    // True while the reference names a live object.
    bool alive() const { return get() != nullptr; }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }
    // The object as U when it is one (dynamic type test), else none.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    // T* exactly (not const T*): a plain pointer then matches this one overload alone.
    friend bool operator==(const Ref& a, T* b) { return a.get() == b; }

private:
    std::shared_ptr<engine::detail::Life> life_;
    T* ptr_ = nullptr;
};
