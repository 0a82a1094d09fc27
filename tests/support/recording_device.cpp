/*
 * Keeps what the app asks of the device in public members, and lets a test answer in the owner's
 * place. Time moves only through setDate(), and the answers of the libraries wait in queues until
 * poll() delivers them.
 */
#include "support/recording_device.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/display/stage.h"

namespace tufflo::test {

RecordingDevice::RecordingDevice(const std::filesystem::path& folder, Platform platform)
    : Device({.platform = platform,
              .environment = platform == Platform::iPhone || platform == Platform::android
                                 ? Environment::device
                                 : Environment::simulator,
              .deviceId = "recording-device",
              .documentsFolder = folder / "documents",
              .temporaryFolder = folder / "temporary"}) {
    std::filesystem::create_directories(documentsFolder);
    std::filesystem::create_directories(temporaryFolder);
    setDate({.year = 2024, .month = 5, .day = 14, .hour = 12});
}

// Takes the fields as local time and leaves daylight saving to mktime. May 2024 becomes tm_mon 4
// and tm_year 124.
void RecordingDevice::setDate(const Date& date) {
    std::tm parts{.tm_sec = date.second,
                  .tm_min = date.minute,
                  .tm_hour = date.hour,
                  .tm_mday = date.day,
                  .tm_mon = date.month - 1,
                  .tm_year = date.year - 1900,
                  .tm_isdst = -1};
    now_ = std::mktime(&parts);
}

void RecordingDevice::answerAlert(std::string_view button) {
    if (alerts.empty()) throw Fault("No alert is open");
    // Taken off the queue before the answer runs, since that may open another alert. A wrong
    // button name uses the alert up too.
    const Alert alert = std::move(alerts.front());
    alerts.pop_front();
    const auto pressed = std::ranges::find(alert.buttons, button);
    if (pressed == alert.buttons.end()) throw Fault("The alert '{}' has no button '{}'", alert.title, button);
    alert.onAnswer(static_cast<int>(pressed - alert.buttons.begin()));
}

bool RecordingDevice::browseTo(std::string url) {
    Navigation navigation{std::move(url)};
    if (!webPopup) throw Fault("No web pop-up is open at {}", navigation.url);
    // A copy, because the filter may close the pop-up and would then destroy the function that is
    // running.
    const auto filter = webPopup->filter;
    filter(navigation);
    return navigation.load;
}

bool RecordingDevice::showRatingPopup(const StoreListing& listing) {
    ratingPopups.push_back(listing);
    return true;
}

bool RecordingDevice::saveScreenToPhotoLibrary(Stage& stage) {
    // The size is read before the new entry is added, so the first photo is photo0.png.
    return stage.saveScreen(photos.emplace_back(temporaryFolder / fmt::format("photo{}.png", photos.size())));
}

bool RecordingDevice::showWebPopup(WebPopup popup) {
    webPopup = std::move(popup);
    return true;
}

void RecordingDevice::poll() {
    answers.deliver();
    internet.poll();
}

}  // namespace tufflo::test
