/*
 * Serves HTTP or HTTPS on the loopback address from a thread of its own, and passes GET and POST
 * requests to the test's handler. The constructor binds a port, starts the thread and returns once
 * the server runs. The destructor lets go of callers that are kept waiting, then stops the server.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

#include "engine/core/fault.h"

namespace tufflo::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kLoopback = "127.0.0.1";

// The certificate names itself as issuer and is signed with its own key, so no authority vouches
// for it. It holds from a minute ago until an hour from now.
std::unique_ptr<httplib::Server> selfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kLoopback),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::Running {
    void serve(const httplib::Request& request, httplib::Response& response) {
        // Handlers run one at a time and need no locks among themselves. The lock is released
        // before the wait below, or one answer that never comes would hold up all later requests.
        std::unique_lock turn(handling);
        const Answer answer =
            handler({request.method, request.target, request.get_header_value("Content-Type"), request.body});
        turn.unlock();
        if (answer.never) stopped.wait();
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
        if (!answer.location.empty()) response.set_header("Location", answer.location);
    }

    Handler handler;
    std::unique_ptr<httplib::Server> server;
    std::mutex handling;
    std::promise<void> stop;
    std::shared_future<void> stopped = stop.get_future();
    // Declared last, so it is destroyed and joined first, while the server and the handler still
    // exist.
    std::jthread thread;
};

LoopbackServer::LoopbackServer(Handler handler, Security security) : running_(std::make_unique<Running>()) {
    setenv("no_proxy", kLoopback, 1);
    const bool secure = security != Security::none;
    running_->handler = std::move(handler);
    running_->server = secure ? selfSignedServer() : std::make_unique<httplib::Server>();

    httplib::Server& server = *running_->server;
    const auto serve = std::bind_front(&Running::serve, running_.get());
    server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve)).set_keep_alive_max_count(1);
    port_ = server.bind_to_any_port(kLoopback);
    origin_ = fmt::format("{}://{}:{}", secure ? "https" : "http", kLoopback, port_);
    running_->thread = std::jthread([&server] { server.listen_after_bind(); });
    workUntil([] {}, [&] { return server.is_running(); });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the requests that wait in serve(); otherwise the server's workers could not finish and
    // the join would hang.
    running_->stop.set_value();
    running_->server->stop();
}

int freePort() {
    return LoopbackServer({}).port();
}

// Asks done() first, so work() may not run at all. The limit is 20 seconds, checked before each
// round.
void workUntil(const std::function<void()>& work, const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) throw Fault("What the test waits for does not happen");
        std::this_thread::sleep_for(2ms);
        work();
    }
}

}  // namespace tufflo::test
