#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string_view>

#include "engine/device/device.h"
#include "support/recording_libraries.h"

namespace tufflo::test {

/// A phone that writes down what the app asks of it, and lets a test play the part of its owner.
class RecordingDevice : public Device {
public:
    /// Its folders are made in `folder`, and stay there for the next device to find.
    explicit RecordingDevice(const std::filesystem::path& folder, Platform platform = Platform::iPhone);

    /// The clock stands still.
    void setDate(const Date& date);
    /// Presses a button of the oldest open alert. Throws when there is no such button.
    void answerAlert(std::string_view button = "OK");
    /// Follows a link in the open web pop-up, and answers whether its filter let the page load.
    bool browseTo(std::string url);

    std::set<MessageKind> canSend{MessageKind::mail, MessageKind::sms, MessageKind::sinaWeibo};

    std::optional<SystemSettings> systemSettings;
    std::deque<Alert> alerts;  ///< those not yet answered
    bool activityIndicator = false;
    std::vector<std::string> openedUrls;
    std::vector<Message> messages;
    std::vector<StoreListing> ratingPopups;
    std::vector<std::filesystem::path> photos;
    std::optional<WebPopup> webPopup;

    Answers answers;
    RecordingNetwork internet;
    RecordingAds ads;
    RecordingGameNetwork gameNetworkLibrary{answers};
    RecordingFacebook facebookLibrary{answers};

    std::time_t now() const override { return now_; }
    void configure(const SystemSettings& settings) override { systemSettings = settings; }
    void showAlert(Alert alert) override { alerts.push_back(std::move(alert)); }
    void setActivityIndicator(bool shown) override { activityIndicator = shown; }
    void openURL(const std::string& url) override { openedUrls.push_back(url); }
    bool canCompose(MessageKind kind) const override { return canSend.contains(kind); }
    void compose(const Message& message) override { messages.push_back(message); }
    bool showRatingPopup(const StoreListing& listing) override;
    bool saveScreenToPhotoLibrary(Stage& stage) override;
    bool showWebPopup(WebPopup popup) override;
    void cancelWebPopup() override { webPopup.reset(); }
    Network& network() override { return internet; }
    AdLibraries adLibraries() override { return ads.libraries(); }
    GameNetworkLibrary& gameNetwork() override { return gameNetworkLibrary; }
    FacebookLibrary& facebook() override { return facebookLibrary; }
    void poll() override;

private:
    std::time_t now_ = 0;
};

}  // namespace tufflo::test
