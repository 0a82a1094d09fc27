#include "services/social/oauth_base_string.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/net/url.h"

namespace tufflo {
namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char byte) { return std::tolower(byte); });
    return lower;
}

bool isDefaultPort(std::string_view scheme, std::string_view port) {
    return port.empty() || (scheme == "http" && port == "80") || (scheme == "https" && port == "443");
}

/// The scheme, host and path of an address: scheme and host in lower case, no port where it is the
/// scheme's own, and "/" for an empty path.
std::string baseStringUri(std::string_view address) {
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) return std::string(address);
    const std::string scheme = lowerCase(address.substr(0, schemeEnd));
    const std::string_view rest = address.substr(schemeEnd + 3);
    const std::size_t pathStart = rest.find('/');
    const std::string_view path = pathStart == std::string_view::npos ? "/" : rest.substr(pathStart);

    std::string_view authority = rest.substr(0, pathStart);
    // A user's name and password are no part of the host that a server sees.
    authority.remove_prefix(authority.rfind('@') + 1);
    std::string host = lowerCase(authority);
    // The colon of a port comes after the bracket that closes an IPv6 address.
    const std::size_t colon = host.rfind(':');
    if (colon != std::string::npos && host.find(']', colon) == std::string::npos &&
        isDefaultPort(scheme, std::string_view(host).substr(colon + 1))) {
        host.resize(colon);
    }
    return fmt::format("{}://{}{}", scheme, host, path);
}

}  // namespace

void sortParameters(Fields& parameters) {
    std::ranges::sort(parameters, {}, [](const auto& parameter) {
        return std::pair(percentEncode(parameter.first), percentEncode(parameter.second));
    });
}

std::string signatureBaseString(HttpMethod method, std::string_view url, Fields parameters) {
    const UrlParts parts(url);
    const Fields ownItems = decodeFields(parts.query);
    parameters.insert(parameters.end(), ownItems.begin(), ownItems.end());
    sortParameters(parameters);
    return fmt::format("{}&{}&{}", method == HttpMethod::get ? "GET" : "POST",
                       percentEncode(baseStringUri(parts.address)), percentEncode(encodeFields(parameters)));
}

}  // namespace tufflo
