/*
 * Writes small sketches to a temporary file, reads them back, and compares the baker's complaint
 * with the expected part of its text. An empty complaint means that the sketch was accepted.
 */
#include "maps/sketch.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "maps/promises.h"

namespace tufflo::maps {
namespace {

/// What the baker has against a sketch; empty when it has nothing.
std::string complaintAbout(const std::string& text) {
    const auto file = std::filesystem::temp_directory_path() / ("sketch" + std::to_string(getpid()) + ".txt");
    std::ofstream(file) << "key r rock\nkey R rock always\nkey x wolf\n" << text;
    std::string complaint;
    try {
        checkPromises(readSketch(file));
    } catch (const SketchError& error) {
        complaint = error.what();
    }
    std::filesystem::remove(file);
    return complaint;
}

/// A piece of track, four cells long, with these as its uppermost lanes.
std::string track(std::vector<std::string> rows) {
    // Resizing fills up to the 15 rows that the size line states, and would cut off any beyond
    // eleven given ones.
    rows.insert(rows.begin(), 4, "....");
    rows.resize(15, "....");
    std::string text = "size 4 15\npromise track\n";
    for (const std::string& row : rows) text += "|" + row + "\n";
    return text;
}

TEST(Sketch, ThatKeepsItsPromiseIsAccepted) {
    EXPECT_EQ(complaintAbout(track({"..r.", "..r."})), "");
    EXPECT_EQ(complaintAbout("size 3 2\npromise pasture\n|.r.\n|...\n"), "");
}

TEST(Sketch, ThatIsFaultyIsRefusedWithThePlaceAndTheReason) {
    const std::pair<std::string, std::string> cases[]{
        {track({".r..", ".r.."}), ":10:2: this lane is a dead end in the jog"},
        {track({".x..", ".r.."}), "dead end in the bolt"},
        {track({"...r", "..r."}), "never gets out"},
        {track({"...r", "...x"}), "leads into a wolf"},
        {track({"...R", "...R"}), "rivals cannot dodge"},
        {"size 3 2\npromise pasture\n|.r.\n|.r.\n", "trapped"},
        {"size 3 1\n|.?.\n", ":5:3: '?' is not in the legend"},
        {"size 3 1\n|..\n", "the row has 2 cells, not 3"},
    };
    for (const auto& [text, complaint] : cases)
        EXPECT_THAT(complaintAbout(text), testing::HasSubstr(complaint));
}

}  // namespace
}  // namespace tufflo::maps
