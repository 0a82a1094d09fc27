#include "games/park/park.h"

namespace tufflo::park {

Park::Park(Kit& kit, Services& services) : GameFamily(kit, services) {
    chooseMode(kit.switches.isCollection() ? "TMch" : kit.switches.APP_MODE);
}

void Park::chooseMode(std::string_view code) {
    gamemode = std::string(code);
    const auto board = kit.settings.gpmodID.find(gamemode);
    lldbid = board == kit.settings.gpmodID.end() ? std::nullopt : std::optional(board->second);
    imap = 1;
    score = 0;
    hscore = kit.saves.getSaveValue<double>(SaveKey::bestScore(gamemode)).value_or(0);
}

}  // namespace tufflo::park
