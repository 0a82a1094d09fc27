/*
 * Serves HTTP on the loopback interface with non-blocking sockets, driven by `poll`. Each poll
 * admits the visitors at the door, then reads once from each and drops those that are done. The
 * bytes gather in the visitor's request until the headers are complete; then the full URL goes to
 * the callback, whose answer chooses the page sent back.
 */
#include "desktop/outside/loopback_listener.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <sstream>

namespace tufflo {
namespace {

constexpr std::string_view kLoopback = "http://127.0.0.1:";
constexpr int kMostVisitors = 16;
constexpr std::size_t kLongestRequest = 16'384;
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

std::string page(std::string_view status, std::string_view text) {
    return fmt::format(
        "HTTP/1.1 {}\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: {}\r\n"
        "Cache-Control: no-store\r\nConnection: close\r\n\r\n{}",
        status, text.size(), text);
}

}  // namespace

LoopbackListener::Socket::~Socket() {
    if (descriptor_ >= 0) close(descriptor_);
}

LoopbackListener::LoopbackListener(std::string origin)
    : origin_(std::move(origin)), door_(socket(AF_INET, SOCK_STREAM | kSocketFlags, 0)) {}

std::unique_ptr<LoopbackListener> LoopbackListener::open(std::string_view address) {
    if (!address.starts_with(kLoopback)) return nullptr;
    // An address that ends in ":8080/done" gives an origin that ends in ":8080". Without a path,
    // the whole address is the origin.
    const std::string_view origin = address.substr(0, address.find('/', kLoopback.size()));
    const char* const end = origin.data() + origin.size();
    std::uint16_t port = 0;
    // The port must fill the rest of the origin, so "80a" is refused. For 70000, from_chars passes
    // over all the digits but leaves `port` at 0, which is refused too, like an empty port.
    if (std::from_chars(origin.data() + kLoopback.size(), end, port).ptr != end || port == 0) return nullptr;

    std::unique_ptr<LoopbackListener> listener(new LoopbackListener(std::string(origin)));
    const int yes = 1;
    // Lets the port be bound again while closed connections of an earlier login still linger on
    // it.
    setsockopt(listener->door_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const sockaddr_in place{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr{htonl(INADDR_LOOPBACK)}};
    const bool listening =
        bind(listener->door_, reinterpret_cast<const sockaddr*>(&place), sizeof place) == 0 &&
        listen(listener->door_, kMostVisitors) == 0;
    return listening ? std::move(listener) : nullptr;
}

void LoopbackListener::poll(const Visit& visit) {
    admitVisitors();
    visitors_.remove_if([&](Visitor& visitor) { return serve(visitor, visit); });
}

void LoopbackListener::admitVisitors() {
    // The limit keeps one poll short however many connections are waiting; the rest are left for
    // the next.
    for (int admitted = 0; admitted < kMostVisitors; ++admitted) {
        const int descriptor = accept4(door_, nullptr, nullptr, kSocketFlags);
        if (descriptor < 0) return;
        // Browsers open connections in advance that they never use.
        if (visitors_.size() == kMostVisitors) visitors_.pop_front();
        visitors_.emplace_back(descriptor);
    }
}

bool LoopbackListener::serve(Visitor& visitor, const Visit& visit) const {
    std::array<char, kLongestRequest> bytes;
    const ssize_t count = recv(visitor.socket, bytes.data(), bytes.size(), 0);
    // 0 means that the visitor has hung up. EAGAIN only means that nothing new has arrived, so the
    // visitor is kept; any other error ends the visit.
    if (count <= 0) return count == 0 || errno != EAGAIN;
    visitor.request.append(bytes.data(), static_cast<std::size_t>(count));
    // A request may arrive in pieces over several polls. One that reaches 16384 bytes without the
    // blank line that ends its headers is dropped without an answer.
    if (visitor.request.find("\r\n\r\n") == std::string::npos)
        return visitor.request.size() >= kLongestRequest;

    std::string method;
    std::string target;
    std::istringstream(visitor.request) >> method >> target;
    // From "GET /done?code=1 HTTP/1.1" the callback gets the origin followed by "/done?code=1".
    // Other methods are turned away before it is asked.
    const bool awaited = method == "GET" && target.starts_with('/') && visit(origin_ + target);
    const std::string answer = awaited ? page("200 OK", "You can close this page and go back to the game.")
                                       : page("404 Not Found", "There is nothing here.");
    // If the visitor has already gone, MSG_NOSIGNAL makes this fail quietly instead of raising
    // SIGPIPE.
    send(visitor.socket, answer.data(), answer.size(), MSG_NOSIGNAL);
    return true;
}

}  // namespace tufflo
