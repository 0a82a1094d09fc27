// Bakes what all the games share: the themes, the promotions, the logos and the icons.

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
    });
}
