/*
 * Wraps requests to the device and its services: memory figures, fonts, the connection, screen
 * tracking, temporary files and screenshots. Several functions report their outcome on the
 * engine's console, and those that answer a question also return it. checkMemory prints what
 * memoryReport gathers, and checkConnectionOrAsk adds an alert to checkConnection.
 */
#include "kit/device_calls.h"

#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/net/network.h"
#include "engine/net/url.h"
#include "engine/render/picture_library.h"
#include "engine/render/typeface.h"

namespace tufflo {

MemoryReport memoryReport(Kit& kit) {
    constexpr double kKilobyte = 1024;
    const auto heap = mallinfo2();
    const auto textureBytes = static_cast<double>(kit.engine.stage.pictures().textureBytes());
    // mallinfo2 counts blocks that were mapped separately, as large ones are, in hblkhd and the
    // other used ones in uordblks, so both are needed. The sum is given in kilobytes, but textures
    // in megabytes: 2097152 bytes print as 2.
    return {fmt::format("MEMORY = {:.3f} KB", static_cast<double>(heap.uordblks + heap.hblkhd) / kKilobyte),
            fmt::format("TEXTURE = {}", textureBytes / (kKilobyte * kKilobyte))};
}

void checkMemory(Kit& kit) {
    const MemoryReport report = memoryReport(kit);
    kit.engine.console.print("{}", report.memory);
    kit.engine.console.print("{}", report.texture);
}

void watchMemory(Kit& kit, Node& owner) {
    // The switch is read once, here; when it is off no timer is started at all.
    if (kit.switches.isOn(DEBUG_MemCheck)) owner.every(1000ms, [&kit] { checkMemory(kit); });
}

void printFonts(Kit& kit, std::string_view lead) {
    const std::vector<std::string> names = kit.engine.stage.typeface().fontNames();
    kit.engine.console.print("{}Font count = {}", lead, names.size());
    for (const std::string& name : names) {
        // Takes unsigned char because std::tolower is undefined for the negative values that a
        // plain char can hold.
        const auto same = [](unsigned char one, unsigned char other) {
            return std::tolower(one) == std::tolower(other);
        };
        const std::string_view part = "pt";
        // Matches in any position and in either case, so "Script" counts as well as "PT Sans".
        if (std::search(name.begin(), name.end(), part.begin(), part.end(), same) != name.end()) {
            kit.engine.console.print("fontname = {}", name);
        }
    }
}

bool checkConnection(Kit& kit) {
    const Configuration& configuration = kit.switches.configuration;
    // The answer rests on one configured host and port, not on the state of the network as a
    // whole.
    const bool reached = kit.engine.device.network().probe(configuration.connectionProbeHost,
                                                           configuration.connectionProbePort);
    kit.engine.console.print("Internet access is {}", reached ? "available" : "not available");
    return reached;
}

bool checkConnectionOrAsk(Kit& kit) {
    const bool reached = checkConnection(kit);
    // Nothing is tried again after the alert; the caller gets false and has to drop its own
    // action.
    if (!reached)
        kit.engine.device.showAlert({"Connection Failed", "Please connect to Internet and try again"});
    return reached;
}

void GATrack(Kit& kit, std::string_view screenName) {
    Device& device = kit.engine.device;
    const GameListing listing = kit.switches.listing();
    // The fields are encoded for a URL. They go into the query of the address, and the POST is
    // given no body.
    const std::string query = encodeFields({
        {"v", "1"},
        {"tid", device.platform == Platform::android ? listing.GAID_Android : listing.GAID_iOS},
        {"cid", device.deviceId},
        {"an", kit.settings.appname},
        {"t", "appview"},
        {"av", "1"},
        {"cd", std::string(screenName)},
    });

    const Console& console = kit.engine.console;
    // Runs when the response arrives, after GATrack has returned. The captured reference leads to
    // the engine's console and not to a local object.
    const auto report = [&console](const HttpResponse& response) {
        if (response.isError()) return console.print("GA Tracking unsuccessful");
        console.print("Tracking sent to GA....{}", response.body);
    };
    const std::string url = fmt::format("{}/collect?{}", kit.switches.configuration.analyticsHost, query);
    device.network().request({.method = HttpMethod::post, .url = url}, {kit, report});
    console.print("GA Tracking Called");
}

bool checkFile(const Kit& kit, std::string_view fileName) {
    return std::ifstream(kit.engine.device.temporaryFolder / fileName).is_open();
}

bool captureScreen(Kit& kit) {
    return kit.engine.device.saveScreenToPhotoLibrary(kit.engine.stage);
}

}  // namespace tufflo
