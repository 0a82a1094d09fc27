#include "maps/promises.h"

#include <set>

namespace tufflo::maps {
namespace {

// The runners' lanes, counted from 0.
constexpr int kTopLane = 4;
constexpr int kBottomLane = 10;

constexpr Spot kAhead{1, 0};
constexpr Spot kUp{0, -1};
constexpr Spot kDown{0, 1};

void require(bool holds, const Cell& cell, const std::string& otherwise) {
    if (!holds) throw SketchError(cell.origin, otherwise);
}

bool isMarked(const Cell& cell, std::string_view marker) {
    return cell.has(findKind(marker)->property);
}

// Each runner mode clears some of a track's props. These are the worst that each can leave standing.

bool endsJog(const Cell& cell) {
    return cell.has(kSolid);
}

bool stopsBolt(const Cell& cell) {
    return cell.has(kSolid) && !isMarked(cell, "notInBolt");
}

bool spoilsBolt(const Cell& cell) {
    return stopsBolt(cell) || isMarked(cell, "wolf");
}

bool stopsSprint(const Cell& cell) {
    return cell.has(kSolid) && (isMarked(cell, "always") || isMarked(cell, "notInBolt"));
}

/// A track as one mode sees it. Beyond the last column lies the next area's first, which is open.
struct Track {
    const Sketch& sketch;
    bool (*blocks)(const Cell&);

    bool isOpen(Spot spot) const {
        if (spot.y < kTopLane || spot.y > kBottomLane) return false;
        return !sketch.contains(spot) || !blocks(sketch.at(spot));
    }

    /// A change of lane goes by way of the cell beside the runner to the one ahead of that.
    std::set<int> lanesThatLeadThrough(int x) const {
        std::set<int> lanes;
        const bool isBeyond = x == sketch.columns;
        const std::set<int> onward = isBeyond ? lanes : lanesThatLeadThrough(x + 1);
        const auto leadsOn = [&](int y) { return isOpen({x, y}) && onward.contains(y); };
        for (int y = kTopLane; y <= kBottomLane; ++y) {
            if (isBeyond || (isOpen({x, y}) && (leadsOn(y - 1) || leadsOn(y) || leadsOn(y + 1))))
                lanes.insert(y);
        }
        return lanes;
    }
};

void checkWayThrough(const Track& track, const std::string& mode) {
    const std::set<int> lanes = track.lanesThatLeadThrough(0);
    for (int y = kTopLane; y <= kBottomLane; ++y) {
        require(lanes.contains(y), track.sketch.at({0, y}), "this lane is a dead end in the " + mode);
    }
}

void checkTrack(const Sketch& sketch) {
    checkWayThrough({sketch, endsJog}, "jog");
    checkWayThrough({sketch, spoilsBolt}, "bolt");

    const Track bolt{sketch, stopsBolt};
    const Track sprint{sketch, stopsSprint};
    for (const Spot spot : sketch.spots()) {
        if (spot.y < kTopLane || spot.y > kBottomLane) continue;
        const Cell& cell = sketch.at(spot);
        const TileKind* prop = cell.on(Layer::props);
        require(!cell.has(kSolid) || (prop && prop->property == kSolid), cell,
                "runners only crash into what is on the props layer");

        // A flight or a knock can end on any cell, an obstacle's too.
        for (const Track& track : {bolt, sprint}) {
            require(track.isOpen(spot + kAhead) || track.isOpen(spot + kUp) || track.isOpen(spot + kDown),
                    cell, "a runner that lands here never gets out");
        }
        const auto passesBy = [&](Spot side) {
            const Spot landing = spot + side + kAhead;
            return bolt.isOpen(spot + side) &&
                   !(sketch.contains(landing) && isMarked(sketch.at(landing), "wolf"));
        };
        require(bolt.isOpen(spot + kAhead) || passesBy(kUp) || passesBy(kDown), cell,
                "the only way out of here leads into a wolf");
        require(sprint.isOpen(spot) || sprint.isOpen(spot + kUp) || sprint.isOpen(spot + kDown), cell,
                "the sprint's rivals cannot dodge this: they look only one lane aside");
    }
}

std::set<Spot> reachableFrom(const Sketch& sketch, Spot start) {
    std::set<Spot> reached{start};
    for (std::vector<Spot> frontier{start}; !frontier.empty();) {
        const Spot spot = frontier.back();
        frontier.pop_back();
        for (const Spot side : kSides) {
            const Spot next = sketch.onMap(spot + side);
            if (!sketch.at(next).has(kSolid) && reached.insert(next).second) frontier.push_back(next);
        }
    }
    return reached;
}

/// Sheep are put down anywhere, on obstacles too, and must be able to walk from there to everywhere else.
void checkPasture(const Sketch& sketch) {
    const std::vector<Spot> spots = sketch.spots();
    const auto isOpen = [&](Spot spot) { return !sketch.at(spot).has(kSolid); };
    const auto start = std::ranges::find_if(spots, isOpen);
    require(start != spots.end(), sketch.cells.front(), "the pasture has no open cell");

    const std::set<Spot> reached = reachableFrom(sketch, *start);
    for (const Spot spot : spots) {
        const auto leadsOut = [&](Spot side) { return reached.contains(sketch.onMap(spot + side)); };
        require(std::ranges::any_of(kSides, leadsOut), sketch.at(spot), "a sheep put down here is trapped");
    }
}

}  // namespace

void checkPromises(const Sketch& sketch) {
    for (const Promise promise : sketch.promises) {
        switch (promise) {
            case Promise::track: checkTrack(sketch); break;
            case Promise::pasture: checkPasture(sketch); break;
        }
    }
}

}  // namespace tufflo::maps
