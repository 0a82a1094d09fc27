/*
 * Works out which tile goes in each cell of one layer. A Tiler does the whole job in its
 * constructor, and the finished list is then moved out of it. A cell's kind decides the method: a
 * block is cut from a picture of several cells, links follow the four sides, a patch follows the
 * corners, and meadow has rules of its own. Chance comes from a hash instead of a generator, so
 * the same sketch gives the same tiles. A shape that cannot be made throws a SketchError with the
 * cell's origin.
 */
#include "maps/tiling.h"

#include <fmt/core.h>

#include <bit>
#include <cstdint>

namespace tufflo::maps {
namespace {

/// The diagonal neighbours of a spot, in the order of the `Corner` bits.
constexpr std::array<Spot, 4> kDiagonals{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

// An unmown meadow has darker drifts: so many of its blocks of 2 by 2 corners have one, which covers so
// many of the block's corners.
constexpr int kDriftPercent = 42;
constexpr int kDriftCoverPercent = 72;

class Tiler {
public:
    Tiler(const Sketch& sketch, Layer layer) : sketch_(sketch), layer_(layer), tiles_(sketch.cells.size()) {
        // A tile of 0 means not yet laid. A block also fills cells further on, so spots() has to
        // reach its top left cell before its others.
        for (const Spot spot : sketch.spots()) {
            const TileKind* kind = kindAt(spot);
            if (!kind && getsDecoration(spot)) kind = findKind("decoration");
            if (kind == findKind("meadow")) {
                tileAt(spot) = meadowTileAt(spot);
            } else if (kind && tileAt(spot) == 0) {
                lay(*kind, spot);
            }
        }
    }

    std::vector<int> take() { return std::move(tiles_); }

private:
    void lay(const TileKind& kind, Spot spot) {
        // A block draws its variant once, at its top left cell, so that its cells match.
        const int variant = variantAt(kind, spot);
        switch (kind.joining) {
            case Joining::block: layBlock(kind, spot, variant); break;
            case Joining::links: tileAt(spot) = kind.tile(linksAt(spot), variant); break;
            case Joining::patch: tileAt(spot) = kind.tile(cornersAt(spot), variant); break;
        }
    }

    void layBlock(const TileKind& kind, Spot topLeft, int variant) {
        for (int shape = 0; shape < kind.shapes(); ++shape) {
            const Spot spot = topLeft + Spot{shape % kind.columns, shape / kind.columns};
            // The bounds are tested first, as the later tests look the cell up. With a kind of 2
            // by 2, an area of 3 by 2 cells fails: the block begun in the third column lacks its
            // right half.
            if (!sketch_.contains(spot) || !alike(topLeft, spot) || tileAt(spot) != 0) {
                fail(topLeft, fmt::format("{} takes {} by {} cells", kind.name, kind.columns, kind.rows));
            }
            tileAt(spot) = kind.tile(shape, variant);
        }
    }

    int meadowTileAt(Spot spot) const {
        const int turf = static_cast<int>(turfAt(spot));
        if (const int verges = vergesBeside(spot)) return findKind("meadowEdge")->tile(verges, turf);
        if (sketch_.mowing != Mowing::none) return findKind("meadow")->tile(0, turf);

        int corners = 0;
        // The cells that meet at a corner ask about the same spot, so drifts join across them:
        // corner 3 of cell (0, 0) and corner 0 of cell (1, 1) are both (1, 1).
        for (int corner = 0; corner < 4; ++corner) {
            if (isInDrift(spot + Spot{corner % 2, corner / 2})) corners |= 1 << corner;
        }
        return findKind("wildMeadow")->tile(corners, 0);
    }

    int vergesBeside(Spot spot) const {
        int links = 0;
        for (int side = 0; side < 4; ++side) {
            if (sketch_.at(spot + kSides[side]).onVerge) links |= 1 << side;
        }
        return links;
    }

    /// Of the top left corner of a cell. Drifts keep off the map's edge, where another map may be spliced on.
    bool isInDrift(Spot corner) const {
        // One cell of another kind, or beside a verge, rules the corner out, because the tile laid
        // there takes no account of drifts.
        for (const Spot step : {Spot{-1, -1}, Spot{0, -1}, Spot{-1, 0}, Spot{0, 0}}) {
            const Spot cell = corner + step;
            if (!sketch_.contains(cell) || kindAt(cell) != findKind("meadow") || vergesBeside(cell))
                return false;
        }
        // Corners (2, 0) to (3, 1) share block (1, 0), and corners (1, 2) to (2, 3) share block
        // (1, 1), one step to the left.
        const Spot block{(corner.x + corner.y / 2) / 2, corner.y / 2};  // Staggered like bricks.
        // The first roll is shared by the whole block, the second is the corner's own, which makes
        // the drifts ragged. Together they darken about 30 in 100 of the corners that qualify.
        return roll("drift", block, 100) < kDriftPercent && roll("cover", corner, 100) < kDriftCoverPercent;
    }

    int linksAt(Spot spot) const {
        int links = 0;
        int offMap = 0;
        for (int side = 0; side < 4; ++side) {
            const Spot neighbour = spot + kSides[side];
            if (!sketch_.wraps && !sketch_.contains(neighbour)) {
                offMap |= 1 << side;
            } else if (alike(spot, neighbour)) {
                links |= 1 << side;
            }
        }
        // A line that heads straight for the edge runs on over it, to meet the map that is spliced there.
        for (const int straight : {kLinkUp | kLinkDown, kLinkLeft | kLinkRight}) {
            // At the left edge, a cell whose one neighbour is to the right gets the left link too.
            // A bend, linked to the right and below, gets none.
            if (links != 0 && (links & ~straight) == 0) links |= offMap & straight;
        }
        // A lone cell in a corner of the map has two sides off it, so it stays unlinked.
        const bool standsAloneAtEdge = links == 0 && std::has_single_bit(static_cast<unsigned>(offMap));
        return standsAloneAtEdge ? offMap : links;
    }

    int cornersAt(Spot spot) const {
        int corners = 0;
        for (int corner = 0; corner < 4; ++corner) {
            const auto [dx, dy] = kDiagonals[corner];
            // The top left cell of a 2 by 2 patch matches to the right, below and diagonally
            // between, which sets bit 3 alone and gives 8. In a strip one cell wide, no corner
            // matches.
            if (alike(spot, spot + Spot{dx, 0}) && alike(spot, spot + Spot{0, dy}) &&
                alike(spot, spot + Spot{dx, dy})) {
                corners |= 1 << corner;
            }
        }
        if (corners == 0) fail(spot, fmt::format("{} must be two cells thick", kindAt(spot)->name));
        return corners;
    }

    int variantAt(const TileKind& kind, Spot spot) const {
        switch (kind.variety) {
            case Variety::turf: return static_cast<int>(turfAt(spot)) % kind.variants;
            case Variety::checks: return (spot.x + spot.y) % 2;
            case Variety::chance: break;
        }
        return roll(kind.name, spot, kind.variants);
    }

    Turf turfAt(Spot spot) const {
        if (sketch_.at(spot).onVerge) return Turf::verge;
        if (sketch_.mowing == Mowing::none) return Turf::light;
        const int stripe = sketch_.mowing == Mowing::columns ? spot.x : spot.y;
        return stripe % 2 == 0 ? Turf::light : Turf::dark;
    }

    bool getsDecoration(Spot spot) const {
        const Cell& cell = sketch_.at(spot);
        const bool isLawn = cell.on(Layer::ground) == findKind(cell.onVerge ? "verge" : "meadow");
        return layer_ == Layer::decoration && isLawn && !cell.has(kSolid) && !cell.has(kGrass) &&
               roll("scatter", spot, 100) < sketch_.scatterPercent;
    }

    /// A number below `sides` that depends on nothing but the map's name, the purpose and the spot, so that
    /// an edit to one cell leaves every other as it was.
    int roll(std::string_view purpose, Spot spot, int sides) const {
        std::uint64_t hash = 0;
        // There is no state, so the order of calls does not matter, but renaming the map changes
        // its scatter and its variants.
        for (const char letter : fmt::format("{} {} {} {}", spot.x, spot.y, sketch_.name, purpose)) {
            // Without the cast, a letter beyond ASCII would hash differently where char is signed.
            hash = (hash ^ static_cast<unsigned char>(letter)) * 0x9e3779b97f4a7c15;
            hash ^= hash >> 29;
        }
        return static_cast<int>(hash % static_cast<unsigned>(sides));
    }

    const TileKind* kindAt(Spot spot) const { return sketch_.at(spot).on(layer_); }
    // Kinds are compared by address, and two cells without a kind count as alike.
    bool alike(Spot one, Spot other) const { return kindAt(one) == kindAt(other); }
    int& tileAt(Spot spot) { return tiles_[sketch_.indexOf(spot)]; }

    [[noreturn]] void fail(Spot spot, const std::string& what) const {
        throw SketchError(sketch_.at(spot).origin, what);
    }

    const Sketch& sketch_;
    Layer layer_;
    std::vector<int> tiles_;
};

}  // namespace

std::vector<int> tileLayer(const Sketch& sketch, Layer layer) {
    return Tiler(sketch, layer).take();
}

}  // namespace tufflo::maps
