#include "platform/render/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>

#include "platform/render/color_byte.h"
#include "platform/render/font_outlines.h"
#include "platform/render/opaque_covers.h"
#include "platform/render/picture.h"
#include "platform/render/picture_file.h"
#include "platform/render/pixel_blocks.h"
#include "platform/render/ui.h"
#include "platform/scene/scene.h"
#include "platform/system/log.h"

namespace qs {
namespace {

SDL_Color to_sdl(Color c) {
    return SDL_Color{unit_color_byte(c.r), unit_color_byte(c.g), unit_color_byte(c.b), unit_color_byte(c.a)};
}

SDL_Texture* make_texture(SDL_Renderer* renderer, const unsigned char* rgba, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
        // Opaque pictures (the blocks) are copied, not blended: a third of the screen, every frame.
        SDL_SetTextureBlendMode(texture, all_opaque(rgba, width, height) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);  // pixel art stays crisp
    }
    return texture;
}

// A picture file as a texture; pixel art made of blocks is kept at one texel per block (pixel_blocks.h)
// and, when it is large and flat, with its flat pieces.
LoadedPicture load_texture(SDL_Renderer* renderer, const std::string& path, bool pixel_art = true) {
    std::optional<Picture> picture = read_picture_file(path, pixel_art);
    if (!picture) return {};
    LoadedPicture loaded{make_texture(renderer, picture->rgba.data(), picture->width, picture->height), {}};
    if (pixel_art) loaded.flat = flat_picture(picture->rgba.data(), picture->width, picture->height);
    return loaded;
}

}  // namespace

FontFiles read_font_files(const std::string& asset_dir) {
    FontFiles font{FontAtlas::load(asset_dir + "/font/atlas.json"), std::nullopt};
    font.picture = read_picture_file(font.atlas.image_path, false);  // sampled smoothly, not pixel art
    if (font.picture) make_outlines(font.atlas, font.picture->rgba.data(), font.picture->width, font.picture->height);
    return font;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const std::string& asset_dir, FontFiles font)
    : renderer_(renderer), asset_dir_(asset_dir), atlas_(std::move(font.atlas)) {
    const std::optional<Picture>& picture = font.picture;
    if (picture) atlas_texture_ = make_texture(renderer_, picture->rgba.data(), picture->width, picture->height);
    if (!atlas_texture_) throw std::runtime_error("cannot load the font picture " + atlas_.image_path);
    SDL_SetTextureScaleMode(atlas_texture_, SDL_ScaleModeLinear);
    drawn_.reserve(4096);
    covers_.reserve(64);
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [path, loaded] : textures_)
        if (loaded.texture) SDL_DestroyTexture(loaded.texture);
    for (auto& [key, picture] : downloaded_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    SDL_DestroyTexture(atlas_texture_);
}

SDL_Texture* SdlRenderer::texture(const std::string& path) {
    return loaded(path).texture;
}

const LoadedPicture& SdlRenderer::loaded(const std::string& path) {
    auto found = textures_.find(path);
    if (found == textures_.end()) {
        found = textures_.emplace(path, load_texture(renderer_, path)).first;  // a failure is kept too, and logged once
    }
    return found->second;
}

SDL_Texture* SdlRenderer::texture(const Sprite& sprite) {
    if (!sprite.pixels) return texture(sprite.path);
    auto found = downloaded_.find(sprite.pixels.get());
    if (found != downloaded_.end()) return found->second.texture;
    const Picture& picture = *sprite.pixels;
    SDL_Texture* made = make_texture(renderer_, picture.rgba.data(), picture.width, picture.height);
    downloaded_.emplace(sprite.pixels.get(), Downloaded{sprite.pixels, made});
    return made;
}

glm::vec2 SdlRenderer::to_reference(float window_x, float window_y) const {
    return list_.viewport().to_reference({window_x, window_y});
}

SDL_Texture* SdlRenderer::texture(const DrawTexture& what) {
    switch (what.kind) {
    case DrawTexture::Kind::Plain: return nullptr;
    case DrawTexture::Kind::Sprite: return texture(*what.sprite);
    case DrawTexture::Kind::File: return texture(*what.file);
    case DrawTexture::Kind::Font: return atlas_texture_;
    }
    return nullptr;
}

void SdlRenderer::list_scene(const Scene& scene) {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    list_.begin(Viewport::fit(float(width), float(height)));
    list_.add_scene(scene);
}

// The frame is drawn whole when the target's last frame is not kept (it is lost with a present
// that swaps), or only in its damaged parts (damage.h) over the last one when it is.
const Damage& SdlRenderer::render(bool last_frame_kept) {
    list_in_pieces(list_.quads(), [this](const std::string& path) -> const FlatPicture& { return loaded(path).flat; }, drawn_);
    const Viewport& screen = list_.viewport();
    const Damage& damage = kept_.damage(drawn_, screen, last_frame_kept);
    find_covers(drawn_, [this](const DrawQuad& quad) { return covers_whole(quad); }, covers_);
    if (damage.is_whole()) {
        draw_part({0, 0, int(screen.width), int(screen.height)}, true);
    } else {
        for (const ScreenRect& part : damage) draw_part(part, false);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    kept_.keep(drawn_);
    return damage;
}

// Runs of quads with the same picture, clip and blending go to SDL as one piece of geometry, each
// cut to `part`. A backdrop over the whole screen is a clear when the whole screen is drawn, kept
// even under a picture that hides it all: without it the software rasteriser keeps the last frame,
// at more memory and time. Opaque colours are written unblended: the same pixels, without reading
// back the frame under them. A large flat picture is drawn in its flat pieces, for the same pixels
// at less cost (flat_pieces.h), and a plain quad under a large opaque one only round it
// (opaque_covers.h).
void SdlRenderer::draw_part(const ScreenRect& part, bool clear_to_backdrop) {
    const std::vector<DrawQuad>& quads = drawn_;
    std::size_t from = 0;
    if (clear_to_backdrop && !quads.empty() && fills_screen(quads[0], list_.viewport())) {
        SDL_Color backdrop = to_sdl(quads[0].color);
        SDL_SetRenderDrawColor(renderer_, backdrop.r, backdrop.g, backdrop.b, backdrop.a);
        SDL_RenderClear(renderer_);
        from = 1;
    }
    for (std::size_t start = from; start < quads.size();) {
        const DrawQuad& first = quads[start];
        bool translucent = first.color.a < 1;
        std::size_t end = run_end(quads, start);
        SDL_Texture* picture = texture(first.texture);
        if (picture || first.texture.kind == DrawTexture::Kind::Plain) {
            vertices_.clear();
            indices_.clear();
            for (std::size_t q = start; q < end; ++q) {
                if (!kept_.touches(q, part)) continue;
                SDL_Color color = to_sdl(quads[q].color);
                std::size_t count = uncovered_pieces(quads, q, covers_, pieces_);
                for (std::size_t p = 0; p < count; ++p) {
                    const DrawQuad& piece = pieces_[p];
                    int base = int(vertices_.size());
                    for (std::size_t i = 0; i < 4; ++i)
                        vertices_.push_back({{piece.corners[i].x, piece.corners[i].y}, color, {piece.uv[i].x, piece.uv[i].y}});
                    for (int index : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + index);
                }
            }
            ScreenRect clip = part.within(clip_pixels(first.clip));
            if (!vertices_.empty() && !clip.empty()) {
                SDL_Rect sdl_clip{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
                SDL_RenderSetClipRect(renderer_, &sdl_clip);
                SDL_SetRenderDrawBlendMode(renderer_, translucent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                // Opaque pictures are copied unblended; a fading one blends for as long as it fades.
                SDL_BlendMode own = SDL_BLENDMODE_BLEND;
                if (picture) SDL_GetTextureBlendMode(picture, &own);
                if (picture && translucent) SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(renderer_, picture, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
                if (picture && translucent) SDL_SetTextureBlendMode(picture, own);
            }
        }
        start = end;
    }
}

// A quad nothing under it shows through: an opaque colour, or an opaque picture (copied unblended)
// at its full strength.
bool SdlRenderer::covers_whole(const DrawQuad& quad) {
    if (quad.color.a < 1) return false;
    if (quad.texture.kind == DrawTexture::Kind::Plain) return true;
    SDL_Texture* picture = texture(quad.texture);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    return picture && SDL_GetTextureBlendMode(picture, &mode) == 0 && mode == SDL_BLENDMODE_NONE;
}

void SdlRenderer::fill_box(glm::vec2 centre, glm::vec2 size, Color color) { list_.fill_box(centre, size, color); }

void SdlRenderer::fill_screen(Color color) { list_.fill_screen(color); }

void SdlRenderer::picture_box(const std::string& path, glm::vec2 centre, glm::vec2 size) {
    list_.picture_box(path, centre, size);
}

void SdlRenderer::text_box(const UiText& text, glm::vec2 centre, glm::vec2 size) { list_.text_box(text, centre, size); }

void SdlRenderer::block_box(glm::vec2 centre, glm::vec2 size) { list_.block_box(centre, size); }

void SdlRenderer::control_box(std::string_view control, glm::vec2 centre, glm::vec2 size) {
    list_.control_box(control, centre, size);
}

void SdlRenderer::draw_notice(const std::string& text) {
    if (!notice_) {
        notice_ = std::make_unique<UiText>();
        notice_->font_size = 36;
    }
    if (notice_->text != text) notice_->text = text;
    const glm::vec2 centre(reference_width / 2, reference_height - 160), size(reference_width - 80, 120);
    fill_box(centre, size, Color{0, 0, 0, 200 / 255.0f});
    text_box(*notice_, centre, size);
}

}  // namespace qs
