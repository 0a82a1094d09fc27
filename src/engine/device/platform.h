#pragma once

#include <string_view>

namespace tufflo {

enum class Platform { iPhone, android, mac, windows, gnuLinux };

/// Every desktop counts as the simulator of a phone.
enum class Environment { device, simulator };

constexpr std::string_view nameOf(Platform platform) {
    switch (platform) {
        case Platform::iPhone: return "iPhone OS";
        case Platform::android: return "Android";
        case Platform::mac: return "Mac OS X";
        case Platform::windows: return "Win";
        case Platform::gnuLinux: return "Linux";
    }
    return {};
}

/// Only the phones have a store, with the games' pages and its rate-this-app pop-up.
constexpr bool hasStore(Platform platform) {
    return platform == Platform::iPhone || platform == Platform::android;
}

}  // namespace tufflo
