#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/network.h"

namespace tufflo {

/// Leaves only the unreserved characters of RFC 3986 as they are.
std::string percentEncode(std::string_view text);

/// "name=value&name=value", with every name and value percent-encoded.
std::string encodeFields(const Fields& fields);

/// The items of "name=value&name=value", form-decoded ("+" is a space, "%" and two hexadecimal digits a
/// byte); an item without "=" has an empty value. The other way round from `encodeFields`.
Fields decodeFields(std::string_view items);

/// The value of the first item of that name in "name=value&name=value", exactly as it stands there.
std::optional<std::string> findField(std::string_view items, std::string_view name);

/// A URL, cut at its "?", without its fragment.
struct UrlParts {
    explicit UrlParts(std::string_view url);

    std::string_view address;
    std::string_view query;
};

}  // namespace tufflo
