#pragma once

#include <deque>

#include "desktop/outside/outside_device.h"
#include "engine/display/group.h"

namespace tufflo {

/// The desktop as the app's device. What a phone would put over the app is drawn in the window.
class DesktopDevice : public OutsideDevice {
public:
    /// `name` is that of its folders.
    DesktopDevice(const std::string& name, Console console);

    /// What the app has asked to show before this waits for it.
    void showOn(Stage& stage);

    std::time_t now() const override { return std::time(nullptr); }
    void configure(const SystemSettings& settings) override;
    void showAlert(Alert alert) override { waitingAlerts_.push_back(std::move(alert)); }
    void setActivityIndicator(bool shown) override { busy_ = shown; }
    /// Saves into the user's folder of pictures.
    bool saveScreenToPhotoLibrary(Stage& stage) override;
    void poll() override;

private:
    std::string name_;
    std::deque<Alert> waitingAlerts_;
    bool busy_ = false;
    Handle<Group> layer_;
    Handle<Node> indicator_;
    Handle<Node> alert_;
};

}  // namespace tufflo
