// Buttons, sliders, clocks and pages.
#pragma once

#include "sound/synth/sound.h"

namespace tufflo::sound {

/// The button of the meadow theme.
Sound woodClick();
/// The button of the jungle theme.
Sound bambooClick();

/// One note for the music slider of the meadow theme, short enough to repeat as it is dragged.
Sound ukuleleSample();
/// The same for the jungle theme.
Sound marimbaSample();

/// One tick of "3, 2, 1".
Sound countdownPip();
/// Time is up: a hammer rattling between two bells.
Sound alarmBell();
/// "Wrong".
Sound buzzer();
/// "Ding-dong": there is news.
Sound noticeChime();

Sound pageFlip(int take);
/// Many pages under a thumb.
Sound pageRiffle();
/// Two dice bouncing to rest on a table.
Sound diceRoll();

}  // namespace tufflo::sound
