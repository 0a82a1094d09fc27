/*
 * Makes a text field for the player's name that checks, stores and rescales it on each edit.
 */
#include "kit/name_field.h"

#include "state/leaderboard.h"

namespace tufflo {
namespace {

constexpr Vec2 kFieldSize{120, 24};

void takeName(Kit& kit, TextField& field) {
    // usr_name still holds the last accepted name, which is put back. A length of exactly
    // kLongestName is accepted.
    if (field.text().size() > kLongestName) return field.setText(kit.settings.usr_name);
    kit.settings.usr_name = field.text();
    kit.saves.setSaveValue(SaveKey::playerName(kit.switches.APP_MASTER()), field.text());
}

void shrinkToFit(TextField& field, float width) {
    // Only ever shrinks: a width of 250 in a room of 200 gives 0.8.
    field.setScale(std::min(1.0f, width / field.bounds().size().x));
}

}  // namespace

TextField& addNameField(Kit& kit, Group& parent, Vec2 place, float textSize, std::optional<float> room) {
    auto& field = parent.addAt<TextField>(place, kFieldSize, kit.settings.usr_name, kit.embossed(textSize));
    const float width = room.value_or(kit.screen.visible().size().x);
    shrinkToFit(field, width);
    field.onEdit = [&kit, &field, width](TextField::Phase phase) {
        if (phase == TextField::Phase::editing) takeName(kit, field);
        // Comes after takeName, so that a restored name is the one measured.
        shrinkToFit(field, width);
        if (phase == TextField::Phase::submitted) field.setFocused(false);
    };
    return field;
}

}  // namespace tufflo
