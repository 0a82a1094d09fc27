#pragma once

#include "engine/display/group.h"

namespace tufflo {

class FacebookClient;
class Kit;

/// Shows, during a game, which Facebook friend is the next to pass and how many points that takes. Without
/// friends' scores the rival is the player's own best.
class Rivals {
public:
    Rivals(Kit& kit, const FacebookClient& facebook) : kit_(kit), facebook_(facebook) {}

    /// Shows the rival's picture. The first call of a game starts from the weakest friend.
    void updateFBPhotoGP(Group& group, Vec2 position, bool first);
    /// The points missing to pass the next rival, or the score itself when all are passed.
    int updateFBScoreGP(int score);

private:
    Kit& kit_;
    const FacebookClient& facebook_;
    int icfd_ = 0;           ///< the rival's place in the scores, from 1; 0 when all are passed
    Handle<Node> pcfd_;      ///< the rival's picture
    Handle<Group> pcfdgrp_;  ///< its group
    Vec2 position_{100, 100};
};

}  // namespace tufflo
