/*
 * Keeps one process-wide table of classes, reachable by C++ type and by full name, and answers
 * lookups of classes and their named methods. Insert creates an entry whose name comes from the
 * demangled type name, and Index files it under the full name it has at that moment. Both maps
 * point at entries that the registration list owns. Method lookup starts from an object's dynamic
 * type and falls back to other registered classes it is an instance of.
 */
#include "engine/runtime/ClassRegistry.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include "engine/runtime/detail/World.h"

namespace {
struct Registry {
    std::vector<std::unique_ptr<ClassInfo>> classes;  // registration order
    std::unordered_map<std::type_index, ClassInfo*> byType;
    std::map<std::string, ClassInfo*, std::less<>> byName;
};
// Built on the first call, so a lookup made during static initialisation already finds a
// constructed table.
Registry& R() {
    static Registry r;
    return r;
}

// "a::b::C<x::Y>" -> "a.b.C<x::Y>" (separators outside template arguments only).
std::string Dotted(const std::string& cpp) {
    std::string out;
    int depth = 0;
    for (std::size_t i = 0; i < cpp.size(); ++i) {
        char ch = cpp[i];
        if (ch == '<') ++depth;
        if (ch == '>') --depth;
        if (depth == 0 && ch == ':' && i + 1 < cpp.size() && cpp[i + 1] == ':') {
            out += '.';
            ++i;
            continue;
        }
        out += ch;
    }
    return out;
}

// Scans from the end, counting '>' as opening, so a dot inside template arguments is skipped:
// "a.b.C<x::Y>" gives "C<x::Y>". A name without an outer dot comes back whole.
std::string LastSegment(const std::string& dotted) {
    int depth = 0;
    for (std::size_t i = dotted.size(); i-- > 0;) {
        char ch = dotted[i];
        if (ch == '>') ++depth;
        if (ch == '<') --depth;
        if (depth == 0 && ch == '.') return dotted.substr(i + 1);
    }
    return dotted;
}
}  // namespace

namespace engine::detail {

std::string NameOfType(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates the buffer with malloc, so it is freed here after the copy; free
    // accepts the null of a failed call.
    std::free(demangled);
    return out;
}

int NewLookupSlot() {
    static std::atomic<int> next{0};
    return next++;
}

void LogBadArgument(const std::string& methodName, const std::any* argument) {
    if (!argument) {
        Debug::LogError("Failed to call function {}: it needs 1 parameter but none was given.",
                        methodName);
    } else {
        Debug::LogError("Failed to call function {}: the argument of type {} does not fit.",
                        methodName, NameOfType(argument->type()));
    }
}

}  // namespace engine::detail

const ClassInfo::Method* ClassInfo::FindMethod(std::string_view methodName) const {
    for (const auto& m : methods_)
        if (m->name == methodName) return m.get();
    return nullptr;
}

void ClassInfo::LearnIsA(int slot, bool isA) const {
    const auto index = static_cast<std::size_t>(slot);
    // New entries start at 0, not learnt: learning slot 3 on an empty table makes four entries and
    // leaves 0 to 2 unknown.
    if (index >= isA_.size()) isA_.resize(index + 1, 0);
    isA_[index] = isA ? 1 : -1;
}

ClassInfo* ClassRegistry::Lookup(std::type_index type) {
    auto it = R().byType.find(type);
    return it == R().byType.end() ? nullptr : it->second;
}

ClassInfo& ClassRegistry::Insert(std::type_index type, const std::type_info& info) {
    auto entry = std::unique_ptr<ClassInfo>(new ClassInfo(type));
    entry->fullName_ = Dotted(engine::detail::NameOfType(info));
    entry->name_ = LastSegment(entry->fullName_);
    ClassInfo* raw = entry.get();
    R().classes.push_back(std::move(entry));
    R().byType[type] = raw;
    return *raw;
}

// Must run once the full name is final, since a later change of fullName_ does not move the map
// entry. A second class with the same name replaces the first in this map.
void ClassRegistry::Index(ClassInfo& info) {
    R().byName[info.fullName_] = &info;
}

void ClassRegistry::Changed() {
    if (engine::detail::World::current)
        engine::detail::World::current->executionOrderChanged = true;
}

const ClassInfo* ClassRegistry::Find(std::string_view fullName) {
    auto it = R().byName.find(fullName);
    return it == R().byName.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::Find(const std::type_info& type) {
    return Lookup(std::type_index(type));
}

const ClassInfo::Method* ClassRegistry::FindMethod(const Object& target, std::string_view name) {
    if (const ClassInfo* own = Lookup(std::type_index(typeid(target)))) {
        if (const ClassInfo::Method* m = own->FindMethod(name)) return m;
    }
    // Bases are searched in registration order, not by closeness in the hierarchy, so of two
    // matching bases the one registered first wins.
    for (const auto& info : R().classes) {
        if (info->type_ == std::type_index(typeid(target))) continue;
        const ClassInfo::Method* m = info->FindMethod(name);
        if (m && info->IsInstance(target)) return m;
    }
    return nullptr;
}

std::string ClassRegistry::ShortName(const Object& object) {
    if (const ClassInfo* info = Lookup(std::type_index(typeid(object)))) return info->name();
    return LastSegment(Dotted(engine::detail::NameOfType(typeid(object))));
}
