#include "platform/render/flat_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/pixel_blocks.h"

namespace qs {
namespace {

constexpr int most_runs_of_a_flat_row = 12;
// Smaller pictures are drawn whole: their pieces would cost more to set up than they save.
constexpr int min_texels_in_pieces = 64 * 64;
// A see-through picture in more pieces than this is drawn whole: each piece costs its own set-up.
constexpr std::size_t most_visible_pieces = 64;
// A see-through picture's pieces are drawn where its texels are at least this many pixels wide.
constexpr float min_texel_pixels = 8;

const unsigned char* texel(const unsigned char* rgba, int width, int x, int y) {
    return rgba + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
}

bool same(const unsigned char* a, const unsigned char* b) { return std::memcmp(a, b, 4) == 0; }

// The colour most texels of row `y` have, the leftmost of equals, counted by the row's runs: a flat
// row has at most most_runs_of_a_flat_row of them (by the texel, a wide picture took a long task).
const unsigned char* commonest(const unsigned char* rgba, int width, int y) {
    struct Run {
        const unsigned char* colour;
        int length;
    };
    std::array<Run, most_runs_of_a_flat_row> runs{};
    int count = 0;
    for (int x = 0; x < width; ++x) {
        if (x == 0 || !same(texel(rgba, width, x, y), texel(rgba, width, x - 1, y))) runs[count++] = {texel(rgba, width, x, y), 0};
        ++runs[count - 1].length;
    }
    const unsigned char* best = runs[0].colour;
    int best_length = 0;
    for (int i = 0; i < count; ++i) {
        int length = 0;
        for (int j = 0; j < count; ++j) length += same(runs[i].colour, runs[j].colour) ? runs[j].length : 0;
        if (length > best_length) best = runs[i].colour, best_length = length;
    }
    return best;
}

FlatPiece plain(int x0, int y0, int x1, int y1, const unsigned char* colour) {
    return {x0, y0, x1, y1, true, {colour[0], colour[1], colour[2], colour[3]}};
}

}  // namespace

std::vector<FlatPiece> flat_pieces(const unsigned char* rgba, int width, int height) {
    if (!all_opaque(rgba, width, height)) return {};
    std::vector<FlatPiece> bands, runs, rows;
    long plain_texels = 0;
    for (int y = 0; y < height; ++y) {
        int count = 1;
        for (int x = 1; x < width; ++x) count += !same(texel(rgba, width, x, y), texel(rgba, width, x - 1, y));
        if (count > most_runs_of_a_flat_row) {
            if (!rows.empty() && rows.back().y1 == y) ++rows.back().y1;
            else rows.push_back({0, y, width, y + 1});
            continue;
        }
        const unsigned char* band = commonest(rgba, width, y);
        plain_texels += width;
        // A band grows only when it ends right at this row and has the same colour; a picture row
        // between two equal bands keeps them apart.
        if (!bands.empty() && bands.back().y1 == y && std::memcmp(bands.back().rgba.data(), band, 4) == 0) ++bands.back().y1;
        else bands.push_back(plain(0, y, width, y + 1, band));
        for (int x = 0; x < width;) {
            int end = x + 1;
            while (end < width && same(texel(rgba, width, end, y), texel(rgba, width, x, y))) ++end;
            // The band already covers its own colour: a row A A A B B A with band A adds one run,
            // x 3 to 5.
            if (!same(texel(rgba, width, x, y), band)) runs.push_back(plain(x, y, end, y + 1, texel(rgba, width, x, y)));
            x = end;
        }
    }
    // Whole flat rows count as plain, their runs included. Of 100 rows, 50 flat ones are enough
    // and 49 are not.
    if (plain_texels * 2 < long(width) * height) return {};
    bands.insert(bands.end(), runs.begin(), runs.end());
    bands.insert(bands.end(), rows.begin(), rows.end());
    return bands;
}

std::vector<FlatPiece> visible_pieces(const unsigned char* rgba, int width, int height) {
    std::vector<FlatPiece> pieces;
    long visible = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width;) {
            if (texel(rgba, width, x, y)[3] == 0) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < width && texel(rgba, width, end, y)[3] != 0) ++end;
            visible += end - x;
            auto above = std::find_if(pieces.begin(), pieces.end(), [&](const FlatPiece& p) { return p.y1 == y && p.x0 == x && p.x1 == end; });
            if (above != pieces.end()) ++above->y1;
            else pieces.push_back({x, y, end, y + 1});
            if (pieces.size() > most_visible_pieces) return {};
            x = end;
        }
    }
    if (visible * 2 > long(width) * height) return {};
    return pieces;
}

FlatPicture flat_picture(const unsigned char* rgba, int width, int height) {
    if (!all_opaque(rgba, width, height)) return {visible_pieces(rgba, width, height), width, height, true};
    if (width * height < min_texels_in_pieces) return {};
    return {flat_pieces(rgba, width, height), width, height};
}

void add_in_pieces(const DrawQuad& quad, const FlatPicture& picture, std::vector<DrawQuad>& out) {
    const std::vector<FlatPiece>& pieces = picture.pieces;
    const float width = float(picture.width), height = float(picture.height);
    // The world's projection leaves a picture facing the camera a rectangle up to rounding.
    const auto& at = quad.corners;
    auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    const bool rectangle = near(at[0].y, at[1].y) && near(at[2].y, at[3].y) && near(at[0].x, at[3].x) && near(at[1].x, at[2].x);
    const bool whole = quad.uv[0] == glm::vec2(0, 0) && quad.uv[2] == glm::vec2(1, 1);
    const bool untinted = quad.color.r == 1 && quad.color.g == 1 && quad.color.b == 1 && quad.color.a == 1;
    const bool upright = at[2].x > at[0].x && at[2].y > at[0].y;  // not mirrored
    const bool large_texels = at[2].x - at[0].x >= min_texel_pixels * width && at[2].y - at[0].y >= min_texel_pixels * height;
    if (pieces.empty() || !rectangle || !upright || !whole || !untinted || (picture.see_through && !large_texels)) {
        out.push_back(quad);
        return;
    }
    const glm::vec2 from = at[0], span = at[2] - at[0];
    // Each piece is cut to the quad's clip: a picture reaching far past the screen (the backdrop
    // going on into the bars) gives a rasteriser only what shows.
    const glm::vec2 clip_min(quad.clip.x0, quad.clip.y0), clip_max(quad.clip.x1, quad.clip.y1);
    for (const FlatPiece& piece : pieces) {
        glm::vec2 uv0(float(piece.x0) / width, float(piece.y0) / height);
        glm::vec2 uv1(float(piece.x1) / width, float(piece.y1) / height);
        glm::vec2 a = from + span * uv0, b = from + span * uv1;
        const glm::vec2 cut_a = glm::max(a, clip_min), cut_b = glm::min(b, clip_max);
        if (cut_a.x >= cut_b.x || cut_a.y >= cut_b.y) continue;
        uv0 += (cut_a - a) / span;
        uv1 -= (b - cut_b) / span;
        a = cut_a;
        b = cut_b;
        DrawQuad part = quad;
        part.corners = {a, {b.x, a.y}, b, {a.x, b.y}};
        part.uv = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
        if (piece.plain) {
            part.texture = {};
            part.color = {piece.rgba[0] / 255.0f, piece.rgba[1] / 255.0f, piece.rgba[2] / 255.0f, 1};
        }
        out.push_back(part);
    }
}

}  // namespace qs
