#pragma once

#include <functional>

#include "kit/kit.h"

namespace tufflo {

/// "3", "2", "1", "GO!", a second each, behind a shield against touches. Then it removes itself and reports.
class Countdown : public Group {
public:
    Countdown(Stage& stage, Kit& kit, std::function<void()> onComplete);
};

}  // namespace tufflo
