/*
 * Turns a final score into its lasting effects: the payout is worked out first, then statistics,
 * online boards, local board and wallet are brought up to date. One record carries the payout and
 * the earlier best through these steps and goes back to the caller for display.
 */
#include "games/flap/play/flight_record.h"

#include "games/flap/flap_data.h"
#include "state/player_records.h"

namespace tufflo::flap {
namespace {

void report(Kit& kit, Services& services, const FlightRecord& record) {
    services.gameNetwork.addScoreToAllLeaderboard(kFlapFamily.code);
    services.gameNetwork.UnlockAllAchievement(kFlapFamily.code);
    if (record.isNewBest() && kit.settings.gpildb && kit.settings.devenv != Environment::simulator) {
        services.facebook.perform(FacebookAction::postscore, std::to_string(record.payout.score),
                                  FollowUp::getscore);
    }
}

void pay(Status& status, Money earned) {
    status.cur_currency.coins += earned.coins;
    status.cur_currency.gems += earned.gems;
    status.r_ttlearncoins += earned.coins;
    status.r_ttlearngems += earned.gems;
}

}  // namespace

FlightRecord recordFlight(Kit& kit, Services& services, int score) {
    Status& status = kit.ggs;
    // Must be built before the best score is raised below. With a best of 40 and a score of 45 it
    // keeps 40, so isNewBest() holds; an equal score does not count as a new best.
    const FlightRecord record{payoutFor(score, kit.settings.gpdfc), status.r_hiscore};

    status.r_hiscore = std::max(status.r_hiscore, score);
    status.r_ttlscr += score;
    ++status.r_ttlplay;
    report(kit, services, record);
    updateLocalLeaderboard(kit.saves, kFlapFamily.code, kBoard,
                           {kit.settings.usr_name, static_cast<double>(score)}, ScoreOrder::large);
    pay(status, record.payout.total());
    return record;
}

}  // namespace tufflo::flap
