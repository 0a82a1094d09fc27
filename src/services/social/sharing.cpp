#include "services/social/sharing.h"

#include "kit/kit.h"
#include "kit/words.h"
#include "services/social/facebook_client.h"
#include "services/social/share_panel.h"
#include "services/social/twitter_client.h"

namespace tufflo {

Sharing::Sharing(Kit& kit, TwitterClient& twitter, FacebookClient& facebook)
    : kit_(kit),
      twitter_(twitter),
      facebook_(facebook),
      canMail_(kit.engine.device.canCompose(MessageKind::mail)),
      canSms_(kit.engine.device.canCompose(MessageKind::sms)) {}

Group& Sharing::init(Group& parent, const std::string& text, const Placeholders& placeholders) {
    const auto through = [&](ShareChannel channel, bool available) -> SharePanel::Action {
        if (!available) return {};
        return [=, this] { shareMessage(channel, text, placeholders); };
    };
    return parent.add<SharePanel>(kit_, SharePanel::Actions{.twitter = through(ShareChannel::twitter, true),
                                                            .mail = through(ShareChannel::email, canMail_),
                                                            .sms = through(ShareChannel::sms, canSms_)});
}

void Sharing::shareMessage(ShareChannel channel, const std::string& text, const Placeholders& placeholders) {
    const std::string message = replaceText(text, placeholders);
    Device& device = kit_.engine.device;
    switch (channel) {
        case ShareChannel::twitter: return twitter_.tweet(message);
        case ShareChannel::email: return mail(message);
        case ShareChannel::sms: return device.compose({.kind = MessageKind::sms, .body = message});
        case ShareChannel::facebook: return facebook_.perform(FacebookAction::postwall, message);
        case ShareChannel::sinaWeibo:
            return device.compose({.kind = MessageKind::sinaWeibo, .body = message});
    }
}

void Sharing::mail(const std::string& text) {
    const std::filesystem::path resources = kit_.engine.stage.assetFolder();
    kit_.engine.device.compose({
        .kind = MessageKind::mail,
        .subject = fmt::format("Check out \"{}\"", kit_.settings.appname),
        .body = text,
        .attachments = {resources / "Icon-152.png",
                        resources / ("_img" + kit_.switches.APP_MODE) / "ads_creative.png"},
    });
}

}  // namespace tufflo
