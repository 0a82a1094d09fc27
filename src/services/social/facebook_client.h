#pragma once

#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/net/network.h"
#include "services/social/facebook_friends.h"

namespace tufflo {

class Kit;

enum class FacebookAction { postwall, getfriends, getscore, postscore, apprequest, logout };

/// What happens when an action has succeeded, in place of its alert.
enum class FollowUp {
    none,
    apprequest,      ///< after postwall
    genleaderboard,  ///< after getscore: fill `scrv_ldb`
    postscore,       ///< after getscore: post the best score
    mute,            ///< after getscore: nothing
    getscore,        ///< after postscore
    getscore_mute,   ///< after postscore
};

/// Logs in to Facebook and runs one action there, perhaps followed by another.
class FacebookClient : public Owner {
public:
    explicit FacebookClient(Kit& kit);

    /// `data` is the message of a wall post, or the score to post.
    void perform(FacebookAction action, std::string data = {}, FollowUp next = FollowUp::none);
    void logout();

    /// Fetches the users' pictures into the temporary folder.
    void downloadPhoto(const std::vector<FacebookUser>& users);

    std::vector<FacebookScore> appdata;   ///< the scores received last, best first
    std::vector<int> tabscore;            ///< only their numbers
    std::vector<FacebookUser> tabfdlist;  ///< the friends received last
    Handle<Group> scrv_ldb;               ///< where a leaderboard screen wants the Facebook board

private:
    struct Task {
        FacebookAction action;
        std::string data;
        FollowUp next;
    };

    void begin(const Task& task);
    void send(const Task& task);
    Fields wallPost(const std::string& message) const;
    void receive(const Task& task, const HttpResponse& response);
    void afterWallPost(FollowUp next);
    void afterScores(FollowUp next);
    void afterScorePost(FollowUp next);
    void confirm(std::string title);

    Kit& kit_;
};

}  // namespace tufflo
