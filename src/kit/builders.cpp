/*
 * Builds display pieces that scenes share: a dimming layer, embossed texts, an amount with its
 * icon, title banners and the direction arrows. The functions add their nodes to the parent passed
 * in and, apart from genController, return a reference for further adjustment. Places come from
 * the screen's measures or from the caller.
 */
#include "kit/builders.h"

#include "frames/theme.h"
#include "kit/sheet_button.h"

namespace tufflo {
namespace {

// The logo has to be handled first, since its index would be -1. The other kinds count from
// getready, so gameover gives 1 and leaderboard 3; their order in TitleKind must match the order
// of the banners in the run.
constexpr SheetFrame frameOf(TitleKind kind) {
    constexpr SheetName kTitles{SheetPlace::interface, "_ttl"};
    constexpr FrameRun kBanners{{kTitles, 512, 64, 3}, 4};
    if (kind == TitleKind::logo) return {kTitles, 512, 128, 1};
    return kBanners[static_cast<int>(kind) - static_cast<int>(TitleKind::getready)];
}

}  // namespace

Rectangle& genLayerBlack(Group& parent, float alpha) {
    constexpr float kSide = 800;
    const ScreenMetrics& screen = parent.stage().screen();
    // At least 800 on each side: a width of 480 still gives 800, one of 1024 gives 1024.
    const Vec2 size{std::max(kSide, screen.DDW), std::max(kSide, screen.DDH)};
    auto& layer = parent.addAt<Rectangle>(screen.centre(), size, kBlack.withAlpha(alpha));
    layer.swallowTouches();
    return layer;
}

Text& addLabel(Kit& kit, Group& parent, std::string_view text, float size, Vec2 place) {
    return parent.addAt<Text>(place, text, kit.embossed(size));
}

Text& genEmbossedText(Kit& kit, Group& parent, std::string_view text, float size, Align align, Color fill) {
    TextStyle style = kit.embossed(size, fill);
    style.align = align;
    style.width = kit.screen.DDW;
    // The box is a little higher than the letters: size 36 gives 40.
    style.height = size + 4;
    return parent.addAt<Text>(kit.screen.centre(), text, style);
}

Container& resourceTable(Kit& kit, Group& parent, Currency currency, std::string_view amount, float textSize,
                         float iconScale) {
    auto& table = parent.add<Container>(Vec2{256, 128});

    Text& label = addLabel(kit, table, amount, textSize, {10, 0});
    // Anchored at its left edge, so that a longer amount grows to the right and not over the icon.
    label.anchor.x = 0;

    const SheetFrame icon = currency == Currency::coin ? ThemeButton::coin : ThemeButton::gem;
    // The offset grows with the icon: a scale of 1.5 puts it at -30, while the text stays at 10.
    genImageKBL(kit, table, icon, {-20 * iconScale, 0}).setScale(iconScale);
    return table;
}

Image& genTitle(Kit& kit, Group& parent, TitleKind kind, Vec2 place) {
    return genImageKBL(kit, parent, frameOf(kind), place);
}

void genController(Kit& kit, Group& parent) {
    struct Arrow {
        Vec2 place;
        SheetFrame frame;
        ControllerDirection direction;
        std::string_view name;
    };
    using enum ControllerDirection;
    const Rect ring = kit.screen.visible().grown(-40);
    const Arrow arrows[] = {
        {{ring.left, ring.top}, ThemeButton::up, up, "Up"},
        {{ring.right, ring.top}, ThemeButton::up, up, "Up"},
        {{ring.left, ring.bottom}, ThemeButton::down, down, "Down"},
        {{ring.right, ring.bottom}, ThemeButton::down, down, "Down"},
        {{ring.left, kit.screen.DCY}, ThemeButton::left, left, "Left"},
        {{ring.right, kit.screen.DCY}, ThemeButton::right, right, "Right"},
    };
    for (const Arrow& arrow : arrows) {
        // The arrow is captured by value, because the array is gone by the time a button is
        // pressed.
        genButtonKBL(kit, parent, arrow.frame, arrow.place, [&kit, arrow] {
            kit.settings.ctrl_single = arrow.direction;
            kit.engine.console.print("{}", arrow.name);
        }).alpha = 0.75f;
    }
}

}  // namespace tufflo
