#pragma once

namespace tufflo {

/// How the device is being held. The app's picture does not turn with it.
enum class DeviceOrientation { portrait, portraitUpsideDown, landscapeLeft, landscapeRight };

constexpr bool isPortrait(DeviceOrientation held) {
    return held == DeviceOrientation::portrait || held == DeviceOrientation::portraitUpsideDown;
}

}  // namespace tufflo
