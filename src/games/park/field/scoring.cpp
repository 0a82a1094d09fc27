/*
 * Keeps the running row of catches, the bonus it earns and the game clock, all in the field's
 * GameState. stepCombo lengthens the row and restarts its wait, updateCombo counts that wait, and
 * closing the row leads to payBonus, which clears it. The score itself grows only when the HUD
 * calls back at the end of the bonus's flight.
 */
#include "games/park/field/scoring.h"

namespace tufflo::park {

void stepCombo(Field& field) {
    GameState& state = field.state;
    state.cntCombo = 0;
    if (++state.curCombo < field.rules.combo.comboThreshold) return;
    field.hud.showCombo(state.curCombo);
    // With both thresholds at 2, the third catch earns the first point, so a row of five is worth
    // 3.
    if (state.curCombo > field.rules.combo.bonusThreshold) ++state.curBonus;
}

void closeCombo(Field& field) {
    if (field.state.curCombo >= field.rules.combo.comboThreshold) field.hud.popCombo();
    payBonus(field);
}

void updateCombo(Field& field) {
    const ComboRules& rules = field.rules.combo;
    GameState& state = field.state;
    if (!rules.comboON) return;
    field.hud.hoverOver(field.playerScreenPos());
    if (state.curCombo > 0 && rules.cdCombo > 0 && state.cntCombo++ >= rules.cdCombo) closeCombo(field);
}

void payBonus(Field& field) {
    GameState& state = field.state;
    state.cntCombo = state.curCombo = 0;
    if (state.curBonus <= 0) return;

    // Emptied before the flight starts, so that another call meanwhile cannot pay the same bonus
    // twice.
    const int addBonus = std::exchange(state.curBonus, 0);
    field.play(Sfx::gem, 1);
    field.hud.popCombo();
    field.hud.flyBonus(addBonus, field.playerScreenPos(), [&field, addBonus] {
        field.state.curScore += addBonus;
        field.showScore();
    });
}

void tickClock(Field& field, Count count, Text* label) {
    GameState& state = field.state;
    state.curTime += (count == Count::add ? state.FPS : -state.FPS) / kFramesPerSecond;
    (label ? *label : field.hud.textTime).setNumber(static_cast<int>(std::max(0.0, state.curTime)));
}

void ringOut(Field& field, std::string_view text) {
    payBonus(field);
    field.play(Sfx::ring);
    field.hud.showTimeUp(text);
}

void endIfTimeIsUp(Field& field) {
    if (field.state.curTime > 0 || field.state.isOver()) return;
    field.state.requestGameOver();
    ringOut(field, "Time Up!");
}

}  // namespace tufflo::park
