/*
 * Draws shapes with Cairo through views that share one context but keep their transform and clips
 * to themselves. Each basic drawing call opens a Scope, which puts the view's clips and matrix
 * into the context and takes them out again at the end. Richer effects are built from layers:
 * paint lays its tones in a group and cuts the shape out of it, while faded, tinted and bordered
 * catch whatever a callback draws and then composite it as a whole. Since the context is shared,
 * pushes and pops of groups must stay nested.
 */
#include "art/toolkit/canvas.h"

#include <cairo.h>

#include "art/toolkit/shapes.h"

namespace tufflo::art {

namespace {

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

void trace(cairo_t* context, const Shape& shape) {
    for (const auto& [points, closed] : shape.contours()) {
        if (points.empty()) continue;
        cairo_move_to(context, points[0].x, points[0].y);
        for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
            const Point a = points[i], b = points[i + 1], end = points[i + 2];
            cairo_curve_to(context, a.x, a.y, b.x, b.y, end.x, end.y);
        }
        if (closed) cairo_close_path(context);
    }
}

void select(cairo_t* context, const Fill& fill) {
    const auto& [kind, stops, from, to] = fill;
    if (kind == Fill::Kind::flat) {
        const Color color = stops.front().color;
        return cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
    }
    const Pattern gradient(
        kind == Fill::Kind::linear
            ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
            : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, (to - from).length()),
        cairo_pattern_destroy);
    for (const auto& [share, color] : stops) {
        cairo_pattern_add_color_stop_rgba(gradient.get(), share, color.red, color.green, color.blue,
                                          color.alpha);
    }
    // The context takes its own reference, so the gradient may be released here. Cairo also ties
    // the pattern to the matrix in force now, so the view's matrix must already be set.
    cairo_set_source(context, gradient.get());
}

void fillWith(cairo_t* context, const Shape& shape, const Fill& fill) {
    trace(context, shape);
    select(context, fill);
    cairo_fill(context);
}

/// Keeps a group that is about to be drawn no larger than the area, in whole pixels.
void confine(cairo_t* context, const Box& area) {
    trace(context, box(area));
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    cairo_identity_matrix(context);
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(context, &left, &top, &right, &bottom);
    cairo_new_path(context);
    // The extra pixel is needed because the left edge is rounded down by itself: from 2.9 to 10.1,
    // 2 + ceil(7.2) = 10 falls short, and 11 does not.
    cairo_rectangle(context, std::floor(left), std::floor(top), std::ceil(right - left) + 1,
                    std::ceil(bottom - top) + 1);
    cairo_clip(context);
    cairo_set_matrix(context, &matrix);
}

/// Covers the group being drawn with the three tones; the shape itself is cut out of it afterwards.
void layTones(cairo_t* context, const Shape& shape, const Box& bounds, const Tones& tones,
              const Finish& finish) {
    const double size = std::min(bounds.width, bounds.height);
    // By default 17% of the shorter side, but at most 6: a side of 20 gives 3.4, one of 40 gives
    // 6.
    const double depth = finish.shade >= 0 ? finish.shade : std::min(size * 0.17, 6.0);
    const Point towardsShade{0.35, 1};

    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    select(context, finish.highlight == Highlight::rim ? tones.light : tones.base);
    cairo_paint(context);
    if (finish.highlight == Highlight::rim) {
        fillWith(context, shape.moved(towardsShade * std::min(size * 0.08, 2.2)), tones.base);
    } else if (finish.highlight == Highlight::spot) {
        fillWith(context, ellipse(bounds.at(0.33, 0.25), size * 0.17, size * 0.1, -35), tones.light);
    }
    if (depth == 0) return;

    cairo_set_operator(context, CAIRO_OPERATOR_DEST_IN);
    // Clears everything beyond the shape slid up and left, so that the next step can lay the shade
    // behind what is left, in the strip at the lower right.
    fillWith(context, shape.moved(-towardsShade * depth), palette::kWhite);
    cairo_set_operator(context, CAIRO_OPERATOR_DEST_OVER);
    select(context, tones.shade);
    cairo_paint(context);
}

}  // namespace

struct Canvas::Clip {
    Shape shape;  ///< In pixels.
    bool keepsInside;
    std::shared_ptr<const Clip> outer;
};

/// Puts a view's clips and transform into force for as long as it lives.
class Canvas::Scope {
public:
    explicit Scope(const Canvas& canvas) : context_(canvas.context_) {
        cairo_save(context_);
        // Clip shapes are in pixels, so they must be applied before the view's matrix is set. Each
        // one narrows the clip further.
        for (const Clip* clip = canvas.clip_.get(); clip; clip = clip->outer.get()) apply(*clip);
        const auto& [across, down, origin] = canvas.transform_;
        const cairo_matrix_t matrix{across.x, across.y, down.x, down.y, origin.x, origin.y};
        cairo_set_matrix(context_, &matrix);
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { cairo_restore(context_); }

private:
    void apply(const Clip& clip) {
        constexpr Box kEverywhere = Box::around({}, 16384, 16384);
        trace(context_, clip.keepsInside ? clip.shape : box(kEverywhere).without(clip.shape));
        cairo_clip(context_);
    }

    cairo_t* context_;
};

Canvas Canvas::transformed(const Transform& transform) const {
    Canvas view = *this;
    view.transform_ = transform_ * transform;
    return view;
}

Canvas Canvas::clipped(const Shape& shape, bool keepsInside) const {
    Canvas view = *this;
    // The shape is fixed in pixels now, so moving or turning the resulting view later leaves its
    // clip in place.
    view.clip_ = std::make_shared<Clip>(Clip{shape.transformed(transform_), keepsInside, clip_});
    return view;
}

void Canvas::paint(const Shape& shape, const Tones& tones, const Finish& finish) const {
    // A stroke straddles the edge, so it is drawn twice as wide and its inner half is covered by
    // the tones: 3.2 for an outline of 1.6.
    if (finish.outline > 0) stroke(shape, finish.ink, 2 * finish.outline);
    const Scope scope(*this);
    const Box bounds = shape.bounds();
    confine(context_, bounds);
    cairo_push_group(context_);
    layTones(context_, shape, bounds, tones, finish);
    // Popping brings back the operator, matrix and clip from before the group. Cutting out the
    // shape once, here, gives all tones one common edge.
    cairo_pop_group_to_source(context_);
    trace(context_, shape);
    cairo_fill(context_);
}

void Canvas::flat(const Shape& shape, const Fill& fill, double outline, Color ink) const {
    if (outline > 0) stroke(shape, ink, 2 * outline);
    this->fill(shape, fill);
}

void Canvas::fill(const Shape& shape, const Fill& fill) const {
    const Scope scope(*this);
    fillWith(context_, shape, fill);
}

void Canvas::flood(const Fill& fill) const {
    const Scope scope(*this);
    select(context_, fill);
    cairo_paint(context_);
}

void Canvas::stroke(const Shape& shape, const Fill& fill, double width) const {
    const Scope scope(*this);
    trace(context_, shape);
    select(context_, fill);
    cairo_set_line_width(context_, width);
    cairo_set_line_cap(context_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context_);
}

void Canvas::erase(const Shape& shape) const {
    const Scope scope(*this);
    cairo_set_operator(context_, CAIRO_OPERATOR_DEST_OUT);
    fillWith(context_, shape, palette::kWhite);
}

void Canvas::shadow(Point centre, double radiusX, double radiusY, Color color) const {
    // The unit circle and its round gradient are stretched together, which turns the fade into an
    // oval one.
    at(centre)
        .scaled(radiusX, radiusY)
        .fill(circle({}, 1), radial({}, 1, {{0.75, color}, {1, color.faded(0)}}));
}

void Canvas::glow(Point centre, double radius, Color color) const {
    fill(circle(centre, radius),
         radial(centre, radius, {{0, color}, {0.5, color.faded(0.4)}, {1, color.faded(0)}}));
}

void Canvas::faded(double opacity, const std::function<void()>& draw) const {
    cairo_push_group(context_);
    draw();
    const Pattern group(cairo_pop_group(context_), cairo_pattern_destroy);
    cairo_set_source(context_, group.get());
    cairo_paint_with_alpha(context_, opacity);
}

void Canvas::tinted(const Fill& wash, const std::function<void()>& draw) const {
    faded(1, [&] {
        draw();
        // Atop colours only where the group already has something and keeps its alpha. The flood's
        // Scope inherits the operator, and the pop in faded drops it.
        cairo_set_operator(context_, CAIRO_OPERATOR_ATOP);
        flood(wash);
    });
}

void Canvas::bordered(double width, Color color, const std::function<void()>& draw) const {
    constexpr int kDirections = 20;
    cairo_push_group(context_);
    draw();
    const Pattern group(cairo_pop_group(context_), cairo_pattern_destroy);

    // Stamping is done in pixels, so the width is scaled first: 2 units in a view three times
    // enlarged reach 6 pixels.
    const double reach = width * transform_.across.length();
    faded(color.alpha, [&] {
        // The stamps are opaque and overlap; faded applies the colour's alpha once to all of them,
        // so overlaps do not show.
        cairo_set_source_rgb(context_, color.red, color.green, color.blue);
        for (int i = 0; i < kDirections; ++i) {
            const Point offset = polar(reach, 360.0 * i / kDirections);
            // Starts afresh each time, or the offsets would add up.
            cairo_identity_matrix(context_);
            cairo_translate(context_, offset.x, offset.y);
            cairo_mask(context_, group.get());
        }
    });
    cairo_set_source(context_, group.get());
    cairo_paint(context_);
}

}  // namespace tufflo::art
