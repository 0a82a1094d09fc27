#include "games/park/modes/runner/track.h"

#include "kit/lists.h"

namespace tufflo::park {
namespace {

/// All three modes run on the jog's areas.
constexpr std::string_view kAreaSet = "TJog";
constexpr int kAreas = 32;
constexpr int kColumnsAhead = 16;

/// The areas that each run of eight sections is drawn from, without repeats.
constexpr std::pair<int, int> kAreaGroups[]{{1, 8},   {5, 12},  {9, 16},  {13, 20},
                                            {17, 24}, {21, 28}, {25, 32}, {1, kAreas}};
constexpr int kSectionsInAGroup = 8;

void spawnGuests(Field& field) {
    constexpr int kLastColumn = 12;
    int look = 0;
    for (const int column : randomTable(field.random, ParkSprite::kMonkeys, kLastColumn)) {
        spawnObj(field, Kind::zrbGuest, {column, kLanes.bot}, ++look);
    }
}

}  // namespace

Creature& spawnRunner(Field& field, int column) {
    constexpr Vec2 kLookAhead{160, 0};
    Creature& runner =
        spawnObj(field, Kind::player, {column, (kLanes.top + kLanes.bot) / 2}, field.chr_main());
    runner.p.characterType = CharacterType::playerSheep;
    spawnGuests(field);

    Camera& camera = field.map.camera();
    camera.placeAt(runner.cell());
    camera.limitRows(kLanes.top - 1, field.height() - 3);
    camera.follow(runner, kLookAhead);
    return runner;
}

void equip(Field& field, Creature& runner, Kind addon, Look look) {
    runner.p.attachment = spawnObj(field, addon, runner.cell(), look);
}

void layAreas(Field& field, const std::vector<int>& ids) {
    for (int section = kStartSections; section < field.width() / kMapSectionSize; ++section) {
        field.terrain.appendArea(kAreaSet, std::to_string(ids.at(section - 1)),
                                 {.to = {1 + kMapSectionSize * section, 1}});
    }
}

void decorateTrack(Field& field, double probability, int lastColumn) {
    field.terrain.scatterDecor(probability, {{1, 2}, {lastColumn, 13}});
}

TrackStream::TrackStream(Field& field, const Creature& runner) : field_(field), runner_(runner) {
    for (const auto& [lowest, highest] : kAreaGroups) {
        std::ranges::copy(randomTable(field.random, kSectionsInAGroup, lowest, highest),
                          std::back_inserter(TabAreaIndex_));
    }
    layAreas(field, randomTable(field.random, kSectionsInAGroup, kAreaGroups[0].second));
}

bool TrackStream::enterSection() {
    const int section = (runner_.cell().x - 1) / kMapSectionSize + 1;
    if (std::exchange(refreshSection_, section) == section) return false;
    ++curSection;
    // Drawn once for a whole section: the columns of different areas do not leave a way through.
    spareArea_ = field_.random(kAreas);
    return true;
}

std::optional<CellRange> TrackStream::advance() {
    const int id = curSection <= std::ssize(TabAreaIndex_) ? TabAreaIndex_[curSection - 1] : spareArea_;
    return advance(std::to_string(id), kMapSectionSize);
}

std::optional<CellRange> TrackStream::advance(std::string_view area, int width) {
    const int target = field_.map.grid().wrapped(runner_.cell() + Cell{kColumnsAhead, 0}).x;
    if (std::exchange(ddregen_, target) == target) return std::nullopt;

    const auto columnOf = [this](int x) { return CellRange{{x, 1}, {x, field_.height()}}; };
    const int source = (runner_.cell().x - 1) % width + 1;
    field_.terrain.appendArea(kAreaSet, area, {.to = {target, 1}, .from = columnOf(source)});
    return columnOf(target);
}

void TrackStream::finish(const CellRange& column, double decorProbability) {
    field_.terrain.scatterDecor(decorProbability, column.shrunk({0, 2}), {});
    keepGuestsClear(column);
}

/// The monkeys stand in a lane, lap after lap, and are drawn over the props and the scenery: one would hide
/// an obstacle that the runner has to dodge. Wolves are drawn in front of them.
void TrackStream::keepGuestsClear(const CellRange& column) {
    for (Creature& guest : field_.monkeys) {
        if (!column.contains(guest.cell())) continue;
        guest.visible = std::ranges::none_of(std::array{Layer::props, Layer::scenery}, [&](int layer) {
            return field_.terrain.isSolid(guest.cell(), layer);
        });
    }
}

}  // namespace tufflo::park
