// Draws a scene with WebGL on a page's canvas, as the desktop's renderer does: the sprites of the
// world in perspective from the main camera (far ones first), then the interface elements scaled
// from the reference layout to the canvas, letterboxed, texts from the font atlas. It draws what
// the scene holds and changes nothing in it. The canvas is kept at its CSS size times the device's
// pixel ratio, capped as backing_store.h says. Pictures are decoded on first use and kept; text
// layouts are kept while their text stays the same, so a steady frame allocates nothing.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/box_drawing.h"
#include "platform/render/font_atlas.h"
#include "platform/render/text_layout.h"
#include "platform/render/text_layout_cache.h"
#include "platform/render/world_view.h"
#include "platform/render/ui_text.h"

namespace qs {

class Scene;

class WebGlRenderer : public BoxDrawing {
public:
    // `canvas` is the CSS selector of the page's canvas. Throws std::runtime_error when WebGL or the
    // font atlas cannot be had.
    WebGlRenderer(const char* canvas, const std::string& asset_dir);
    ~WebGlRenderer();
    WebGlRenderer(const WebGlRenderer&) = delete;
    WebGlRenderer& operator=(const WebGlRenderer&) = delete;

    void draw(const Scene& scene);

    void fill_box(glm::vec2 centre, glm::vec2 size, Color color) override;
    void picture_box(const std::string& path, glm::vec2 centre, glm::vec2 size) override;
    void text_box(const UiText& text, glm::vec2 centre, glm::vec2 size) override;

    // A canvas pixel in reference layout pixels.
    glm::vec2 to_reference(float canvas_x, float canvas_y) const;


private:
    struct Vertex {
        float x, y;  // canvas pixels
        float u, v;
        Color color;
    };

    unsigned texture(const std::string& path);
    void update_viewport();
    void draw_world(const Scene& scene);
    void draw_interface(const Scene& scene);
    void draw_text(const UiText& text, glm::vec2 centre, glm::vec2 size);
    // A picture in a box of the reference layout, mirrored on an axis whose `mirror` sign is negative.
    void draw_box(unsigned texture, glm::vec2 centre, glm::vec2 size, Color color, glm::vec2 mirror = {1, 1});
    void push_quad(std::vector<Vertex>& out, const Vertex (&corners)[4]);
    void submit(unsigned texture, const Vertex* vertices, std::size_t count);

    const char* canvas_;
    std::string asset_dir_;
    int context_ = 0;
    unsigned program_ = 0, buffer_ = 0;
    int screen_uniform_ = -1;
    FontAtlas atlas_;
    unsigned atlas_texture_ = 0, white_texture_ = 0;
    std::unordered_map<std::string, unsigned> textures_;  // 0: could not be read, logged once
    TextLayoutCache text_layouts_{atlas_};
    WorldView world_;
    std::vector<Vertex> batch_;
    long frame_ = 0;
    int canvas_width_ = 1, canvas_height_ = 1;
    float scale_ = 1, offset_x_ = 0, offset_y_ = 0;  // reference layout to canvas pixels
};

}  // namespace qs
