/*
 * Ties each mode's short code to its rules and to a function that builds it. A caller looks the
 * code up with modeEntry(), can read the rules before there is a field, and then calls setUp with
 * the field made from them.
 */
#include "games/park/modes/mode_table.h"

#include "engine/core/fault.h"
#include "games/park/modes/chase/chase_mode.h"
#include "games/park/modes/grazing/grazing_mode.h"
#include "games/park/modes/parade/parade_mode.h"
#include "games/park/modes/rescue/rescue_mode.h"
#include "games/park/modes/runner/bolt_mode.h"
#include "games/park/modes/runner/jog_mode.h"
#include "games/park/modes/unfinished_modes.h"

namespace tufflo::park {
namespace {

template <class T>
constexpr ModeEntry entry(std::string_view code) {
    // The entry refers to the mode's static kRules rather than copying them. The lambda captures
    // nothing, which lets it become the plain function pointer setUp.
    return {code, T::kRules,
            [](Field& field) -> std::unique_ptr<Mode> { return std::make_unique<T>(field); }};
}

constexpr std::array kModes{
    entry<GrazingMode>("TMch"), entry<RescueMode>("TRsc"),   entry<ParadeMode>("TPrd"),
    entry<ChaseMode>("TChs"),   entry<JogMode>("TJog"),      entry<SprintMode>("TSpr"),
    entry<BoltMode>("TBlt"),    entry<MarathonMode>("TMil"), entry<EscapeMode>("TEsc"),
    entry<BlankMode>("Temp"),
};

}  // namespace

const ModeEntry& modeEntry(std::string_view code) {
    const auto* found = std::ranges::find(kModes, code, &ModeEntry::code);
    // An unknown code ends here, so a caller that gets a reference back has a real entry.
    if (found == kModes.end()) throw Fault("\"{}\" is not a mode of the park", code);
    return *found;
}

}  // namespace tufflo::park
