// A read-only view of a dictionary: every reader forwards to the wrapped map, every writer
// throws NotSupportedError "This dictionary is read-only". The map must outlive the view.
// Depends on the standard library only.
#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class TKey, class TValue, class Map = std::map<TKey, TValue>>
class ReadOnlyDictionary {
public:
    using Pair = std::pair<const TKey, TValue>;
    using const_iterator = typename Map::const_iterator;

    explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(&dictionary) {}

    bool ContainsKey(const TKey& key) const { return _dictionary->count(key) > 0; }
    std::vector<TKey> Keys() const {
        std::vector<TKey> out;
        for (const auto& [k, v] : *_dictionary) out.push_back(k);
        return out;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> out;
        for (const auto& [k, v] : *_dictionary) out.push_back(v);
        return out;
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = _dictionary->find(key);
        if (it == _dictionary->end()) return false;
        value = it->second;
        return true;
    }
    // Throws std::out_of_range for an absent key.
    const TValue& operator[](const TKey& key) const { return _dictionary->at(key); }
    bool Contains(const std::pair<TKey, TValue>& item) const {
        auto it = _dictionary->find(item.first);
        return it != _dictionary->end() && it->second == item.second;
    }
    // Copies the pairs into array from arrayIndex on; throws std::out_of_range when they do
    // not fit.
    void CopyTo(std::vector<std::pair<TKey, TValue>>& array, std::size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < _dictionary->size())
            throw std::out_of_range("The array is too small for the dictionary's pairs");
        for (const auto& pair : *_dictionary) array[arrayIndex++] = pair;
    }
    int Count() const { return static_cast<int>(_dictionary->size()); }
    bool IsReadOnly() const { return true; }
    const_iterator begin() const { return _dictionary->begin(); }
    const_iterator end() const { return _dictionary->end(); }

    [[noreturn]] void Add(const TKey&, const TValue&) { Refuse(); }
    [[noreturn]] void Add(const std::pair<TKey, TValue>&) { Refuse(); }
    [[noreturn]] bool Remove(const TKey&) { Refuse(); }
    [[noreturn]] bool Remove(const std::pair<TKey, TValue>&) { Refuse(); }
    // The indexer's write.
    [[noreturn]] void Set(const TKey&, const TValue&) { Refuse(); }
    [[noreturn]] void Clear() { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw NotSupportedError("This dictionary is read-only"); }
    const Map* _dictionary;
};
