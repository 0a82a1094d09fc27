#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "games/park/field/creature.h"

namespace tufflo::park {

/// Creatures in the order in which they joined: `for (Creature& sheep : flock)`. A creature leaves its
/// rosters before it is faded out, so all in a roster are on the map.
class Roster {
public:
    void add(Creature& creature) { members_.emplace_back(creature); }
    void clear() { members_.clear(); }

    /// Visits every member once, in order, and takes out those for which `stays` answers false. Unlike a
    /// plain loop, the visit may add members; it reaches those too.
    void keepIf(const auto& stays) {
        for (std::size_t index = 0; index < members_.size();) {
            if (stays(members_[index].get())) {
                ++index;
            } else {
                members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(index));
            }
        }
    }

    /// Counts from 0.
    Creature& operator[](int index) const { return members_[index]; }
    int size() const { return static_cast<int>(members_.size()); }
    bool empty() const { return members_.empty(); }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

private:
    std::vector<std::reference_wrapper<Creature>> members_;
};

}  // namespace tufflo::park
