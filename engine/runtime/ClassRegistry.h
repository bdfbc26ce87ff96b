// The per-class table of the engine: each class's full, namespaced type name, its short name,
// its execution order and its named methods (with a public flag), used by Invoke, SendMessage
// and animation events, and lookup of a class by full name. Depends on Object.
//
// A class lists its named methods in a static member function, run once when the class is
// first registered (by AddComponent<T>, or explicitly by ClassRegistry::Register<T>()):
//   class Spawner : public ScriptComponent {
//   public:
//       static void DefineClass(ClassDefinition<Spawner>& c) {
//           c.FullName("PirelLib.Scripts.Spawner").ExecutionOrder(-10);
//           c.Method("Spawn", &Spawner::Spawn).PrivateMethod("Reset", &Spawner::Reset);
//       }
//   ...
// Without DefineClass the full name is the C++ name with '.' for "::" and there are no methods.
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/runtime/Object.h"

class Component;
class GameObject;

class ClassInfo {
public:
    struct Method {
        std::string name;
        bool isPublic = true;
        int parameterCount = 0;
        // Calls the method on target (an instance of the class); the argument is used when the
        // method takes one. False (and an error line) when the argument does not fit.
        std::function<bool(Object& target, const std::any* argument)> call;
    };

    const std::string& fullName() const { return fullName_; }
    // Without namespace: used for object names and log lines.
    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    int executionOrder() const { return executionOrder_; }
    const std::vector<std::unique_ptr<Method>>& methods() const { return methods_; }
    // This class's own method of that name, or none.
    const Method* FindMethod(std::string_view methodName) const;
    bool IsInstance(const Object& object) const { return isInstance_(object); }
    // For component classes: adds a new instance to the object (as AddComponent<T> does).
    Component* AddTo(GameObject& object) const { return adder_ ? adder_(object) : nullptr; }
    bool IsComponent() const { return static_cast<bool>(adder_); }

    // Whether instances of this class are of the type that has lookup slot `slot` (see
    // engine::detail::LookupSlot): 1 yes, -1 no, 0 not learnt yet. The answer depends on the
    // class alone, so component lookups learn it from the first instance and cast no more.
    // Main thread only, as every component lookup.
    std::int8_t KnownIsA(int slot) const {
        return static_cast<std::size_t>(slot) < isA_.size() ? isA_[static_cast<std::size_t>(slot)]
                                                            : std::int8_t{0};
    }
    void LearnIsA(int slot, bool isA) const;

private:
    template <class T>
    friend class ClassDefinition;
    friend class ClassRegistry;
    ClassInfo(std::type_index type) : type_(type) {}
    std::string fullName_;
    std::string name_;
    std::type_index type_;
    int executionOrder_ = 0;
    std::vector<std::unique_ptr<Method>> methods_;
    std::function<bool(const Object&)> isInstance_;
    std::function<Component*(GameObject&)> adder_;
    mutable std::vector<std::int8_t> isA_;
};

namespace engine::detail {
// Converts a message argument to the parameter type D; false when it does not fit.
template <class D>
bool ConvertArgument(const std::any& a, D& out) {
    if (const D* v = std::any_cast<D>(&a)) {
        out = *v;
        return true;
    }
    if constexpr (std::is_arithmetic_v<D>) {
        if (auto v = std::any_cast<int>(&a)) return out = static_cast<D>(*v), true;
        if (auto v = std::any_cast<float>(&a)) return out = static_cast<D>(*v), true;
        if (auto v = std::any_cast<double>(&a)) return out = static_cast<D>(*v), true;
        if (auto v = std::any_cast<bool>(&a)) return out = static_cast<D>(*v), true;
        if (auto v = std::any_cast<long>(&a)) return out = static_cast<D>(*v), true;
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        if (auto v = std::any_cast<const char*>(&a)) return out = D(*v), true;
        if (auto v = std::any_cast<std::string>(&a)) return out = D(*v), true;
    } else if constexpr (std::is_pointer_v<D> &&
                         std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>) {
        if (auto v = std::any_cast<Object*>(&a)) return out = dynamic_cast<D>(*v), true;
        if (auto v = std::any_cast<std::nullptr_t>(&a)) return out = nullptr, true;
    }
    return false;
}
void LogBadArgument(const std::string& methodName, const std::any* argument);
std::string NameOfType(const std::type_info& type);

// A small number of its own for each type that components are looked up by, handed out on the
// first lookup: the index of the answers ClassInfo::KnownIsA keeps.
int NewLookupSlot();
template <class T>
int LookupSlot() {
    static const int slot = NewLookupSlot();
    return slot;
}
}  // namespace engine::detail

template <class T>
class ClassDefinition {
public:
    explicit ClassDefinition(ClassInfo& info) : info_(info) {}
    ClassDefinition& FullName(std::string fullName);
    ClassDefinition& ExecutionOrder(int order) {
        info_.executionOrder_ = order;
        return *this;
    }
    // A public named method: no parameter, or one parameter (int, float, bool, string, an
    // object pointer, or any type passed exactly). Return values are ignored.
    template <class M>
    ClassDefinition& Method(std::string name, M method) {
        Add(std::move(name), method, true);
        return *this;
    }
    template <class M>
    ClassDefinition& PrivateMethod(std::string name, M method) {
        Add(std::move(name), method, false);
        return *this;
    }

private:
    template <class R, class C>
    void Add(std::string name, R (C::*m)(), bool isPublic) {
        Push(std::move(name), isPublic, 0, [m](Object& o, const std::any*) {
            (static_cast<C&>(dynamic_cast<T&>(o)).*m)();
            return true;
        });
    }
    template <class R, class C>
    void Add(std::string name, R (C::*m)() const, bool isPublic) {
        Push(std::move(name), isPublic, 0, [m](Object& o, const std::any*) {
            (static_cast<const C&>(dynamic_cast<T&>(o)).*m)();
            return true;
        });
    }
    template <class R, class C, class A>
    void Add(std::string name, R (C::*m)(A), bool isPublic) {
        std::string n = name;
        Push(std::move(name), isPublic, 1, [m, n](Object& o, const std::any* a) {
            std::decay_t<A> value{};
            if (!a || !engine::detail::ConvertArgument(*a, value)) {
                engine::detail::LogBadArgument(n, a);
                return false;
            }
            (static_cast<C&>(dynamic_cast<T&>(o)).*m)(value);
            return true;
        });
    }
    void Push(std::string name, bool isPublic, int count,
              std::function<bool(Object&, const std::any*)> call) {
        auto method = std::make_unique<ClassInfo::Method>();
        method->name = std::move(name);
        method->isPublic = isPublic;
        method->parameterCount = count;
        method->call = std::move(call);
        info_.methods_.push_back(std::move(method));
    }
    ClassInfo& info_;
};

class ClassRegistry {
public:
    // The table of T, created (and T::DefineClass run) on first use.
    template <class T>
    static const ClassInfo& Register() {
        return Of<T>();
    }
    template <class T>
    static const ClassInfo& Of();
    // A registered class by full name ("VQ_Library.NET.AdsManager"), or none.
    static const ClassInfo* Find(std::string_view fullName);
    // The registered class of a C++ type, or none.
    static const ClassInfo* Find(const std::type_info& type);
    template <class T>
    static void SetExecutionOrder(int order);
    // The named method for target: its own class's table first, then the tables of registered
    // classes it is an instance of (its bases). None when no table has it.
    static const ClassInfo::Method* FindMethod(const Object& target, std::string_view name);
    // Short class name of an object's dynamic type ("AdsManager").
    static std::string ShortName(const Object& object);

private:
    static ClassInfo* Lookup(std::type_index type);
    static ClassInfo& Insert(std::type_index type, const std::type_info& info);
    static void Index(ClassInfo& info);
    static void Changed();
};

template <class T>
ClassDefinition<T>& ClassDefinition<T>::FullName(std::string fullName) {
    info_.fullName_ = std::move(fullName);
    auto dot = info_.fullName_.rfind('.');
    info_.name_ = dot == std::string::npos ? info_.fullName_ : info_.fullName_.substr(dot + 1);
    return *this;
}

template <class T>
void ClassRegistry::SetExecutionOrder(int order) {
    const_cast<ClassInfo&>(Of<T>()).executionOrder_ = order;
    Changed();
}

// Of<T> is defined with GameObject, which it needs.
#include "engine/runtime/GameObject.h"
