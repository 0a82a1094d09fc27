#include "services/social/rivals.h"

#include <algorithm>
#include <span>

#include "frames/theme.h"
#include "kit/kit.h"
#include "services/social/facebook_client.h"

namespace tufflo {

void Rivals::updateFBPhotoGP(Group& group, Vec2 position, bool first) {
    if (first) {
        pcfdgrp_ = group;
        position_ = position;
        icfd_ = std::max(1, static_cast<int>(facebook_.appdata.size()));
    } else if (pcfd_) {
        pcfd_->remove();
    }
    pcfd_ = icfd_ > 0 ? addFriendPicture(kit_, group, icfd_, position)
                      : addFriendIcon(kit_, group, ThemeButton::allFriendsPassed, position);
}

int Rivals::updateFBScoreGP(int score) {
    const int ownBest = kit_.ggs.r_hiscore;
    const auto rivals = facebook_.tabscore.empty() ? std::span(&ownBest, 1) : std::span(facebook_.tabscore);

    const int before = icfd_;
    int place = static_cast<int>(rivals.size());
    while (place > 0 && score >= rivals[place - 1]) icfd_ = --place;
    if (icfd_ < before && pcfdgrp_) updateFBPhotoGP(*pcfdgrp_, position_, false);
    return place > 0 ? rivals[place - 1] - score : score;
}

}  // namespace tufflo
