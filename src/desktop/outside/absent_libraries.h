#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/device/device.h"
#include "engine/device/facebook_library.h"
#include "engine/device/game_network_library.h"

// The libraries that exist only on phones. Where the player has pressed a button they say so in an alert,
// else in the log, and nothing ever completes as if it had worked.

namespace tufflo {

class AbsentGameNetwork : public GameNetworkLibrary {
public:
    AbsentGameNetwork(Device& device, Console console) : device_(device), console_(std::move(console)) {}

    void init(std::string_view network, Callback<>) override;
    void login(bool, Callback<>) override { decline("the player is not logged in"); }
    void setHighScore(std::string_view, std::int64_t, Callback<>) override { decline("no score is posted"); }
    void unlockAchievement(const Achievement&, Callback<>) override { decline("no achievement is reported"); }
    void showLeaderboards(TimeScope) override;

private:
    void decline(std::string_view consequence) const;

    Device& device_;
    Console console_;
};

class AbsentFacebook : public FacebookLibrary {
public:
    AbsentFacebook(Device& device, Console console) : device_(device), console_(std::move(console)) {}

    void publishInstall(std::string_view) override { decline("the install is not published"); }
    void login(std::string_view, const std::vector<std::string>&, Callback<bool> completion) override;
    void logout() override { decline("nobody was logged in"); }
    void request(std::string_view, HttpMethod, const Fields&, Network::Completion completion) override;
    void showDialog(std::string_view, const Fields&, Callback<>) override { decline("no dialog is shown"); }

    /// Delivers the refusals.
    void poll();

private:
    void decline(std::string_view consequence) const;

    Device& device_;
    Console console_;
    std::vector<std::function<void()>> refusals_;
};

}  // namespace tufflo
