#pragma once

#include <functional>
#include <string>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/display/text.h"
#include "engine/stage/keyboardTarget.h"

namespace fivefold {

class Stage;

enum class FieldPhase { began, editing, submitted, ended };

struct FieldEvent {
    FieldPhase phase = FieldPhase::began;
    std::string text;
};

struct FieldOptions {
    Size size{300, 40};
    TextStyle style{.size = 24, .color = Color{1, 1, 1, 1}, .align = Align::centre};
    Color background{0, 0, 0, 0};
    std::size_t maxLength = 0;              ///< In characters; 0 for no limit.
    std::function<bool(char32_t)> accepts;  ///< The characters typing and pasting let in; empty for all.
};

/// A one-line text field drawn by the game: a tap gives it the keyboard focus, typed and pasted text goes in at the
/// caret, and an input method's composing text shows at the caret until it is committed. Its origin is its centre.
class TextField : public Group, public KeyboardTarget {
public:
    TextField() = default;
    TextField(Stage& stage, const FieldOptions& options);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// In characters from the start.
    std::size_t caret() const { return caret_; }
    bool focused() const { return focused_; }
    void focus();

    std::function<void(const FieldEvent&)> listener;

    void typed(const TextInput& input) override;
    bool pressed(const KeyInput& key) override;
    void focusChanged(bool focused) override;
    Rect inputArea() const override { return contentBounds(); }
    std::optional<Caption> caption() const override { return Caption{text_, TextKind::field}; }

private:
    void insert(std::string_view text);
    void refresh();
    void tell(FieldPhase phase);

    Stage* stage_ = nullptr;
    FieldOptions options_;
    Scope scope_;
    std::u32string characters_;
    std::string text_;
    std::string composing_;
    std::size_t caret_ = 0;
    bool focused_ = false;
    Millis blink_{};
    Handle<Text> shown_;
    Handle<Rectangle> caretMark_;
};

}  // namespace fivefold
