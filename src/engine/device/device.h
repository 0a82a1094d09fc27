#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/device/platform.h"
#include "engine/device/popups.h"
#include "engine/time/date.h"

namespace tufflo {

struct AdLibraries;
class FacebookLibrary;
class GameNetworkLibrary;
class Network;
class Stage;

/// What is known of a device before the app starts. Both folders exist.
struct DeviceFacts {
    Platform platform;
    Environment environment;
    std::string deviceId;
    std::filesystem::path documentsFolder;
    std::filesystem::path temporaryFolder;
};

/// How the app wants the device to behave while it runs.
struct SystemSettings {
    bool statusBar = true;
    bool mixWithOtherAudio = false;
    int accelerometerInterval = 0;
    int gyroscopeInterval = 0;
    bool idleTimer = true;  ///< the screen dims and locks when it is left alone
    bool multitouch = false;
};

/// What a phone provides besides its screen and its speaker. A device is honest: what it cannot do it reports
/// as unavailable, and never as done. Its callbacks run on the app's thread, from `poll` or from a touch, and
/// never inside the call that asked for them.
class Device : public DeviceFacts {
public:
    explicit Device(DeviceFacts facts) : DeviceFacts(std::move(facts)) {}
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device() = default;

    /// The wall clock, which the player may have set to anything.
    virtual std::time_t now() const = 0;
    Date date() const { return Date::local(now()); }

    virtual void configure(const SystemSettings& settings) = 0;

    /// Alerts wait their turn; the app runs on under them.
    virtual void showAlert(Alert alert) = 0;
    virtual void setActivityIndicator(bool shown) = 0;
    virtual void openURL(const std::string& url) = 0;
    virtual bool canCompose(MessageKind kind) const = 0;
    virtual void compose(const Message& message) = 0;

    // These answer whether the device could do it.
    virtual bool showRatingPopup(const StoreListing& listing) = 0;
    virtual bool saveScreenToPhotoLibrary(Stage& stage) = 0;
    /// There is one web pop-up; a new one takes its place.
    virtual bool showWebPopup(WebPopup popup) = 0;
    virtual void cancelWebPopup() = 0;

    virtual Network& network() = 0;
    virtual AdLibraries adLibraries() = 0;
    virtual GameNetworkLibrary& gameNetwork() = 0;
    virtual FacebookLibrary& facebook() = 0;

    /// Delivers the answers that have come in. The engine calls it once a frame.
    virtual void poll() = 0;
};

}  // namespace tufflo
