// Draws a scene with an SDL renderer by replaying the frame's draw list (draw_list.h): the bars,
// the world from the main camera, the interface scaled from the reference layout into the window,
// letterboxed. It draws what the scene holds and changes nothing in it. Over a target that kept the
// last frame it draws only where the list changed (damage.h). Whether a frame is drawn at all
// (redraw_gate.h) and presenting it (sdl_presenter.h) are the caller's. Pictures are loaded on first
// use and kept, so a steady frame allocates nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/box_drawing.h"
#include "platform/render/damage.h"
#include "platform/render/draw_list.h"
#include "platform/render/flat_pieces.h"
#include "platform/render/font_atlas.h"
#include "platform/render/kept_frame.h"
#include "platform/render/opaque_covers.h"
#include "platform/render/picture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace qs {

class Scene;
class UiText;
struct Sprite;

// A picture file as the renderer keeps it.
struct LoadedPicture {
    SDL_Texture* texture = nullptr;
    FlatPicture flat;
};

// The font's glyphs and picture as read from the asset folder: a large JSON file and a large
// picture, read without SDL, so on a thread of its own while the window's renderer is made.
struct FontFiles {
    FontAtlas atlas;
    std::optional<Picture> picture;  // none when it could not be read (logged)
};
// Throws std::runtime_error when the glyphs cannot be read.
FontFiles read_font_files(const std::string& asset_dir);

class SdlRenderer : public BoxDrawing {
public:
    // Throws std::runtime_error when the font cannot be read or its picture is missing.
    SdlRenderer(SDL_Renderer* renderer, const std::string& asset_dir)
        : SdlRenderer(renderer, asset_dir, read_font_files(asset_dir)) {}
    SdlRenderer(SDL_Renderer* renderer, const std::string& asset_dir, FontFiles font);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Starts the frame's list with the scene.
    void list_scene(const Scene& scene);
    // Draws the frame's list: whole, or when the target still holds the last frame drawn
    // (`last_frame_kept`), only where it changed. Returns where it drew, for the present.
    const Damage& render(bool last_frame_kept);
    // The target's picture was lost (the window was exposed): the next frame is drawn whole.
    void forget() { kept_.forget(); }

    // Each adds to the frame's list, over what is listed.
    void fill_box(glm::vec2 centre, glm::vec2 size, Color color) override;
    void fill_screen(Color color) override;
    void picture_box(const std::string& path, glm::vec2 centre, glm::vec2 size) override;
    void text_box(const UiText& text, glm::vec2 centre, glm::vec2 size) override;
    void block_box(glm::vec2 centre, glm::vec2 size) override;
    void control_box(std::string_view control, glm::vec2 centre, glm::vec2 size) override;

    // A window pixel in reference layout pixels.
    glm::vec2 to_reference(float window_x, float window_y) const;
    // A line of text over everything near the bottom of the window, for notices of the backends.
    void draw_notice(const std::string& text);
    // What the last frame listed, for the pointer and the redraw gate.
    const DrawList& list() const { return list_; }

private:
    const LoadedPicture& loaded(const std::string& path);  // loaded on first use and kept
    SDL_Texture* texture(const std::string& path);
    SDL_Texture* texture(const Sprite& sprite);
    SDL_Texture* texture(const DrawTexture& texture);
    void draw_part(const ScreenRect& part, bool clear_to_backdrop);
    bool covers_whole(const DrawQuad& quad);

    SDL_Renderer* renderer_;
    std::string asset_dir_;
    FontAtlas atlas_;
    SDL_Texture* atlas_texture_ = nullptr;
    std::unordered_map<std::string, LoadedPicture> textures_;
    struct Downloaded {
        std::shared_ptr<const Picture> pixels;  // kept so the key stays unique while the texture lives
        SDL_Texture* texture = nullptr;
    };
    std::unordered_map<const Picture*, Downloaded> downloaded_;
    std::unique_ptr<UiText> notice_;
    DrawList list_{&atlas_};
    std::vector<DrawQuad> drawn_;  // the list as drawn: flat pictures in their pieces
    KeptFrame kept_;
    std::vector<OpaqueCover> covers_;  // what hides the quads under it
    UncoveredPieces pieces_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace qs
