#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/geometry.h"

// What the device can put over the app.

namespace tufflo {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons{"OK"};
    /// Is given the place of the pressed button in `buttons`, from 0.
    Callback<int> onAnswer;
};

/// Says that the device cannot do what the player has asked for.
inline Alert unavailable(std::string message) {
    return {"Not Available", std::move(message)};
}

enum class MessageKind { mail, sms, sinaWeibo };

/// A message that is ready for the player to address and send.
struct Message {
    MessageKind kind;
    std::string subject;
    std::string body;
    std::vector<std::filesystem::path> attachments;
};

/// Where the store's rate-this-app pop-up finds the app.
struct StoreListing {
    std::string iOSAppId;
    std::string nookAppEAN;
    std::vector<std::string> supportedAndroidStores;
};

/// A page that the web pop-up is about to load, unless its filter says no.
struct Navigation {
    std::string url;
    bool load = true;
};

struct WebPopup {
    Rect area;
    std::string url;
    bool hasBackground = true;
    /// Where a login comes back to. A device that lends the page to a browser can filter only this address.
    std::string returnUrl;
    Callback<Navigation&> filter;
};

}  // namespace tufflo
