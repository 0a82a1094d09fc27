/*
 * Throws particles from a touched tile, with one emitter that serves both the tapped and the
 * broken kind.
 */
#include "games/climb/play/bursts.h"

#include "frames/climb.h"
#include "kit/particle_types.h"

namespace tufflo::climb {

// Adding kChoices moves the styles to avoid past the styles to tap, so tileX 1 asks for particle
// kChoices + 1 and never shares a number with a tileO.
Bursts::Bursts(Stage& stage, const Sheets& sheets, const Choices& choices)
    : Group(stage),
      tapped_(genZSclParticle(sheets, particles_, choices.tileO)),
      broken_(genZSclParticle(sheets, particles_, choices.tileX + ClimbFrame::kChoices)),
      emitter_(add<Emitter>(particles_)) {}

void Bursts::burst(const std::string& type, int count, Vec2 place) {
    // The emitter still holds the type of the last burst, which would otherwise fly again along
    // with the new one.
    emitter_.detachAll();
    emitter_.attach(type, {.rate = count, .duration = 300ms, .delay = 100ms});
    emitter_.moveToScreen(place);
    emitter_.startOnce();
}

}  // namespace tufflo::climb
