#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/console.h"
#include "support/scratch_folder.h"

namespace tufflo::test {

/// The fixture of what stores things without an app: an empty documents folder and a console to read.
class DocumentsTest : public testing::Test {
protected:
    ScratchFolder folder;
    const std::filesystem::path documents = folder.path();
    std::vector<std::string> printed;
    Console console{[this](std::string_view line) { printed.emplace_back(line); }};
};

/// Matches a console's lines when one of them holds the text.
inline auto Mentions(const std::string& text) {
    return testing::Contains(testing::HasSubstr(text));
}

}  // namespace tufflo::test
