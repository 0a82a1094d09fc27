#include "games/park/modes/rescue/formations.h"

#include "games/park/modes/rescue/rescue_rule.h"
#include "kit/lists.h"

namespace tufflo::park {
namespace {

/// The spawn field lies to the right of and below this cell.
constexpr Cell kCorner{22, RescueRule::firstLane};
constexpr int kColumns = 12;
constexpr int kLanes = RescueRule::lastLane - RescueRule::firstLane + 1;

/// A row past either edge of the lanes comes in again at the other.
constexpr int intoLanes(int row) {
    return RescueRule::firstLane + ((row - RescueRule::firstLane) % kLanes + kLanes) % kLanes;
}

/// A line that rises past the top lane comes in again one lane above the bottom one.
constexpr int risingRow(int row) {
    return row < RescueRule::firstLane ? intoLanes(row - 1) : row;
}

/// What is drawn once for a whole group.
class GroupPlan {
public:
    GroupPlan(Random& random, bool rush)
        : random_(random),
          rush_(rush),
          columnOrder_(randomTable(random, kColumns, kColumns)),
          rowOrder_(randomTable(random, kLanes, kLanes)),
          column_(anyColumn()),
          lane_(anyLane()) {}

    Cell scattered() { return {anyColumn(), kCorner.y + random_(kLanes)}; }

    /// Members count from 0.
    Cell place(Formation formation, int member) {
        // Its place in a column, and which column that is; and the same for rows.
        const int down = member % kLanes;
        const int file = member / kLanes;
        const int along = member % kColumns;
        const int rank = member / kColumns;

        switch (formation) {
            case Formation::col:
                return {rush_ ? anyColumn() : column_ + entryOf(columnOrder_, file), intoLanes(lane_ + down)};
            case Formation::row:
                return {column_ + along, rush_ ? anyLane() : kCorner.y + entryOf(rowOrder_, rank)};
            case Formation::iclt: return {column_ + down + file, intoLanes(lane_ + down)};
            case Formation::iclb: return {column_ + down + file, risingRow(lane_ - down)};
            case Formation::csqr: return {column_ + file, RescueRule::firstLane + down};
            case Formation::rsqr: return {kCorner.x + along, intoLanes(lane_ + rank)};
            case Formation::itsqr: return {kCorner.x + down + file, RescueRule::firstLane + down};
            case Formation::ibsqr: return {kCorner.x + down + file, RescueRule::lastLane - down};
        }
        return kCorner;
    }

private:
    int anyColumn() { return kCorner.x + random_(kColumns); }
    int anyLane() { return random_(RescueRule::firstLane, RescueRule::lastLane); }
    static int entryOf(const std::vector<int>& order, int index) {
        return index < std::ssize(order) ? order[index] : order.back();
    }

    Random& random_;
    bool rush_;
    std::vector<int> columnOrder_;
    std::vector<int> rowOrder_;
    int column_;
    int lane_;
};

}  // namespace

std::vector<Cell> placeGroup(Random& random, int count, std::optional<Formation> formation, bool rush) {
    GroupPlan plan(random, rush);
    std::vector<Cell> cells;
    cells.reserve(count);
    for (int member = 0; member < count; ++member) {
        cells.push_back(formation ? plan.place(*formation, member) : plan.scattered());
    }
    return cells;
}

}  // namespace tufflo::park
