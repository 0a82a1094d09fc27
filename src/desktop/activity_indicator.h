#pragma once

#include "engine/display/group.h"

namespace tufflo {

/// A turning ring of dots in the middle of the screen, which takes every touch while it is visible.
class ActivityIndicator : public Group {
public:
    explicit ActivityIndicator(Stage& stage);
};

}  // namespace tufflo
