#pragma once

#include <cassert>
#include <memory>

namespace fivefold {

/// What an empty handle reaches; a concrete type that stands in for an abstract one.
template <class T>
struct StandInFor {
    using type = T;
};

/// A weak handle to a display object that its parent owns. Once the object is removed it is empty. Going through a
/// handle whose object is gone is a fault of the caller: the debug and sanitizer builds stop on it. Otherwise the
/// call, as one through a handle made empty, reaches a fresh stand-in that belongs to no tree, so that it changes
/// nothing that is shown.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}                                      // NOLINT: an empty handle
    Handle(const std::shared_ptr<T>& object) : object_(object) {}  // NOLINT: every owner may hand one out
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : object_(other.object_) {}  // NOLINT: a button is a display object

    /// The object while it is in place; null once it is removed.
    T* get() const {
        const auto object = object_.lock();
        return object && !object->removed() ? object.get() : nullptr;
    }
    std::shared_ptr<T> lock() const {
        auto object = object_.lock();
        return object && !object->removed() ? object : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const {
        if (T* object = get()) return object;
        assert(!once() && "a call through a handle whose display object is gone");
        return standIn();
    }
    T& operator*() const { return *operator->(); }

    template <class U>
    Handle<U> as() const {
        return Handle<U>(std::dynamic_pointer_cast<U>(object_.lock()));
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    bool operator==(const T* object) const { return get() == object; }

private:
    template <class U>
    friend class Handle;

    /// Whether the handle was given an object at all (it may be gone since), as opposed to made empty.
    bool once() const {
        const std::weak_ptr<T> none;
        return object_.owner_before(none) || none.owner_before(object_);
    }

    static T* standIn() {
        // Replaced at each use, so that nothing a late call builds on it stays alive.
        thread_local std::shared_ptr<T> sink;
        sink = std::make_shared<typename StandInFor<T>::type>();
        return sink.get();
    }

    std::weak_ptr<T> object_;
};

}  // namespace fivefold
