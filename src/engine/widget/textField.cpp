/*
 * Edits a line held as UTF-32, so that the caret and the length limit count code points, and draws
 * it with a blinking caret. Typed text and key presses change the characters and the caret;
 * refresh then rebuilds the UTF-8 text and the drawing, and tell passes that text to the listener.
 * Refresh has to come before tell after an edit, or the listener would get the old text.
 */
#include "engine/widget/textField.h"

#include <cmath>

#include "engine/core/utf8.h"
#include "engine/stage/stage.h"

namespace fivefold {

namespace {
/// A caret blink: shown, then hidden, this long each.
constexpr Millis blinkHalf{500};
}  // namespace

TextField::TextField(Stage& stage, const FieldOptions& options) : stage_(&stage), options_(options) {
    auto background = make<Rectangle>(options.size, options.background);
    add(background);
    shown_ = add(stage.assets().text("", options.style));
    auto caret = make<Rectangle>(Size{2, options.style.size}, options.style.color);
    caret->visible = false;
    caretMark_ = add(caret);
    mask = Mask::clip(options.size);
    onTouch = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) focus();
        return true;
    };
    stage.enterFrame.connect(scope_, [this](Millis elapsed) {
        blink_ += elapsed;
        // At 700 ms the quotient is 1.4 and the caret is hidden; at 1200 ms it is 2.4, which wraps
        // to 0.4, and the caret shows.
        if (auto mark = caretMark_.get()) mark->alpha = focused_ && std::fmod(blink_ / blinkHalf, 2.0) < 1 ? 1 : 0;
    });
    refresh();
}

// Only asks the stage for the focus; `focused_` changes when focusChanged is called.
void TextField::focus() {
    if (!stage_ || removed()) return;
    stage_->setKeyboardFocus(std::static_pointer_cast<DisplayObject>(shared_from_this()));
}

// Takes the text as it is, without the filter and length limit that typing goes through, and does
// not tell the listener.
void TextField::setText(std::string_view text) {
    characters_ = utf8::decode(text);
    caret_ = characters_.size();
    composing_.clear();
    refresh();
}

void TextField::insert(std::string_view text) {
    std::u32string added;
    for (const char32_t c : utf8::decode(text)) {
        // One line: line feeds and controls stay out.
        if (c >= 0x20 && c != 0x7f && (!options_.accepts || options_.accepts(c))) added += c;
    }
    if (options_.maxLength > 0) {
        // With a limit of 10 and 8 characters present, the first 2 of a longer paste go in.
        // setText can exceed the limit, and the unsigned subtraction would then wrap round, hence
        // the 0.
        const std::size_t room = options_.maxLength > characters_.size() ? options_.maxLength - characters_.size() : 0;
        added.resize(std::min(added.size(), room));
    }
    characters_.insert(caret_, added);
    caret_ += added.size();
}

void TextField::typed(const TextInput& input) {
    if (!input.committed.empty()) insert(input.committed);
    composing_ = input.composing;
    refresh();
    tell(FieldPhase::editing);
}

bool TextField::pressed(const KeyInput& key) {
    if (!key.down) return false;
    const std::string& name = key.name;
    if (name == "backspace" && caret_ > 0) {
        characters_.erase(--caret_, 1);
    } else if (name == "delete" && caret_ < characters_.size()) {
        characters_.erase(caret_, 1);
    } else if (name == "left") {
        caret_ = caret_ > 0 ? caret_ - 1 : 0;
    } else if (name == "right") {
        caret_ = std::min(caret_ + 1, characters_.size());
    } else if (name == "home") {
        caret_ = 0;
    } else if (name == "end") {
        caret_ = characters_.size();
    } else if (name == "paste") {
        if (const auto pasted = stage_ ? stage_->textEntry().clipboard() : std::nullopt) insert(*pasted);
    } else if (name == "enter") {
        tell(FieldPhase::submitted);
        return true;
    } else if (name != "backspace" && name != "delete") {
        // Backspace at the start and delete at the end have nothing to erase but still count as
        // handled, so they do not get here.
        return false;
    }
    refresh();
    if (name == "backspace" || name == "delete" || name == "paste") tell(FieldPhase::editing);
    return true;
}

void TextField::focusChanged(bool focused) {
    focused_ = focused;
    // Restarting the blink makes the caret visible as soon as the field gains the focus.
    blink_ = {};
    composing_.clear();
    refresh();
    tell(focused ? FieldPhase::began : FieldPhase::ended);
}

void TextField::refresh() {
    text_ = utf8::encode(characters_);
    const std::string before = utf8::encode(std::u32string_view(characters_).substr(0, caret_));
    auto shown = shown_.get();
    if (!shown) return;
    shown->setText(before + composing_ + utf8::encode(std::u32string_view(characters_).substr(caret_)));
    if (auto mark = caretMark_.get()) {
        // The caret stands after the text before it and what is being composed, measured in the field's font.
        Text measure(stage_->graphics(), before + composing_, options_.style);
        const double whole = shown->size().width;
        // The text's left edge, measured from the field's centre: for a field 300 wide and a text
        // 100 wide it is -150, 50 or -50 for left, right and centre.
        const double left = options_.style.align == Align::left    ? -options_.size.width / 2
                            : options_.style.align == Align::right ? options_.size.width / 2 - whole
                                                                   : -whole / 2;
        shown->x = left + whole / 2;
        mark->x = left + measure.size().width;
        mark->visible = focused_;
    }
}

void TextField::tell(FieldPhase phase) {
    if (!listener) return;
    // The listener may replace itself while it runs; the copy keeps the running one alive.
    const auto call = listener;
    call({phase, text_});
}

}  // namespace fivefold
