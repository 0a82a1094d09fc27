/*
 * Declares the pictures from which a game takes its hero and its company. The signatures match the
 * function pointers in `Game`, so the functions can be stored there directly.
 */
#pragma once

#include "art/toolkit/canvas.h"

// The cast, posed to show what each game is about. `Game` says how much room they have.

namespace tufflo::art::vignette {

// `phase` runs from 0 to 1; a still picture passes 0.
void muncher(const Canvas& canvas, double phase);
void rescuer(const Canvas& canvas, double phase);
void leader(const Canvas& canvas, double phase);
void hunter(const Canvas& canvas, double phase);
void jogger(const Canvas& canvas, double phase);
void sprinter(const Canvas& canvas, double phase);
void rocketeer(const Canvas& canvas, double phase);
void host(const Canvas& canvas, double phase);

// Company takes no phase because it stands still. There is none for the rocketeer, nor for the
// trekker and the fencer below.
void muncherCompany(const Canvas& canvas);
void rescuerCompany(const Canvas& canvas);
void leaderCompany(const Canvas& canvas);
void hunterCompany(const Canvas& canvas);
void joggerCompany(const Canvas& canvas);
void sprinterCompany(const Canvas& canvas);
void hostCompany(const Canvas& canvas);

void hopper(const Canvas& canvas, double phase);
void glider(const Canvas& canvas, double phase);
void climber(const Canvas& canvas, double phase);
void trekker(const Canvas& canvas, double phase);
void fencer(const Canvas& canvas, double phase);

void hopperCompany(const Canvas& canvas);
void gliderCompany(const Canvas& canvas);
void climberCompany(const Canvas& canvas);

}  // namespace tufflo::art::vignette
