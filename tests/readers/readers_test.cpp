/*
 * Runs each reader over its stored cases, and then over variants of those whose names begin with
 * "seed". The variants are cut short, have bytes changed, or, where the seed is JSON, have values
 * swapped for ones of another type. Any exception that leaves a reader fails the test, a Fault
 * included.
 */
#include "readers/readers.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include "engine/core/random.h"
#include "engine/storage/files.h"

namespace tufflo::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// A reader's cases: the seeds that its fuzzer began from, what the fuzzer found, and what it crashed on.
std::vector<fs::path> casesOf(const Reader& reader) {
    std::vector<fs::path> cases;
    for (const auto& entry : fs::directory_iterator(fs::path(TUFFLO_READER_CASES) / reader.name)) {
        cases.push_back(entry.path());
    }
    // A directory is listed in no particular order; sorting keeps the runs alike.
    std::ranges::sort(cases);
    return cases;
}

/// Each of its values in turn, the whole too, replaced by one of each type.
std::vector<std::string> retyped(const std::string& text) {
    // The last argument makes the parser return a discarded value instead of throwing, so a seed
    // that is not JSON simply has no such variants.
    const Json original = Json::parse(text, nullptr, false);
    if (original.is_discarded()) return {};
    // The empty pointer stands for the whole document. The loop below stops before it, so it is
    // put in here.
    std::vector<Json::json_pointer> places{Json::json_pointer()};
    const Json leaves = original.flatten();
    for (const auto& [leaf, value] : leaves.items()) {
        // An inner value is the parent of a leaf.
        for (Json::json_pointer place(leaf); !place.empty(); place = place.parent_pointer()) {
            // Leaves share their parents, so a place may come up again. {"a": {"b": 1, "c": 2}}
            // gives four places: the whole, /a/b, /a and /a/c. With nine strays that makes 36
            // variants.
            if (std::ranges::find(places, place) == places.end()) places.push_back(place);
        }
    }
    // 2147483648 is one more than a 32-bit int holds.
    const Json strays = Json::parse(R"([null, true, -1, 0.5, 2147483648, 1e300, "text", {}, [[]]])");
    std::vector<std::string> variants;
    for (const auto& place : places) {
        for (const Json& stray : strays) {
            Json changed = original;
            changed[place] = stray;
            variants.push_back(changed.dump());
        }
    }
    return variants;
}

/// Cut short at many places, and with a few bytes changed by chance.
std::vector<std::string> damaged(const std::string& text) {
    constexpr int kCuts = 64;
    constexpr int kMutations = 64;
    std::vector<std::string> variants;
    // At least 1, or the loop would not end for a text shorter than 64 bytes. 1000 bytes give
    // steps of 15; the first cut has length 0 and is the empty input.
    const std::size_t step = std::max<std::size_t>(1, text.size() / kCuts);
    for (std::size_t length = 0; length < text.size(); length += step)
        variants.push_back(text.substr(0, length));

    // Seeded by the length, so a case that fails is damaged in the same way on the next run.
    Random random(text.size());
    for (int mutation = 0; mutation < kMutations && !text.empty(); ++mutation) {
        std::string& variant = variants.emplace_back(text);
        for (int change = random(4); change > 0; --change) {
            variant[random(0, static_cast<int>(text.size()) - 1)] = static_cast<char>(random(0, 255));
        }
    }
    return variants;
}

class EachReader : public testing::TestWithParam<Reader> {};

/// Says which case a reader failed on.
void expectToTake(const Reader& reader, const std::string& bytes, std::string_view what) {
    // Catching here lets the remaining cases run after a failure.
    try {
        reader.read(bytes);
    } catch (const std::exception& error) {
        ADD_FAILURE() << what << ": " << error.what();
    }
}

TEST_P(EachReader, TakesEveryCase) {
    const std::vector<fs::path> cases = casesOf(GetParam());
    // An empty folder would otherwise pass without having tried anything.
    ASSERT_FALSE(cases.empty());
    for (const fs::path& path : cases) expectToTake(GetParam(), readFile(path), path.filename().string());
}

TEST_P(EachReader, TakesItsSeedsTruncatedMutatedAndRetyped) {
    for (const fs::path& path : casesOf(GetParam())) {
        if (!path.filename().string().starts_with("seed")) continue;
        const std::string seed = readFile(path);
        for (const auto& variants : {damaged(seed), retyped(seed)}) {
            for (const std::string& variant : variants) {
                // The bytes are shown as a JSON string in plain ASCII, with invalid UTF-8
                // replaced, and at most 200 characters of it.
                expectToTake(
                    GetParam(), variant,
                    fmt::format(
                        "{} changed to {}", path.filename().string(),
                        Json(variant).dump(-1, ' ', true, Json::error_handler_t::replace).substr(0, 200)));
            }
        }
    }
}

// GoogleTest takes letters, digits and underscores in these names, and no name twice, which binds
// the names of the readers.
INSTANTIATE_TEST_SUITE_P(, EachReader, testing::ValuesIn(readers()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// GoogleTest finds this by the namespace of Reader, so it cannot move into the unnamed one above.
void PrintTo(const Reader& reader, std::ostream* out) {
    *out << reader.name;
}

}  // namespace tufflo::test
