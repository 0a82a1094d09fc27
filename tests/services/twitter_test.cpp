#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/net/crypto.h"
#include "engine/net/url.h"
#include "services/services_rig.h"
#include "support/loopback_server.h"

namespace tufflo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Answer = LoopbackServer::Answer;

const std::string kCallback = "https://games.example.com/back";
const std::string kAllowed = kCallback + "?oauth_token=PRIVATErequest&oauth_verifier=PRIVATEverifier";
const std::string kRequestToken = "/oauth/request_token";
const std::string kAccessToken = "/oauth/access_token";
const std::string kUpdate = "/1.1/statuses/update.json";
const std::string kSuccess = "Tweet on Twitter: successful!";
const std::string kFailure = "Error: Tweet failed. Please try again later!";

/// Answers as Twitter does, and with a 401 to whatever is not signed as it should be.
class TwitterServer {
public:
    const std::string& origin() const { return server_.origin(); }

    void misbehave(std::map<std::string, Answer> answersByPath) {
        const std::scoped_lock lock(mutex_);
        misbehaviour_ = std::move(answersByPath);
    }

    /// Still percent-encoded.
    Calls tweets() {
        const std::scoped_lock lock(mutex_);
        return tweets_;
    }

private:
    Answer answer(const LoopbackServer::Request& request) {
        const std::scoped_lock lock(mutex_);
        const auto has = [&](const char* name, const std::string& value) {
            return findField(request.body, name) == percentEncode(value);
        };
        if (misbehaviour_.contains(request.target)) return misbehaviour_[request.target];
        if (request.target == kRequestToken && has("oauth_callback", kCallback) && isSigned(request, "")) {
            return {.body = "oauth_token_secret=PRIVATEone&oauth_token=PRIVATErequest"};
        }
        if (request.target == kAccessToken && has("oauth_token", "PRIVATErequest") &&
            has("oauth_verifier", "PRIVATEverifier") && isSigned(request, "PRIVATEone")) {
            return {.body =
                        "oauth_token=PRIVATEaccess&oauth_token_secret=PRIVATEtwo&user_id=7&screen_name=shep"};
        }
        if (request.target == kUpdate && has("oauth_token", "PRIVATEaccess") &&
            isSigned(request, "PRIVATEtwo")) {
            tweets_.push_back(findField(request.body, "status").value_or(""));
            return {.body = "{}"};
        }
        return {401, "oauth_token=PRIVATEbait"};
    }

    bool isSigned(const LoopbackServer::Request& request, const std::string& tokenSecret) {
        std::set<std::string> sorted;
        std::istringstream body(request.body);
        for (std::string item; std::getline(body, item, '&');) {
            if (!item.starts_with("oauth_signature=")) sorted.insert(item);
        }
        std::string parameters;
        for (const std::string& item : sorted) parameters += (parameters.empty() ? "" : "&") + item;
        const std::string base =
            request.method + "&" + percentEncode(origin() + request.target) + "&" + percentEncode(parameters);
        const std::string signature = base64(hmacSha1("PRIVATE%26consumer&" + tokenSecret, base));

        return findField(request.body, "oauth_signature") == percentEncode(signature) &&
               findField(request.body, "oauth_consumer_key") == "PRIVATEkey" &&
               request.contentType == "application/x-www-form-urlencoded" &&
               nonces_.insert(findField(request.body, "oauth_nonce").value_or("")).second;
    }

    std::mutex mutex_;
    std::map<std::string, Answer> misbehaviour_;
    std::set<std::string> nonces_;
    Calls tweets_;
    LoopbackServer server_{std::bind_front(&TwitterServer::answer, this)};
};

class Twitter : public testing::Test {
protected:
    Twitter() { device.internet.useReal(); }

    /// Whatever a test has done, no key, token or secret has reached the log or a file.
    void TearDown() override {
        rig.kit.ggs.save();
        std::ostringstream written;
        for (const std::string& line : rig.console()) written << line;
        for (const auto& file :
             std::filesystem::recursive_directory_iterator(device.documentsFolder.parent_path())) {
            if (file.is_regular_file()) written << std::ifstream(file.path()).rdbuf();
        }
        EXPECT_THAT(written.str(), Not(HasSubstr("PRIVATE")));
        EXPECT_FALSE(device.activityIndicator);
    }

    BuildSwitches switches() const {
        BuildSwitches switches;
        Configuration& configuration = switches.configuration;
        configuration.twitterWebHost = configuration.twitterApiHost = server.origin();
        configuration.twitterKey = "PRIVATEkey";
        configuration.twitterSecret = "PRIVATE&consumer";
        configuration.twitterCallback = kCallback;
        return switches;
    }

    /// Tweets, and waits for the login page or an alert.
    void tweet(const std::string& text = "hello") {
        rig.runFor(200ms);
        rig.services.share.shareMessage(ShareChannel::twitter, text);
        EXPECT_TRUE(device.activityIndicator);
        workUntil([&] { rig.step(); }, [&] { return device.webPopup || !device.alerts.empty(); });
    }

    Calls awaitAlerts() {
        workUntil([&] { rig.step(); }, [&] { return !device.alerts.empty(); });
        rig.runFor(200ms);
        return rig.takeAlerts();
    }

    Calls tweetAndAllow() {
        tweet();
        if (device.webPopup) device.browseTo(kAllowed);
        return awaitAlerts();
    }

    TwitterServer server;
    ServicesRig rig{switches()};
    RecordingDevice& device = rig.device();
};

TEST_F(Twitter, TheFirstTweetLogsInAndTheSecondGoesOutAtOnce) {
    tweet("120 sheep & a café!");
    EXPECT_EQ(device.webPopup.value().url, server.origin() + "/oauth/authorize?oauth_token=PRIVATErequest");
    EXPECT_TRUE(device.browseTo(device.webPopup->url));
    EXPECT_FALSE(device.browseTo(kAllowed));
    device.browseTo(kAllowed);
    EXPECT_THAT(awaitAlerts(), ElementsAre(kSuccess));
    EXPECT_EQ(rig.services.twitter.screen_name, "shep");

    tweet("again");
    EXPECT_FALSE(device.webPopup);
    EXPECT_THAT(awaitAlerts(), ElementsAre(kSuccess));
    EXPECT_THAT(server.tweets(), ElementsAre("120%20sheep%20%26%20a%20caf%C3%A9%21", "again"));
    EXPECT_EQ(rig.kit.ggs.r_ttlshr, 2);
}

TEST_F(Twitter, DecliningClosesThePageQuietlyAndTheNextTweetAsksAgain) {
    tweet();
    EXPECT_FALSE(device.browseTo(kCallback + "?denied=PRIVATErequest"));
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
    const std::string query = kAllowed.substr(kCallback.size());
    for (const std::string& forged : {"https://evil.example/" + query + "&from=" + kCallback,
                                      "https://evil.example/" + kAllowed, kCallback + ".evil.example" + query,
                                      kCallback + "?oauth_token=other&oauth_verifier=PRIVATEverifier"}) {
        EXPECT_TRUE(device.browseTo(forged)) << forged;
    }
    rig.runFor(1s);
    EXPECT_EQ(device.internet.requests.size(), 1);
    EXPECT_FALSE(device.browseTo(kAllowed));
    EXPECT_THAT(awaitAlerts(), ElementsAre(kSuccess));
}

TEST_F(Twitter, EveryBadAnswerEndsInTheErrorAlertAndCountsNoShare) {
    const Answer unauthorized{401, "oauth_token=PRIVATEbait&oauth_token_secret=PRIVATEbait"};
    const Answer garbage{200, "<html>\xff&&=="};
    const Answer silence{.never = true};
    const std::pair<std::string, Answer> cases[]{
        {kRequestToken, unauthorized}, {kRequestToken, garbage}, {kRequestToken, silence},
        {kAccessToken, unauthorized},  {kAccessToken, garbage},  {kAccessToken, silence},
        {kUpdate, unauthorized},       {kUpdate, {503, ""}},     {kUpdate, silence},
    };
    device.internet.useReal({.requestTime = 1s});
    for (const auto& [path, answer] : cases) {
        SCOPED_TRACE(path + " " + answer.body);
        server.misbehave({{path, answer}});
        EXPECT_THAT(tweetAndAllow(), ElementsAre(kFailure));
        EXPECT_EQ(device.internet.requests.back().url, server.origin() + path);
        EXPECT_FALSE(device.activityIndicator);
    }
    EXPECT_EQ(rig.kit.ggs.r_ttlshr, 0);
}

}  // namespace
}  // namespace tufflo::test
