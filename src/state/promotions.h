#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/device/platform.h"
#include "engine/time/millis.h"
#include "frames/common.h"
#include "state/build_switches.h"

namespace tufflo {

/// One of the maker's games, as the others promote it.
struct PromoRecord {
    /// One pass of the animated icon.
    static constexpr Millis kIconLoopTime{16000};
    static constexpr int kIconsPerPage = 9;

    int page;               ///< of the promotion sheets
    int number;             ///< of its animated icon on that page
    std::string link;       ///< opened by its icon, its large picture, its banner and the app wall
    std::string pauseLink;  ///< opened by its banner in the pause panel

    Promotion::IconLoop icon() const { return Promotion::icon((page - 1) * kIconsPerPage + number - 1); }
    bool operator==(const PromoRecord&) const = default;
};

/// What a build promotes: the maker's games but its own. Rows and art numbers count from 1.
struct Promotions {
    Promotions(const BuildSwitches& switches, Platform platform);

    std::vector<PromoRecord> lnk_tadL;  ///< the rows of the large promotions
    std::vector<int> ads_avlb;          ///< the art number of each of those rows
    /// The row that the next full-screen promotion shows; cleared by the first.
    std::optional<int> ads_pmtapp;
    // The games behind the three animated icons.
    std::vector<PromoRecord> tlnk_gif1;
    std::vector<PromoRecord> tlnk_gif2;
    std::vector<PromoRecord> tlnk_gif3;

    /// The rows of the banners, which are those of the large promotions.
    const std::vector<PromoRecord>& lnk_tadB() const { return lnk_tadL; }
};

}  // namespace tufflo
