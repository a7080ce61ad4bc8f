// Every screen a player meets, as the draw list both renderers replay shows it on a 9:16 phone and a
// tall one: no two texts or controls a player sees overlap unless a pop-up's dimming layer lies
// between them; every seen text's own colour keeps a contrast ratio of 4.5 (the WCAG figure for
// text) against the pixels of the pictures and panels behind it, even without its outline; and the
// block in front shows almost whole past the tool held beside it. The house ads' interstitial is one
// of the screens, drawn over the game as the desktop game draws it. A few screens are also drawn by
// the desktop renderer (SDL's software rasteriser, no window) and each seen text's colour is held
// against the frame's own pixels around its glyphs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cmath>
#include <set>
#include <map>
#include <optional>
#include <memory>
#include <stb_image.h>
#include <string>

#include "ads/ADD.h"
#include "core/game_manager.h"
#include "core/tool_type.h"
#include "platform/ads/house_ads_overlay.h"
#include "platform/render/draw_list.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "scene/presentation/target_display.h"
#include "tools/bow.h"
#include "scene/house_ad_card.h"
#include "support/scenario.h"
#include "support/temp_dir.h"

namespace {

struct Box {
    glm::vec2 min, max;
    std::string what;
    std::string described() const {
        return what + " [" + std::to_string(int(min.x)) + "," + std::to_string(int(min.y)) + " - " +
               std::to_string(int(max.x)) + "," + std::to_string(int(max.y)) + "]";
    }
    // Overlapping by more than a couple of pixels each way: a shared edge is no overlap.
    bool overlaps(const Box& other) const {
        return std::min(max.x, other.max.x) - std::max(min.x, other.min.x) > 2 &&
               std::min(max.y, other.max.y) - std::max(min.y, other.min.y) > 2;
    }
    bool inside(const Box& other) const {
        return min.x >= other.min.x - 2 && min.y >= other.min.y - 2 && max.x <= other.max.x + 2 && max.y <= other.max.y + 2;
    }
};

struct ScreenState {
    const char* name;
    std::string script;  // from a fresh store
    bool block_in_front_checked;
    bool show_ad = false;  // then the interstitial is shown over it
};

const std::string past_cover = "accel 0 0 -1\nframes 80\n";
const std::string every_tool =
    "pref int stone_cobblestone 7\npref int stone_iron 12\npref int stone_gold 10\npref int wood_britch 5\n"
    "pref int stone_redstone 8\npref int stone_ice 11\npref int hoe_grass 15\npref int wood_oak 12\n"
    "pref int stone_emereald 5\npref int flintsteel 5\npref int stone_coal 10\npref int pig 5\npref int blaze 5\n"
    "pref int cow 5\npref int grass_dirt 12\npref int grass_sand 5\npref int creper 5\npref int Won 2\n";

// Past the moment of a tool unlocked by the last turn too: while it rises in front it covers more
// of the block, for less than two seconds.
std::string turns(int count) {
    std::string script;
    for (int k = 0; k < count; ++k) script += "swipe right\nwait 0.5\n";
    return script + "wait 2\n";
}

std::vector<ScreenState> screen_states() {
    std::vector<ScreenState> states = {
        {"start", "frames 20\n", false},
        {"mining", past_cover + "shake 3 12\nframes 3\n", true},
        {"break", past_cover + "shake 4 12\nframes 4\n", false},
        {"picker", past_cover + "press modifier_button\nframes 40\n", false},
        {"settings", past_cover + "press settings_button\nframes 40\n", false},
        {"reset_popup", past_cover + "press settings_button\nframes 40\npress reset\n", false},
        {"reset_counts_popup", past_cover + "press settings_button\nframes 40\npress reset_modifiers\n", false},
        {"credits", past_cover + "press settings_button\nframes 40\npress credits\n", false},
        {"locked_tool", past_cover + turns(1), true},
        {"won", "pref int grass_dirt 12\npref int grass_sand 5\npref int creper 5\n" + past_cover + turns(7), false},
        {"won_shut", "pref int grass_dirt 12\npref int grass_sand 5\npref int creper 5\n" + past_cover + turns(7) +
                         "press won_close\n", true},
        {"ad", past_cover + "ad init\nad loaded\n", false, true},
    };
    for (int k = 0; k < 8; ++k) states.push_back({"tool_in_front", every_tool + past_cover + turns(k), true});
    return states;
}

double luminance(glm::vec3 srgb) {
    auto linear = [](float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(srgb.r) + 0.7152 * linear(srgb.g) + 0.0722 * linear(srgb.b);
}

// The WCAG contrast ratio of two colours.
double contrast_ratio(glm::vec3 one, glm::vec3 other) {
    double a = luminance(one), b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The house ads' interstitial shown with the game's card, as the desktop game draws it over the scene.
class ShownInterstitial {
public:
    ShownInterstitial() {
        ads_.prepare_interstitials({unit});
        ads_.request_interstitial(unit, "", "");
        ads_.update(qs::HouseAds::Timing{}.load_seconds + 0.5);
        ads_.show_interstitial(unit);
    }
    // The overlay is kept: a drawing's list refers to its pictures' names until it is drawn.
    void draw_over(qs::BoxDrawing& drawing) {
        overlays_.push_back(std::make_unique<HouseAdsOverlay>(ads_, drawing, QS_ASSET_DIR));
        overlays_.back()->draw();
    }

private:
    static constexpr const char* unit = "interstitial";
    TempDir folder_;
    qs::HouseAds ads_{folder_.file("consent"), house_ad_card(QS_ASSET_DIR), qs::HouseAds::Timing{}};
    std::vector<std::unique_ptr<HouseAdsOverlay>> overlays_;
};

// A frame as the desktop game's renderer draws it, here by SDL's software rasteriser into memory.
class RenderedFrame {
public:
    RenderedFrame(const qs::Scene& scene, ShownInterstitial* interstitial, int width, int height) : width_(width), height_(height) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (renderer) {
            qs::SdlRenderer drawing(renderer, QS_ASSET_DIR);
            drawing.list_scene(scene);
            if (interstitial) interstitial->draw_over(drawing);
            drawing.render(false);
            rgba_.resize(std::size_t(width) * std::size_t(height) * 4);
            if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba_.data(), width * 4) != 0) rgba_.clear();
            SDL_DestroyRenderer(renderer);
        }
        SDL_FreeSurface(surface);
    }
    bool drawn() const { return !rgba_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    glm::vec3 at(int x, int y) const {
        const unsigned char* pixel = &rgba_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
        return glm::vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }

private:
    int width_, height_;
    std::vector<unsigned char> rgba_;
};

// The texts and the controls a player sees, each with how it lies against the pop-ups' dimming.
class SeenScreen {
public:
    SeenScreen(Scenario& game, ShownInterstitial* interstitial, const qs::FontAtlas& atlas, float width, float height)
        : list_(&atlas), atlas_(atlas) {
        list_.begin(qs::Viewport::fit(width, height));
        list_.add_scene(game.runner().scene());
        if (interstitial) interstitial->draw_over(list_);
    }

    // The overlaps a player would see, described.
    std::vector<std::string> overlaps() {
        struct Item {
            Box box;
            double order;  // in drawing order against the regions: a text listed after region k is k - 0.5
            bool control;
        };
        std::vector<Item> items;
        for (std::size_t k = 0; k < list_.texts().size(); ++k) {
            const qs::TextPlace& text = list_.texts()[k];
            if (covered(text)) continue;
            items.push_back({{text.min, text.max, "text " + std::to_string(k)}, double(text.regions_before) - 0.5, false});
        }
        const qs::Viewport& screen = list_.viewport();
        list_.for_each_pressable([&](const qs::HitRegion& region) {
            std::string name = region.control.empty() ? "a slider" : std::string(region.control);
            items.push_back({{screen.to_screen(region.min), screen.to_screen(region.max), name},
                             double(&region - list_.regions().data()), true});
        });
        std::vector<std::string> found;
        for (std::size_t a = 0; a < items.size(); ++a)
            for (std::size_t b = a + 1; b < items.size(); ++b) {
                const Item& first = items[a].order < items[b].order ? items[a] : items[b];
                const Item& second = &first == &items[a] ? items[b] : items[a];
                if (!first.box.overlaps(second.box) || dimmed_between(first.order, second.order)) continue;
                // A control's own caption lies inside it.
                if (first.control != second.control &&
                    (first.control ? second.box.inside(first.box) : first.box.inside(second.box)))
                    continue;
                found.push_back(first.box.described() + " and " + second.box.described());
            }
        return found;
    }

    // The share of sample points of the block in front that nothing drawn over it hides; the block's
    // own cracks, flash and lock are part of it.
    // The box on the screen of the first quad drawing `sprite`, as min and max corners; none when nothing draws it.
    std::optional<std::pair<glm::vec2, glm::vec2>> box_of(const qs::Sprite* sprite) const {
        for (const qs::DrawQuad& quad : list_.quads()) {
            if (quad.texture.sprite != sprite) continue;
            glm::vec2 low = quad.corners[0], high = quad.corners[0];
            for (glm::vec2 corner : quad.corners) {
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
            return std::pair{low, high};
        }
        return std::nullopt;
    }

    double block_shown(const TargetDisplay& display) {
        std::size_t block = list_.quads().size();
        // The first quad of its picture: the counter under it shows the same picture later, smaller.
        for (std::size_t k = list_.quads().size(); k-- > 0;)
            if (list_.quads()[k].texture.sprite == display.target->sprite) block = k;
        if (block == list_.quads().size()) return 0;
        const auto& corners = list_.quads()[block].corners;
        int shown = 0, samples = 0;
        for (int i = 0; i < 24; ++i)
            for (int j = 0; j < 24; ++j, ++samples) {
                glm::vec2 at = corners[0] + (corners[1] - corners[0]) * ((float(i) + 0.5f) / 24) +
                               (corners[3] - corners[0]) * ((float(j) + 0.5f) / 24);
                bool hidden = false;
                for (std::size_t k = block + 1; k < list_.quads().size() && !hidden; ++k) {
                    const qs::DrawQuad& quad = list_.quads()[k];
                    const qs::Sprite* sprite = quad.texture.sprite;
                    if (sprite == display.cracks->sprite || sprite == display.flash->sprite || sprite == display.lock->sprite)
                        continue;
                    hidden = opaque_at(quad, at);
                }
                shown += hidden ? 0 : 1;
            }
        return double(shown) / samples;
    }

    // The lowest contrast ratio of a seen text's own colour against what is drawn behind it (the
    // pictures and panels under it, without its outline), averaged over its box, as WCAG measures it.
    struct Contrast {
        double ratio = 1e9;
        std::string where;
    };
    Contrast lowest_text_contrast() {
        Contrast lowest;
        for (const auto& [text, fill] : seen_texts()) {
            glm::vec3 behind(0);
            int samples = 0;
            for (int i = 0; i < 16; ++i)
                for (int j = 0; j < 4; ++j, ++samples) {
                    glm::vec2 at = text.min + (text.max - text.min) * glm::vec2((float(i) + 0.5f) / 16, (float(j) + 0.5f) / 4);
                    glm::vec3 seen(0);
                    for (std::size_t k = 0; k < text.first_quad; ++k) {
                        if (list_.quads()[k].texture.kind == qs::DrawTexture::Kind::Font) continue;
                        if (std::optional<glm::vec4> c = colour_at(list_.quads()[k], at))
                            seen = glm::vec3(*c) * c->a + seen * (1 - c->a);
                    }
                    behind += seen;
                }
            behind /= float(samples);
            double ratio = contrast_ratio({fill.r, fill.g, fill.b}, behind);
            if (ratio < lowest.ratio)
                lowest = {ratio, Box{text.min, text.max, "text"}.described()};
        }
        return lowest;
    }

    // The same on a frame the renderer drew of this screen: each seen text's colour against the
    // average of the frame's pixels in its box that none of its glyphs or their outline touch.
    Contrast lowest_rendered_contrast(const RenderedFrame& frame) {
        Contrast lowest;
        for (const auto& [text, fill] : seen_texts()) {
            glm::vec3 behind(0);
            int count = 0;
            for (int y = std::max(0, int(text.min.y)); y < std::min(frame.height(), int(std::ceil(text.max.y))); ++y)
                for (int x = std::max(0, int(text.min.x)); x < std::min(frame.width(), int(std::ceil(text.max.x))); ++x) {
                    if (on_glyphs(text, glm::vec2(x, y) + 0.5f)) continue;
                    behind += frame.at(x, y);
                    ++count;
                }
            if (count == 0) continue;  // all glyphs and outline: nothing of the art shows through
            double ratio = contrast_ratio({fill.r, fill.g, fill.b}, behind / float(count));
            if (ratio < lowest.ratio) lowest = {ratio, Box{text.min, text.max, "text"}.described()};
        }
        return lowest;
    }

    // The texts a player sees, with the colour of their glyphs.
    std::vector<std::pair<qs::TextPlace, qs::Color>> seen_texts() {
        std::vector<std::pair<qs::TextPlace, qs::Color>> seen;
        for (const qs::TextPlace& text : list_.texts())
            if (!covered(text)) seen.emplace_back(text, list_.quads()[text.first_quad].color);
        return seen;
    }

private:
    // A text wholly faded out, or under an opaque panel or picture drawn after it, is not seen.
    bool covered(const qs::TextPlace& text) {
        if (list_.quads()[text.first_quad].color.a < 0.1f) return true;
        glm::vec2 middle = (text.min + text.max) / 2.0f;
        for (std::size_t k = text.first_quad; k < list_.quads().size(); ++k)
            if (list_.quads()[k].color.a > 0.9f && opaque_at(list_.quads()[k], middle)) return true;
        return false;
    }

    bool dimmed_between(double lower, double upper) const {
        for (std::size_t k = 0; k < list_.regions().size(); ++k) {
            const qs::HitRegion& region = list_.regions()[k];
            bool dimming = region.control.empty() && !region.slider && region.max.x - region.min.x >= qs::reference_width &&
                           region.max.y - region.min.y >= qs::reference_height;
            if (dimming && double(k) > lower && double(k) < upper) return true;
        }
        return false;
    }

    // Whether a screen point touches one of a text's glyphs or their outline: the atlas's alpha says
    // where a glyph or an outline inks.
    bool on_glyphs(const qs::TextPlace& text, glm::vec2 at) {
        const Picture& ink = atlas_picture();
        for (std::size_t k = text.outline_quad; k < text.end_quad; ++k) {
            const qs::DrawQuad& quad = list_.quads()[k];
            std::optional<glm::vec2> uv = uv_at(quad, at);
            if (!uv || ink.width == 0) continue;
            int x = std::clamp(int(uv->x * float(ink.width)), 0, ink.width - 1);
            int y = std::clamp(int(uv->y * float(ink.height)), 0, ink.height - 1);
            if (ink.rgba[std::size_t(y * ink.width + x) * 4 + 3] > 0) return true;
        }
        return false;
    }

    // Whether a quad covers a point with an opaque pixel (a sprite's by its alpha).
    bool opaque_at(const qs::DrawQuad& quad, glm::vec2 at) {
        if (quad.texture.kind == qs::DrawTexture::Kind::Font || quad.color.a < 0.5f) return false;
        std::optional<glm::vec4> colour = colour_at(quad, at);
        return colour && colour->a > 0.5f;
    }

    // The colour a quad lays on a point, its alpha included; none off the quad. A picture file
    // (the ads' overlay) counts as opaque mid grey.
    std::optional<glm::vec4> colour_at(const qs::DrawQuad& quad, glm::vec2 at) {
        std::optional<glm::vec2> place = uv_at(quad, at);
        if (!place) return std::nullopt;
        const glm::vec4 tint(quad.color.r, quad.color.g, quad.color.b, quad.color.a);
        if (quad.texture.kind == qs::DrawTexture::Kind::File) return glm::vec4(0.5f, 0.5f, 0.5f, 1);
        if (quad.texture.kind != qs::DrawTexture::Kind::Sprite || !quad.texture.sprite) return tint;
        glm::vec2 uv = *place;
        const Picture& picture = picture_of(*quad.texture.sprite);
        if (picture.width == 0) return tint;
        int x = std::clamp(int(uv.x * float(picture.width)), 0, picture.width - 1);
        int y = std::clamp(int(uv.y * float(picture.height)), 0, picture.height - 1);
        const unsigned char* pixel = &picture.rgba[std::size_t(y * picture.width + x) * 4];
        return tint * glm::vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
    }

    // Where on its picture a quad lays a point; none off the quad.
    static std::optional<glm::vec2> uv_at(const qs::DrawQuad& quad, glm::vec2 at) {
        glm::vec2 origin = quad.corners[0], across = quad.corners[1] - origin, down = quad.corners[3] - origin;
        float det = across.x * down.y - across.y * down.x;
        if (std::abs(det) < 1e-6f) return std::nullopt;
        glm::vec2 d = at - origin;
        float s = (d.x * down.y - d.y * down.x) / det, t = (across.x * d.y - across.y * d.x) / det;
        if (s < 0 || s > 1 || t < 0 || t > 1) return std::nullopt;
        return quad.uv[0] + (quad.uv[1] - quad.uv[0]) * s + (quad.uv[3] - quad.uv[0]) * t;
    }

    struct Picture {
        int width = 0, height = 0;
        std::vector<unsigned char> rgba;
    };
    const Picture& picture_of(const qs::Sprite& sprite) { return picture_at(sprite.path); }
    const Picture& atlas_picture() { return picture_at(atlas_.image_path); }
    const Picture& picture_at(const std::string& path) {
        auto [place, added] = pictures_.try_emplace(path);
        if (!added) return place->second;
        int channels = 0;
        Picture& picture = place->second;
        if (stbi_uc* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4)) {
            picture.rgba.assign(pixels, pixels + std::size_t(picture.width * picture.height) * 4);
            stbi_image_free(pixels);
        }
        return picture;
    }

    qs::DrawList list_;
    const qs::FontAtlas& atlas_;
    std::map<std::string, Picture> pictures_;
};

class ScreenCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() { atlas = new qs::FontAtlas(qs::FontAtlas::load(std::string(QS_ASSET_DIR) + "/font/atlas.json")); }
    static void TearDownTestSuite() { delete atlas; }
    static qs::FontAtlas* atlas;
};
qs::FontAtlas* ScreenCheck::atlas = nullptr;

// A 9:16 phone and a tall one.
struct Shape {
    int width, height;
};
constexpr std::array<Shape, 2> shapes{Shape{1080, 1920}, Shape{1170, 2532}};

// A fresh game played into a screen state, with the interstitial over it when the state shows one.
struct PlayedScreen {
    explicit PlayedScreen(const ScreenState& state) {
        game.run(state.script);
        if (!state.show_ad) return;
        ADD::ShowAdMob();
        interstitial.emplace();
    }
    ShownInterstitial* over() { return interstitial ? &*interstitial : nullptr; }

    Scenario game;
    std::optional<ShownInterstitial> interstitial;
};

TEST_F(ScreenCheck, SeenTextsAndControlsDoNotOverlapTextsContrastAndTheBlockInFrontShowsAlmostWhole) {
    for (Shape shape : shapes)
        for (const ScreenState& state : screen_states()) {
            PlayedScreen played(state);
            Scenario& game = played.game;
            SeenScreen seen(game, played.over(), *atlas, float(shape.width), float(shape.height));
            std::string where = std::string(state.name) + " at " + std::to_string(shape.width) + " x " +
                                std::to_string(shape.height) + " (" + game.dump()["active_tool"].get<std::string>() + ")";
            for (const std::string& overlap : seen.overlaps()) ADD_FAILURE() << where << ": " << overlap;
            SeenScreen::Contrast contrast = seen.lowest_text_contrast();
            EXPECT_GE(contrast.ratio, 4.5) << where << ": " << contrast.where;
            if (!state.block_in_front_checked) continue;
            auto display = game.runner().scene().find_first<TargetDisplay>();
            ASSERT_TRUE(display);
            EXPECT_GE(seen.block_shown(*display), 0.85) << where;
        }
}

// The contrast again on the pixels a player sees: a few screens as the desktop renderer draws them.
// Each tool in front, at rest: the block or head shows whole above it and the tool's picture lies
// wholly on the screen, on a 9:16 phone and a tall one.
TEST_F(ScreenCheck, AtRestTheToolInFrontLeavesTheBlockWholeAndStaysOnTheScreen) {
    for (Shape shape : shapes)
        for (const ScreenState& state : screen_states()) {
            if (std::string(state.name) != "tool_in_front") continue;
            PlayedScreen played(state);
            Scenario& game = played.game;
            SeenScreen seen(game, played.over(), *atlas, float(shape.width), float(shape.height));
            const std::string tool = game.dump()["active_tool"];
            const std::string where = tool + " at " + std::to_string(shape.width) + " x " + std::to_string(shape.height);
            auto display = game.runner().scene().find_first<TargetDisplay>();
            ASSERT_TRUE(display);
            EXPECT_GE(seen.block_shown(*display), 0.99) << where;
            const qs::SpriteRenderer* picture = nullptr;
            for (const _ToolType* each : game.runner().scene().find_all<_ToolType>())
                if (each->iTool == GameManager::I()->ActiveTool)
                    picture = each->object().find_child("tool")->get<qs::SpriteRenderer>();
            ASSERT_TRUE(picture) << where;
            auto box = seen.box_of(picture->sprite);
            ASSERT_TRUE(box) << where;
            EXPECT_TRUE(box->first.x >= 0 && box->first.y >= 0 && box->second.x <= float(shape.width) &&
                        box->second.y <= float(shape.height))
                << where << ": [" << box->first.x << ", " << box->first.y << " - " << box->second.x << ", " << box->second.y << "]";
        }
}

// A shot of the bow, drawn short, longer or full, ends in the head: the arrow's picture lies over the
// head's at the end of its flight, as a hit reads.
TEST_F(ScreenCheck, TheBowsArrowEndsItsFlightInTheHead) {
    for (const char* held : {"0.2", "0.6", "1.2"}) {
        Scenario game;
        game.run(every_tool + past_cover + turns(7) + "longtap start\nwait " + held + "\nlongtap end\nwait 0.95\n");
        ASSERT_EQ(game.dump()["active_tool"], "bow");
        SeenScreen seen(game, nullptr, *atlas, 1080, 1920);
        auto display = game.runner().scene().find_first<TargetDisplay>();
        auto archer = game.runner().scene().find_first<bow>();
        ASSERT_TRUE(display && archer);
        auto head = seen.box_of(display->target->sprite), arrow = seen.box_of(archer->ArrowSprite);
        ASSERT_TRUE(head && arrow) << "drawn for " << held << " s";
        const glm::vec2 tip = (arrow->first + arrow->second) / 2.0f;
        EXPECT_TRUE(tip.x > head->first.x && tip.x < head->second.x && tip.y > head->first.y && tip.y < head->second.y)
            << "drawn for " << held << " s: the arrow ends at " << tip.x << ", " << tip.y;
    }
}

TEST_F(ScreenCheck, SeenTextsContrastWithTheRenderedPixelsBehindThem) {
    const std::set<std::string> drawn_states = {"mining", "settings", "reset_popup", "won", "ad"};
    for (Shape shape : shapes)
        for (const ScreenState& state : screen_states()) {
            if (!drawn_states.count(state.name)) continue;
            PlayedScreen played(state);
            RenderedFrame frame(played.game.runner().scene(), played.over(), shape.width, shape.height);
            ASSERT_TRUE(frame.drawn()) << SDL_GetError();
            SeenScreen seen(played.game, played.over(), *atlas, float(shape.width), float(shape.height));
            SeenScreen::Contrast lowest = seen.lowest_rendered_contrast(frame);
            EXPECT_GE(lowest.ratio, 4.5) << state.name << " at " << shape.width << " x " << shape.height << ": " << lowest.where;
        }
}

}  // namespace
