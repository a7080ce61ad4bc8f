#include "tool_painter.h"

#include <array>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "palette.h"
#include "shapes.h"
#include "sprite_shading.h"

namespace {

// What a pixel of a sprite is made of; the pack's style gives each part its colours.
enum Part : uint8_t {
    none,
    handle,
    metal,
    binding,
    string,
    feather,
    flint,
    spark,
    cube_top,
    cube_left,
    cube_right,
    part_count
};

enum class Shape { stroke, curve, polygon, ellipse };

struct Piece {
    Shape shape;
    Part part;
    std::vector<Point> pts; // stroke: a, b; curve: a, control, b; polygon: corners; ellipse: centre
    float w0 = 0, w1 = 0;   // stroke and curve widths at the two ends
    float rx = 0, ry = 0, inner = 0;
};

constexpr float kDiagonal = -std::numbers::pi_v<float> / 4; // the axis the tools lie on

Piece stroke(Part p, Point a, Point b, float w0, float w1) {
    return {Shape::stroke, p, {a, b}, w0, w1};
}
Piece curve(Part p, Point a, Point c, Point b, float w) {
    return {Shape::curve, p, {a, c, b}, w, w};
}
Piece polygon(Part p, std::vector<Point> pts) {
    return {Shape::polygon, p, std::move(pts)};
}
Piece ellipse(Part p, Point c, float rx, float ry, float inner = 0) {
    return {Shape::ellipse, p, {c}, 0, 0, rx, ry, inner};
}

Piece handle_from_corner(Point top) {
    return stroke(handle, {2.5f, 13.5f}, top, 1.8f, 1.8f);
}

// The arrow along the diagonal from its notch, as laid on the bow and as flying on its own.
void add_arrow(std::vector<Piece>& out, Point notch, float length) {
    Point tip = {notch.x + length * 0.7071f, notch.y - length * 0.7071f};
    out.push_back(stroke(handle, notch, tip, 1.1f, 1.1f));
    out.push_back(polygon(
        metal, {{tip.x + 1.6f, tip.y - 1.6f}, {tip.x - 1.8f, tip.y - 0.6f}, {tip.x + 0.6f, tip.y + 1.8f}}));
    out.push_back(
        stroke(feather, {notch.x + 1.2f, notch.y - 1.2f}, {notch.x - 0.6f, notch.y - 1.4f}, 1.2f, 1.0f));
    out.push_back(
        stroke(feather, {notch.x + 1.2f, notch.y - 1.2f}, {notch.x + 1.4f, notch.y + 0.6f}, 1.2f, 1.0f));
}

// The bow with its string pulled back by `draw` steps (0 at rest); an arrow is nocked while drawn.
std::vector<Piece> bow(int draw) {
    const Point tip_a = {3.5f, 2.0f}, tip_b = {14.0f, 12.5f};
    const Point notch = {8.75f - draw * 1.2f, 7.25f + draw * 1.2f};
    std::vector<Piece> out = {
        stroke(string, tip_a, notch, 0.9f, 0.9f),
        stroke(string, notch, tip_b, 0.9f, 0.9f),
        curve(handle, tip_a, {14.25f, 1.75f}, tip_b, 1.7f),
        stroke(binding, {10.6f, 3.6f}, {12.4f, 5.4f}, 2.0f, 2.0f),
    };
    if (draw > 0) add_arrow(out, notch, 7.0f + draw * 0.6f);
    return out;
}

std::vector<Piece> pieces_of(std::string_view sprite) {
    if (sprite == "pickaxe")
        return {handle_from_corner({10.5f, 5.5f}),
                curve(metal, {3.6f, 2.8f}, {12.6f, 3.4f}, {13.2f, 12.4f}, 2.0f),
                stroke(binding, {9.6f, 5.6f}, {10.4f, 6.4f}, 2.2f, 2.2f)};
    if (sprite == "axe")
        return {
            handle_from_corner({12.0f, 4.0f}),
            polygon(metal,
                    {{12.2f, 3.2f}, {8.8f, 6.8f}, {5.6f, 5.2f}, {5.4f, 2.6f}, {7.6f, 1.2f}, {9.6f, 1.8f}}),
            stroke(metal, {11.6f, 3.8f}, {13.4f, 5.6f}, 1.6f, 1.0f)};
    if (sprite == "shovel")
        return {handle_from_corner({9.0f, 7.0f}), stroke(handle, {1.4f, 12.6f}, {3.4f, 14.6f}, 1.6f, 1.6f),
                stroke(binding, {8.2f, 7.8f}, {9.8f, 6.2f}, 2.2f, 2.2f),
                ellipse(metal, {11.4f, 4.6f}, 3.7f, 2.6f)};
    if (sprite == "hoe")
        return {handle_from_corner({12.0f, 4.0f}),
                polygon(metal, {{7.2f, 1.4f}, {13.4f, 1.4f}, {13.4f, 4.4f}, {10.4f, 4.4f}, {7.2f, 3.4f}}),
                stroke(binding, {10.6f, 5.4f}, {12.2f, 3.8f}, 2.0f, 2.0f)};
    if (sprite == "sword")
        return {stroke(metal, {5.2f, 10.8f}, {12.6f, 3.4f}, 2.6f, 2.2f),
                polygon(metal, {{11.4f, 3.2f}, {14.4f, 1.6f}, {12.8f, 4.6f}}),
                stroke(handle, {2.4f, 13.6f}, {5.2f, 10.8f}, 1.6f, 1.6f),
                stroke(binding, {3.0f, 8.2f}, {7.8f, 13.0f}, 1.7f, 1.7f),
                ellipse(binding, {2.0f, 14.0f}, 1.1f, 1.1f)};
    if (sprite == "flintsteel")
        return {ellipse(metal, {5.6f, 10.4f}, 4.0f, 2.6f, 0.45f),
                polygon(flint, {{9.0f, 2.0f}, {13.2f, 2.4f}, {14.4f, 6.8f}, {11.2f, 8.4f}, {8.2f, 5.8f}}),
                stroke(spark, {8.0f, 8.0f}, {8.6f, 7.4f}, 1.0f, 1.0f),
                stroke(spark, {9.0f, 9.6f}, {9.4f, 9.2f}, 1.0f, 1.0f),
                stroke(spark, {6.6f, 7.0f}, {7.0f, 6.6f}, 1.0f, 1.0f)};
    if (sprite == "place")
        return {polygon(cube_top, {{8, 2}, {14, 5}, {8, 8}, {2, 5}}),
                polygon(cube_left, {{2, 5}, {8, 8}, {8, 15}, {2, 12}}),
                polygon(cube_right, {{8, 8}, {14, 5}, {14, 12}, {8, 15}})};
    if (sprite == "bow") return bow(0);
    if (sprite == "bow_1") return bow(1);
    if (sprite == "bow_2") return bow(2);
    if (sprite == "bow_3") return bow(3);
    if (sprite == "arrow") {
        std::vector<Piece> out;
        add_arrow(out, {3.0f, 13.0f}, 9.5f);
        return out;
    }
    throw std::invalid_argument("no tool sprite " + std::string(sprite));
}

// Rasterises the pieces in order, later ones over earlier ones.
PartGrid rasterise(const std::vector<Piece>& pieces) {
    PartGrid grid(kToolArt, kToolArt);
    const Extent ext{kToolArt, kToolArt};
    for (const Piece& p : pieces) {
        auto plot = [&](int x, int y) { grid.set(x, y, p.part); };
        switch (p.shape) {
        case Shape::stroke:
            shapes::stroke(p.pts[0], p.pts[1], p.w0, p.w1, ext, plot);
            break;
        case Shape::curve:
            shapes::curve(p.pts[0], p.pts[1], p.pts[2], p.w0, p.w1, ext, plot);
            break;
        case Shape::polygon:
            shapes::polygon(p.pts, ext, plot);
            break;
        case Shape::ellipse:
            shapes::ellipse(p.pts[0], p.rx, p.ry, kDiagonal, ext, plot, p.inner);
            break;
        }
    }
    return grid;
}

// Initial: iron and oak, a black outline, light from the top left.
// Tarn: teal crystal, gold and red-brown wood, no outline, each part edged in its own dark tone,
// dithered highlights.
struct Style {
    std::string_view pack;
    bool outlined;
    std::array<Tones, part_count> tones;
};

const Style kStyles[] = {
    {"Initial",
     true,
     {{{},
       {rgb(0x5a3d22), rgb(0x7f5a33), rgb(0xa07645)},
       {rgb(0x6e6e6e), rgb(0xb4b4b4), rgb(0xf0f0f0)},
       {rgb(0x3d2c1c), rgb(0x5c4530), rgb(0x7a6048)},
       {rgb(0xbfbfbf), rgb(0xe6e6e6), rgb(0xffffff)},
       {rgb(0xb8b8b8), rgb(0xe8e8e8), rgb(0xffffff)},
       {rgb(0x262626), rgb(0x444444), rgb(0x6a6a6a)},
       {rgb(0xffb000), rgb(0xffe14d), rgb(0xffffc0)},
       {rgb(0x3f7526), rgb(0x5ca637), rgb(0x7fc552)},
       {rgb(0x5e4230), rgb(0x86603f), rgb(0xa27c58)},
       {rgb(0x4a3324), rgb(0x6b4c33), rgb(0x86603f)}}}},
    {"Tarn",
     false,
     {{{},
       {rgb(0x6a2a18), rgb(0xa8552f), rgb(0xd9874f)},
       {rgb(0x0f4c57), rgb(0x2fb3bd), rgb(0xb2fff6)},
       {rgb(0x5b3a0a), rgb(0xd49a1e), rgb(0xffe07a)},
       {rgb(0x5a4a6a), rgb(0xc9b8e0), rgb(0xf5eeff)},
       {rgb(0x7a1020), rgb(0xd8344a), rgb(0xff9aa8)},
       {rgb(0x1c1830), rgb(0x3a3560), rgb(0x6a64a0)},
       {rgb(0xd04000), rgb(0xff8a1c), rgb(0xffe0a0)},
       {rgb(0x7a5c12), rgb(0xe0c060), rgb(0xfff0b0)},
       {rgb(0x4a4a58), rgb(0x8a8aa0), rgb(0xb8b8cc)},
       {rgb(0x2e2e3a), rgb(0x5e5e72), rgb(0x7a7a90)}}}},
};

} // namespace

// The same pieces seen in a mirror standing upright.
std::vector<Piece> mirrored(std::vector<Piece> pieces) {
    for (Piece& piece : pieces)
        for (Point& point : piece.pts) point.x = float(kToolArt) - point.x;
    return pieces;
}

Image paint_tool(std::string_view pack, std::string_view sprite) {
    for (const Style& style : kStyles)
        if (style.pack == pack) {
            // A flying arrow is turned by 44.2 degrees in the first pack and by 135 in the second:
            // the first pack's arrow points up and left, so both fly tip first to the left.
            bool flies_mirrored = sprite == "arrow" && pack == "Initial";
            PartGrid grid = rasterise(flies_mirrored ? mirrored(pieces_of(sprite)) : pieces_of(sprite));
            return style.outlined ? shade_outlined(grid, style.tones, kOutline)
                                  : shade_edged(grid, style.tones);
        }
    throw std::invalid_argument("no texture pack " + std::string(pack));
}
