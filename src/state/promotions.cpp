#include "state/promotions.h"

#include <algorithm>
#include <array>

#include "state/store_links.h"

namespace tufflo {
namespace {

/// A game's place here, from 1, is the number of its art and of its icon.
constexpr std::array<std::string_view, 10> kPromotionIndex{"ZH",   "ZG",   "ZScl", "TMch", "TRsc",
                                                           "TPrd", "TChs", "TJog", "TSpr", "TBlt"};
constexpr int kPromotedGames = Promotion::large.count;
/// The collection holds every park game, so it promotes only those before them.
constexpr int kPromotedByCollection = 3;
constexpr int kFirstRowOfOtherBuilds = 2;
constexpr int kFirstRowPastTheEnd = 4;

PromoRecord recordOf(int place, const BuildSwitches& switches, Platform platform) {
    const std::string_view game = kPromotionIndex[place - 1];
    if (game == kHopperFamily.code) {
        const Configuration& configuration = switches.configuration;
        return {1, place, configuration.listing(game).video, appStoreLink(configuration, game)};
    }
    const std::string link = storeLink(switches, platform, game);
    return {1, place, link, link};
}

/// With the build's own game gone from the list, its place is the row of the game that follows it.
int firstRow(std::string_view ownGame, int rows) {
    const auto* own = std::ranges::find(kPromotionIndex, ownGame);
    const int row = own == kPromotionIndex.end() ? kFirstRowOfOtherBuilds
                                                 : static_cast<int>(own - kPromotionIndex.begin()) + 1;
    return row <= rows ? row : std::min(kFirstRowPastTheEnd, rows);
}

}  // namespace

Promotions::Promotions(const BuildSwitches& switches, Platform platform) {
    const std::array icons{&tlnk_gif1, &tlnk_gif2, &tlnk_gif3};
    const int games = switches.isCollection() ? kPromotedByCollection : kPromotedGames;
    for (int place = 1; place <= games; ++place) {
        if (kPromotionIndex[place - 1] == switches.APP_MODE) continue;
        lnk_tadL.push_back(recordOf(place, switches, platform));
        ads_avlb.push_back(place);
        icons[(place - 1) % icons.size()]->push_back(lnk_tadL.back());
    }
    ads_pmtapp = firstRow(switches.APP_MODE, static_cast<int>(lnk_tadL.size()));
}

}  // namespace tufflo
