// Pixel-art primitives on a small grid: each calls plot(x, y) for every pixel whose centre the shape covers,
// so the same shapes fill colour canvases and the part masks of the tool painter.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

struct Point {
    float x, y;
};

struct Extent {
    int w, h; // the grid the shape is clipped to
};

namespace shapes {

inline float distance_to_segment(Point p, Point a, Point b, float* along = nullptr) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    if (along) *along = t;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// A stroke from a to b whose width goes linearly from w0 to w1 (pixel units).
template <class Plot> void stroke(Point a, Point b, float w0, float w1, Extent grid, Plot plot) {
    for (int y = 0; y < grid.h; ++y)
        for (int x = 0; x < grid.w; ++x) {
            float t;
            float d = distance_to_segment({x + 0.5f, y + 0.5f}, a, b, &t);
            if (d <= (w0 + (w1 - w0) * t) * 0.5f) plot(x, y);
        }
}

// A quadratic curve a -> b bent towards control c, drawn as short strokes.
template <class Plot> void curve(Point a, Point c, Point b, float w0, float w1, Extent grid, Plot plot) {
    const int steps = 12;
    auto at = [&](float t) {
        float u = 1 - t;
        return Point{u * u * a.x + 2 * u * t * c.x + t * t * b.x,
                     u * u * a.y + 2 * u * t * c.y + t * t * b.y};
    };
    for (int i = 0; i < steps; ++i) {
        float t0 = float(i) / steps, t1 = float(i + 1) / steps;
        stroke(at(t0), at(t1), w0 + (w1 - w0) * t0, w0 + (w1 - w0) * t1, grid, plot);
    }
}

// Convex or concave polygon by even-odd rule at pixel centres.
template <class Plot> void polygon(const std::vector<Point>& pts, Extent grid, Plot plot) {
    for (int y = 0; y < grid.h; ++y)
        for (int x = 0; x < grid.w; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            bool inside = false;
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                if ((pts[i].y > py) != (pts[j].y > py) &&
                    px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                    inside = !inside;
            }
            if (inside) plot(x, y);
        }
}

// Ellipse with radii rx, ry turned by angle (radians); inner > 0 leaves a ring of that fraction hollow.
template <class Plot>
void ellipse(Point c, float rx, float ry, float angle, Extent grid, Plot plot, float inner = 0) {
    float ca = std::cos(angle), sa = std::sin(angle);
    for (int y = 0; y < grid.h; ++y)
        for (int x = 0; x < grid.w; ++x) {
            float dx = x + 0.5f - c.x, dy = y + 0.5f - c.y;
            float u = (dx * ca + dy * sa) / rx, v = (-dx * sa + dy * ca) / ry;
            float r = u * u + v * v;
            if (r <= 1 && r >= inner * inner) plot(x, y);
        }
}

// The corners of a tilted rectangle: centre, half sizes, turn in radians.
inline std::vector<Point> tilted_box(Point c, float hw, float hh, float turn) {
    float ca = std::cos(turn), sa = std::sin(turn);
    std::vector<Point> out;
    for (auto [sx, sy] : {std::array<int, 2>{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
        out.push_back({c.x + sx * hw * ca - sy * hh * sa, c.y + sx * hw * sa + sy * hh * ca});
    return out;
}

} // namespace shapes
