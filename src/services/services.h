#pragma once

#include "services/ads/ad_mediation.h"
#include "services/ads/cross_promotion.h"
#include "services/game_network.h"
#include "services/social/facebook_client.h"
#include "services/social/rivals.h"
#include "services/social/sharing.h"
#include "services/social/twitter_client.h"

namespace tufflo {

/// Everything outside the app that a scene can call on. No caller waits for a result.
class Services {
public:
    explicit Services(Kit& kit)
        : kblcp(kit),
          ads(kit, kblcp),
          gameNetwork(kit),
          twitter(kit),
          facebook(kit),
          rivals(kit, facebook),
          share(kit, twitter, facebook) {}

    CrossPromotion kblcp;
    AdMediation ads;
    GameNetwork gameNetwork;
    TwitterClient twitter;
    FacebookClient facebook;
    Rivals rivals;
    Sharing share;
};

}  // namespace tufflo
