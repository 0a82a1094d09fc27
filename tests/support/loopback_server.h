#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/network.h"

namespace tufflo::test {

/// A real web server on a free port of 127.0.0.1.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;  ///< the path and the query
        std::string contentType;
        std::string body;
    };
    struct Answer {
        int status = 200;
        std::string body;
        std::string location;
        bool never = false;  ///< keep the caller waiting
    };
    /// Runs on one of the server's threads, but never twice at once.
    using Handler = std::function<Answer(const Request&)>;
    enum class Security { none, selfSignedCertificate };

    explicit LoopbackServer(Handler handler, Security security = Security::none);
    ~LoopbackServer();

    int port() const { return port_; }
    /// As in "http://127.0.0.1:4711".
    const std::string& origin() const { return origin_; }

private:
    struct Running;

    std::unique_ptr<Running> running_;
    int port_;
    std::string origin_;
};

/// A port of 127.0.0.1 on which nothing listens.
int freePort();

/// Repeats `work` until `done` holds, by the real clock. Throws a Fault after some seconds.
void workUntil(const std::function<void()>& work, const std::function<bool()>& done);

}  // namespace tufflo::test
