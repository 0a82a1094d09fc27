#pragma once

#include "engine/display/group.h"

namespace tufflo {

/// A striped cloth with a scalloped hem, as wide as the screen, that reaches from its upper or lower edge to
/// a height. It gives lettering a calm ground where a scene's own would show through a dim layer.
void addAwning(Group& parent, float screenEdge, float hem);

}  // namespace tufflo
