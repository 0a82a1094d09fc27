/*
 * Lays out the settings panel: volume sliders with hidden mute buttons on their labels, link
 * buttons below them and three promotion icons down the right side. Sliders start from the stored
 * volumes and pass each change to `Volumes`. The callbacks hold references to the kit, the volumes
 * and the mute flags, so all of these must outlive the panel.
 */
#include <cmath>

#include "engine/widgets/slider.h"
#include "frames/theme.h"
#include "kit/builders.h"
#include "kit/overlay/overlay_button.h"
#include "kit/overlay/panel_contents.h"
#include "kit/sheet_button.h"
#include "kit/store_pages.h"

namespace tufflo {
namespace {

constexpr float kMusicY = -104;
constexpr float kEffectsY = kMusicY + 60;
constexpr float kLabelX = -141;
constexpr float kSliderX = -8;
constexpr float kLeftX = -98;
constexpr float kRightX = 26;
constexpr float kButtonsY = 22;
constexpr float kLinksY = 106;
constexpr float kIconsX = 136;
constexpr float kIconSpacing = 78;

Slider& addSlider(Kit& kit, Group& panel, std::string_view label, float y, float volume) {
    addLabel(kit, panel, label, 20, {kLabelX, y});
    const SliderLook look{kit.sheets.cut(ThemeSlider::track), kit.sheets.cut(ThemeSlider::fill),
                          kit.sheets.cut(ThemeSlider::handle)};
    // Stored volumes run from 0 to 1, the slider in whole steps. Rounding picks the nearest: with
    // 100 as the highest, 0.656 starts the handle at 66, where a plain cast would give 65.
    return panel.addAt<Slider>({kSliderX, y}, look, static_cast<int>(std::lround(volume * Slider::kHighest)));
}

/// The sliders have taken the place of these buttons, which stay hidden.
void addMuteButton(Kit& kit, Group& panel, Volumes& volumes, const SheetFrame& frame, float y, bool& muted) {
    // Made before the button because the button's action switches it. The button is then added
    // over it, hence the move to the front at the end.
    Image& mark = genImageKBL(kit, panel, ThemeButton::muteMark, {kLabelX, y});
    mark.visible = muted;
    Button& button = addOverlayButton(kit, panel, {frame, mark.position, 1, ButtonTag::press}, [&] {
        // `muted` is the settings' own flag. It has to flip before `tglAudio`, which reads the
        // flags to choose between silence and the stored volume.
        mark.visible = muted = !muted;
        volumes.tglAudio();
    });
    button.visible = false;
    mark.toFront();
}

void addPromotionIcon(Kit& kit, Group& panel, int number, const std::vector<PromoRecord>& games) {
    // Numbers run from 1 to 3 down the panel: y is -78, 0 and 78.
    const Vec2 place{kIconsX, kIconSpacing * static_cast<float>(number - 2)};
    // An empty list gets a slot picture without a button, so `pick` is reached only when there is
    // a game to choose.
    if (games.empty()) {
        genImageKBL(kit, panel, ThemeButton::emptyIconSlot, place);
        return;
    }

    const PromoRecord& game = kit.engine.random.pick(games);
    panel
        .addAt<Sprite>(place,
                       Sequence{.frames = kit.sheets.cut(game.icon()), .time = PromoRecord::kIconLoopTime})
        .play();
    // The tag is `still` because effects play on the button's face alone: the frame would spring
    // while the sprite inside it stood. The record is held by reference, so the list it came from
    // must stay unchanged as long as the button can be tapped.
    addOverlayButton(kit, panel, {ThemeButton::iconFrame, place, 1, ButtonTag::still}, [&kit, &game, number] {
        kit.openLink(game.link);
        kit.engine.console.print("gif{} link: {}", number, game.link);
    });
}

}  // namespace

void fillSettingsPanel(Kit& kit, Group& panel, Volumes& volumes) {
    Settings& settings = kit.settings;
    addSlider(kit, panel, "BGM", kMusicY, kit.ggs.volbgm).onChange =
        std::bind_front(&Volumes::slideMusic, &volumes);
    addSlider(kit, panel, "SFX", kEffectsY, kit.ggs.volsfx).onChange =
        std::bind_front(&Volumes::slideEffects, &volumes);
    addMuteButton(kit, panel, volumes, ThemeButton::music, kMusicY, settings.mscmute);
    addMuteButton(kit, panel, volumes, ThemeButton::effects, kEffectsY, settings.sfxmute);

    addLinkButton(kit, panel, {ThemeButton::moreGames, {kLeftX, kButtonsY}}, settings.lnk_hp);
    addLabel(kit, panel, "More Games", 18, {kLeftX, kButtonsY + 38});
    addOverlayButton(kit, panel, {ThemeButton::rate, {kRightX, kButtonsY}}, [&kit] { rateApp(kit); });
    addLabel(kit, panel, "Rate us", 18, {kRightX, kButtonsY + 38});
    addLinkButton(kit, panel, {ThemeButton::support, {kLeftX, kLinksY}}, settings.lnk_sbg);
    addLinkButton(kit, panel, {ThemeButton::suggestions, {kRightX, kLinksY}}, settings.lnk_sgt);

    addPromotionIcon(kit, panel, 1, settings.tlnk_gif1);
    addPromotionIcon(kit, panel, 2, settings.tlnk_gif2);
    addPromotionIcon(kit, panel, 3, settings.tlnk_gif3);
}

}  // namespace tufflo
