/*
 * Turns the text of an SVG path into a Shape, reading once from front to back. read() picks the
 * command and the base of its coordinates, obey() carries it out, and number() takes the values
 * off the front of the remaining text. The pen and the last control point pass from one command to
 * the next. Text that cannot be read throws an exception that quotes the path and the place.
 */
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

#include "art/toolkit/shapes.h"

namespace tufflo::art {

namespace {

/// Reads SVG path data into contours.
class PathReader {
public:
    explicit PathReader(std::string_view data) : data_(data), rest_(data) {}

    std::vector<Contour> read() {
        char command = 0;
        // A command stays in force until the next letter, so "L1 2 3 4" draws two lines. Z takes
        // no numbers, so one after it is an error.
        while (skipSeparators()) {
            if (std::isalpha(rest_.front())) {
                command = rest_.front();
                rest_.remove_prefix(1);
            } else if (std::toupper(command) == 'Z') {
                fail();
            }
            // Set anew for each repetition, so "l1 0 1 0" moves the pen 2 to the right; all points
            // within one curve count from the same base.
            base_ = std::islower(command) ? pen_ : Point{};
            obey(static_cast<char>(std::toupper(command)));
            // Further pairs after a move are lines.
            if (std::toupper(command) == 'M') command = command == 'M' ? 'L' : 'l';
        }
        return contours_;
    }

private:
    void obey(char command) {
        if (command == 'M') contours_.emplace_back();
        // A path has to begin with a move.
        if (contours_.empty()) fail();
        // After a line, a move or a Z the control is the pen itself, and so is its reflection.
        const Point reflected = pen_ * 2 - control_;
        switch (command) {
            case 'M':
            case 'L': return lineTo(point());
            // From (3,4), "h5" goes to (8,4) and "H5" to (5,4).
            case 'H': return lineTo({base_.x + number(), pen_.y});
            case 'V': return lineTo({pen_.x, base_.y + number()});
            case 'C': return cubicFrom(point());
            case 'S': return cubicFrom(reflected);
            case 'Q': return quadraticFrom(point());
            case 'T': return quadraticFrom(reflected);
            case 'Z': return close();
            default: fail();
        }
    }

    void lineTo(Point end) { contours_.back().lineTo(control_ = pen_ = end); }

    void cubicFrom(Point firstControl) {
        control_ = point();
        pen_ = point();
        contours_.back().curveTo(firstControl, control_, pen_);
    }

    void quadraticFrom(Point control) {
        control_ = control;
        pen_ = point();
        contours_.back().curveTo(control_, pen_);
    }

    void close() {
        contours_.back().closed = true;
        // Puts the pen back at the start, from where a following relative move counts.
        control_ = pen_ = contours_.back().points.front();
    }

    // Braces make x be read before y; the arguments of an ordinary call have no such order.
    Point point() { return base_ + Point{number(), number()}; }

    double number() {
        skipSeparators();
        double value = 0;
        // Reading stops at the first character that cannot belong to the number, so "7-10" gives 7
        // and then -10 with no separator.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    /// Whether anything is left.
    bool skipSeparators() {
        // If only separators are left, the search finds nothing and the size limit empties the
        // rest.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\n"), rest_.size()));
        return !rest_.empty();
    }

    [[noreturn]] void fail() const {
        throw std::invalid_argument("cannot read the path \"" + std::string(data_) + "\" at \"" +
                                    std::string(rest_) + '"');
    }

    std::string_view data_;
    std::string_view rest_;
    std::vector<Contour> contours_;
    Point pen_;
    Point base_;     ///< What the numbers of this command count from.
    Point control_;  ///< The last control point, which S and T reflect.
};

}  // namespace

Shape path(std::string_view data) {
    return Shape(PathReader(data).read());
}

}  // namespace tufflo::art
