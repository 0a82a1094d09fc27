#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/device/facebook_library.h"
#include "engine/device/game_network_library.h"
#include "engine/device/logged_ad_libraries.h"
#include "engine/net/curl_network.h"

// The libraries of the recording device. Each writes its calls down, and answers at the next frame.

namespace tufflo::test {

using Calls = std::vector<std::string>;

/// Answers that wait for the next frame.
class Answers {
public:
    void add(std::function<void()> answer) { waiting_.push_back(std::move(answer)); }
    void deliver();

private:
    std::vector<std::function<void()>> waiting_;
};

/// Stays off the real network unless `useReal` is called.
class RecordingNetwork : public Network {
public:
    void request(HttpRequest request, Completion completion) override;
    bool probe(const std::string& host, int port) override;
    void poll();

    void useReal(NetworkLimits limits = {}) { real_ = std::make_unique<CurlNetwork>(limits); }

    bool online = true;
    std::function<HttpResponse(const HttpRequest&)> server = [](const HttpRequest&) {
        return HttpResponse{.status = 404};
    };
    std::vector<HttpRequest> requests;
    Calls probes;  ///< "host:port"

private:
    Answers answers_;
    std::unique_ptr<CurlNetwork> real_;
};

class RecordingAds {
public:
    AdLibraries libraries() { return {platform_, revMob_, playHaven, chartboost, tapfortap}; }

    /// Those of all the networks, in order.
    Calls calls;

private:
    template <class Logged>
    struct Loadable : Logged {
        using Logged::Logged;
        bool isReady(PreloadedAds::Format) const override { return ready; }
        bool ready = false;
    };
    struct TalkingPlayHaven : LoggedPlayHaven {
        using LoggedPlayHaven::LoggedPlayHaven;
        void init(const Options& given, Callback<const Event&> listener) override;
        Options options;
        Callback<const Event&> fire;
    };

    Console log_{[this](std::string_view call) { calls.emplace_back(call); }};
    LoggedPlatformAds platform_{log_};
    LoggedRevMob revMob_{log_};

public:
    TalkingPlayHaven playHaven{log_};
    Loadable<LoggedChartboost> chartboost{log_};
    Loadable<LoggedTapfortap> tapfortap{log_};
};

/// Every request goes through.
class RecordingGameNetwork : public GameNetworkLibrary {
public:
    explicit RecordingGameNetwork(Answers& answers) : answers_(answers) {}

    void init(std::string_view network, Callback<> completion) override;
    void login(bool userInitiated, Callback<> completion) override;
    void setHighScore(std::string_view leaderboard, std::int64_t score, Callback<> completion) override;
    void unlockAchievement(const Achievement& achievement, Callback<> completion) override;
    void showLeaderboards(TimeScope scope) override;

    /// "init google", "score grp.tpk_2 120", "achievement grp.zga_1 50% with banner", "show leaderboards".
    Calls calls;

private:
    void complete(std::string call, Callback<> completion);

    Answers& answers_;
};

class RecordingFacebook : public FacebookLibrary {
public:
    explicit RecordingFacebook(Answers& answers) : answers_(answers) {}

    void publishInstall(std::string_view appId) override;
    void login(std::string_view appId, const std::vector<std::string>& permissions,
               Callback<bool> completion) override;
    void logout() override { calls.emplace_back("logout"); }
    void request(std::string_view path, HttpMethod method, const Fields& fields,
                 Network::Completion completion) override;
    void showDialog(std::string_view name, const Fields& fields, Callback<> completion) override;

    bool playerLogsIn = true;
    /// The answers to the next requests; when there are none left, a request gets a 404.
    std::deque<HttpResponse> responses;
    /// "install", "login", "POST me/feed", "dialog apprequests", "logout".
    Calls calls;
    std::string lastAppId;
    std::vector<std::string> lastPermissions;
    Fields lastFields;

private:
    Answers& answers_;
};

}  // namespace tufflo::test
