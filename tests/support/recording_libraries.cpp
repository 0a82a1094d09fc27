/*
 * Writes calls down and puts their answers into an Answers queue, so that a completion runs in a
 * later poll and not inside the call that asked for it. The network has a queue of its own, while
 * the game network and Facebook hold a reference to one that must outlive them.
 */
#include "support/recording_libraries.h"

#include <fstream>

namespace tufflo::test {

void Answers::deliver() {
    // Empties the queue before the first answer runs. What an answer adds, such as a follow-up
    // request, waits for the next delivery and cannot disturb this loop.
    for (const auto& answer : std::exchange(waiting_, {})) answer();
}

void RecordingNetwork::request(HttpRequest request, Completion completion) {
    requests.push_back(request);
    if (real_) return real_->request(std::move(request), std::move(completion));
    answers_.add([this, request, completion] {
        // Whoever asked may have gone since; then the server is not consulted and no file is
        // written.
        if (!completion.active()) return;
        // Both online and server are read at delivery, so a test can still change them after the
        // request was made.
        const HttpResponse response = online ? server(request) : HttpResponse{.problem = "Offline"};
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the completion runs.
        if (!request.saveAs.empty() && !response.isError()) std::ofstream(request.saveAs) << response.body;
        completion(response);
    });
}

bool RecordingNetwork::probe(const std::string& host, int port) {
    probes.push_back(fmt::format("{}:{}", host, port));
    return online;
}

void RecordingNetwork::poll() {
    answers_.deliver();
    if (real_) real_->poll();
}

void RecordingAds::TalkingPlayHaven::init(const Options& given, Callback<const Event&> listener) {
    LoggedPlayHaven::init(given, listener);
    options = given;
    // Kept so that a test can send events to the app later.
    fire = listener;
}

void RecordingGameNetwork::init(std::string_view network, Callback<> completion) {
    complete(fmt::format("init {}", network), completion);
}

void RecordingGameNetwork::login(bool userInitiated, Callback<> completion) {
    complete(userInitiated ? "login by the user" : "login", completion);
}

void RecordingGameNetwork::setHighScore(std::string_view leaderboard, std::int64_t score,
                                        Callback<> completion) {
    complete(fmt::format("score {} {}", leaderboard, score), completion);
}

void RecordingGameNetwork::unlockAchievement(const Achievement& achievement, Callback<> completion) {
    complete(fmt::format("achievement {} {}%{}", achievement.identifier, achievement.percentComplete,
                         achievement.showsCompletionBanner ? " with banner" : ""),
             completion);
}

void RecordingGameNetwork::showLeaderboards(TimeScope scope) {
    calls.emplace_back(scope == TimeScope::allTime ? "show leaderboards of all time" : "show leaderboards");
}

void RecordingGameNetwork::complete(std::string call, Callback<> completion) {
    calls.push_back(std::move(call));
    answers_.add(std::move(completion));
}

void RecordingFacebook::publishInstall(std::string_view appId) {
    calls.emplace_back("install");
    lastAppId = appId;
}

void RecordingFacebook::login(std::string_view appId, const std::vector<std::string>& permissions,
                              Callback<bool> completion) {
    calls.emplace_back("login");
    lastAppId = appId;
    lastPermissions = permissions;
    // playerLogsIn counts as it stands at delivery, not at the call.
    answers_.add([this, completion] { completion(playerLogsIn); });
}

void RecordingFacebook::request(std::string_view path, HttpMethod method, const Fields& fields,
                                Network::Completion completion) {
    calls.push_back(fmt::format("{} {}", method == HttpMethod::post ? "POST" : "GET", path));
    lastFields = fields;
    HttpResponse response{.status = 404};
    // The response is picked at the call, in the order of the requests: with two queued, a third
    // request gets the 404.
    if (!responses.empty()) {
        response = responses.front();
        responses.pop_front();
    }
    answers_.add([response, completion] { completion(response); });
}

void RecordingFacebook::showDialog(std::string_view name, const Fields& fields, Callback<> completion) {
    calls.push_back(fmt::format("dialog {}", name));
    lastFields = fields;
    answers_.add(completion);
}

}  // namespace tufflo::test
