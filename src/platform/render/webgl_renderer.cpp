// Implements: world sprites and interface images, rectangles and texts on WebGL 1, one small shader,
// one vertex stream. Does not: mipmap, draw sliders or toggles of its own (the scene makes them of
// images and texts), or recover a lost context (the page reloads).
#include "platform/render/webgl_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <GLES2/gl2.h>
#include <emscripten/html5.h>
#include <stb_image.h>

#include "platform/render/backing_store.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui.h"
#include "platform/scene/scene.h"
#include "platform/system/log.h"

namespace qs {
namespace {

constexpr const char* vertex_shader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform vec2 screen;
varying vec2 frag_uv;
varying vec4 frag_color;
void main() {
    gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
    frag_uv = uv;
    frag_color = color;
})";

constexpr const char* fragment_shader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 frag_uv;
varying vec4 frag_color;
void main() { gl_FragColor = texture2D(picture, frag_uv) * frag_color; })";

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[512] = "";
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("a shader does not compile: ") + reason);
    }
    return shader;
}

GLuint link_program() {
    GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, vertex_shader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragment_shader));
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "uv");
    glBindAttribLocation(program, 2, "color");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the drawing program does not link");
    return program;
}

GLuint make_texture(const unsigned char* pixels, int width, int height, GLint filter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);  // WebGL 1 wants these for any size
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

// Pixel art stays crisp: nearest by default; the font atlas is smoothed.
GLuint load_texture(const std::string& path, GLint filter = GL_NEAREST) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        log_warning("cannot read the picture " + path + ": " + stbi_failure_reason());
        return 0;
    }
    GLuint texture = make_texture(pixels, width, height, filter);
    stbi_image_free(pixels);
    return texture;
}

glm::vec2 element_size(const SceneObject& object) {
    const UiRect* rect = object.get<UiRect>();
    return rect ? glm::vec2(rect->width, rect->height) : glm::vec2(0);
}

}  // namespace

WebGlRenderer::WebGlRenderer(const char* canvas, const std::string& asset_dir)
    : canvas_(canvas), asset_dir_(asset_dir), atlas_(FontAtlas::load(asset_dir + "/font/atlas.json")) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;  // the page behind never shows through
    attributes.depth = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.majorVersion = 1;
    context_ = emscripten_webgl_create_context(canvas_, &attributes);
    if (context_ <= 0) throw std::runtime_error("this browser cannot draw with WebGL");
    emscripten_webgl_make_context_current(context_);

    program_ = link_program();
    glUseProgram(program_);
    screen_uniform_ = glGetUniformLocation(program_, "screen");
    glUniform1i(glGetUniformLocation(program_, "picture"), 0);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    atlas_texture_ = load_texture(atlas_.image_path, GL_LINEAR);
    if (!atlas_texture_) throw std::runtime_error("cannot load the font picture " + atlas_.image_path);
    const unsigned char white[4] = {255, 255, 255, 255};
    white_texture_ = make_texture(white, 1, 1, GL_NEAREST);
    batch_.reserve(6144);
}

WebGlRenderer::~WebGlRenderer() { emscripten_webgl_destroy_context(context_); }

unsigned WebGlRenderer::texture(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second;
    GLuint loaded = load_texture(path);  // a failure is kept too, and logged once
    textures_.emplace(path, loaded);
    return loaded;
}

void WebGlRenderer::update_viewport() {
    double css_width = 0, css_height = 0;
    emscripten_get_element_css_size(canvas_, &css_width, &css_height);
    double ratio = backing_store_ratio(css_width, css_height, emscripten_get_device_pixel_ratio());
    int width = std::max(1, int(std::lround(css_width * ratio))), height = std::max(1, int(std::lround(css_height * ratio)));
    if (width != canvas_width_ || height != canvas_height_) emscripten_set_canvas_element_size(canvas_, width, height);
    emscripten_get_canvas_element_size(canvas_, &canvas_width_, &canvas_height_);
    scale_ = std::min(float(canvas_width_) / reference_width, float(canvas_height_) / reference_height);
    offset_x_ = (float(canvas_width_) - reference_width * scale_) / 2;
    offset_y_ = (float(canvas_height_) - reference_height * scale_) / 2;
}

glm::vec2 WebGlRenderer::to_reference(float canvas_x, float canvas_y) const {
    return glm::vec2((canvas_x - offset_x_) / scale_, (canvas_y - offset_y_) / scale_);
}

void WebGlRenderer::push_quad(std::vector<Vertex>& out, const Vertex (&corners)[4]) {
    for (int index : {0, 1, 2, 0, 2, 3}) out.push_back(corners[index]);
}

void WebGlRenderer::submit(unsigned texture, const Vertex* vertices, std::size_t count) {
    if (count == 0) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * sizeof(Vertex)), vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(count));
}

void WebGlRenderer::draw(const Scene& scene) {
    ++frame_;
    emscripten_webgl_make_context_current(context_);
    update_viewport();
    glViewport(0, 0, canvas_width_, canvas_height_);
    glUniform2f(screen_uniform_, float(canvas_width_), float(canvas_height_));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The game's own backdrop: the reference layout's area, a deep cave blue.
    const Color cave{28 / 255.0f, 34 / 255.0f, 48 / 255.0f, 1};
    float right = offset_x_ + reference_width * scale_, bottom = offset_y_ + reference_height * scale_;
    batch_.clear();
    push_quad(batch_, {{offset_x_, offset_y_, 0, 0, cave}, {right, offset_y_, 1, 0, cave}, {right, bottom, 1, 1, cave},
                       {offset_x_, bottom, 0, 1, cave}});
    submit(white_texture_, batch_.data(), batch_.size());
    draw_world(scene);
    draw_interface(scene);
    text_layouts_.forget_unseen(frame_);
}

void WebGlRenderer::draw_world(const Scene& scene) {
    static const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    for (const ProjectedSprite& projected : world_.project(scene, scale_, offset_x_, offset_y_)) {
        unsigned picture = texture(projected.sprite->path);
        if (!picture) continue;
        Vertex quad[4];
        for (std::size_t i = 0; i < 4; ++i) quad[i] = {projected.corners[i].x, projected.corners[i].y, u[i], v[i], Color{}};
        batch_.clear();
        push_quad(batch_, quad);
        submit(picture, batch_.data(), batch_.size());
    }
}

// A box of the reference layout, its picture stretched over it.
void WebGlRenderer::draw_box(unsigned picture, glm::vec2 centre, glm::vec2 size, Color color, glm::vec2 mirror) {
    float x0 = offset_x_ + (centre.x - size.x / 2) * scale_, y0 = offset_y_ + (centre.y - size.y / 2) * scale_;
    float x1 = x0 + size.x * scale_, y1 = y0 + size.y * scale_;
    // A negative scale on an axis shows the picture mirrored along it.
    float u0 = mirror.x < 0 ? 1 : 0, u1 = 1 - u0, v0 = mirror.y < 0 ? 1 : 0, v1 = 1 - v0;
    batch_.clear();
    push_quad(batch_, {{x0, y0, u0, v0, color}, {x1, y0, u1, v0, color}, {x1, y1, u1, v1, color}, {x0, y1, u0, v1, color}});
    submit(picture, batch_.data(), batch_.size());
}

void WebGlRenderer::fill_box(glm::vec2 centre, glm::vec2 size, Color color) { draw_box(white_texture_, centre, size, color); }

void WebGlRenderer::picture_box(const std::string& path, glm::vec2 centre, glm::vec2 size) {
    if (unsigned picture = texture(path)) draw_box(picture, centre, size, Color{});
}

void WebGlRenderer::text_box(const UiText& text, glm::vec2 centre, glm::vec2 size) { draw_text(text, centre, size); }

void WebGlRenderer::draw_interface(const Scene& scene) {
    // Images and texts in one pass, in the order they were added, so a label lies on its panel.
    scene.for_each<Behaviour>([&](const Behaviour& element) {
        const SceneObject& object = element.object();
        glm::vec2 size = element_size(object);
        Vec3 centre = object.transform().position();
        if (const auto* image = dynamic_cast<const UiImage*>(&element)) {
            unsigned picture = image->sprite ? texture(image->sprite->path) : white_texture_;
            if (picture) draw_box(picture, glm::vec2(centre), size, image->color, mirror_signs(object.transform()));
        } else if (const auto* text = dynamic_cast<const UiText*>(&element)) {
            draw_text(*text, glm::vec2(centre), size);
        }
    });
}

void WebGlRenderer::draw_text(const UiText& text, glm::vec2 centre, glm::vec2 size) {
    if (text.text.empty()) return;
    const TextLayout& layout = text_layouts_.layout_of(text, size.x, frame_);
    float left = centre.x - size.x / 2;
    float top = centre.y - layout.height / 2;
    batch_.clear();
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Glyph& g = *placed.glyph;
        Color tint{text.color.r * placed.color.r, text.color.g * placed.color.g, text.color.b * placed.color.b,
                   text.color.a * placed.color.a};
        float x0 = offset_x_ + (left + placed.x) * scale_, y0 = offset_y_ + (top + placed.y) * scale_;
        float x1 = x0 + float(g.w) * placed.scale * scale_, y1 = y0 + float(g.h) * placed.scale * scale_;
        float slant = placed.italic ? (y1 - y0) * 0.2f : 0;  // the top leans right
        float u0 = float(g.x) / float(atlas_.width), v0 = float(g.y) / float(atlas_.height);
        float u1 = float(g.x + g.w) / float(atlas_.width), v1 = float(g.y + g.h) / float(atlas_.height);
        push_quad(batch_, {{x0 + slant, y0, u0, v0, tint}, {x1 + slant, y0, u1, v0, tint}, {x1, y1, u1, v1, tint},
                           {x0, y1, u0, v1, tint}});
    }
    submit(atlas_texture_, batch_.data(), batch_.size());
}

}  // namespace qs
