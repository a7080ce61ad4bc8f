#include "platform/render/draw_list.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/render/sprite_renderer.h"
#include "platform/render/ui.h"
#include "platform/scene/scene.h"

namespace qs {
namespace {

// The bars around the layout: the cave's blue in deeper shade, so a tall or wide screen shows one
// cave with the lit layout in its middle.
constexpr Color bar_colour{16 / 255.0f, 19 / 255.0f, 28 / 255.0f, 1};
constexpr Color cave_colour{28 / 255.0f, 34 / 255.0f, 48 / 255.0f, 1};
// The sliders and toggles: the settings panel's wood and brass.
constexpr Color track_colour{60 / 255.0f, 48 / 255.0f, 36 / 255.0f, 1};
constexpr Color track_filled_colour{124 / 255.0f, 93 / 255.0f, 38 / 255.0f, 1};
constexpr Color knob_colour{222 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1};
constexpr Color toggle_on_colour{70 / 255.0f, 150 / 255.0f, 60 / 255.0f, 1};

// A text's outline (its shape is baked in the font atlas): dark round a light text and light round a
// dark one.
constexpr Color dark_outline{0.06f, 0.05f, 0.07f, 1}, light_outline{0.96f, 0.94f, 0.9f, 1};

constexpr std::array<glm::vec2, 4> whole_picture{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};

glm::vec2 element_size(const SceneObject& object) {
    const UiRect* rect = object.get_drawn<UiRect>();
    return rect ? glm::vec2(rect->width, rect->height) : glm::vec2(0);
}

}  // namespace

Color outline_for(const Color& text) {
    float luminance = 0.2126f * text.r + 0.7152f * text.g + 0.0722f * text.b;
    return luminance > 0.35f ? dark_outline : light_outline;
}

const std::string* picture_file(const DrawTexture& texture) {
    switch (texture.kind) {
    case DrawTexture::Kind::Sprite: return texture.sprite->pixels ? nullptr : &texture.sprite->path;
    case DrawTexture::Kind::File: return texture.file;
    case DrawTexture::Kind::Plain:
    case DrawTexture::Kind::Font: return nullptr;
    }
    return nullptr;
}

DrawList::DrawList(const FontAtlas* atlas, const LaterPictures* later) : atlas_(atlas), later_(later) {
    if (atlas_) texts_.emplace(*atlas_);
    quads_.reserve(4096);  // a text takes two quads a glyph: its outline and itself
    regions_.reserve(128);
    text_places_.reserve(128);
}

void DrawList::begin(const Viewport& viewport) {
    ++frame_;
    if (texts_) texts_->forget_unseen(frame_);
    viewport_ = viewport;
    quads_.clear();
    regions_.clear();
    text_places_.clear();
    glm::vec2 top_left = viewport_.to_screen({0, 0}), bottom_right = viewport_.to_screen({reference_width, reference_height});
    layout_clip_ = {top_left.x, top_left.y, bottom_right.x, bottom_right.y};
    const ClipRect screen{0, 0, viewport_.width, viewport_.height};
    // The layout's opaque backdrop covers a screen of its own shape: bars only where they show.
    if (layout_clip_ != screen)
        add_quad({{}, {glm::vec2(0, 0), {viewport_.width, 0}, {viewport_.width, viewport_.height}, {0, viewport_.height}},
                  whole_picture, bar_colour, screen});
    add_box({}, {reference_width / 2, reference_height / 2}, {reference_width, reference_height}, cave_colour);
}

void DrawList::add_scene(const Scene& scene) {
    add_world(scene);
    scene.for_each_element([this](const Behaviour& element) { add_element(element); });
}

void DrawList::add_world(const Scene& scene) {
    const ClipRect screen{0, 0, viewport_.width, viewport_.height};
    for (const ProjectedSprite& projected : world_.project(scene, viewport_.scale, viewport_.offset_x, viewport_.offset_y))
        add_quad({{DrawTexture::Kind::Sprite, projected.sprite}, projected.corners, whole_picture, projected.color,
                  projected.fills_bars ? screen : layout_clip_});
}

void DrawList::add_element(const Behaviour& element) {
    const SceneObject& object = element.object();
    glm::vec2 size = element_size(object);
    glm::vec2 centre(object.transform().position());
    switch (element.drawn()) {
    case Drawn::image: {
        const auto& image = static_cast<const UiImage&>(element);
        DrawTexture texture = image.sprite ? DrawTexture{DrawTexture::Kind::Sprite, image.sprite} : DrawTexture{};
        if (image.fills_bars && !image.sprite)
            fill_screen(image.color);
        else
            add_box(texture, centre, size, image.color, mirror_signs(object.transform()), image.scenery);
        if (image.blocks_pointer) add_region(centre, size, {});
        break;
    }
    case Drawn::text: add_text(static_cast<const UiText&>(element), centre, size); break;
    case Drawn::slider: {
        const auto& slider = static_cast<const UiSlider&>(element);
        add_slider(slider, centre, size);
        add_region(centre, size, slider.control, &slider);
        break;
    }
    case Drawn::toggle: add_toggle(static_cast<const UiToggle&>(element), centre, size); break;
    case Drawn::button: {
        const auto& button = static_cast<const UiButton&>(element);
        add_region(centre, size, button.control, nullptr, button.taps_only);
        break;
    }
    default: break;  // the scene lists only elements
    }
}

// A box of the reference layout, its picture stretched over it and mirrored on an axis whose
// `mirror` sign is negative.
void DrawList::add_box(const DrawTexture& texture, glm::vec2 centre, glm::vec2 size, Color color, glm::vec2 mirror,
                       bool scenery) {
    glm::vec2 a = viewport_.to_screen(centre - size / 2.0f), b = viewport_.to_screen(centre + size / 2.0f);
    float u0 = mirror.x < 0 ? 1 : 0, u1 = 1 - u0, v0 = mirror.y < 0 ? 1 : 0, v1 = 1 - v0;
    add_quad({texture, {a, {b.x, a.y}, b, {a.x, b.y}}, {glm::vec2(u0, v0), {u1, v0}, {u1, v1}, {u0, v1}}, color, layout_clip_,
              scenery});
}

// Every text is drawn with an outline, so it reads over any picture: first each glyph's outline,
// baked into the atlas around it, in the outline's colour, then the glyphs themselves over those
// (no outline covers a glyph of its own text).
void DrawList::add_text(const UiText& text, glm::vec2 centre, glm::vec2 size) {
    if (text.text.empty() || !texts_) return;
    const TextLayout& layout = texts_->layout_of(text, size.x, frame_);
    const Color outline = outline_for(text.color);
    std::size_t outline_first = quads_.size();
    add_glyphs(text, layout, centre, size, &outline);
    std::size_t first = quads_.size();
    add_glyphs(text, layout, centre, size, nullptr);
    if (first == quads_.size()) return;
    TextPlace place{quads_[first].corners[0], quads_[first].corners[2], first, regions_.size(), outline_first, quads_.size()};
    for (std::size_t k = first; k < quads_.size(); ++k)
        for (glm::vec2 corner : quads_[k].corners) {
            place.min = glm::min(place.min, corner);
            place.max = glm::max(place.max, corner);
        }
    text_places_.push_back(place);
}

// A text's glyphs in their own colours, or their outlines all in `outline`. An outline's picture is
// its glyph's widened by the atlas's margin, so it scales with the text: the same share of the font
// size thick at every size. Where that comes to under a screen pixel (a text under 15 pixels high,
// on a window under half the layout's size) it is drawn that thin, smoothed, not widened to a whole
// pixel: a pixel all round such small letters would close their insides.
void DrawList::add_glyphs(const UiText& text, const TextLayout& layout, glm::vec2 centre, glm::vec2 size,
                          const Color* outline) {
    float left = centre.x - size.x / 2;
    float top = centre.y - layout.height / 2;
    const float atlas_w = float(atlas_->width), atlas_h = float(atlas_->height);
    const float margin = outline ? float(atlas_->outline_margin) : 0;
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Glyph& g = *placed.glyph;
        Color tint = outline ? *outline : Color{text.color.r * placed.color.r, text.color.g * placed.color.g,
                                                 text.color.b * placed.color.b, 0};
        tint.a = text.color.a * placed.color.a;
        const float texel = placed.scale * viewport_.scale;  // screen pixels per atlas texel
        glm::vec2 at = viewport_.to_screen({left + placed.x, top + placed.y});
        glm::vec2 a = at - margin * texel, b = at + (glm::vec2(float(g.w), float(g.h)) + margin) * texel;
        // The top leans right, about the glyph's own bottom edge.
        const float bottom = at.y + float(g.h) * texel;
        auto slant = [&](float y) { return placed.italic ? (bottom - y) * 0.2f : 0.0f; };
        float x0 = float(outline ? g.outline_x : g.x), y0 = float(outline ? g.outline_y : g.y);
        float u0 = x0 / atlas_w, v0 = y0 / atlas_h;
        float u1 = (x0 + float(g.w) + 2 * margin) / atlas_w, v1 = (y0 + float(g.h) + 2 * margin) / atlas_h;
        add_quad({{DrawTexture::Kind::Font},
                  {glm::vec2(a.x + slant(a.y), a.y), {b.x + slant(a.y), a.y}, {b.x + slant(b.y), b.y}, {a.x + slant(b.y), b.y}},
                  {glm::vec2(u0, v0), {u1, v0}, {u1, v1}, {u0, v1}},
                  tint,
                  layout_clip_});
    }
}

// A quad that shows nothing inside its clip (a menu slot turned off screen, a line scrolled out of
// the layout) is left out: it would cost the backends a draw and every pixel test for nothing. So
// is one of a picture still coming: nothing is drawn for it until it is here, and the frame it
// arrives in lists it, which the redraw gate and the damage see as any change.
void DrawList::add_quad(const DrawQuad& quad) {
    if (later_ && later_->any_coming())
        if (const std::string* file = picture_file(quad.texture); file && later_->coming(*file)) return;
    glm::vec2 min = quad.corners[0], max = quad.corners[0];
    for (glm::vec2 corner : quad.corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    if (max.x <= quad.clip.x0 || max.y <= quad.clip.y0 || min.x >= quad.clip.x1 || min.y >= quad.clip.y1) return;
    quads_.push_back(quad);
}

// A thin track across the rect, filled up to the knob, and a square knob at the value.
void DrawList::add_slider(const UiSlider& slider, glm::vec2 centre, glm::vec2 size) {
    float span = slider.max_value - slider.min_value;
    float progress = span > 0 ? std::clamp((slider.value - slider.min_value) / span, 0.0f, 1.0f) : 0;
    float knob = slider_knob(size.y);
    float travel = size.x - knob;
    float knob_x = centre.x - travel / 2 + travel * progress;
    add_box({}, centre, {travel, size.y * 0.2f}, track_colour);
    float filled = knob_x - (centre.x - travel / 2);
    add_box({}, {centre.x - travel / 2 + filled / 2, centre.y}, {filled, size.y * 0.2f}, track_filled_colour);
    add_box({}, {knob_x, centre.y}, {knob, knob}, knob_colour);
}

// A pill with the knob at the left when off, at the right and green when on.
void DrawList::add_toggle(const UiToggle& toggle, glm::vec2 centre, glm::vec2 size) {
    add_box({}, centre, size, toggle.on ? toggle_on_colour : track_colour);
    float knob = size.y * 0.8f;
    float offset = (size.x - size.y) / 2;
    add_box({}, {centre.x + (toggle.on ? offset : -offset), centre.y}, {knob, knob}, knob_colour);
}

// Only what lies in the layout takes a press; an element wholly outside it takes none.
void DrawList::add_region(glm::vec2 centre, glm::vec2 size, std::string_view control, const UiSlider* slider,
                          bool taps_only) {
    glm::vec2 min = glm::max(centre - size / 2.0f, glm::vec2(0));
    glm::vec2 max = glm::min(centre + size / 2.0f, glm::vec2(reference_width, reference_height));
    if (min.x >= max.x || min.y >= max.y) return;
    regions_.push_back({min, max, control, slider, taps_only});
}

void DrawList::fill_box(glm::vec2 centre, glm::vec2 size, Color color) { add_box({}, centre, size, color); }

void DrawList::fill_screen(Color color) {
    const ClipRect screen{0, 0, viewport_.width, viewport_.height};
    add_quad({{}, {glm::vec2(0, 0), {viewport_.width, 0}, {viewport_.width, viewport_.height}, {0, viewport_.height}},
              whole_picture, color, screen});
}

void DrawList::picture_box(const std::string& path, glm::vec2 centre, glm::vec2 size) {
    add_box({DrawTexture::Kind::File, nullptr, &path}, centre, size, Color{});
}

void DrawList::text_box(const UiText& text, glm::vec2 centre, glm::vec2 size) { add_text(text, centre, size); }

void DrawList::block_box(glm::vec2 centre, glm::vec2 size) { add_region(centre, size, {}); }

void DrawList::control_box(std::string_view control, glm::vec2 centre, glm::vec2 size) {
    add_region(centre, size, control);
}

const HitRegion* DrawList::hit_at(glm::vec2 point) const {
    if (!in_layout(point)) return nullptr;
    for (auto region = regions_.rbegin(); region != regions_.rend(); ++region)
        if (region->contains(point)) return &*region;
    return nullptr;
}

}  // namespace qs
