#include "services/social/facebook_client.h"

#include "engine/device/facebook_library.h"
#include "kit/device_calls.h"
#include "kit/kit.h"
#include "services/loose_json.h"
#include "services/social/facebook_board.h"

namespace tufflo {
namespace {

/// The Graph refuses with an "error" object or a plain `false`, whatever its HTTP status.
bool isRefusal(const Json& answer) {
    return answer.is_discarded() || answer == false || answer.contains("error");
}

FacebookUser readUser(const Json& user) {
    return {textIn(user, "id").value_or(""), textIn(user, "name").value_or("")};
}

FacebookScore readScore(const Json& entry) {
    return {entry.contains("user") ? readUser(entry["user"]) : FacebookUser{},
            numberIn(entry, "score").value_or(0)};
}

/// Leaves the list as it is when the answer holds none.
template <class Entry>
bool readData(const Json& answer, Entry (&read)(const Json&), std::vector<Entry>& list) {
    if (!answer.contains("data") || !answer["data"].is_array()) return false;
    list.clear();
    for (const Json& entry : answer["data"]) list.push_back(read(entry));
    return true;
}

}  // namespace

FacebookClient::FacebookClient(Kit& kit) : kit_(kit) {}

void FacebookClient::perform(FacebookAction action, std::string data, FollowUp next) {
    if (checkConnectionOrAsk(kit_)) begin({action, std::move(data), next});
}

void FacebookClient::logout() {
    kit_.engine.device.facebook().logout();
    kit_.engine.device.showAlert({"Success", "Logged out Facebook successfuly!"});
}

void FacebookClient::downloadPhoto(const std::vector<FacebookUser>& users) {
    kit_.ggs.r_ttlfrd = static_cast<int>(users.size());
    for (int place = 1; const FacebookUser& user : users) {
        const auto report = [this, place](const HttpResponse& response) {
            kit_.engine.console.print("Picture of friend {}: {}", place, response.outcome());
        };
        fetchFriendPicture(kit_, user, place++, {*this, report});
    }
}

void FacebookClient::begin(const Task& task) {
    Device& device = kit_.engine.device;
    if (kit_.ggs.fbpublish != 1) {
        device.facebook().publishInstall(kit_.settings.fbid);
        kit_.ggs.fbpublish = 1;
    }

    device.setActivityIndicator(task.action != FacebookAction::logout);
    if (task.action == FacebookAction::logout) return logout();
    const auto goOn = [this, &device, task](bool loggedIn) {
        loggedIn ? send(task) : device.setActivityIndicator(false);
    };
    device.facebook().login(kit_.settings.fbid, {"publish_actions", "user_friends", "user_games_activity"},
                            {*this, goOn});
}

void FacebookClient::send(const Task& task) {
    Device& device = kit_.engine.device;
    const Settings& settings = kit_.settings;
    const auto request = [&](HttpMethod method, const std::string& path, const Fields& fields = {}) {
        device.facebook().request(path, method, fields, {*this, [this, task](const HttpResponse& answer) {
                                                             receive(task, answer);
                                                         }});
    };
    switch (task.action) {
        case FacebookAction::postwall: return request(HttpMethod::post, "me/feed", wallPost(task.data));
        case FacebookAction::getfriends: return request(HttpMethod::get, "me/friends");
        case FacebookAction::getscore: return request(HttpMethod::get, settings.fbid + "/scores");
        case FacebookAction::postscore: return request(HttpMethod::post, "me/scores", {{"score", task.data}});
        case FacebookAction::apprequest:
            device.setActivityIndicator(false);
            return device.facebook().showDialog(
                "apprequests", {{"app_id", settings.fbid}, {"message", settings.fbrqmsg}},
                {*this, [this] { kit_.engine.console.print("callBack triggered"); }});
        case FacebookAction::logout: return;
    }
}

Fields FacebookClient::wallPost(const std::string& message) const {
    const auto& post = kit_.settings.fbpw;
    const Json learnMore{{"name", "Learn more"}, {"link", kit_.switches.configuration.learnMoreLink}};
    return {{"message", message},
            {"picture", post.picture},
            {"description", post.description},
            {"link", post.link},
            {"name", post.name},
            {"caption", post.caption},
            {"actions", Json::array({learnMore}).dump()}};
}

void FacebookClient::receive(const Task& task, const HttpResponse& response) {
    kit_.engine.device.setActivityIndicator(false);
    const Json answer = parseLoosely(response.body);
    if (response.isError() || isRefusal(answer)) {
        return kit_.engine.console.print("Facebook has not taken the request ({})", response.outcome());
    }
    switch (task.action) {
        case FacebookAction::postwall: return afterWallPost(task.next);
        case FacebookAction::postscore: return afterScorePost(task.next);
        case FacebookAction::getfriends:
            if (readData(answer, readUser, tabfdlist)) confirm("Get Freinds");
            return;
        case FacebookAction::getscore:
            if (readData(answer, readScore, appdata)) afterScores(task.next);
            return;
        case FacebookAction::apprequest:
        case FacebookAction::logout: return;
    }
}

void FacebookClient::afterWallPost(FollowUp next) {
    if (next == FollowUp::apprequest) {
        perform(FacebookAction::apprequest);
    } else if (next == FollowUp::none) {
        confirm("Post Message");
        ++kit_.ggs.r_ttlshr;
    }
}

void FacebookClient::afterScores(FollowUp next) {
    tabscore = extractData(appdata, &FacebookScore::score);
    downloadPhoto(extractData(appdata, &FacebookScore::user));
    if (next == FollowUp::genleaderboard) {
        if (scrv_ldb) formLeaderboard(kit_, *scrv_ldb, appdata, FacebookBoard::score);
    } else if (next == FollowUp::postscore) {
        perform(FacebookAction::postscore, fmt::format("{}", kit_.ggs.r_hiscore));
    } else if (next != FollowUp::mute) {
        confirm("Sync Facebook Score");
    }
}

void FacebookClient::afterScorePost(FollowUp next) {
    if (next == FollowUp::getscore) {
        perform(FacebookAction::getscore);
    } else if (next == FollowUp::getscore_mute) {
        perform(FacebookAction::getscore, {}, FollowUp::mute);
    } else {
        confirm("Submit Score");
    }
}

void FacebookClient::confirm(std::string title) {
    kit_.engine.device.showAlert({std::move(title), "Successful!"});
}

}  // namespace tufflo
