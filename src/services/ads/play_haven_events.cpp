/*
 * Logs a PlayHaven event, parses its data and picks the handler by its status. The handlers return
 * false when a field they need is missing or unreadable, and that ends in a log line rather than
 * an error.
 */
#include "services/ads/play_haven_events.h"

#include "services/loose_json.h"

namespace tufflo {
namespace {

// Both answer whether the data was what its status promises.

bool announceReward(const Json& data, Device& device) {
    const auto quantity = numberIn(data, "quantity");
    const auto name = textIn(data, "name");
    if (!quantity || !name) return false;
    device.showAlert(
        {"Congratulations!", fmt::format("You got a free reward, {} piece of {}!", *quantity, *name)});
    return true;
}

bool reportPurchase(const Json& data, Device& device) {
    const auto product = textIn(data, "productIdentifier");
    // A missing quantity counts as 1, but one that is present and unreadable rejects the purchase.
    // "2.0" is read as 2.
    const auto quantity = data.contains("quantity") ? numberIn(data, "quantity") : 1;
    if (!product || !quantity) return false;
    device.adLibraries().playHaven.trackPurchase(
        {.productIdentifier = *product, .state = "purchased", .quantity = *quantity});
    return true;
}

}  // namespace

void handlePlayHavenEvent(const PlayHaven::Event& event, Device& device, const Console& console) {
    if (event.data) console.print("event data: {}", *event.data);
    console.print("event status: {}", event.status);
    // An event without data ends here, with only its status logged.
    if (!event.data) return;

    const Json data = parseLoosely(*event.data);
    // Any other status needs no more than data that parses. Data that does not parse has no
    // fields, so both handlers reject it too.
    const bool understood = event.status == "unlockedReward"       ? announceReward(data, device)
                            : event.status == "shouldMakePurchase" ? reportPurchase(data, device)
                                                                   : !data.is_discarded();
    if (!understood) console.print("The PlayHaven event is ignored: its data is not what was expected");
}

}  // namespace tufflo
