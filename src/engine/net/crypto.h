#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tufflo {

/// The 20 raw bytes of the digest.
std::string hmacSha1(std::string_view key, std::string_view text);

std::string base64(std::string_view bytes);

/// Bytes that nobody can foresee. They never come from the games' seeded source of chance.
std::string secureRandomBytes(std::size_t count);

}  // namespace tufflo
