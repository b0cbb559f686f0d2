/*
 * Builds a modal alert from rectangles and text objects and hangs it in the stage's top layer. The
 * constructor makes the texts first, because the panel's height follows from their measured sizes,
 * then adds backdrop, panel, texts and buttons from back to front. A tap on a button ends in
 * press(), which takes the alert off the display before it calls back. showAlert() clears the
 * keyboard focus first, so typing no longer goes to a field behind the alert.
 */
#include "engine/widget/alert.h"

#include <algorithm>

#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"

namespace fivefold {

namespace {

constexpr double panelWidth = 460;
constexpr double margin = 24;
constexpr double buttonHeight = 64;
constexpr Color panelColour = Color::rgb(0x22265a);
constexpr Color buttonColour = Color::rgb(0x3b4290);
constexpr Color gold = Color::rgb(0xf2d27a);

}  // namespace

Alert::Alert(Stage& stage, AlertOptions options) : options_(std::move(options)) {
    // The backdrop swallows touches, so an alert without a button would give the player no way to
    // close it.
    if (options_.buttons.empty()) options_.buttons.emplace_back("OK");
    const Size content = Stage::contentSize;
    auto backdrop = add(make<Rectangle>(content, Color{0, 0, 0, 0.6f}));
    backdrop->anchor = {0, 0};
    backdrop->onTouch = blockTouch;

    Assets& assets = stage.assets();
    const double textWidth = panelWidth - 2 * margin;
    auto title = assets.text(options_.title,
                             {.size = 30, .color = gold, .bold = true, .width = textWidth, .align = Align::centre});
    auto message = assets.text(options_.text, {.size = 24, .width = textWidth, .align = Align::centre});
    title->kind = message->kind = TextKind::alert;
    // An empty title takes no room, not even the half margin under it; the title object is then
    // never added.
    const double titleHeight = options_.title.empty() ? 0 : title->size().height + margin / 2;
    // Without a title and with a message 30 high this gives 24 + 0 + 30 + 24 + 64 + 24 = 166, so
    // top is 512 - 83 = 429.
    const double height = margin + titleHeight + message->size().height + margin + buttonHeight + margin;
    const Point centre{content.width / 2, content.height / 2};
    const double top = centre.y - height / 2;

    auto panel = add(make<Rectangle>(Size{panelWidth, height}, panelColour));
    panel->setPosition(centre);
    if (!options_.title.empty()) {
        title->anchor = {0.5, 0};
        title->setPosition({centre.x, top + margin});
        add(title);
    }
    message->anchor = {0.5, 0};
    message->setPosition({centre.x, top + margin + titleHeight});
    add(message);

    const auto count = static_cast<double>(options_.buttons.size());
    // Two buttons share 412 units less one margin: (412 - 24) / 2 = 194 each, centred at x = 179
    // and 397.
    const double buttonWidth = (textWidth - margin * (count - 1)) / count;
    for (std::size_t index = 0; index < options_.buttons.size(); ++index) {
        const double x =
            centre.x - textWidth / 2 + buttonWidth / 2 + static_cast<double>(index) * (buttonWidth + margin);
        const double y = top + height - margin - buttonHeight / 2;
        auto button = add(make<Rectangle>(Size{buttonWidth, buttonHeight}, buttonColour));
        button->setPosition({x, y});
        button->id = std::to_string(index);
        // Buttons listen for taps only: the backdrop takes the touch itself, and the release still
        // reaches the button as a tap because it lies in front.
        button->onTap = [this, index](const TapEvent&) {
            press(index);
            return true;
        };
        auto label = assets.text(options_.buttons[index], {.size = 26, .color = gold, .align = Align::centre});
        label->kind = TextKind::alert;
        label->setPosition({x, y});
        add(label);
    }
}

void Alert::press(std::size_t index) {
    if (removed() || index >= options_.buttons.size()) return;
    removeSelf();  // A second press must find the alert gone.
    const auto call = options_.onButton;
    if (call) call(index);
}

Handle<Alert> showAlert(Stage& stage, AlertOptions options) {
    stage.setKeyboardFocus({});
    return stage.top().add(make<Alert>(stage, std::move(options)));
}

}  // namespace fivefold
