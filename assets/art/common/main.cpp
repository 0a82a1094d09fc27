// Bakes what all the games share: the themes, the promotions, the logos and the icons; and the sheep games'
// interface, which shows the same posters.

#include "art/common/park/park_interface.h"
#include "art/common/posters/posters.h"
#include "art/common/themes/theme.h"

using namespace tufflo::art;

int main(int argc, char** argv) {
    return runBaker(argc, argv, [](Portfolio& portfolio) {
        for (const Theme& theme : {meadowTheme(), jungleTheme()}) {
            addButtons(portfolio, theme);
            addFittings(portfolio, theme);
            addPanels(portfolio, theme);
        }
        addCommonFittings(portfolio);
        addPromotions(portfolio);
        addProgramIcons(portfolio);
        addCredits(portfolio);
        addParkTitles(portfolio);
        addParkTiles(portfolio);
        addParkHints(portfolio);
    });
}
