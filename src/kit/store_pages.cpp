/*
 * Guards each way into the store with findStore, which shows the alert itself, so callers need
 * only stop when it answers false.
 */
#include "kit/store_pages.h"

namespace tufflo {

bool findStore(Kit& kit) {
    if (hasStore(kit.settings.devplf)) return true;
    kit.engine.device.showAlert(unavailable("The game's store pages are not on the desktop."));
    return false;
}

void openPaidEdition(Kit& kit, std::size_t entry) {
    if (!findStore(kit)) return;
    const std::vector<std::string>& links = kit.settings.lnk_plus;
    // An entry past the end of the list opens nothing.
    if (entry < links.size()) kit.openLink(links[entry]);
}

bool rateApp(Kit& kit) {
    if (!findStore(kit)) return false;
    const StoreListing listing{.iOSAppId = kit.switches.APPID_iOS(),
                               .supportedAndroidStores = {"google", "samsung", "amazon", "nook"}};
    return kit.engine.device.showRatingPopup(listing);
}

}  // namespace tufflo
