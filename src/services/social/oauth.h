#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/device/device.h"
#include "engine/net/network.h"

namespace tufflo {

/// A consumer's key or a token, with its secret. The secret signs, and is never sent.
struct Credentials {
    std::string key;
    std::string secret;

    /// The `oauth_token` and `oauth_token_secret` of an answer, unless it holds no token.
    static std::optional<Credentials> readToken(std::string_view answer);
};

/// The parameters, encoded and sorted, followed by their HMAC-SHA1 `oauth_signature`: a body, or a query to
/// follow the address's own. The address's own query items are signed but not repeated.
std::string signParameters(HttpMethod method, std::string_view url, Fields parameters,
                           std::string_view consumerSecret, std::string_view tokenSecret);

/// Signs requests by OAuth 1.0a and sends them. It keeps nothing between calls.
class OAuth {
public:
    using Completion = Network::Completion;

    explicit OAuth(Device& device) : device_(device) {}

    void getRequestToken(const std::string& url, const Credentials& consumer, const std::string& callbackUrl,
                         Completion completion);
    void getAccessToken(const std::string& url, const Credentials& consumer, const Credentials& requestToken,
                        const std::string& verifier, Completion completion);
    /// A field that is named like an OAuth parameter takes its place.
    void makeRequest(HttpMethod method, const std::string& url, const Fields& fields,
                     const Credentials& consumer, const Credentials& token, Completion completion);

    void rawPostRequest(const std::string& url, const std::string& body, Completion completion);
    void rawGetRequest(const std::string& url, Completion completion);

private:
    Device& device_;
};

}  // namespace tufflo
