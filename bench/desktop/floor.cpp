// The floor the desktop game is measured against: the least SDL2 program that does what the game's
// frame does on screen. It opens the same 540 x 960 window with the same renderer, draws eight
// textures as quads on a ring in perspective and one line of text from the font atlas, for N frames
// without vsync, and quits.
//   qs_desktop_floor ASSET_DIR FRAMES
#include <SDL.h>
#include <stb_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/render/font_atlas.h"
#include "platform/system/present_probe.h"

namespace {

// Forces four channels whatever the file holds, so a row is always w * 4 bytes. Returns null if
// the image cannot be decoded; otherwise the caller owns the texture.
SDL_Texture* load(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(texture, nullptr, pixels, w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    stbi_image_free(pixels);
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qs_desktop_floor ASSET_DIR FRAMES\n");
        return 2;
    }
    std::string assets = argv[1];
    long frames = std::atol(argv[2]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The flags leave out SDL_RENDERER_PRESENTVSYNC, so no wait for the display is requested.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    const char* names[8] = {"pickaxe", "axe", "hoe", "flintsteel", "sword", "shovel", "place", "bow"};
    SDL_Texture* tools[8];
    for (int i = 0; i < 8; ++i) tools[i] = load(renderer, assets + "/Initial/Tools/" + names[i] + ".png");
    qs::FontAtlas atlas = qs::FontAtlas::load(assets + "/font/atlas.json");
    SDL_Texture* font = load(renderer, atlas.image_path);
    const char* line = "Mining - Quakestone";

    for (long frame = 0; frame < frames; ++frame) {
        // Events are taken off the queue and dropped; only the frame count ends the loop.
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_SetRenderDrawColor(renderer, 28, 34, 48, 255);
        SDL_RenderClear(renderer);
        // The turn follows the frame number, not the clock, so a given frame has the same layout
        // in every run. One full circle takes about 628 frames.
        float turn = float(frame) * 0.01f;
        for (int i = 0; i < 8; ++i) {
            // 0.785398 is a quarter of pi, which spaces the eight quads evenly around the circle.
            float angle = turn + float(i) * 0.785398f;
            // The ring has radius 9.5 and its centre 14.5 ahead, so z stays between 5 and 24 and
            // the division below never meets zero.
            float x = std::sin(angle) * 9.5f, z = 14.5f - std::cos(angle) * 9.5f;
            // Size and sideways offset both shrink with z around the window's centre (270, 480).
            // At frame 0 the first quad has z = 5, scale = 166 and half = 53.12, about 106 units
            // wide; the one opposite has z = 24 and is about 22 wide.
            float scale = 830.0f / z, cx = 270 + x * scale / 2, cy = 480, half = 0.64f * scale / 2;
            SDL_Vertex quad[4] = {{{cx - half, cy - half}, {255, 255, 255, 255}, {0, 0}},
                                  {{cx + half, cy - half}, {255, 255, 255, 255}, {1, 0}},
                                  {{cx + half, cy + half}, {255, 255, 255, 255}, {1, 1}},
                                  {{cx - half, cy + half}, {255, 255, 255, 255}, {0, 1}}};
            int indices[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(renderer, tools[i], quad, 4, indices, 6);
        }
        float pen = 40;
        for (const char* c = line; *c; ++c) {
            // The line is plain ASCII, so each char is a whole code point. A character the atlas
            // lacks is skipped without moving the pen.
            const qs::Glyph* g = atlas.glyph(qs::FontWeight::Regular, char32_t(*c));
            if (!g) continue;
            SDL_Rect from{g->x, g->y, g->w, g->h};
            // Offsets, size and advance are all halved together, which keeps the atlas's spacing
            // at half its size.
            SDL_FRect to{pen + g->xoff * 0.5f, 60 + g->yoff * 0.5f, float(g->w) * 0.5f, float(g->h) * 0.5f};
            SDL_RenderCopyF(renderer, font, &from, &to);
            pen += g->xadvance * 0.5f;
        }
        SDL_RenderPresent(renderer);
        qs::note_present();
    }
    SDL_Quit();
    return 0;
}
