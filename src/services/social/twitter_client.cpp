#include "services/social/twitter_client.h"

#include "engine/net/url.h"
#include "kit/kit.h"

namespace tufflo {
namespace {

constexpr Millis kPopupLingers = 150ms;

/// A browser writes "https://host" as "https://host/".
std::string_view addressOf(std::string_view url) {
    std::string_view address = UrlParts(url).address;
    if (address.ends_with('/')) address.remove_suffix(1);
    return address;
}

}  // namespace

TwitterClient::TwitterClient(Kit& kit)
    : kit_(kit),
      device_(kit.engine.device),
      oauth_(device_),
      consumer_{kit.settings.ttkey, kit.settings.ttsct},
      webURL_(kit.settings.ttcburl) {}

void TwitterClient::tweet(std::string text, std::optional<Delegate> delegate) {
    postMessage_ = std::move(text);
    delegate_ = delegate ? *delegate : defaultDelegate();
    tweetWaits_ = !accessToken_;
    accessToken_ ? apiTweet(*accessToken_) : apiLogin();
}

TwitterClient::Delegate TwitterClient::defaultDelegate() {
    return {
        .twitterSuccess{*this,
                        [this] {
                            device_.showAlert({"Tweet on Twitter", "successful!"});
                        }},
        .twitterFailed{*this,
                       [this] {
                           device_.showAlert({"Error", "Tweet failed. Please try again later!"});
                       }},
        .twitterCancel{*this, [this] { kit_.engine.console.print("Tweet Cancelled"); }},
    };
}

void TwitterClient::apiLogin() {
    if (consumer_.key.empty() || consumer_.secret.empty()) return delegate_.twitterFailed();
    device_.setActivityIndicator(true);
    oauth_.getRequestToken(kit_.switches.configuration.twitterWebHost + "/oauth/request_token", consumer_,
                           webURL_, then(&TwitterClient::openAuthorization));
}

void TwitterClient::openAuthorization(const HttpResponse& answer) {
    device_.setActivityIndicator(false);
    requestToken_ = answer.isError() ? std::nullopt : Credentials::readToken(answer.body);
    if (!requestToken_) return fail("getRequestToken", answer);

    const bool shown = device_.showWebPopup({
        .area = kit_.screen.visible(),
        .url =
            kit_.switches.configuration.twitterApiHost + "/oauth/authorize?oauth_token=" + requestToken_->key,
        .returnUrl = webURL_,
        .filter{*this, [this](Navigation& next) { listener(next); }},
    });
    if (!shown) delegate_.twitterFailed();
}

void TwitterClient::listener(Navigation& next) {
    if (!requestToken_ || addressOf(next.url) != addressOf(webURL_)) return;
    const std::string_view query = UrlParts(next.url).query;
    const auto token = findField(query, "oauth_token");
    // Anyone can send a browser to the address; only this login knows its token.
    if (token && *token != requestToken_->key) return;

    next.load = false;
    kit_.engine.stage.timeline().after(*this, kPopupLingers, [this] { device_.cancelWebPopup(); });
    const Credentials requestToken = *std::exchange(requestToken_, std::nullopt);
    if (!token) return delegate_.twitterCancel();
    oauth_.getAccessToken(kit_.switches.configuration.twitterApiHost + "/oauth/access_token", consumer_,
                          requestToken, findField(query, "oauth_verifier").value_or(""),
                          then(&TwitterClient::finishLogin));
}

void TwitterClient::finishLogin(const HttpResponse& answer) {
    accessToken_ = answer.isError() ? std::nullopt : Credentials::readToken(answer.body);
    if (!accessToken_) return fail("getAccessToken", answer);

    user_id = findField(answer.body, "user_id").value_or("0");
    screen_name = findField(answer.body, "screen_name").value_or("");
    if (std::exchange(tweetWaits_, false)) apiTweet(*accessToken_);
}

void TwitterClient::apiTweet(const Credentials& accessToken) {
    const std::string url = kit_.switches.configuration.twitterApiHost + "/1.1/statuses/update.json";
    device_.setActivityIndicator(true);
    kit_.engine.console.print("url = {}", url);
    oauth_.makeRequest(HttpMethod::post, url, {{"status", postMessage_}}, consumer_, accessToken,
                       then(&TwitterClient::finishTweet));
}

void TwitterClient::finishTweet(const HttpResponse& answer) {
    device_.setActivityIndicator(false);
    if (answer.isError()) return fail("Tweet", answer);
    delegate_.twitterSuccess();
    ++kit_.ggs.r_ttlshr;
}

void TwitterClient::fail(std::string_view step, const HttpResponse& answer) {
    kit_.engine.console.print("Twitter {} Error", step);
    kit_.engine.console.print("The answer: {}", answer.outcome());
    delegate_.twitterFailed();
}

Network::Completion TwitterClient::then(void (TwitterClient::*step)(const HttpResponse&)) {
    return {*this, std::bind_front(step, this)};
}

}  // namespace tufflo
