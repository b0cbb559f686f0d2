#pragma once

namespace fivefold {

/// One of the pages behind the side buttons, built into its own group. The menu tells it when it comes on and
/// when it goes off, so that it can refresh from the record and close its popups.
class MenuPage {
public:
    MenuPage() = default;
    MenuPage(const MenuPage&) = delete;
    MenuPage& operator=(const MenuPage&) = delete;
    virtual ~MenuPage() = default;

    virtual void enter() {}
    virtual void leave() {}
    /// While true the menu stays on this page: a switch away is dropped (a paid capsule draw still on show).
    virtual bool holdsMenu() const { return false; }
};

}  // namespace fivefold
