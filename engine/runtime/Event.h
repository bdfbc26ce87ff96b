// Event<Args...>: a list of handlers raised in subscription order (the engine's delegates).
// Handlers may subscribe or unsubscribe while the event is raised: a removed handler is not
// called again, a new one first on the next raise. Removing an absent handler does nothing.
// Subscription unsubscribes when it is destroyed. Main thread only. Depends on nothing.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A move-only handle around one unsubscribe callback. The callback hides the event's argument
// types, so subscriptions to different events can be kept in one container.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe)
        : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::move(other.unsubscribe_)) {
        // A moved-from std::function is left in an unspecified state; without the reset, the
        // source's destructor could unsubscribe too.
        other.unsubscribe_ = nullptr;
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            // The subscription held so far ends before the new one is taken over.
            Unsubscribe();
            unsubscribe_ = std::move(other.unsubscribe_);
            other.unsubscribe_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Unsubscribe(); }

    void Unsubscribe() {
        if (unsubscribe_) {
            // Moved to a local and cleared before the call, so a nested Unsubscribe finds nothing
            // to do and the callback survives even if it destroys this object.
            auto f = std::move(unsubscribe_);
            unsubscribe_ = nullptr;
            f();
        }
    }
    bool active() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

// Entries live in a shared Core. While a raise is running, removal only marks an entry dead, so
// indexes stay valid; dead entries are erased when the outermost raise ends.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy would share core_, and with it the handler list, so copying is ruled out.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a handler; returns its id for Remove.
    int Add(Handler handler) { return Insert(std::move(handler), nullptr, Key{}); }
    void Remove(int id) {
        // Must return right after Kill: it may erase from the vector and invalidate the loop's
        // iterators.
        for (auto& e : core_->entries)
            if (e.alive && e.id == id) return Kill(e);
    }
    // A member function of an object, removable by the same pair (like `+= obj.Method`).
    template <class C>
    int Add(C* object, void (C::*method)(Args...)) {
        // Captures the bare pointer and does not keep the object alive, so the handler must be
        // removed before the object is destroyed.
        return Insert([object, method](Args... a) { (object->*method)(a...); }, object,
                      KeyOf(method));
    }
    // Removes the latest subscription of that pair.
    template <class C>
    void Remove(C* object, void (C::*method)(Args...)) {
        Key key = KeyOf(method);
        // Searches from the back. If the same pair was added twice, one Remove drops the later
        // entry and leaves the earlier one in its place.
        for (auto it = core_->entries.rbegin(); it != core_->entries.rend(); ++it)
            if (it->alive && it->object == object && it->key == key) return Kill(*it);
    }
    Subscription Subscribe(Handler handler) { return Track(Add(std::move(handler))); }
    template <class C>
    Subscription Subscribe(C* object, void (C::*method)(Args...)) {
        return Track(Add(object, method));
    }

    void Invoke(Args... args) const {
        // A handler may destroy the Event itself; this local reference keeps the entries alive
        // until the raise is over.
        std::shared_ptr<Core> core = core_;
        // A depth rather than a flag, because a handler may raise the same event again. Only the
        // raise that brings it back to 0 compacts; an inner one would shift entries under the
        // outer loop.
        ++core->raising;
        struct Done {
            Core& c;
            ~Done() {
                if (--c.raising == 0 && c.dirty) c.Compact();
            }
        } done{*core};
        // Fixed before the first call, so handlers added during this raise are not reached by it.
        const std::size_t n = core->entries.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!core->entries[i].alive) continue;
            // A handler that subscribes can make the vector reallocate and move its entries. The
            // function object sits behind a shared pointer, so the one being executed stays put.
            std::shared_ptr<const Handler> h = core->entries[i].handler;
            (*h)(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }
    bool HasSubscribers() const { return subscriberCount() > 0; }
    // Counts live entries only, since dead ones can remain in the list during a raise.
    int subscriberCount() const {
        int n = 0;
        for (const auto& e : core_->entries) n += e.alive ? 1 : 0;
        return n;
    }
    void Clear() {
        for (auto& e : core_->entries) e.alive = false;
        if (core_->raising > 0) {
            core_->dirty = true;
        } else {
            core_->Compact();
        }
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    // The object and key identify a member function subscription; a plain handler has a null
    // object and is removed by id.
    struct Entry {
        int id;
        std::shared_ptr<const Handler> handler;
        const void* object;
        Key key;
        bool alive;
    };
    struct Core {
        std::vector<Entry> entries;
        int nextId = 1;
        int raising = 0;
        bool dirty = false;
        void Compact() {
            std::erase_if(entries, [](const Entry& e) { return !e.alive; });
            dirty = false;
        }
    };
    // Member pointers of different classes have different types, so their bytes are copied into
    // one common array for comparison. Unused bytes stay zero, which keeps keys of the same method
    // equal.
    template <class M>
    static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member pointer too large");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    int Insert(Handler handler, const void* object, Key key) {
        int id = core_->nextId++;
        core_->entries.push_back(
            Entry{id, std::make_shared<const Handler>(std::move(handler)), object, key, true});
        return id;
    }
    // Outside a raise the entry is erased at once, so e must not be used after this call.
    void Kill(Entry& e) {
        e.alive = false;
        if (core_->raising > 0) {
            core_->dirty = true;
        } else {
            core_->Compact();
        }
    }
    Subscription Track(int id) {
        // Holds the Core weakly, so a Subscription may outlive its Event: the lock then fails and
        // unsubscribing does nothing.
        std::weak_ptr<Core> weak = core_;
        return Subscription([weak, id] {
            if (auto core = weak.lock()) {
                for (auto& e : core->entries) {
                    if (e.alive && e.id == id) {
                        e.alive = false;
                        if (core->raising > 0) {
                            core->dirty = true;
                        } else {
                            core->Compact();
                        }
                        return;
                    }
                }
            }
        });
    }
    std::shared_ptr<Core> core_ = std::make_shared<Core>();
};
