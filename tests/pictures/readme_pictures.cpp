// Plays the games headless into the moments that the README shows, and lays the screenshots side by side
// into the pictures in docs/screenshots/.
// usage: readme-pictures FOLDER

#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>

#include "games/climb/climber.h"
#include "games/flap/flap_driver.h"
#include "games/park/modes/rescue/rescue_mode.h"
#include "games/park/runner_bot.h"
#include "games/park/walker_game.h"

namespace tufflo::test {
namespace {

namespace fs = std::filesystem;

/// Screenshots are taken at twice the size, then halved, which smooths their edges.
constexpr int kShrink = 2;
constexpr int kGap = 6;  ///< pixels between two pictures
constexpr int kJpegQuality = 82;

// One picture made of several screenshots, which fill the columns from left to right and then row
// by row.
struct Sheet {
    std::string name;  ///< of the JPEG
    // Has to be above zero, as compose() divides by it.
    int columns;
    // Each takes the name under which compose() then loads its screenshot. There has to be at
    // least one, since the first sets the size of the cells.
    std::vector<std::function<void(const std::string& shot)>> moments;
};

// The process id keeps two runs apart, so that neither removes the other's screenshots. The path
// is worked out once, and main() hands the same one to the driver.
const fs::path& shotFolder() {
    static const fs::path folder = fs::temp_directory_path() / fmt::format("tufflo-pictures-{}", getpid());
    return folder;
}

void title(const std::string& shot) {
    Driver game({.APP_PLUS = 1}, {.platform = Platform::gnuLinux});
    game.runFor(2s);
    game.screenshot(shot);
}

/// The wolves of the twentieth wave or later, out on the pasture, with a few knocked out.
void lateRescue(const std::string& shot) {
    ParkGame game({.APP_PLUS = 1}, {.seed = 3});
    game.closeTutorial();
    auto& rescue = game.mode<park::RescueMode>();
    // The count starts at -2147483648, which leaves room for a long game before it even reaches
    // zero.
    rescue.curFail = std::numeric_limits<int>::min();
    const auto wolvesOnThePasture = [&] {
        // Growing by a negative fifth of the width shrinks the area, so wolves at the edge of the
        // screen do not count. For a width of 480 that is grown(-96).
        const Rect middle = game.screen().visible().grown(-game.screen().visible().width() / 5);
        return std::ranges::count_if(game.field().pack, [&](const park::Creature& wolf) {
            return middle.contains(wolf.screenPosition());
        });
    };
    int frame = 0;
    // The condition also plays the game: as long as the moment has not come, it taps wolves. The
    // check stands before the tap, so the game is photographed without a further tap.
    const bool found = game.runUntil(
        [&] {
            if (rescue.waves.curWave >= 20 && wolvesOnThePasture() >= 12) return true;
            const park::Creature* foremost = nullptr;
            // The wolf with the smallest x counts as the foremost.
            for (const park::Creature& wolf : game.field().pack) {
                if (!foremost || wolf.position.x < foremost->position.x) foremost = &wolf;
            }
            // The frame count moves only while there is a wolf, since && stops at a null foremost.
            // Every seventh such call taps, which leaves enough wolves standing to fill the
            // picture.
            if (foremost && ++frame % 7 == 0) game.tap(foremost->screenPosition());
            return false;
        },
        900s);
    // Giving up after 900 seconds is an error, so that no picture of some other moment gets into
    // the sheet.
    if (!found) throw Fault("No late wave came out onto the pasture");
    game.screenshot(shot);
}

void chase(const std::string& shot) {
    WalkerGame game({.APP_MODE = "TChs", .APP_PLUS = 1}, {.seed = 2});
    WalkerBot(game).play(25s);
    game.screenshot(shot);
}

void sprint(const std::string& shot) {
    ParkGame game({.APP_MODE = "TSpr", .APP_PLUS = 1}, {.seed = 2});
    game.closeTutorial();
    RunnerBot(game, {.spurs = RunnerBot::Spurs::always}).play(3s);
    game.screenshot(shot);
}

void climbing(const std::string& shot) {
    Climber game({.shape = kTallPhone});
    game.start(climb::kArcade);
    game.climb(14, 8);
    game.step(2);
    game.screenshot(shot);
}

void gliding(const std::string& shot) {
    FlapDriver game(kPlusFlap, {.screenShape = {320, 568}});
    game.startFlight();
    game.flyTo(5);
    // flyTo() can end with a crash, so the flyer is checked before the picture is taken.
    if (game.flight().flyer().isDead()) throw Fault("The flyer crashed before the fifth gate");
    game.screenshot(shot);
}

using Surface = SdlPointer<SDL_Surface>;

// Converts to four bytes a pixel, whatever the PNG holds, because shrinkOnto() steps through the
// pixels by four. The conversion makes a new surface, and the one first loaded is released on
// return.
Surface load(const std::string& shot) {
    Surface picture(IMG_Load((shotFolder() / (shot + ".png")).c_str()));
    if (!picture) throw Fault("Cannot read the screenshot {}: {}", shot, IMG_GetError());
    return Surface(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

/// Each pixel of `into` at `place` is the mean of a square of `kShrink` by `kShrink` pixels of `picture`.
void shrinkOnto(const SDL_Surface& picture, SDL_Surface& into, SDL_Point place) {
    const auto* from = static_cast<const Uint8*>(picture.pixels);
    auto* to = static_cast<Uint8*>(into.pixels);
    // The division drops a last odd row or column. No bounds of `into` are checked, so the caller
    // has to see to it that the shrunken picture fits at `place`.
    for (int y = 0; y < picture.h / kShrink; ++y) {
        for (int x = 0; x < picture.w / kShrink; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < kShrink; ++dy) {
                    // Rows are found by the pitch and not by four times the width, as SDL may pad
                    // the end of a row.
                    for (int dx = 0; dx < kShrink; ++dx)
                        sum += from[(y * kShrink + dy) * picture.pitch + (x * kShrink + dx) * 4 + channel];
                }
                // The mean is cut to a whole number: 10, 20, 30 and 41 add up to 101 and give 25.
                to[(place.y + y) * into.pitch + (place.x + x) * 4 + channel] =
                    static_cast<Uint8>(sum / (kShrink * kShrink));
            }
        }
    }
}

// Takes all the sheet's screenshots first, then sizes the sheet by the first one, lays them out
// and writes the JPEG. `folder` has to exist already, as nothing here creates it.
void compose(const Sheet& sheet, const fs::path& folder) {
    std::vector<Surface> shots;
    for (std::size_t moment = 0; moment < sheet.moments.size(); ++moment) {
        const std::string shot = fmt::format("{}-{}", sheet.name, moment);
        sheet.moments[moment](shot);
        shots.push_back(load(shot));
    }
    const int width = shots.front()->w / kShrink;
    const int height = shots.front()->h / kShrink;
    // Rounds up, so that a last row which is not full still gets its place: three shots in two
    // columns give (3 + 2 - 1) / 2 = 2 rows.
    const int rows = (static_cast<int>(shots.size()) + sheet.columns - 1) / sheet.columns;
    // The gap after the last column and the last row is taken off again: two columns of 100 pixels
    // are 2 * 106 - 6 = 206 wide.
    const Surface composed(SDL_CreateRGBSurfaceWithFormat(
        0, sheet.columns * (width + kGap) - kGap, rows * (height + kGap) - kGap, 32, SDL_PIXELFORMAT_RGBA32));
    // White shows in the gaps and in any cell left over; a JPEG has no transparency to leave
    // there.
    SDL_FillRect(composed.get(), nullptr, SDL_MapRGBA(composed->format, 255, 255, 255, 255));
    for (std::size_t index = 0; index < shots.size(); ++index) {
        const int column = static_cast<int>(index) % sheet.columns;
        const int row = static_cast<int>(index) / sheet.columns;
        // A larger shot would be written over its neighbour or past the end of the sheet.
        if (shots[index]->w != shots.front()->w || shots[index]->h != shots.front()->h)
            throw Fault("The screenshots of {} differ in size", sheet.name);
        shrinkOnto(*shots[index], *composed, {column * (width + kGap), row * (height + kGap)});
    }
    const fs::path path = folder / (sheet.name + ".jpg");
    if (IMG_SaveJPG(composed.get(), path.c_str(), kJpegQuality) != 0)
        throw Fault("Cannot write {}: {}", path.string(), IMG_GetError());
    fmt::print("{}: {} by {}, {} KB\n", path.string(), composed->w, composed->h, fs::file_size(path) / 1024);
}

}  // namespace
}  // namespace tufflo::test

// Returns 2 when called wrongly and 1 when a picture fails. The screenshots are removed on success
// and on failure alike, while sheets written before the failure stay.
int main(int argc, char** argv) {
    using namespace tufflo::test;
    if (argc != 2) {
        fmt::print(stderr, "usage: {} FOLDER\n", argv[0]);
        return 2;
    }
    try {
        // The driver writes screenshots, at twice the size, where this names.
        setenv("TUFFLO_SCREENSHOTS", shotFolder().c_str(), 1);
        compose({"park", 2, {title, lateRescue, chase, sprint}}, argv[1]);
        compose({"zorbi", 2, {climbing, gliding}}, argv[1]);
        fs::remove_all(shotFolder());
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        fs::remove_all(shotFolder());
        return 1;
    }
}
