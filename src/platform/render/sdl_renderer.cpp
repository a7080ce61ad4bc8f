#include "platform/render/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <stb_image.h>

#include "platform/render/color_byte.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"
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
        bool opaque = true;
        for (int i = 3; i < width * height * 4 && opaque; i += 4) opaque = rgba[i] == 255;
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);  // pixel art stays crisp
    }
    return texture;
}

SDL_Texture* load_texture(SDL_Renderer* renderer, const std::string& path) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        log_warning("cannot read the picture " + path + ": " + stbi_failure_reason());
        return nullptr;
    }
    SDL_Texture* texture = make_texture(renderer, pixels, width, height);
    stbi_image_free(pixels);
    return texture;
}

// Whether a scene object is an interface element: it has a rect.
glm::vec2 element_size(const SceneObject& object) {
    const UiRect* rect = object.get<UiRect>();
    return rect ? glm::vec2(rect->width, rect->height) : glm::vec2(0);
}

SDL_RendererFlip mirroring(const Transform& transform) {
    glm::vec2 sign = mirror_signs(transform);
    return SDL_RendererFlip((sign.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sign.y < 0 ? SDL_FLIP_VERTICAL : 0));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const std::string& asset_dir)
    : renderer_(renderer), asset_dir_(asset_dir), atlas_(FontAtlas::load(asset_dir + "/font/atlas.json")) {
    atlas_texture_ = load_texture(renderer_, atlas_.image_path);
    if (!atlas_texture_) throw std::runtime_error("cannot load the font picture " + atlas_.image_path);
    SDL_SetTextureScaleMode(atlas_texture_, SDL_ScaleModeLinear);
    glyph_vertices_.reserve(4096);
    glyph_indices_.reserve(6144);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [path, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, picture] : downloaded_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    SDL_DestroyTexture(atlas_texture_);
}

SDL_Texture* SdlRenderer::texture(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second;
    SDL_Texture* loaded = load_texture(renderer_, path);  // a failure is kept too, and logged once
    textures_.emplace(path, loaded);
    return loaded;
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

void SdlRenderer::update_viewport() {
    SDL_GetRendererOutputSize(renderer_, &window_width_, &window_height_);
    scale_ = std::min(float(window_width_) / reference_width, float(window_height_) / reference_height);
    offset_x_ = (float(window_width_) - reference_width * scale_) / 2;
    offset_y_ = (float(window_height_) - reference_height * scale_) / 2;
}

glm::vec2 SdlRenderer::to_reference(float window_x, float window_y) const {
    return glm::vec2((window_x - offset_x_) / scale_, (window_y - offset_y_) / scale_);
}

void SdlRenderer::draw(const Scene& scene) {
    ++frame_;
    update_viewport();
    // The game's own backdrop, a deep cave blue; black bars where the window is not portrait.
    SDL_SetRenderDrawColor(renderer_, 28, 34, 48, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (offset_x_ >= 1) {
        SDL_FRect bars[2] = {{0, 0, offset_x_, float(window_height_)},
                             {float(window_width_) - offset_x_, 0, offset_x_, float(window_height_)}};
        SDL_RenderFillRectsF(renderer_, bars, 2);
    } else if (offset_y_ >= 1) {
        SDL_FRect bars[2] = {{0, 0, float(window_width_), offset_y_},
                             {0, float(window_height_) - offset_y_, float(window_width_), offset_y_}};
        SDL_RenderFillRectsF(renderer_, bars, 2);
    }
    draw_world(scene);
    draw_interface(scene);
    text_layouts_.forget_unseen(frame_);
}

void SdlRenderer::draw_world(const Scene& scene) {
    static const int quad_indices[6] = {0, 1, 2, 0, 2, 3};
    static const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    for (const ProjectedSprite& projected : world_.project(scene, scale_, offset_x_, offset_y_)) {
        SDL_Texture* picture = texture(*projected.sprite);
        if (!picture) continue;
        SDL_Color tint = to_sdl(projected.color);
        SDL_BlendMode own = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(picture, &own);
        if (tint.a < 255) SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);  // a fading picture
        SDL_Vertex quad[4];
        for (std::size_t i = 0; i < 4; ++i)
            quad[i] = {{projected.corners[i].x, projected.corners[i].y}, tint, {u[i], v[i]}};
        SDL_RenderGeometry(renderer_, picture, quad, 4, quad_indices, 6);
        SDL_SetTextureBlendMode(picture, own);
    }
}

void SdlRenderer::draw_interface(const Scene& scene) {
    // Images and texts in one pass, in the order they were added, so a label lies on its panel.
    scene.for_each<Behaviour>([&](const Behaviour& element) {
        const SceneObject& object = element.object();
        glm::vec2 size = element_size(object);
        Vec3 centre = object.transform().position();
        if (const auto* image = dynamic_cast<const UiImage*>(&element)) {
            SDL_FRect box{offset_x_ + (centre.x - size.x / 2) * scale_, offset_y_ + (centre.y - size.y / 2) * scale_,
                          size.x * scale_, size.y * scale_};
            SDL_Color tint = to_sdl(image->color);
            SDL_Texture* picture = image->sprite ? texture(*image->sprite) : nullptr;
            if (picture) {
                SDL_BlendMode own = SDL_BLENDMODE_BLEND;
                SDL_GetTextureBlendMode(picture, &own);
                if (tint.a < 255) SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);  // a fading picture
                SDL_SetTextureColorMod(picture, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(picture, tint.a);
                SDL_RenderCopyExF(renderer_, picture, nullptr, &box, 0, nullptr, mirroring(object.transform()));
                SDL_SetTextureBlendMode(picture, own);
            } else if (!image->sprite) {
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
                SDL_RenderFillRectF(renderer_, &box);
            }
        } else if (const auto* text = dynamic_cast<const UiText*>(&element)) {
            draw_text(*text, glm::vec2(centre), size);
        } else if (const auto* slider = dynamic_cast<const UiSlider*>(&element)) {
            draw_slider(*slider, glm::vec2(centre), size);
        } else if (const auto* toggle = dynamic_cast<const UiToggle*>(&element)) {
            draw_toggle(*toggle, glm::vec2(centre), size);
        }
    });
}

void SdlRenderer::fill_box(glm::vec2 centre, glm::vec2 size, Color color) { fill(centre, size, to_sdl(color)); }

void SdlRenderer::picture_box(const std::string& path, glm::vec2 centre, glm::vec2 size) {
    SDL_Texture* picture = texture(path);
    if (!picture) return;
    SDL_FRect box{offset_x_ + (centre.x - size.x / 2) * scale_, offset_y_ + (centre.y - size.y / 2) * scale_,
                  size.x * scale_, size.y * scale_};
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
    SDL_RenderCopyF(renderer_, picture, nullptr, &box);
}

void SdlRenderer::text_box(const UiText& text, glm::vec2 centre, glm::vec2 size) { draw_text(text, centre, size); }

void SdlRenderer::fill(glm::vec2 centre, glm::vec2 size, const SDL_Color& color) {
    SDL_FRect box{offset_x_ + (centre.x - size.x / 2) * scale_, offset_y_ + (centre.y - size.y / 2) * scale_,
                  size.x * scale_, size.y * scale_};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &box);
}

// A thin track across the rect, filled up to the knob, and a square knob at the value.
void SdlRenderer::draw_slider(const UiSlider& slider, glm::vec2 centre, glm::vec2 size) {
    float span = slider.max_value - slider.min_value;
    float progress = span > 0 ? std::clamp((slider.value - slider.min_value) / span, 0.0f, 1.0f) : 0;
    float knob = size.y;
    float travel = size.x - knob;
    float knob_x = centre.x - travel / 2 + travel * progress;
    fill(centre, glm::vec2(travel, size.y * 0.25f), SDL_Color{60, 48, 36, 255});
    float filled = knob_x - (centre.x - travel / 2);
    fill(glm::vec2(centre.x - travel / 2 + filled / 2, centre.y), glm::vec2(filled, size.y * 0.25f), SDL_Color{124, 93, 38, 255});
    fill(glm::vec2(knob_x, centre.y), glm::vec2(knob, knob), SDL_Color{222, 200, 150, 255});
}

// A pill with the knob at the left when off, at the right and green when on.
void SdlRenderer::draw_toggle(const UiToggle& toggle, glm::vec2 centre, glm::vec2 size) {
    fill(centre, size, toggle.on ? SDL_Color{70, 150, 60, 255} : SDL_Color{60, 48, 36, 255});
    float knob = size.y * 0.8f;
    float offset = (size.x - size.y) / 2;
    fill(glm::vec2(centre.x + (toggle.on ? offset : -offset), centre.y), glm::vec2(knob, knob), SDL_Color{222, 200, 150, 255});
}

void SdlRenderer::draw_notice(const std::string& text) {
    if (!notice_) {
        notice_ = std::make_unique<UiText>();
        notice_->font_size = 36;
    }
    if (notice_->text != text) notice_->text = text;
    const glm::vec2 centre(reference_width / 2, reference_height - 160), size(reference_width - 80, 120);
    fill(centre, size, SDL_Color{0, 0, 0, 200});
    draw_text(*notice_, centre, size);
}

void SdlRenderer::draw_text(const UiText& text, glm::vec2 centre, glm::vec2 size) {
    if (text.text.empty()) return;
    const TextLayout& layout = text_layouts_.layout_of(text, size.x, frame_);
    float left = centre.x - size.x / 2;
    float top = centre.y - layout.height / 2;
    glyph_vertices_.clear();
    glyph_indices_.clear();
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Glyph& g = *placed.glyph;
        Color tint{text.color.r * placed.color.r, text.color.g * placed.color.g, text.color.b * placed.color.b,
                   text.color.a * placed.color.a};
        SDL_Color color = to_sdl(tint);
        float x0 = offset_x_ + (left + placed.x) * scale_, y0 = offset_y_ + (top + placed.y) * scale_;
        float x1 = x0 + float(g.w) * placed.scale * scale_, y1 = y0 + float(g.h) * placed.scale * scale_;
        float slant = placed.italic ? (y1 - y0) * 0.2f : 0;  // the top leans right
        float u0 = float(g.x) / float(atlas_.width), v0 = float(g.y) / float(atlas_.height);
        float u1 = float(g.x + g.w) / float(atlas_.width), v1 = float(g.y + g.h) / float(atlas_.height);
        int base = int(glyph_vertices_.size());
        glyph_vertices_.push_back({{x0 + slant, y0}, color, {u0, v0}});
        glyph_vertices_.push_back({{x1 + slant, y0}, color, {u1, v0}});
        glyph_vertices_.push_back({{x1, y1}, color, {u1, v1}});
        glyph_vertices_.push_back({{x0, y1}, color, {u0, v1}});
        for (int index : {0, 1, 2, 0, 2, 3}) glyph_indices_.push_back(base + index);
    }
    SDL_RenderGeometry(renderer_, atlas_texture_, glyph_vertices_.data(), int(glyph_vertices_.size()),
                       glyph_indices_.data(), int(glyph_indices_.size()));
}

}  // namespace qs
