// Draws a scene with an SDL renderer: the sprites of the world in perspective from the main camera
// (far ones first), then the interface elements scaled from the reference layout to the window,
// letterboxed. It draws what the scene holds and changes nothing in it; presenting the frame is
// the caller's. Pictures are loaded on first use and kept; text layouts are kept while their text
// stays the same, so a steady frame allocates nothing.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/box_drawing.h"
#include "platform/render/font_atlas.h"
#include "platform/render/text_layout.h"
#include "platform/render/text_layout_cache.h"
#include "platform/render/world_view.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Color;

namespace qs {

class Scene;
class UiSlider;
class UiText;
class UiToggle;
struct Picture;
struct Sprite;

class SdlRenderer : public BoxDrawing {
public:
    // Throws std::runtime_error when the font atlas cannot be loaded.
    SdlRenderer(SDL_Renderer* renderer, const std::string& asset_dir);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void draw(const Scene& scene);

    void fill_box(glm::vec2 centre, glm::vec2 size, Color color) override;
    void picture_box(const std::string& path, glm::vec2 centre, glm::vec2 size) override;
    void text_box(const UiText& text, glm::vec2 centre, glm::vec2 size) override;

    // A window pixel in reference layout pixels.
    glm::vec2 to_reference(float window_x, float window_y) const;
    // A line of text over everything near the bottom of the window, for notices of the backends.
    void draw_notice(const std::string& text);


private:

    SDL_Texture* texture(const std::string& path);
    SDL_Texture* texture(const Sprite& sprite);
    void fill(glm::vec2 centre, glm::vec2 size, const SDL_Color& color);
    void draw_slider(const UiSlider& slider, glm::vec2 centre, glm::vec2 size);
    void draw_toggle(const UiToggle& toggle, glm::vec2 centre, glm::vec2 size);
    void update_viewport();
    void draw_world(const Scene& scene);
    void draw_interface(const Scene& scene);
    void draw_text(const UiText& text, glm::vec2 centre, glm::vec2 size);

    SDL_Renderer* renderer_;
    std::string asset_dir_;
    FontAtlas atlas_;
    SDL_Texture* atlas_texture_ = nullptr;
    std::unordered_map<std::string, SDL_Texture*> textures_;
    struct Downloaded {
        std::shared_ptr<const Picture> pixels;  // kept so the key stays unique while the texture lives
        SDL_Texture* texture = nullptr;
    };
    std::unordered_map<const Picture*, Downloaded> downloaded_;
    std::unique_ptr<UiText> notice_;
    TextLayoutCache text_layouts_{atlas_};
    WorldView world_;
    std::vector<SDL_Vertex> glyph_vertices_;
    std::vector<int> glyph_indices_;
    long frame_ = 0;
    int window_width_ = 1, window_height_ = 1;
    float scale_ = 1, offset_x_ = 0, offset_y_ = 0;  // reference layout to window pixels
};

}  // namespace qs
