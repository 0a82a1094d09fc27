#pragma once

#include "games/park/modes/runner/sprint_mode.h"

// The modes that no menu offers yet. None of them shows a cue to start: a swipe starts them all the same.

namespace tufflo::park {

/// A field on which nothing happens.
class BlankMode : public Mode {
public:
    static constexpr FieldRules kRules{};

    using Mode::Mode;

    void cueStart() override {}
    void update() override {}
};

/// So far only a name.
class EscapeMode : public BlankMode {
public:
    static constexpr FieldRules kRules{.tutorial = {.tutmode = "Flee"}};

    using BlankMode::BlankMode;
};

/// Until it has rules of its own, the sprint under another name.
class MarathonMode : public SprintMode {
public:
    static constexpr FieldRules kRules = [] {
        FieldRules rules = SprintMode::kRules;
        rules.tutorial.tutmode = "Tufflo Miles";
        return rules;
    }();

    using SprintMode::SprintMode;

    void cueStart() override {}
};

}  // namespace tufflo::park
