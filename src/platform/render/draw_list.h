// One frame's drawing, shared by every render backend and by the pointer: an ordered list of quads
// (a picture or a plain colour, four corners in screen pixels, their uv, a colour, a clip rectangle)
// in layer order: the bars' backdrop, the world as the main camera sees it, the interface elements in
// the order they were added, then what the apps draw over the frame (notices, the ads' overlay).
// Beside the quads, in the same order, the regions that take a press: controls, sliders, and layers
// that only stop a press from reaching what lies beneath (a pop-up's dimming). Nothing outside the
// reference layout is drawn or takes a press, and a quad wholly outside its clip is not listed. The
// backends only replay the quads; the pointer asks the regions from the top. Lists are reused, so a
// steady frame allocates nothing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/box_drawing.h"
#include "platform/render/font_atlas.h"
#include "platform/render/text_layout_cache.h"
#include "platform/render/viewport.h"
#include "platform/render/world_view.h"
#include "platform/resources/later_pictures.h"

namespace qs {

class Scene;
class UiSlider;
class UiText;
class UiToggle;
struct Sprite;

struct DrawTexture {
    enum class Kind { Plain, Sprite, File, Font };
    Kind kind = Kind::Plain;
    const Sprite* sprite = nullptr;     // Kind::Sprite
    const std::string* file = nullptr;  // Kind::File: a picture file, kept by whoever drew it
    bool operator==(const DrawTexture&) const = default;
};

// The asset folder's picture file a texture is drawn from: a sprite's or a file's; none for a plain
// colour, the font, or a downloaded picture.
const std::string* picture_file(const DrawTexture& texture);

struct ClipRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // screen pixels
    bool operator==(const ClipRect&) const = default;
};

struct DrawQuad {
    DrawTexture texture;
    std::array<glm::vec2, 4> corners;  // screen pixels: top-left, top-right, bottom-right, bottom-left
    std::array<glm::vec2, 4> uv;
    Color color;  // multiplies the picture; a plain quad's own colour
    ClipRect clip;
    bool scenery = false;  // of an image that moves by itself (UiImage::scenery)
};

// Whether a quad is a plain opaque colour over the whole screen: the frame's backdrop, which a
// renderer clears to rather than draws.
inline bool fills_screen(const DrawQuad& quad, const Viewport& screen) {
    return quad.texture.kind == DrawTexture::Kind::Plain && quad.color.a >= 1 &&
           quad.corners[0] == glm::vec2(0, 0) && quad.corners[2] == glm::vec2(screen.width, screen.height) &&
           quad.corners[1].y == 0 && quad.corners[3].x == 0;
}

// Where the run of quads from `start` ends: the quads after it with the same picture, clip and
// blending (see-through or opaque), which a renderer draws as one piece of geometry.
inline std::size_t run_end(const std::vector<DrawQuad>& quads, std::size_t start) {
    const DrawQuad& first = quads[start];
    bool translucent = first.color.a < 1;
    std::size_t end = start + 1;
    while (end < quads.size() && quads[end].texture == first.texture && quads[end].clip == first.clip &&
           (quads[end].color.a < 1) == translucent)
        ++end;
    return end;
}

// A place that takes a press, in reference pixels inside the layout. Neither a control nor a
// slider: it takes the press and nothing happens.
struct HitRegion {
    glm::vec2 min{0}, max{0};
    std::string_view control;  // the control it presses, held by its element or its overlay
    const UiSlider* slider = nullptr;
    bool taps_only = false;  // a control only a tap presses; the rest of a finger's play is a gesture
    bool contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
};

// The colour of a text's outline: dark round a light text and light round a dark one.
Color outline_for(const Color& text);

// Where a text's glyphs landed, in screen pixels, its first quad, and how many press regions were
// listed before it (those drawn under it), for checks of what a player can read. Its quads are its
// outline's from `outline_quad`, then its glyphs' from `first_quad` up to `end_quad`.
struct TextPlace {
    glm::vec2 min{0}, max{0};
    std::size_t first_quad = 0, regions_before = 0;
    std::size_t outline_quad = 0, end_quad = 0;
};

class DrawList : public BoxDrawing {
public:
    // Without an atlas texts take no quads (the headless runner, which only hit-tests). With `later`,
    // a picture of it that is still coming takes no quad until it is here.
    explicit DrawList(const FontAtlas* atlas = nullptr, const LaterPictures* later = nullptr);

    // Starts a frame on a screen: the bars' backdrop and the layout's own.
    void begin(const Viewport& viewport);
    // The world clipped to the layout, then the scene's interface elements.
    void add_scene(const Scene& scene);

    // Boxes by centre and size in reference pixels, for overlays the scene does not hold.
    void fill_box(glm::vec2 centre, glm::vec2 size, Color color) override;
    void fill_screen(Color color) override;
    void picture_box(const std::string& path, glm::vec2 centre, glm::vec2 size) override;
    void text_box(const UiText& text, glm::vec2 centre, glm::vec2 size) override;
    void block_box(glm::vec2 centre, glm::vec2 size) override;
    void control_box(std::string_view control, glm::vec2 centre, glm::vec2 size) override;

    const Viewport& viewport() const { return viewport_; }
    const std::vector<DrawQuad>& quads() const { return quads_; }
    const std::vector<HitRegion>& regions() const { return regions_; }
    const std::vector<TextPlace>& texts() const { return text_places_; }

    // The topmost region under a point of the layout; none where nothing takes a press.
    const HitRegion* hit_at(glm::vec2 point) const;
    // Every control and slider a player can press now (the one on top at the middle of what shows of
    // it), in drawing order.
    template <class Visit>
    void for_each_pressable(Visit&& visit) const {
        for (const HitRegion& region : regions_)
            if ((!region.control.empty() || region.slider) && hit_at((region.min + region.max) / 2.0f) == &region)
                visit(region);
    }

private:
    void add_world(const Scene& scene);
    void add_element(const class Behaviour& element);
    void add_quad(const DrawQuad& quad);
    void add_box(const DrawTexture& texture, glm::vec2 centre, glm::vec2 size, Color color, glm::vec2 mirror = {1, 1},
                 bool scenery = false);
    void add_text(const UiText& text, glm::vec2 centre, glm::vec2 size);
    void add_glyphs(const UiText& text, const TextLayout& layout, glm::vec2 centre, glm::vec2 size, const Color* outline);
    void add_slider(const UiSlider& slider, glm::vec2 centre, glm::vec2 size);
    void add_toggle(const UiToggle& toggle, glm::vec2 centre, glm::vec2 size);
    void add_region(glm::vec2 centre, glm::vec2 size, std::string_view control, const UiSlider* slider = nullptr,
                    bool taps_only = false);

    const FontAtlas* atlas_;
    const LaterPictures* later_;
    std::optional<TextLayoutCache> texts_;
    WorldView world_;
    Viewport viewport_;
    ClipRect layout_clip_;
    std::vector<DrawQuad> quads_;
    std::vector<HitRegion> regions_;
    std::vector<TextPlace> text_places_;
    long frame_ = 0;
};

}  // namespace qs
