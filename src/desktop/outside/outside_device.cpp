/*
 * Passes what the game wants done beyond its window to other programs: links to the browser,
 * messages to the mail program, and a login page to the browser while a listener waits for its
 * return. `poll` has to be called regularly, since failed launches, network traffic, Facebook's
 * refusals and the returning login are all handled there.
 */
#include "desktop/outside/outside_device.h"

namespace tufflo {
namespace {

constexpr auto kBrowser = "xdg-open";
constexpr auto kMailProgram = "xdg-email";
constexpr std::time_t kSecondsForLogin = 600;

/// The opener would as gladly run a local file.
bool isWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace

OutsideDevice::OutsideDevice(DeviceFacts facts, Console console)
    : Device(std::move(facts)), console_(std::move(console)) {}

void OutsideDevice::openURL(const std::string& url) {
    if (!isWebAddress(url)) return showAlert(unavailable("This link cannot be opened on the desktop."));
    launch({kBrowser, url}, "No web browser could be opened.");
}

bool OutsideDevice::canCompose(MessageKind kind) const {
    return kind == MessageKind::mail && Launcher::isInstalled(kMailProgram);
}

void OutsideDevice::compose(const Message& message) {
    if (!canCompose(message.kind)) return showAlert(unavailable("This computer cannot send such a message."));
    std::vector<std::string> command{kMailProgram,    "--utf8", "--subject",
                                     message.subject, "--body", message.body};
    for (const std::filesystem::path& file : message.attachments) {
        // An attachment that does not exist is left out, and the message still goes ahead. The
        // path is absolute because a mail program that is already running has a working folder of
        // its own.
        if (exists(file)) command.insert(command.end(), {"--attach", absolute(file)});
    }
    launch(std::move(command), "No mail program could be opened.");
}

bool OutsideDevice::showRatingPopup(const StoreListing&) {
    showAlert(unavailable("There is no store to rate this game in on the desktop."));
    return false;
}

bool OutsideDevice::showWebPopup(WebPopup popup) {
    // Comes first because the listener of an earlier login may hold the very port that the new one
    // needs.
    cancelWebPopup();
    auto listener = isWebAddress(popup.url) ? LoopbackListener::open(popup.returnUrl) : nullptr;
    if (!listener) {
        console_.print("A web pop-up on the desktop must return to a free port of http://127.0.0.1");
        return false;
    }
    login_ = Login{std::move(listener), popup.filter, now() + kSecondsForLogin};
    // The listener is open by now, so the browser finds it however soon it comes back.
    openURL(popup.url);
    return true;
}

void OutsideDevice::poll() {
    launcher_.poll();
    network_.poll();
    facebook_.poll();
    pollLogin();
}

void OutsideDevice::launch(std::vector<std::string> command, std::string failure) {
    launcher_.launch(std::move(command),
                     {owner_, [this, failure = std::move(failure)] { showAlert(unavailable(failure)); }});
}

void OutsideDevice::pollLogin() {
    if (!login_) return;
    // A login that nobody finishes is given up after 600 seconds, which frees its port.
    if (!login_->filter.active() || now() >= login_->givenUpAt) return cancelWebPopup();

    // A copy, because the filter may close the pop-up.
    const Login login = *login_;
    // The copy shares the listener, which therefore lasts until this poll returns, even when the
    // filter resets or replaces `login_`.
    login.listener->poll([&](const std::string& url) {
        Navigation navigation{url};
        login.filter(navigation);
        // A filter that clears `load` has taken the URL as the awaited return, and the visitor
        // gets the closing page. Any other URL gets "404 Not Found".
        return !navigation.load;
    });
}

}  // namespace tufflo
