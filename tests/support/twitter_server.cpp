/*
 * Plays the server's side of an OAuth 1.0 login and of posting a tweet. Each request passes
 * through answer(), which matches its path and token and has isSigned() compute the signature
 * anew. The token secret given out by one step signs the next. One mutex guards the tweets, nonces
 * and prepared answers.
 */
#include "support/twitter_server.h"

#include <sstream>

#include "engine/net/crypto.h"
#include "engine/net/url.h"

namespace tufflo::test {

BuildSwitches TwitterServer::switches() const {
    BuildSwitches switches;
    Configuration& configuration = switches.configuration;
    // Both hosts lead to this server, so the login page and the API share one origin.
    configuration.twitterWebHost = configuration.twitterApiHost = origin();
    configuration.twitterKey = "PRIVATEkey";
    configuration.twitterSecret = "PRIVATE&consumer";
    configuration.twitterCallback = callback_;
    return switches;
}

void TwitterServer::misbehave(std::map<std::string, Answer> answersByPath) {
    const std::scoped_lock lock(mutex_);
    misbehaviour_ = std::move(answersByPath);
}

std::vector<std::string> TwitterServer::tweets() {
    const std::scoped_lock lock(mutex_);
    return tweets_;
}

TwitterServer::Answer TwitterServer::answer(const LoopbackServer::Request& request) {
    const std::scoped_lock lock(mutex_);
    // A prepared answer comes before all checks, so such a request records no tweet and uses up no
    // nonce.
    if (misbehaviour_.contains(request.target)) return misbehaviour_[request.target];

    const auto [requestToken, accessToken, update] = kPaths;
    const auto has = [&](const char* name, const std::string& value) {
        // Fields are compared as they were sent, still encoded, so the expected value is encoded
        // too.
        return findField(request.body, name) == percentEncode(value);
    };
    // No token exists yet, so the token secret in the key is empty.
    if (request.target == requestToken && has("oauth_callback", callback_) && isSigned(request, "")) {
        return {.body = "oauth_token_secret=PRIVATEone&oauth_token=PRIVATErequest"};
    }
    if (request.target == accessToken && has("oauth_token", "PRIVATErequest") &&
        has("oauth_verifier", "PRIVATEverifier") && isSigned(request, "PRIVATEone")) {
        return {.body = "oauth_token=PRIVATEaccess&oauth_token_secret=PRIVATEtwo&user_id=7&screen_name=shep"};
    }
    if (request.target == update && has("oauth_token", "PRIVATEaccess") && isSigned(request, "PRIVATEtwo")) {
        tweets_.push_back(findField(request.body, "status").value_or(""));
        return {.body = "{}"};
    }
    return {.status = 401};
}

// Expects the caller to hold the mutex, since it changes nonces_.
bool TwitterServer::isSigned(const LoopbackServer::Request& request, const std::string& tokenSecret) {
    std::set<std::string> sorted;
    std::istringstream body(request.body);
    for (std::string item; std::getline(body, item, '&');) {
        // The signature cannot cover itself. The set puts the other pairs in the order that
        // signing requires.
        if (!item.starts_with("oauth_signature=")) sorted.insert(item);
    }
    std::string parameters;
    for (const std::string& item : sorted) parameters += (parameters.empty() ? "" : "&") + item;
    // The joined pairs are encoded once more as a whole: "a=1&b=2" becomes "a%3D1%26b%3D2".
    const std::string base =
        request.method + "&" + percentEncode(origin() + request.target) + "&" + percentEncode(parameters);
    // The consumer secret stands here encoded, its "&" as "%26", because a bare "&" parts the two
    // secrets.
    const std::string signature = base64(hmacSha1("PRIVATE%26consumer&" + tokenSecret, base));

    // The nonce is inserted last, so only a request that passes the other checks uses it up.
    // Sending the same request again fails, as insert then finds it present.
    return findField(request.body, "oauth_signature") == percentEncode(signature) &&
           findField(request.body, "oauth_consumer_key") == "PRIVATEkey" &&
           request.contentType == "application/x-www-form-urlencoded" &&
           nonces_.insert(findField(request.body, "oauth_nonce").value_or("")).second;
}

}  // namespace tufflo::test
