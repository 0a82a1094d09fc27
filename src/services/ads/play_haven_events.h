#pragma once

#include "engine/core/console.h"
#include "engine/device/ad_libraries.h"
#include "engine/device/device.h"

namespace tufflo {

/// Announces a reward or reports a purchase. The game grants neither.
void handlePlayHavenEvent(const PlayHaven::Event& event, Device& device, const Console& console);

}  // namespace tufflo
