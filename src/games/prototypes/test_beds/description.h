#pragma once

#include <nlohmann/json.hpp>

#include <string_view>
#include <system_error>

#include "engine/core/fault.h"
#include "engine/display/stage.h"
#include "engine/storage/files.h"

namespace tufflo::prototypes {

/// Hands the content of a JSON file of the asset folder to `read`. A file that is missing, or is not what
/// `read` takes it for, throws a Fault that names it.
void readDescription(const Stage& stage, std::string_view file, const auto& read) {
    try {
        read(nlohmann::json::parse(readFile(std::filesystem::path(stage.assetFolder()) / file)));
    } catch (const std::system_error& error) {
        throw Fault("Cannot read {}: {}", file, error.what());
    } catch (const nlohmann::json::exception& error) {
        throw Fault("{} is damaged: {}", file, error.what());
    }
}

}  // namespace tufflo::prototypes
