#include "services/social/oauth.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/net/crypto.h"
#include "engine/net/url.h"
#include "services/social/oauth_base_string.h"

namespace tufflo {
namespace {

/// They make 56 characters of Base64.
constexpr std::size_t kNonceBytes = 42;

}  // namespace

std::optional<Credentials> Credentials::readToken(std::string_view answer) {
    Credentials token{findField(answer, "oauth_token").value_or(""),
                      findField(answer, "oauth_token_secret").value_or("")};
    if (token.key.empty()) return std::nullopt;
    return token;
}

std::string signParameters(HttpMethod method, std::string_view url, Fields parameters,
                           std::string_view consumerSecret, std::string_view tokenSecret) {
    sortParameters(parameters);
    const std::string base = signatureBaseString(method, url, parameters);
    const std::string key = percentEncode(consumerSecret) + "&" + percentEncode(tokenSecret);
    parameters.emplace_back("oauth_signature", base64(hmacSha1(key, base)));
    return encodeFields(parameters);
}

void OAuth::getRequestToken(const std::string& url, const Credentials& consumer,
                            const std::string& callbackUrl, Completion completion) {
    makeRequest(HttpMethod::post, url, {{"oauth_callback", callbackUrl}}, consumer, {},
                std::move(completion));
}

void OAuth::getAccessToken(const std::string& url, const Credentials& consumer,
                           const Credentials& requestToken, const std::string& verifier,
                           Completion completion) {
    makeRequest(HttpMethod::post, url, {{"oauth_verifier", verifier}}, consumer, requestToken,
                std::move(completion));
}

void OAuth::makeRequest(HttpMethod method, const std::string& url, const Fields& fields,
                        const Credentials& consumer, const Credentials& token, Completion completion) {
    Fields parameters{{"oauth_consumer_key", consumer.key},
                      {"oauth_nonce", base64(secureRandomBytes(kNonceBytes))},
                      {"oauth_signature_method", "HMAC-SHA1"},
                      {"oauth_timestamp", std::to_string(device_.now() + 1)},
                      {"oauth_version", "1.0"}};
    if (!token.key.empty()) parameters.emplace_back("oauth_token", token.key);
    std::erase_if(parameters, [&](const auto& parameter) {
        return std::ranges::count(fields, parameter.first, &Fields::value_type::first) > 0;
    });
    parameters.insert(parameters.end(), fields.begin(), fields.end());

    const std::string signedText = signParameters(method, url, parameters, consumer.secret, token.secret);
    if (method == HttpMethod::get) {
        const UrlParts parts(url);
        const std::string query =
            parts.query.empty() ? signedText : fmt::format("{}&{}", parts.query, signedText);
        rawGetRequest(fmt::format("{}?{}", parts.address, query), std::move(completion));
    } else {
        rawPostRequest(url, signedText, std::move(completion));
    }
}

void OAuth::rawPostRequest(const std::string& url, const std::string& body, Completion completion) {
    device_.network().request({.method = HttpMethod::post,
                               .url = url,
                               .headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                                           {"Content-Length", std::to_string(body.size())}},
                               .body = body},
                              std::move(completion));
}

void OAuth::rawGetRequest(const std::string& url, Completion completion) {
    device_.network().request({.url = url}, std::move(completion));
}

}  // namespace tufflo
