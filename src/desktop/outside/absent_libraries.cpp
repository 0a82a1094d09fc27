/*
 * Turns down calls to the game network and to Facebook, with an alert or a line on the console. A
 * Facebook login or request also queues a refusal for `poll` to deliver, so its completion never
 * runs inside the call that asked.
 */
#include "desktop/outside/absent_libraries.h"

namespace tufflo {

void AbsentGameNetwork::init(std::string_view network, Callback<>) {
    decline(fmt::format("{} is not started", network));
}

void AbsentGameNetwork::showLeaderboards(TimeScope) {
    device_.showAlert(unavailable("Online leaderboards are not available on the desktop."));
}

void AbsentGameNetwork::decline(std::string_view consequence) const {
    console_.print("The game network is not available on the desktop: {}", consequence);
}

void AbsentFacebook::login(std::string_view, const std::vector<std::string>&, Callback<bool> completion) {
    device_.showAlert(unavailable("Facebook login is not available on the desktop."));
    refusals_.emplace_back([completion] { completion(false); });
}

void AbsentFacebook::request(std::string_view, HttpMethod, const Fields&, Network::Completion completion) {
    refusals_.emplace_back(
        [completion] { completion({.problem = "Facebook is not available on the desktop"}); });
}

void AbsentFacebook::poll() {
    // The queue is emptied before the refusals run, because a completion may ask again at once.
    // Its new refusal then waits for the next poll instead of growing the vector that is being
    // walked.
    for (const auto& refuse : std::exchange(refusals_, {})) refuse();
}

void AbsentFacebook::decline(std::string_view consequence) const {
    console_.print("Facebook is not available on the desktop: {}", consequence);
}

}  // namespace tufflo
