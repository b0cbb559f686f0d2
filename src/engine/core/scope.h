#pragma once

#include <memory>
#include <utility>

namespace fivefold {

/// Tells whether the scope that it came from still stands.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(std::weak_ptr<void> token) : token_(std::move(token)) {}

    bool alive() const { return !token_.expired(); }

private:
    std::weak_ptr<void> token_;
};

/// The owner of timers, requests and subscriptions: none of them calls back once it is cancelled or destroyed.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Ends everything that belongs to the scope so far. It can be used again afterwards.
    void cancel() { token_.reset(); }

    Lifetime lifetime() {
        if (!token_) token_ = std::make_shared<char>();
        return Lifetime(token_);
    }

    /// `callback`, made to do nothing once the scope has ended.
    template <class Callback>
    auto guard(Callback callback) {
        return [owner = lifetime(), callback = std::move(callback)](auto&&... arguments) {
            if (owner.alive()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    std::shared_ptr<char> token_;
};

}  // namespace fivefold
