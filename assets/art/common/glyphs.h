/*
 * Declares the button signs, which share one signature: a canvas and nothing else. Callers place
 * and size a sign by moving, turning or scaling the canvas beforehand, as the park's lock does
 * with a scale of 1.9, which makes it about 38 units across. Colours are fixed inside each
 * drawing, so a sign cannot be tinted through this interface.
 */
#pragma once

#include "art/toolkit/canvas.h"

// The signs on buttons. Each is about 20 units across, around the origin.

namespace tufflo::art::glyph {

void play(const Canvas& canvas);
void pause(const Canvas& canvas);
void skip(const Canvas& canvas);
void cross(const Canvas& canvas);
void tick(const Canvas& canvas);
void arrowLeft(const Canvas& canvas);
void arrowRight(const Canvas& canvas);
void arrowUp(const Canvas& canvas);
void arrowDown(const Canvas& canvas);
/// Twice as long as the others.
void longArrowLeft(const Canvas& canvas);
void again(const Canvas& canvas);
void home(const Canvas& canvas);
void information(const Canvas& canvas);
void question(const Canvas& canvas);
void gear(const Canvas& canvas);
void notes(const Canvas& canvas);
void loudspeaker(const Canvas& canvas);
void goldStar(const Canvas& canvas);
void flag(const Canvas& canvas);
void gamepad(const Canvas& canvas);
void cart(const Canvas& canvas);
void die(const Canvas& canvas);
void trophy(const Canvas& canvas);
void globe(const Canvas& canvas);
void network(const Canvas& canvas);
void speechBubble(const Canvas& canvas);
void envelope(const Canvas& canvas);
void person(const Canvas& canvas);
void friends(const Canvas& canvas);
void megaphone(const Canvas& canvas);
void padlock(const Canvas& canvas);

}  // namespace tufflo::art::glyph
