#pragma once

#include "games/park/field/field.h"

namespace tufflo::park {

/// The rules of one park game. A mode has a `static constexpr FieldRules kRules`, by which the field is built
/// for it; its constructor is its setup; and it has a line in the table of modes.
class Mode : public FieldHooks {
public:
    explicit Mode(Field& field) : field_(field) { field.hooks = this; }

    /// The tutorial has closed. Unless the mode starts the game itself, the next finished touch does.
    virtual void cueStart() { field_.hud.showStart(); }

    /// One frame of a game that has started, is not paused and is not over.
    virtual void update() = 0;

protected:
    Field& field_;
};

}  // namespace tufflo::park
