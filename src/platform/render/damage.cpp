#include "platform/render/damage.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/render/sprite.h"

namespace qs {
namespace {

// A quad that shows as before takes the corners and uv it was drawn with.
void take_shown(const DrawQuad& before, DrawQuad& now) {
    now.corners = before.corners;
    now.uv = before.uv;
}

ScreenRect joined(const ScreenRect& a, const ScreenRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

bool same_picture(const DrawTexture& a, const DrawTexture& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case DrawTexture::Kind::Sprite: return a.sprite == b.sprite && a.sprite->pixels == b.sprite->pixels;
    case DrawTexture::Kind::File: return *a.file == *b.file;
    case DrawTexture::Kind::Plain:
    case DrawTexture::Kind::Font: return true;
    }
    return false;
}

bool same_quad(const DrawQuad& a, const DrawQuad& b) {
    return same_picture(a.texture, b.texture) && a.corners == b.corners && a.uv == b.uv && a.color == b.color &&
           a.clip == b.clip;
}

// A hundredth of a pixel moves no edge or texel boundary across a pixel's centre but by the rarest
// chance, and then one pixel at an edge by a shade. A picture's uv moves its texels across the quad
// by the uv's change times the quad's pixels per unit of uv; a plain quad's uv shows nothing (the
// backdrop's pieces, cut to the screen, take a uv that wavers in its last bits as the camera moves).
bool shows_as(const DrawQuad& before, const DrawQuad& now) {
    constexpr float unseen = 0.01f;
    if (!same_picture(before.texture, now.texture) || before.color != now.color || before.clip != now.clip) return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (std::abs(before.corners[i].x - now.corners[i].x) > unseen || std::abs(before.corners[i].y - now.corners[i].y) > unseen)
            return false;
    if (now.texture.kind == DrawTexture::Kind::Plain || before.uv == now.uv) return true;
    const glm::vec2 uv_span = glm::abs(now.uv[2] - now.uv[0]);
    const glm::vec2 pixels(glm::distance(now.corners[0], now.corners[1]), glm::distance(now.corners[0], now.corners[3]));
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec2 moved = glm::abs(before.uv[i] - now.uv[i]);
        if (moved.x * pixels.x > unseen * uv_span.x || moved.y * pixels.y > unseen * uv_span.y) return false;
    }
    return true;
}

ScreenRect touched_by(const DrawQuad& quad) {
    glm::vec2 low = quad.corners[0], high = quad.corners[0];
    for (const glm::vec2& corner : quad.corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    ScreenRect box{int(std::floor(low.x)) - 1, int(std::floor(low.y)) - 1, int(std::ceil(high.x)) + 1, int(std::ceil(high.y)) + 1};
    return box.within(clip_pixels(quad.clip));
}

Damage Damage::whole(int width, int height) {
    Damage damage;
    damage.screen_ = {0, 0, width, height};
    damage.whole_ = true;
    damage.parts_[0] = damage.screen_;
    damage.count_ = 1;
    return damage;
}

// The lists' common start and end are the quads that show as before under and over what changed. In
// the rest, each quad is matched to the same quad of the other list where one follows soon in both
// (a text that gained a glyph, a flash that showed, shifts the rest of the list), in order; a quad
// matched to none counts, with its place in the other list. A pixel outside every part is then
// covered by matched quads alone, the same in the same order in both lists. A matched quad takes its
// counterpart's corners: the list then holds what the target shows, and a quad drifting by
// hundredths of a pixel a frame is drawn again once it has moved by one.
Damage Damage::between(const std::vector<DrawQuad>& before, std::vector<DrawQuad>& now, int width, int height) {
    Damage damage;
    damage.screen_ = {0, 0, width, height};
    std::size_t start = 0;
    while (start < before.size() && start < now.size() && shows_as(before[start], now[start])) {
        take_shown(before[start], now[start]);
        ++start;
    }
    std::size_t before_end = before.size(), now_end = now.size();
    while (before_end > start && now_end > start && shows_as(before[before_end - 1], now[now_end - 1])) {
        --before_end;
        --now_end;
        take_shown(before[before_end], now[now_end]);
    }
    std::size_t i = start, j = start;
    while (i < before_end && j < now_end) {
        if (shows_as(before[i], now[j])) {
            take_shown(before[i], now[j]);
            ++i;
            ++j;
            continue;
        }
        // The nearest pair of the same quad ahead, skipping the fewest quads of both lists.
        std::size_t skip_before = 1, skip_now = 1;
        bool found = false;
        for (std::size_t skipped = 1; skipped <= resync_reach && !found; ++skipped) {
            for (std::size_t a = 0; a <= skipped && !found; ++a) {
                std::size_t b = skipped - a;
                if (i + a < before_end && j + b < now_end && shows_as(before[i + a], now[j + b])) {
                    skip_before = a;
                    skip_now = b;
                    found = true;
                }
            }
        }
        for (std::size_t k = 0; k < skip_before; ++k) damage.add_quad(before[i + k]);
        for (std::size_t k = 0; k < skip_now; ++k) damage.add_quad(now[j + k]);
        i += skip_before;
        j += skip_now;
    }
    for (; i < before_end; ++i) damage.add_quad(before[i]);
    for (; j < now_end; ++j) damage.add_quad(now[j]);
    damage.join_cheap();
    return damage;
}

// A turned quad (a swinging tool) fills as little as half its box: a large one counts in bands
// across it, each as wide as the quad within the band and a pixel round, which the parts then join
// where drawing them apart costs more.
void Damage::add_quad(const DrawQuad& quad) {
    const ScreenRect box = touched_by(quad).within(screen_);
    const bool turned = std::abs(quad.corners[0].x - quad.corners[3].x) >= 1 || std::abs(quad.corners[0].y - quad.corners[1].y) >= 1;
    if (!turned || box.area() < 4 * part_cost()) {
        add(box);
        return;
    }
    constexpr int bands = 8;
    for (int band = 0; band < bands; ++band) {
        const int y0 = box.y0 + (box.y1 - box.y0) * band / bands, y1 = box.y0 + (box.y1 - box.y0) * (band + 1) / bands;
        const float low = float(y0 - 1), high = float(y1 + 1);
        float x0 = float(box.x1), x1 = float(box.x0);
        for (std::size_t i = 0; i < 4; ++i) {
            const glm::vec2 a = quad.corners[i], b = quad.corners[(i + 1) % 4];
            if (std::max(a.y, b.y) < low || std::min(a.y, b.y) > high) continue;
            // The edge's piece within the band's rows: its ends, or where it crosses the band's edges.
            for (float y : {std::clamp(a.y, low, high), std::clamp(b.y, low, high)}) {
                const float t = a.y == b.y ? 0 : std::clamp((y - a.y) / (b.y - a.y), 0.0f, 1.0f);
                const float x = a.x + (b.x - a.x) * t;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
            }
            if (a.y == b.y) {
                x0 = std::min(x0, b.x);
                x1 = std::max(x1, b.x);
            }
        }
        add(ScreenRect{int(std::floor(x0)) - 1, y0, int(std::ceil(x1)) + 1, y1}.within(box));
    }
}

// The pixels two parts drawn as one would draw beyond the two drawn apart (their common pixels count
// twice apart: they are drawn twice).
long Damage::join_growth(const ScreenRect& a, const ScreenRect& b) { return joined(a, b).area() - a.area() - b.area(); }

// A new part joins the part it grows least when that is cheaper than drawing it apart; past the most
// parts, it joins that part anyway.
void Damage::add(ScreenRect part) {
    if (part.empty() || whole_) return;
    std::size_t best = 0;
    long best_growth = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        long growth = join_growth(parts_[i], part);
        if (i == 0 || growth < best_growth) {
            best = i;
            best_growth = growth;
        }
    }
    if (count_ > 0 && (best_growth <= part_cost() || count_ == most_parts)) {
        parts_[best] = joined(parts_[best], part);
        return;
    }
    parts_[count_++] = part;
}

// A part that grew can make joining two parts cheaper than drawing them apart; the cheapest such
// pair is joined until none is left.
void Damage::join_cheap() {
    while (count_ > 1) {
        std::size_t best_i = 0, best_j = 1;
        long best_growth = join_growth(parts_[0], parts_[1]);
        for (std::size_t i = 0; i < count_; ++i) {
            for (std::size_t j = i + 1; j < count_; ++j) {
                long growth = join_growth(parts_[i], parts_[j]);
                if (growth < best_growth) {
                    best_i = i;
                    best_j = j;
                    best_growth = growth;
                }
            }
        }
        if (best_growth > part_cost()) break;
        parts_[best_i] = joined(parts_[best_i], parts_[best_j]);
        parts_[best_j] = parts_[--count_];
    }
    if (count_ == 1 && parts_[0] == screen_) whole_ = true;
}

}  // namespace qs
