#pragma once

#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/net/network.h"
#include "frames/sheet_frame.h"

// The player's friends on Facebook, and their pictures. A picture is kept in the temporary folder under the
// friend's place in the last list, which counts from 1.

namespace tufflo {

class Kit;

struct FacebookUser {
    std::string id;
    std::string name;
};

struct FacebookScore {
    FacebookUser user;
    int score = 0;
};

/// One field of every entry.
template <class Entry, class Field>
std::vector<Field> extractData(const std::vector<Entry>& list, Field Entry::*field) {
    std::vector<Field> values;
    values.reserve(list.size());
    for (const Entry& entry : list) values.push_back(entry.*field);
    return values;
}

void fetchFriendPicture(Kit& kit, const FacebookUser& user, int place, Network::Completion completion);

/// Shows the placeholder when nothing has been fetched for that place, or what was fetched is no picture.
Node& addFriendPicture(Kit& kit, Group& parent, int place, Vec2 position);
/// An icon at the size of a friend's picture.
Node& addFriendIcon(Kit& kit, Group& parent, const SheetFrame& icon, Vec2 position);

}  // namespace tufflo
