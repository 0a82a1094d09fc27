#include "desktop/desktop_device.h"

#include <SDL_video.h>

#include <random>
#include <sstream>
#include <system_error>

#include "desktop/activity_indicator.h"
#include "desktop/alert_box.h"
#include "desktop/folders.h"
#include "engine/display/stage.h"
#include "engine/storage/files.h"

namespace tufflo {
namespace {

/// Made up at the first start, so it tells nothing about the machine. One that cannot be read is not
/// replaced; then, as when it cannot be saved, the game says so once and keeps a new one for this run only.
/// A file larger than a page holds no id of the game's, and is not read.
std::string deviceIdIn(const std::filesystem::path& folder, const Console& console) {
    constexpr std::size_t kLargest = 4096;
    const std::filesystem::path path = folder / "device-id";
    std::string id;
    std::error_code unread;
    try {
        std::istringstream(readFile(path, kLargest)) >> id;
    } catch (const std::system_error& error) {
        unread = error.code();
    }
    if (!id.empty()) return id;

    std::random_device chance;
    id = fmt::format("{:08x}{:08x}", chance(), chance());
    constexpr std::string_view kForNow = "the device id holds for this run only";
    if (unread && unread != std::errc::no_such_file_or_directory) {
        console.print("could not read {}: {}; {}", path.string(), unread.message(), kForNow);
        return id;
    }
    try {
        writeFileAtomically(path, id + '\n');
    } catch (const std::system_error& error) {
        console.print("could not save {}: {}; {}", path.string(), error.code().message(), kForNow);
    }
    return id;
}

DeviceFacts factsFor(const std::string& name, const Console& console) {
    const std::filesystem::path documents = makeDocumentsFolder(name, console);
    return {.platform = Platform::gnuLinux,
            .environment = Environment::simulator,
            .deviceId = deviceIdIn(documents, console),
            .documentsFolder = documents,
            .temporaryFolder = makeTemporaryFolder(name, console)};
}

}  // namespace

DesktopDevice::DesktopDevice(const std::string& name, Console console)
    : OutsideDevice(factsFor(name, console), console), name_(name) {}

void DesktopDevice::showOn(Stage& stage) {
    layer_ = stage.front();
    indicator_ = layer_->add<ActivityIndicator>();
    indicator_->visible = false;
}

// The rest concerns what a desktop does not have, or does anyway.
void DesktopDevice::configure(const SystemSettings& settings) {
    (settings.idleTimer ? SDL_EnableScreenSaver : SDL_DisableScreenSaver)();
}

bool DesktopDevice::saveScreenToPhotoLibrary(Stage& stage) {
    try {
        const std::filesystem::path folder = makePicturesFolder(console());
        for (int number = 1;; ++number) {
            const std::filesystem::path path = folder / fmt::format("{}-{}.png", name_, number);
            // A link there, even one to nothing, is never written through.
            if (!exists(symlink_status(path))) return stage.saveScreen(path);
        }
    } catch (const std::runtime_error&) {
        return false;
    }
}

void DesktopDevice::poll() {
    OutsideDevice::poll();
    if (!layer_) return;
    indicator_->visible = busy_;
    if (!alert_ && !waitingAlerts_.empty()) {
        alert_ = layer_->add<AlertBox>(std::move(waitingAlerts_.front()));
        waitingAlerts_.pop_front();
    }
}

}  // namespace tufflo
