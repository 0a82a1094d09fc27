#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "engine/net/network.h"

namespace tufflo {

struct NetworkLimits {
    std::chrono::milliseconds probeTime{1500};
    std::chrono::milliseconds requestTime{20'000};
    std::size_t answerBytes = 4 << 20;
};

/// The real network: HTTP and HTTPS with verified certificates, and nothing else. Only a GET follows a
/// redirection, and never from HTTPS to HTTP.
class CurlNetwork : public Network {
public:
    explicit CurlNetwork(NetworkLimits limits = {});
    ~CurlNetwork() override;

    void request(HttpRequest request, Completion completion) override;
    bool probe(const std::string& host, int port) override;

    /// Moves every transfer on as far as it can without waiting, and calls the completions of those that end.
    void poll();

private:
    class Transfers;

    NetworkLimits limits_;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace tufflo
