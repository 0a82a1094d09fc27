/*
 * Reads a sketch file into a `Sketch` and answers questions about its cells. `Reader` does all its
 * work in the constructor: `read` hands lines that begin with '|' to `readGridRow` and others to
 * `readStatement`, which calls `read` again for a `use`. The legend, the size and the repeat carry
 * over from line to line and from file to file, so a size and the keys must come before the grid
 * rows that need them. The first mistake ends the reading with a `SketchError`.
 */
#include "maps/sketch.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>
#include <utility>

namespace tufflo::maps {
namespace {

constexpr char kGridRowMark = '|';

/// One word of a legend: a kind of tile, on its usual layer or another.
struct Piece {
    // The layer is kept apart from the kind because "water@3" overrides the catalogue's choice.
    const TileKind* kind;
    Layer layer;
};

class Reader {
public:
    explicit Reader(const std::filesystem::path& file) {
        sketch_.name = file.stem().string();
        origin_.file = file.string();
        read(file);
        if (sketch_.cells.empty()) fail("the sketch has no size");
    }

    Sketch take() { return std::move(sketch_); }

private:
    void read(const std::filesystem::path& file) {
        std::ifstream text(file);
        // `origin_` has not moved on yet, so a file missing from a `use` is reported at that
        // statement.
        if (!text) fail(fmt::format("cannot read {}", file.string()));

        const Origin outer = std::exchange(origin_, {file.string()});
        for (std::string line; std::getline(text, line);) {
            ++origin_.line;
            if (line.starts_with(kGridRowMark)) {
                readGridRow(std::string_view(line).substr(1));
            } else {
                // Any line without the mark closes the grid, even a blank one or a comment, and
                // that is how one grid is told from the next.
                endGrid();
                if (!line.empty() && !line.starts_with('#')) readStatement(line);
            }
        }
        endGrid();
        origin_ = outer;
    }

    void readStatement(const std::string& line) {
        words_ = std::istringstream(line);
        const auto statement = next<std::string>("a statement");
        if (statement == "use") {
            // The name is relative to the file that holds the statement. The nested read replaces
            // `words_`, so nothing after it may rely on this line's words.
            return read(std::filesystem::path(origin_.file).replace_filename(next<std::string>("a file")));
        }
        if (statement == "key") {
            readKey();
        } else if (statement == "size") {
            readSize();
        } else if (statement == "repeat") {
            repeat_ = nextNumber("a number of columns");
        } else if (statement == "wraps") {
            sketch_.wraps = true;
        } else if (statement == "scatter") {
            sketch_.scatterPercent = nextNumber("a percentage");
        } else if (statement == "mow") {
            sketch_.mowing = nextOf<Mowing>({"none", "columns", "rows"});
        } else if (statement == "promise") {
            sketch_.promises.push_back(nextOf<Promise>({"track", "pasture"}));
        } else if (statement == "property") {
            // Read in a statement of its own, since an assignment evaluates its right side first
            // and the value would take the name's word.
            const auto name = next<std::string>("a name");
            sketch_.properties[name] = next<std::string>("a value");
        } else {
            fail(fmt::format("there is no statement \"{}\"", statement));
        }
        if (std::string extra; words_ >> extra) fail(fmt::format("\"{}\" is one word too many", extra));
    }

    void readSize() {
        sketch_.columns = nextNumber("a number of columns");
        sketch_.rows = nextNumber("a number of rows");
        // Every cell starts as meadow and blames the size statement until a grid covers it. A
        // second size discards the cells laid so far.
        Cell meadow{.kinds = {findKind("meadow")}, .origin = origin_};
        sketch_.cells.assign(static_cast<std::size_t>(sketch_.columns) * sketch_.rows, meadow);
    }

    void readKey() {
        const auto key = next<std::string>("a character");
        if (key.size() != 1) fail(fmt::format("the key \"{}\" is not one character", key));
        // A second definition replaces the first, so a sketch can override a key from a file it
        // uses; rows already read keep the old one. A key with no words after it leaves cells as
        // they are, like '.'.
        std::vector<Piece>& pieces = legend_[key.front()] = {};
        for (std::string word; words_ >> word;) pieces.push_back(pieceNamed(word));
    }

    /// "water", or "water@3" to put it on layer 3.
    Piece pieceNamed(std::string_view word) const {
        const std::size_t at = word.find('@');
        const TileKind* kind = findKind(word.substr(0, at));
        if (!kind) fail(fmt::format("the catalogue has no \"{}\"", word.substr(0, at)));
        if (at == std::string_view::npos) return {kind, kind->layer};

        const std::string_view layer = word.substr(at + 1);
        if (layer.size() != 1 || layer < "1" || layer > "9") fail("layers are numbered from 1 to 9");
        // "3" becomes 2, which is `Layer::props`.
        return {kind, static_cast<Layer>(layer.front() - '1')};
    }

    void readGridRow(std::string_view row) {
        if (sketch_.cells.empty()) fail("a grid needs a size before it");
        if (gridRow_ == sketch_.rows) fail(fmt::format("the grid has more than {} rows", sketch_.rows));
        const int length = static_cast<int>(row.size());
        // The length must be a multiple of the repeat so that the copied part joins on in step.
        const bool repeats = repeat_ > 0 && length < sketch_.columns && length > 0 && length % repeat_ == 0;
        if (length != sketch_.columns && !repeats) {
            fail(fmt::format("the row has {} cells, not {}", length, sketch_.columns));
        }
        for (int x = 0; x < sketch_.columns; ++x) {
            // With a repeat of 4 and 8 cells written, columns 0 to 7 are taken as they stand,
            // column 8 takes cell 4, column 11 cell 7 and column 12 cell 4 again. The map's width
            // may cut the last copy short.
            const int source = x < length ? x : length - repeat_ + x % repeat_;
            place(row[source], {x, gridRow_}, {origin_.file, origin_.line, source + 2});
        }
        ++gridRow_;
    }

    void place(char key, Spot spot, const Origin& origin) {
        const auto entry = legend_.find(key);
        if (entry == legend_.end()) throw SketchError(origin, fmt::format("'{}' is not in the legend", key));

        Cell& cell = sketch_.cells[sketch_.indexOf(spot)];
        // A later grid's blank must not take the blame for what an earlier one put here.
        if (!entry->second.empty() || !cell.has(kSolid)) cell.origin = origin;
        for (const auto [kind, layer] : entry->second) {
            // Replaces what is on this layer alone, so the meadow stays under a tree and a later
            // grid adds to an earlier one.
            cell.kinds[static_cast<int>(layer)] = kind;
            cell.onVerge |= kind->name == "verge";
        }
    }

    void endGrid() {
        // Zero means that no grid is open, so blank lines in a row do no harm.
        if (gridRow_ != 0 && gridRow_ != sketch_.rows) {
            fail(fmt::format("the grid ends after {} rows, not {}", gridRow_, sketch_.rows));
        }
        gridRow_ = 0;
    }

    template <class Value>
    Value next(std::string_view expected) {
        Value value{};
        if (!(words_ >> value)) fail(fmt::format("expected {}", expected));
        return value;
    }

    int nextNumber(std::string_view expected) {
        const int number = next<int>(expected);
        if (number < 1) fail(fmt::format("expected {} above 0", expected));
        return number;
    }

    /// `names` are in the order of the enumerators.
    template <class Choice>
    Choice nextOf(std::initializer_list<std::string_view> names) {
        const auto word = next<std::string>("one more word");
        const auto found = std::ranges::find(names, word);
        if (found == names.end()) fail(fmt::format("\"{}\" is not one of the choices here", word));
        // "rows" is at 2 in the list for `mow` and so becomes `Mowing::rows`.
        return static_cast<Choice>(found - names.begin());
    }

    [[noreturn]] void fail(const std::string& what) const { throw SketchError(origin_, what); }

    Sketch sketch_;
    std::map<char, std::vector<Piece>> legend_{{'.', {}}};
    // Its column stays 0, as statements are blamed by the line; `place` gets an origin with the
    // column of the character.
    Origin origin_;
    std::istringstream words_;
    int repeat_ = 0;
    int gridRow_ = 0;
};

}  // namespace

SketchError::SketchError(const Origin& origin, const std::string& what)
    : std::runtime_error(
          fmt::format("{}:{}:{}: {}", origin.file, origin.line, std::max(origin.column, 1), what)) {}

// Name and value must both match: {"none", "npc"} is not {"none", "prop"}. Empty layers are null
// and are skipped.
bool Cell::has(Property property) const {
    return std::ranges::any_of(kinds,
                               [&](const TileKind* kind) { return kind && kind->property == property; });
}

bool Sketch::contains(Spot spot) const {
    return spot.x >= 0 && spot.x < columns && spot.y >= 0 && spot.y < rows;
}

Spot Sketch::onMap(Spot spot) const {
    // On 20 columns, -1 becomes 19 and 20 becomes 0. The size is added just once, so a spot may
    // lie at most one whole map beyond the left or top edge.
    if (wraps) return {(spot.x + columns) % columns, (spot.y + rows) % rows};
    return {std::clamp(spot.x, 0, columns - 1), std::clamp(spot.y, 0, rows - 1)};
}

std::vector<Spot> Sketch::spots() const {
    std::vector<Spot> all;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) all.push_back({x, y});
    }
    return all;
}

Sketch readSketch(const std::filesystem::path& file) {
    return Reader(file).take();
}

}  // namespace tufflo::maps
