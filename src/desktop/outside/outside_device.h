#pragma once

#include <memory>
#include <optional>

#include "desktop/outside/absent_libraries.h"
#include "desktop/outside/launcher.h"
#include "desktop/outside/loopback_listener.h"
#include "engine/device/device.h"
#include "engine/device/logged_ad_libraries.h"
#include "engine/net/curl_network.h"

namespace tufflo {

/// The half of the desktop's device that reaches beyond the window: the browser, the mail program, the
/// network, and the phones' libraries that a desktop lacks.
class OutsideDevice : public Device {
public:
    OutsideDevice(DeviceFacts facts, Console console);

    void openURL(const std::string& url) override;
    bool canCompose(MessageKind kind) const override;
    void compose(const Message& message) override;
    bool showRatingPopup(const StoreListing& listing) override;

    /// The page opens in the browser, so it can only be a login that returns to an address on 127.0.0.1.
    bool showWebPopup(WebPopup popup) override;
    void cancelWebPopup() override { login_.reset(); }

    Network& network() override { return network_; }
    AdLibraries adLibraries() override {
        return {platformAds_, revMob_, playHaven_, chartboost_, tapfortap_};
    }
    GameNetworkLibrary& gameNetwork() override { return gameNetwork_; }
    FacebookLibrary& facebook() override { return facebook_; }

    void poll() override;

protected:
    const Console& console() const { return console_; }

private:
    struct Login {
        std::shared_ptr<LoopbackListener> listener;
        Callback<Navigation&> filter;
        std::time_t givenUpAt;
    };

    void launch(std::vector<std::string> command, std::string failure);
    void pollLogin();

    Console console_;
    Owner owner_;
    Launcher launcher_;
    CurlNetwork network_;
    std::optional<Login> login_;

    Console adLog_{
        [this](std::string_view call) { console_.print("No ad networks on the desktop: {}", call); }};
    LoggedPlatformAds platformAds_{adLog_};
    LoggedRevMob revMob_{adLog_};
    LoggedPlayHaven playHaven_{adLog_};
    LoggedChartboost chartboost_{adLog_};
    LoggedTapfortap tapfortap_{adLog_};
    AbsentGameNetwork gameNetwork_{*this, console_};
    AbsentFacebook facebook_{*this, console_};
};

}  // namespace tufflo
