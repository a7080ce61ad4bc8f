// Draws a scene with WebGL on a page's canvas by replaying the frame's draw list (draw_list.h), as
// the desktop's renderer does: the bars, the world from the main camera, the interface scaled from
// the reference layout to the canvas, letterboxed. It draws what the scene holds and changes nothing
// in it. The canvas is kept at its CSS size times the device's pixel ratio, capped as
// backing_store.h says. Pictures are decoded on first use and kept, so a steady frame allocates
// nothing.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/box_drawing.h"
#include "platform/render/draw_list.h"
#include "platform/render/flat_pieces.h"
#include "platform/render/font_atlas.h"
#include "platform/render/font_outlines.h"
#include "platform/render/kept_frame.h"
#include "platform/render/picture.h"
#include "platform/render/ui_text.h"

namespace qs {

class Scene;
struct Picture;
struct Sprite;

class WebGlRenderer : public BoxDrawing {
public:
    // `canvas` is the CSS selector of the page's canvas; `later`, the pictures still coming, which
    // are not drawn until they are here (it outlives the renderer). Throws std::runtime_error when
    // WebGL or the font atlas's layout cannot be had.
    WebGlRenderer(const char* canvas, const std::string& asset_dir, const LaterPictures* later);
    // The same with the font atlas's layout read before, so that reading it and making the renderer
    // can be tasks of their own.
    WebGlRenderer(const char* canvas, const std::string& asset_dir, const LaterPictures* later, FontAtlas atlas);
    // The layout of the asset folder's font atlas. Throws std::runtime_error when it cannot be had.
    static FontAtlas load_atlas(const std::string& asset_dir);
    // Has the browser decode the font atlas off the page's thread, for a renderer made well before
    // its first frame: until the picture is in, text is not drawn and load_pictures waits for it.
    void decode_atlas_in_browser();
    ~WebGlRenderer();
    WebGlRenderer(const WebGlRenderer&) = delete;
    WebGlRenderer& operator=(const WebGlRenderer&) = delete;

    // Starts the frame's list with the scene.
    void list_scene(const Scene& scene);
    // Draws the frame's list over the last frame drawn, where it changed (the whole of the first
    // frame, and of the first at a new canvas size).
    void render();
    // Decodes and loads the pictures the frame's list draws that are not loaded yet, until `seconds`
    // have passed; true once every one is in. A start spreads the first frame's loading with it
    // over several tasks, where render() would load them all at once.
    bool load_pictures(double seconds);
    // Makes the font atlas's texture ahead of the first frame, for a renderer made before it: its
    // outlines a glyph at a time until `seconds` have passed, then the upload.
    enum class FontProgress { Loaded, Making, Decoding };  // Decoding: the browser's pixels are not in yet
    FontProgress prepare_font(double seconds);

    // Each adds to the frame's list, over what is listed.
    void fill_box(glm::vec2 centre, glm::vec2 size, Color color) override;
    void fill_screen(Color color) override;
    void picture_box(const std::string& path, glm::vec2 centre, glm::vec2 size) override;
    void text_box(const UiText& text, glm::vec2 centre, glm::vec2 size) override;
    void block_box(glm::vec2 centre, glm::vec2 size) override;
    void control_box(std::string_view control, glm::vec2 centre, glm::vec2 size) override;

    // A canvas pixel in reference layout pixels.
    glm::vec2 to_reference(float canvas_x, float canvas_y) const;
    // What the last frame listed, for the pointer and the redraw gate.
    const DrawList& list() const { return list_; }

private:
    struct Vertex {
        float x, y;  // canvas pixels
        float u, v;
        Color color;
    };

    unsigned texture(const std::string& path);
    unsigned texture(const Sprite& sprite);
    unsigned texture(const DrawTexture& texture);
    unsigned font_texture(double until = std::numeric_limits<double>::infinity());
    unsigned load_texture(const std::string& path);
    const FlatPicture& flat(const std::string& path);  // a picture file's pieces, loaded on first use
    unsigned upload(const unsigned char* rgba, int width, int height, int filter);  // records the opaque ones
    void update_viewport();
    bool draw_part(const ScreenRect& part);
    void scissor(const ScreenRect& rect);

    const char* canvas_;
    std::string asset_dir_;
    int context_ = 0;
    unsigned program_ = 0, buffer_ = 0;
    int screen_uniform_ = -1;
    FontAtlas atlas_;
    unsigned atlas_texture_ = 0, white_texture_ = 0;
    bool atlas_loaded_ = false;
    std::optional<Picture> font_pixels_;         // while its outlines are being made
    std::optional<FontOutlines> font_outlines_;
    std::unordered_map<std::string, unsigned> textures_;  // 0: could not be read, logged once
    std::unordered_set<unsigned> opaque_;  // textures with no pixel to blend
    std::unordered_map<std::string, FlatPicture> flat_;  // of the pixel art loaded, by file
    struct Downloaded {
        std::shared_ptr<const Picture> pixels;  // kept so the key stays unique while the texture lives
        unsigned texture = 0;
    };
    std::unordered_map<const Picture*, Downloaded> downloaded_;
    DrawList list_{&atlas_};
    std::vector<DrawQuad> drawn_;  // the list as drawn: flat pictures in their pieces
    KeptFrame kept_;  // what the canvas holds
    std::vector<Vertex> batch_;
    int canvas_width_ = 1, canvas_height_ = 1;
};

}  // namespace qs
