#pragma once

#include <map>
#include <string>

#include "engine/display/group.h"

namespace tufflo {

class FacebookClient;
class Kit;
class TwitterClient;

enum class ShareChannel { twitter, email, sms, facebook, sinaWeibo };

/// Sends a player's boast through the channel of their choice.
class Sharing {
public:
    /// Whole words of a text and what takes their place, as in `{{"SCORE", "120"}}`.
    using Placeholders = std::map<std::string, std::string>;

    Sharing(Kit& kit, TwitterClient& twitter, FacebookClient& facebook);

    /// Opens the share panel for a text, in front of all else in the parent.
    Group& init(Group& parent, const std::string& text, const Placeholders& placeholders = {});
    void shareMessage(ShareChannel channel, const std::string& text, const Placeholders& placeholders = {});

private:
    void mail(const std::string& text);

    Kit& kit_;
    TwitterClient& twitter_;
    FacebookClient& facebook_;
    bool canMail_;
    bool canSms_;
};

}  // namespace tufflo
