/*
 * Wraps OpenSSL's digest, encoding and random calls so that raw bytes go in and out as strings; a
 * failing digest or random source throws a Fault.
 */
#include "engine/net/crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/core/fault.h"

namespace tufflo {
namespace {

const unsigned char* raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// Writes go straight into the string, so it must already have its full size.
unsigned char* room(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string hmacSha1(std::string_view key, std::string_view text) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    if (!HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), raw(text), text.size(), room(digest),
              nullptr)) {
        throw Fault("This system does not offer HMAC-SHA1");
    }
    return digest;
}

std::string base64(std::string_view bytes) {
    // Four characters for every three bytes begun: 4 bytes make 8 characters. The zero that
    // EVP_EncodeBlock adds falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(room(text), raw(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(room(bytes), static_cast<int>(count)) != 1)
        throw Fault("This system has no random source");
    return bytes;
}

}  // namespace tufflo
