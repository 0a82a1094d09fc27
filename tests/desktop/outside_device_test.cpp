/*
 * Tests the desktop device that hands links, mail and logins to outside programs. Shell scripts in
 * a folder that is the whole search path stand in for those programs and write down their
 * arguments, while the test plays the browser by visiting the device's local web address itself.
 * Finished programs, replies and time limits are noticed in poll, so the waits here keep polling.
 */
#include "desktop/outside/outside_device.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "kit/kit.h"
#include "services/social/twitter_client.h"
#include "state/sample_data.h"
#include "support/rig.h"
#include "support/scoped_variable.h"
#include "support/twitter_server.h"

namespace tufflo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A desktop on which the only programs are those that the test installs.
class OutsideDeviceTest : public testing::Test, public OutsideDevice {
protected:
    OutsideDeviceTest()
        : OutsideDevice({Platform::gnuLinux, Environment::simulator}, Console([](std::string_view) {})) {}

    /// The program writes down its arguments, one a line.
    void install(const std::string& name, int exitCode = 0) {
        // The script needs nothing from the search path, for printf and the colon are built into
        // the shell. The done file is made last, so whoever sees it can read the arguments whole.
        const auto program = programs.path() / name;
        std::ofstream(program)
            << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\n: > \"$0.done\"\nexit " << exitCode;
        permissions(program, std::filesystem::perms::owner_all);
    }

    // The done file stays, so a second call for one program would not wait for a second start.
    std::vector<std::string> argumentsOf(const std::string& name) {
        pollUntil([&] { return exists(programs.path() / (name + ".done")); });
        std::ifstream file(programs.path() / (name + ".arguments"));
        std::vector<std::string> arguments;
        for (std::string line; std::getline(file, line);) arguments.push_back(line);
        return arguments;
    }

    void pollUntil(const std::function<bool()>& done) {
        workUntil([&] { poll(); }, done);
    }

    /// The status that a browser gets there; 0 when nobody listens.
    int visit(const std::string& url) {
        std::optional<int> status;
        network().request({.url = url}, {owner, [&](const HttpResponse& page) { status = page.status; }});
        pollUntil([&] { return status.has_value(); });
        return *status;
    }

    bool startLogin(const std::string& returnUrl) {
        // An address that starts with the home address is not loaded but taken as the login's
        // return, and the browser gets 200. Others are left to load and get 404. Both kinds are
        // noted.
        const auto filter = [this](Navigation& next) {
            filtered.push_back(next.url);
            next.load = !next.url.starts_with(home);
        };
        return showWebPopup(
            {.url = "https://example.com/login", .returnUrl = returnUrl, .filter{owner, filter}});
    }

    std::time_t now() const override { return clock; }
    void configure(const SystemSettings&) override {}
    void showAlert(Alert alert) override { alerts.push_back(alert.message); }
    void setActivityIndicator(bool) override {}
    bool saveScreenToPhotoLibrary(Stage&) override { return false; }

    const int port = freePort();
    const std::string origin = "http://127.0.0.1:" + std::to_string(port);
    const std::string home = origin + "/back";
    ScratchFolder programs;
    // Built after the folder it names and gone before it, as members are built in order and
    // destroyed in reverse.
    ScopedVariable searchPath{"PATH", programs.path()};
    Owner owner;
    std::time_t clock = 0;
    std::vector<std::string> alerts;
    std::vector<std::string> filtered;
};

TEST_F(OutsideDeviceTest, LinksAndMailReachTheirProgramsUntouchedByAShell) {
    install("xdg-open");
    install("xdg-email");
    const std::string hostile = "https://example.com/?a='; touch x & $(id) `id` \"";
    openURL(hostile);
    EXPECT_THAT(argumentsOf("xdg-open"), ElementsAre(hostile));

    // Any file that exists will do as a picture. The missing one is left out of the arguments,
    // without an alert.
    const auto picture = programs.path() / "xdg-open";
    compose({MessageKind::mail, "Check \"it\"", hostile, {picture, "/no/such/picture"}});
    EXPECT_THAT(argumentsOf("xdg-email"), ElementsAre("--utf8", "--subject", "Check \"it\"", "--body",
                                                      hostile, "--attach", picture.string()));
    EXPECT_THAT(alerts, IsEmpty());
}

TEST_F(OutsideDeviceTest, SaysSoWhenALinkDoesNotOpen) {
    openURL("https://example.com/without-a-browser");
    install("xdg-open", 3);
    openURL("https://example.com/with-a-broken-one");
    // A plain path is refused at once, so its alert comes first; the missing program and the exit
    // code 3 are reported later, while polling.
    openURL("/usr/bin/id");
    pollUntil([&] { return alerts.size() == 3; });
    EXPECT_THAT(alerts, ElementsAre(HasSubstr("cannot be opened"), HasSubstr("No web browser"),
                                    HasSubstr("No web browser")));
}

TEST_F(OutsideDeviceTest, WhatOnlyAPhoneHasNeverSeemsToWork) {
    EXPECT_FALSE(canCompose(MessageKind::mail));
    install("xdg-email");
    EXPECT_TRUE(canCompose(MessageKind::mail));
    EXPECT_FALSE(canCompose(MessageKind::sms));

    // Starting the game network and sending a score stay quiet and go unanswered, while ratings,
    // leaderboards and a login bring an alert. The login also answers false, lest the game wait
    // for it.
    const Callback<> never(owner, [] { ADD_FAILURE(); });
    gameNetwork().init("google", never);
    gameNetwork().setHighScore("board", 1, never);
    EXPECT_THAT(alerts, IsEmpty());

    std::optional<bool> loggedIn;
    EXPECT_FALSE(showRatingPopup({}));
    gameNetwork().showLeaderboards({});
    facebook().login("1", {}, {owner, [&](bool given) { loggedIn = given; }});
    poll();
    EXPECT_EQ(loggedIn, false);
    EXPECT_THAT(alerts, ElementsAre(HasSubstr("rate"), HasSubstr("leaderboards"), HasSubstr("Facebook")));
}

TEST_F(OutsideDeviceTest, TheBrowsersReturnReachesTheFilterOnlyDuringTheLogin) {
    install("xdg-open");
    ASSERT_TRUE(startLogin(home));
    EXPECT_THAT(argumentsOf("xdg-open"), ElementsAre("https://example.com/login"));

    EXPECT_EQ(visit(origin + "/favicon.ico"), 404);
    EXPECT_EQ(visit(home + "?token=a%20b"), 200);
    cancelWebPopup();
    EXPECT_EQ(visit(home), 0);
    EXPECT_THAT(filtered, ElementsAre(origin + "/favicon.ico", home + "?token=a%20b"));
}

TEST_F(OutsideDeviceTest, AnAbandonedLoginCanBeStartedAgainAndIsGivenUpInTheEnd) {
    install("xdg-open");
    ASSERT_TRUE(startLogin(home));
    // The second start has to take over the port on which the first still listens. An hour later
    // by the test's clock, the next poll gives the login up and nobody listens any more.
    ASSERT_TRUE(startLogin(home));
    EXPECT_EQ(visit(home), 200);
    clock += 3600;
    poll();
    EXPECT_EQ(visit(home), 0);
}

TEST_F(OutsideDeviceTest, ALoginThatCannotComeBackIsNotStarted) {
    const LoopbackServer squatter({});
    // In turn: a host that is not this machine, a loopback address that is only the user name and
    // password before the at sign, a port above 65535, and a port already taken.
    for (const std::string& address : {std::string("https://www.example.com/"), origin + "@example.com/",
                                       std::string("http://127.0.0.1:99999/"), squatter.origin()}) {
        EXPECT_FALSE(startLogin(address)) << address;
    }
}

TEST_F(OutsideDeviceTest, ATweetGoesAllTheWayThroughTheBrowser) {
    install("xdg-open");
    documentsFolder = programs.path();
    TwitterServer server(home);
    OffscreenCanvas canvas({480, 320});
    AudioOutput silence;
    Engine engine({.renderer = canvas.renderer(),
                   .device = *this,
                   .audio = silence,
                   .screen{Orientation::landscape, {480, 320}},
                   .assetFolder = assetFolder(),
                   .console = Console([](std::string_view) {})});
    Kit kit(engine, server.switches(), sampleData());
    TwitterClient twitter(kit);

    twitter.tweet("baa");
    EXPECT_THAT(argumentsOf("xdg-open"), ElementsAre(HasSubstr("/oauth/authorize?oauth_token=")));
    // A return with the wrong token does not end the login, so the true one still gets through.
    EXPECT_EQ(visit(home + "?oauth_token=forged"), 404);
    EXPECT_EQ(visit(home + TwitterServer::kConsent), 200);
    pollUntil([&] { return !alerts.empty(); });
    EXPECT_THAT(alerts, ElementsAre("successful!"));
    EXPECT_THAT(server.tweets(), ElementsAre("baa"));

    // Engine time has to pass before the login's listener is expected to be gone.
    engine.step(150ms);
    EXPECT_EQ(visit(home), 0);
}

}  // namespace
}  // namespace tufflo::test
