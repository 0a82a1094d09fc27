#pragma once

#include <optional>
#include <string>

#include "engine/time/millis.h"

namespace tufflo {

/// How long an MPEG-1 Layer III file plays, found by counting its frames without decoding them. Nothing when
/// the file is missing or is no such file.
std::optional<Millis> readMp3Length(const std::string& path);

}  // namespace tufflo
