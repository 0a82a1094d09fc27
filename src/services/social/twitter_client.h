#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/social/oauth.h"

namespace tufflo {

class Kit;

/// Posts tweets. The first of a run logs the player in through a web pop-up. Tokens and secrets live only in
/// memory: they are never stored, logged or shown.
class TwitterClient : public Owner {
public:
    struct Delegate {
        Callback<> twitterSuccess;
        Callback<> twitterFailed;
        Callback<> twitterCancel;
    };

    explicit TwitterClient(Kit& kit);

    /// Without a delegate, alerts tell the outcome.
    void tweet(std::string text, std::optional<Delegate> delegate = {});

    // The account that is logged in.
    std::string user_id = "0";
    std::string screen_name;

private:
    Delegate defaultDelegate();
    void apiLogin();
    void openAuthorization(const HttpResponse& answer);
    void listener(Navigation& next);
    void finishLogin(const HttpResponse& answer);
    void apiTweet(const Credentials& accessToken);
    void finishTweet(const HttpResponse& answer);
    void fail(std::string_view step, const HttpResponse& answer);
    Network::Completion then(void (TwitterClient::*step)(const HttpResponse&));

    Kit& kit_;
    Device& device_;
    OAuth oauth_;
    Credentials consumer_;
    std::string webURL_;                       ///< where the login comes back to
    std::optional<Credentials> requestToken_;  ///< while the player is asked for leave
    std::optional<Credentials> accessToken_;
    bool tweetWaits_ = false;  ///< for the login
    std::string postMessage_;
    Delegate delegate_;
};

}  // namespace tufflo
