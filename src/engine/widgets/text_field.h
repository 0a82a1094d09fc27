#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/input/keyboard.h"

namespace tufflo {

/// One line of UTF-8 text, centred on its position, that is edited with the keyboard after a touch on it. At
/// rest it looks like a label; with the focus it has a caret and a shade behind it. A touch elsewhere, the
/// escape key or being hidden takes the focus away.
class TextField : public Group {
public:
    enum class Phase { began, editing, submitted, ended };

    /// It takes touches in `size`, and wherever its text reaches beyond that.
    TextField(Stage& stage, Vec2 size, std::string_view text, const TextStyle& style);

    /// The handler may set the text back, or take the focus away.
    std::function<void(Phase)> onEdit;

    const std::string& text() const { return label_.text(); }
    /// Raises no event.
    void setText(std::string_view text);

    bool focused() const { return focused_; }
    void setFocused(bool focused);

private:
    void press(const Key& key);
    void replace(std::size_t from, std::size_t to, std::string_view replacement);
    void moveCaret(std::size_t index);
    float offsetOf(std::size_t index) const;
    std::size_t indexNearest(float offset) const;
    std::size_t before(std::size_t index) const;
    std::size_t behind(std::size_t index) const;
    void blink();

    Vec2 leastSize_;
    Rectangle& shade_;
    Text& label_;
    Rectangle& caret_;
    std::size_t caretIndex_ = 0;  ///< in bytes
    Millis caretMovedAt_{};
    bool focused_ = false;
};

}  // namespace tufflo
