#pragma once

#include <functional>
#include <memory>

#include "engine/core/scope.h"
#include "gameScene/menu/menuPage.h"

namespace fivefold {

/// A menu page wrapped with a companion that lives as long as it: entry, exit and hold go to the wrapped page (which
/// may be missing), `entered` runs first on each entry, and `shown` points at the owned companion while it lives, so
/// that late server answers find the newest menu's companion or none.
template <class Owned>
class OwnerPage final : public MenuPage {
public:
    OwnerPage(std::unique_ptr<MenuPage> inner, Owned*& shown, std::unique_ptr<Owned> owned,
              std::function<void()> entered = {})
        : inner_(std::move(inner)), shown_(shown), owned_(std::move(owned)), entered_(std::move(entered)) {
        if (owned_) shown_ = owned_.get();
    }
    ~OwnerPage() override {
        if (owned_ && shown_ == owned_.get()) shown_ = nullptr;
    }
    void enter() override {
        if (entered_) entered_();
        if (inner_) inner_->enter();
    }
    void leave() override {
        if (inner_) inner_->leave();
    }
    bool holdsMenu() const override { return inner_ && inner_->holdsMenu(); }
    /// Ends what the page's companion hears from the menu when the page goes.
    Scope& scope() { return scope_; }

private:
    std::unique_ptr<MenuPage> inner_;
    Owned*& shown_;
    std::unique_ptr<Owned> owned_;
    std::function<void()> entered_;
    Scope scope_;
};

}  // namespace fivefold
