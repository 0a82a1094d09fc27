#include "kit/name_field.h"

namespace tufflo {
namespace {

constexpr std::size_t kLongestName = 16;  // bytes
constexpr Vec2 kFieldSize{120, 24};

void takeName(Kit& kit, TextField& field) {
    if (field.text().size() > kLongestName) return field.setText(kit.settings.usr_name);
    kit.settings.usr_name = field.text();
    kit.saves.setSaveValue(SaveKey::playerName(kit.switches.APP_MASTER()), field.text());
}

}  // namespace

TextField& addNameField(Kit& kit, Group& parent, Vec2 place, float textSize) {
    auto& field = parent.addAt<TextField>(place, kFieldSize, kit.settings.usr_name, kit.embossed(textSize));
    field.onEdit = [&kit, &field](TextField::Phase phase) {
        if (phase == TextField::Phase::editing) takeName(kit, field);
        if (phase == TextField::Phase::submitted) field.setFocused(false);
    };
    return field;
}

}  // namespace tufflo
