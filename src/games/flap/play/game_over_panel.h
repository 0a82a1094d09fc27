#pragma once

#include "engine/display/image.h"
#include "engine/display/text.h"
#include "games/flap/play/flight_record.h"

namespace tufflo::flap {

/// Shows a flight's medal and payout, counts its score up, and then offers the ways on.
class GameOverPanel : public Group {
public:
    GameOverPanel(Stage& stage, Kit& kit, Services& services, const FlightRecord& record);

private:
    void addTitle();
    void addPayout();
    void count();
    void addButtons();

    Kit& kit_;
    Services& services_;
    FlightRecord record_;
    Group& board_;
    Image& frame_;
    Text& counter_;
    Text& best_;
    Text& newBest_;
    int counted_ = 0;
    Subscription counting_;
};

}  // namespace tufflo::flap
