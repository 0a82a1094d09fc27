/*
 * Sends tweets through the share service to a TwitterServer on the loopback, with the device's web
 * popup standing in for the login page. A first tweet fetches a request token, opens the page,
 * waits for the callback address, trades the consent for an access token and posts; a later one
 * posts at once. Each test works the rig step by step until a popup or an alert appears. When a
 * test ends, the console and the files are searched for tokens that must not have leaked there.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "services/services_rig.h"
#include "support/twitter_server.h"

namespace tufflo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Answer = LoopbackServer::Answer;

const std::string kCallback = "https://games.example.com/back";
const std::string kAllowed = kCallback + TwitterServer::kConsent;
const std::string kSuccess = "Tweet on Twitter: successful!";
const std::string kFailure = "Error: Tweet failed. Please try again later!";

/// No key, token or secret has reached the log or a file.
void expectNothingPrivate(ServicesRig& rig) {
    // Saving first puts the current state on disk, so that the search below covers it.
    rig.kit.ggs.save();
    std::ostringstream written;
    for (const std::string& line : rig.console()) written << line;
    // The walk starts at the parent of the documents folder, so its sibling folders are searched
    // too.
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(rig.device().documentsFolder.parent_path())) {
        if (file.is_regular_file()) written << std::ifstream(file.path()).rdbuf();
    }
    // The tokens in these tests carry the mark PRIVATE, as in PRIVATErequest, so one search finds
    // them whichever step leaked them.
    EXPECT_THAT(written.str(), Not(HasSubstr("PRIVATE")));
    EXPECT_FALSE(rig.device().activityIndicator);
}

// The order of the members matters: the rig is built from the server's switches and device refers
// into the rig. TearDown runs while all three still exist, so the check for leaks covers each test
// of the fixture.
class Twitter : public testing::Test {
protected:
    Twitter() { device.internet.useReal(); }

    void TearDown() override { expectNothingPrivate(rig); }

    /// Tweets, and waits for the login page or an alert.
    void tweet(const std::string& text = "hello") {
        rig.runFor(200ms);
        rig.services.share.shareMessage(ShareChannel::twitter, text);
        // The indicator must be on before the first step, not only once an answer arrives.
        EXPECT_TRUE(device.activityIndicator);
        // An alert ends the wait as well, because a request token that is refused never leads to a
        // page.
        workUntil([&] { rig.step(); }, [&] { return device.webPopup || !device.alerts.empty(); });
    }

    // Runs on for 200 ms after the first alert, so that a second one would turn up in the returned
    // list and fail an ElementsAre of one.
    Calls awaitAlerts() {
        workUntil([&] { rig.step(); }, [&] { return !device.alerts.empty(); });
        rig.runFor(200ms);
        return rig.takeAlerts();
    }

    Calls tweetAndAllow() {
        tweet();
        // There is no page when the first request failed or when an earlier login still holds; the
        // alert is then awaited directly.
        if (device.webPopup) device.browseTo(kAllowed);
        return awaitAlerts();
    }

    TwitterServer server{kCallback};
    ServicesRig rig{server.switches()};
    RecordingDevice& device = rig.device();
};

TEST_F(Twitter, TheFirstTweetLogsInAndTheSecondGoesOutAtOnce) {
    tweet("120 sheep & a café!");
    EXPECT_EQ(device.webPopup.value().url, server.origin() + "/oauth/authorize?oauth_token=PRIVATErequest");
    // browseTo returns true for an address that the page may load and false for one that is taken
    // as the callback.
    EXPECT_TRUE(device.browseTo(device.webPopup->url));
    EXPECT_FALSE(device.browseTo(kAllowed));
    // Reaching the callback a second time must not start a second exchange: one alert is expected
    // below, and two tweets at the end of the test.
    device.browseTo(kAllowed);
    EXPECT_THAT(awaitAlerts(), ElementsAre(kSuccess));
    EXPECT_EQ(rig.services.twitter.screen_name, "shep");

    tweet("again");
    EXPECT_FALSE(device.webPopup);
    EXPECT_THAT(awaitAlerts(), ElementsAre(kSuccess));
    // The text is escaped byte by byte, so the two UTF-8 bytes of é become %C3%A9, and the
    // exclamation mark is escaped as well.
    EXPECT_THAT(server.tweets(), ElementsAre("120%20sheep%20%26%20a%20caf%C3%A9%21", "again"));
    EXPECT_EQ(rig.kit.ggs.r_ttlshr, 2);
}

TEST_F(Twitter, DecliningClosesThePageQuietlyAndTheNextTweetAsksAgain) {
    tweet();
    EXPECT_FALSE(device.browseTo(kCallback + "?denied=PRIVATErequest"));
    // The page stays open for eight steps after the refusal and closes on the ninth.
    rig.step(8);
    EXPECT_TRUE(device.webPopup);
    rig.step();
    EXPECT_FALSE(device.webPopup);
    EXPECT_TRUE(rig.printed("Tweet Cancelled"));
    EXPECT_THAT(device.alerts, IsEmpty());
    EXPECT_THAT(tweetAndAllow(), ElementsAre(kSuccess));
}

TEST_F(Twitter, OnlyItsOwnAddressWithItsOwnTokenIsTheCallback) {
    tweet();
    const std::string query = TwitterServer::kConsent;
    // The callback address hides in the query, in the path and at the front of a longer host name;
    // the last address is the right one but carries another token. A plain search for the callback
    // text would accept the first three.
    for (const std::string& forged :
         {fmt::format("https://evil.example/{}&from={}", query, kCallback),
          "https://evil.example/" + kAllowed, fmt::format("{}.evil.example{}", kCallback, query),
          kCallback + "?oauth_token=other&oauth_verifier=PRIVATEverifier"}) {
        EXPECT_TRUE(device.browseTo(forged)) << forged;
    }
    rig.runFor(1s);
    // The one request is that for the request token, so none of the forged addresses has set off
    // an exchange.
    EXPECT_EQ(device.internet.requests.size(), 1);
    EXPECT_FALSE(device.browseTo(kAllowed));
    EXPECT_THAT(awaitAlerts(), ElementsAre(kSuccess));
}

TEST_F(Twitter, EveryBadAnswerEndsInTheErrorAlertAndCountsNoShare) {
    // The body would parse as a valid token, so a client that ignores the status 401 would go on
    // and miss the expected alert.
    const Answer unauthorized{401, "oauth_token=PRIVATEbait&oauth_token_secret=PRIVATEbait"};
    const Answer garbage{200, "<html>\xff&&=="};
    const Answer silence{.never = true};
    const auto [requestToken, accessToken, update] = TwitterServer::kPaths;
    const std::pair<std::string, Answer> cases[]{
        {requestToken, unauthorized}, {requestToken, garbage}, {requestToken, silence},
        {accessToken, unauthorized},  {accessToken, garbage},  {accessToken, silence},
        {update, unauthorized},       {update, {503, ""}},     {update, silence},
    };
    // Silence ends only when the request times out, so a limit of one second keeps the three
    // silent cases short.
    device.internet.useReal({.requestTime = 1s});
    for (const auto& [path, answer] : cases) {
        SCOPED_TRACE(path + " " + answer.body);
        server.misbehave({{path, answer}});
        EXPECT_THAT(tweetAndAllow(), ElementsAre(kFailure));
        // The last request went to the failing path: the steps before it succeeded and no later
        // step was tried.
        EXPECT_EQ(device.internet.requests.back().url, server.origin() + path);
        EXPECT_FALSE(device.activityIndicator);
    }
    EXPECT_EQ(rig.kit.ggs.r_ttlshr, 0);
}

TEST(TwitterRefused, AHostThatRefusesTheConnectionEndsInTheErrorAlert) {
    const std::string closed = "http://127.0.0.1:" + std::to_string(freePort());
    TwitterServer server(kCallback);
    // A refusing web host fails the request token, so no page opens. With a refusing API host the
    // login page still appears, and the failure comes at the access token after consent.
    for (const bool loginHostRefuses : {true, false}) {
        BuildSwitches switches = server.switches();
        (loginHostRefuses ? switches.configuration.twitterWebHost : switches.configuration.twitterApiHost) =
            closed;
        ServicesRig rig(switches);
        RecordingDevice& device = rig.device();
        device.internet.useReal();
        rig.services.share.shareMessage(ShareChannel::twitter, "hello");
        workUntil([&] { rig.step(); }, [&] { return device.webPopup || !device.alerts.empty(); });
        if (device.webPopup) device.browseTo(kAllowed);
        workUntil([&] { rig.step(); }, [&] { return !device.alerts.empty(); });

        EXPECT_THAT(rig.takeAlerts(), ElementsAre(kFailure));
        EXPECT_TRUE(device.internet.requests.back().url.starts_with(closed));
        EXPECT_TRUE(
            rig.printed(loginHostRefuses ? "Twitter getRequestToken Error" : "Twitter getAccessToken Error"));
        EXPECT_EQ(rig.kit.ggs.r_ttlshr, 0);
        // This test has no fixture whose TearDown would make the check, and needs it for each of
        // its two rigs.
        expectNothingPrivate(rig);
    }
}

}  // namespace
}  // namespace tufflo::test
