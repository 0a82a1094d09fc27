#pragma once

#include <array>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "state/build_switches.h"
#include "support/loopback_server.h"

namespace tufflo::test {

/// Answers as Twitter does, and with a 401 to whatever is not signed as it should be. Each of its keys,
/// tokens and secrets holds the word "PRIVATE".
class TwitterServer {
public:
    using Answer = LoopbackServer::Answer;
    static constexpr std::array kPaths{"/oauth/request_token", "/oauth/access_token",
                                       "/1.1/statuses/update.json"};
    /// What follows the callback address when the player has allowed the login.
    static constexpr auto kConsent = "?oauth_token=PRIVATErequest&oauth_verifier=PRIVATEverifier";

    explicit TwitterServer(std::string callback) : callback_(std::move(callback)) {}

    const std::string& origin() const { return server_.origin(); }
    /// A build that is registered with this server.
    BuildSwitches switches() const;

    void misbehave(std::map<std::string, Answer> answersByPath);
    /// Still percent-encoded.
    std::vector<std::string> tweets();

private:
    Answer answer(const LoopbackServer::Request& request);
    bool isSigned(const LoopbackServer::Request& request, const std::string& tokenSecret);

    std::string callback_;
    std::mutex mutex_;
    std::map<std::string, Answer> misbehaviour_;
    std::set<std::string> nonces_;
    std::vector<std::string> tweets_;
    LoopbackServer server_{std::bind_front(&TwitterServer::answer, this)};
};

}  // namespace tufflo::test
