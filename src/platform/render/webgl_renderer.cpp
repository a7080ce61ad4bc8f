// Implements: the frame's draw list on WebGL 1, one small shader, one vertex stream, the clip
// rectangles and the changed parts as scissors. Does not: mipmap, or recover a lost context (the page reloads).
#include "platform/render/webgl_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <GLES2/gl2.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/render/backing_store.h"
#include "platform/render/font_outlines.h"
#include "platform/render/font_outlines.h"
#include "platform/render/picture.h"
#include "platform/render/picture_file.h"
#include "platform/render/pixel_blocks.h"
#include "platform/render/ui.h"
#include "platform/scene/scene.h"
#include "platform/system/log.h"

namespace qs {
namespace {

// Takes positions in canvas pixels with y down and maps them to clip space with y up: the top-left
// pixel corner goes to (-1, 1), and x = 540 on a screen 1080 wide goes to 0.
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

// The vertex colour multiplies the texel, so tinted pictures, text and plain boxes (drawn with a
// white texel) share this one shader.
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
    // Attribute locations take effect at linking, so they are bound before it. The constructor's
    // attribute pointers rely on these numbers.
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "uv");
    glBindAttribLocation(program, 2, "color");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the drawing program does not link");
    return program;
}

// Leaves the new texture bound. The caller owns the returned name.
GLuint make_texture(const unsigned char* pixels, int width, int height, GLint filter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);  // WebGL 1 wants these for any size
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

// The font atlas, the one large picture, decoded by the browser off the page's thread
// (createImageBitmap), where decoded here it would hold the page for a long task. Its pixels wait in
// Module.browserDecoded under its path (read back through a canvas, for the outlines to be made from
// them): null while decoding, false when the browser cannot.
EM_JS(void, decode_in_browser, (const char* path), {
    var decoded = Module.browserDecoded = Module.browserDecoded || {};
    var name = UTF8ToString(path);
    if (typeof createImageBitmap !== "function" || typeof OffscreenCanvas !== "function" || !FS.analyzePath(name).exists) return;
    decoded[name] = null;
    createImageBitmap(new Blob([FS.readFile(name)], {type: "image/png"}),
                      {premultiplyAlpha: "none", colorSpaceConversion: "none"})
        .then(function(bitmap) {
            var context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext("2d", {willReadFrequently: true});
            context.drawImage(bitmap, 0, 0);
            decoded[name] = context.getImageData(0, 0, bitmap.width, bitmap.height);
            bitmap.close();
        }).catch(function() { decoded[name] = false; });
});

// 1 when the browser's pixels of `path` are there, 0 while it is decoding, -1 when there are none.
EM_JS(int, browser_decoded, (const char* path), {
    var kept = (Module.browserDecoded || {})[UTF8ToString(path)];
    return kept ? 1 : kept === null ? 0 : -1;
});

// Copies the browser's pixels of `path` into `rgba` when they are `width` x `height`, and lets them go.
EM_JS(bool, take_browser_decoded, (const char* path, unsigned char* rgba, int width, int height), {
    var name = UTF8ToString(path), image = Module.browserDecoded[name];
    delete Module.browserDecoded[name];
    if (image.width !== width || image.height !== height) return false;
    HEAPU8.set(image.data, rgba);
    return true;
});

// The browser's pixels of the font atlas, white: its canvas keeps no colour where nothing is covered,
// and smooth sampling would mix that colour into the glyphs' edges.
std::optional<Picture> take_decoded_atlas(const FontAtlas& atlas) {
    Picture picture{atlas.width, atlas.height, std::vector<unsigned char>(size_t(atlas.width) * atlas.height * 4)};
    if (!take_browser_decoded(atlas.image_path.c_str(), picture.rgba.data(), atlas.width, atlas.height)) {
        log_warning("the browser's font picture " + atlas.image_path + " is not the size its glyph table says");
        return std::nullopt;
    }
    for (size_t i = 0; i < picture.rgba.size(); i += 4) picture.rgba[i] = picture.rgba[i + 1] = picture.rgba[i + 2] = 255;
    return picture;
}

}  // namespace

// Pixel art stays crisp: nearest, kept at one texel per block (pixel_blocks.h), with its pieces when
// it is large and flat (flat_pieces.h). The font atlas, smoothed, is loaded by font_texture().
GLuint WebGlRenderer::load_texture(const std::string& path) {
    std::optional<Picture> picture = read_picture_file(path, true);
    if (!picture) return 0;
    GLuint texture = upload(picture->rgba.data(), picture->width, picture->height, GL_NEAREST);
    flat_[path] = flat_picture(picture->rgba.data(), picture->width, picture->height);
    return texture;
}

const FlatPicture& WebGlRenderer::flat(const std::string& path) {
    static const FlatPicture whole;  // of a picture that could not be read
    // Loading is what fills flat_, so the texture is asked for first; otherwise the lookup would
    // miss a picture on its first use.
    texture(path);
    auto found = flat_.find(path);
    return found != flat_.end() ? found->second : whole;
}

GLuint WebGlRenderer::upload(const unsigned char* rgba, int width, int height, GLint filter) {
    GLuint texture = make_texture(rgba, width, height, filter);
    // Remembered so that render can turn blending off for this texture when the quad's colour is
    // opaque too.
    if (all_opaque(rgba, width, height)) opaque_.insert(texture);
    return texture;
}

WebGlRenderer::WebGlRenderer(const char* canvas, const std::string& asset_dir, const LaterPictures* later)
    : WebGlRenderer(canvas, asset_dir, later, load_atlas(asset_dir)) {}

FontAtlas WebGlRenderer::load_atlas(const std::string& asset_dir) { return FontAtlas::load(asset_dir + "/font/atlas.json"); }

WebGlRenderer::WebGlRenderer(const char* canvas, const std::string& asset_dir, const LaterPictures* later, FontAtlas atlas)
    : canvas_(canvas), asset_dir_(asset_dir), atlas_(std::move(atlas)), list_(&atlas_, later) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;  // the page behind never shows through
    attributes.depth = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.preserveDrawingBuffer = EM_TRUE;  // each frame is drawn over the last (render())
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

    const unsigned char white[4] = {255, 255, 255, 255};
    white_texture_ = upload(white, 1, 1, GL_NEAREST);
    drawn_.reserve(4096);
    batch_.reserve(6144);
}

void WebGlRenderer::decode_atlas_in_browser() { decode_in_browser(atlas_.image_path.c_str()); }

// The textures, buffer and program belong to the context and go with it, so none is deleted
// singly.
WebGlRenderer::~WebGlRenderer() { emscripten_webgl_destroy_context(context_); }

unsigned WebGlRenderer::texture(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second;
    GLuint loaded = load_texture(path);  // a failure is kept too, and logged once
    textures_.emplace(path, loaded);
    return loaded;
}

unsigned WebGlRenderer::texture(const Sprite& sprite) {
    if (!sprite.pixels) return texture(sprite.path);
    // Keyed by the address of the pixels, so sprites that share one downloaded picture share one
    // texture.
    auto found = downloaded_.find(sprite.pixels.get());
    if (found != downloaded_.end()) return found->second.texture;
    const Picture& picture = *sprite.pixels;
    GLuint made = upload(picture.rgba.data(), picture.width, picture.height, GL_NEAREST);
    downloaded_.emplace(sprite.pixels.get(), Downloaded{sprite.pixels, made});
    return made;
}

unsigned WebGlRenderer::texture(const DrawTexture& what) {
    switch (what.kind) {
    case DrawTexture::Kind::Plain: return white_texture_;
    case DrawTexture::Kind::Sprite: return texture(*what.sprite);
    case DrawTexture::Kind::File: return texture(*what.file);
    case DrawTexture::Kind::Font: return font_texture();
    }
    return 0;
}

// Loaded at its first use, as the other pictures are, so that making the renderer stays short: the
// browser's pixels once they are decoded (none yet: 0, no text), or decoded here where the browser
// was not asked or cannot. The glyphs' outlines are made in them a glyph at a time until `until` (the
// page's clock, in ms: the start spreads them over its steps), then the whole is uploaded.
unsigned WebGlRenderer::font_texture(double until) {
    if (atlas_loaded_) return atlas_texture_;
    if (!font_outlines_) {
        int decoded = browser_decoded(atlas_.image_path.c_str());
        if (decoded == 0) return 0;
        font_pixels_ = decoded > 0 ? take_decoded_atlas(atlas_) : read_picture_file(atlas_.image_path, false);
        if (!font_pixels_) {  // logged: no text
            atlas_loaded_ = true;
            return 0;
        }
        font_outlines_.emplace(atlas_, font_pixels_->rgba.data(), font_pixels_->width, font_pixels_->height);
    }
    while (!font_outlines_->done() && emscripten_get_now() < until) font_outlines_->make_next();
    if (!font_outlines_->done() || emscripten_get_now() >= until) return 0;
    atlas_texture_ = upload(font_pixels_->rgba.data(), font_pixels_->width, font_pixels_->height, GL_LINEAR);
    atlas_loaded_ = true;
    font_outlines_.reset();
    font_pixels_.reset();
    return atlas_texture_;
}

void WebGlRenderer::update_viewport() {
    double css_width = 0, css_height = 0;
    emscripten_get_element_css_size(canvas_, &css_width, &css_height);
    double ratio = backing_store_ratio(css_width, css_height, emscripten_get_device_pixel_ratio());
    // A hidden canvas can measure zero, so each side is kept at one pixel or more.
    int width = std::max(1, int(std::lround(css_width * ratio))), height = std::max(1, int(std::lround(css_height * ratio)));
    // Setting a canvas's size clears it even when the size is the same, so it is set only on a
    // change.
    if (width != canvas_width_ || height != canvas_height_) emscripten_set_canvas_element_size(canvas_, width, height);
    // Read back so that the viewport, the scissors and the shader all use the size the canvas
    // really has.
    emscripten_get_canvas_element_size(canvas_, &canvas_width_, &canvas_height_);
}

// Uses the viewport of the current list, so a pointer position matches what was listed, even if
// the canvas has been resized since.
glm::vec2 WebGlRenderer::to_reference(float canvas_x, float canvas_y) const {
    return list_.viewport().to_reference({canvas_x, canvas_y});
}

void WebGlRenderer::list_scene(const Scene& scene) {
    // The size comes first because the list is fitted to it.
    update_viewport();
    list_.begin(Viewport::fit(float(canvas_width_), float(canvas_height_)));
    list_.add_scene(scene);
}

// The canvas keeps its drawing buffer (preserveDrawingBuffer), so a frame is drawn over the last
// one in its changed parts only (kept_frame.h), each part a scissor: at rest a drifting cloud is
// drawn again, not the whole canvas, and the software GL of many a browser pays by the pixel. A
// frame drawn while a picture it lists is missing is not kept: the next is drawn whole.
void WebGlRenderer::render() {
    emscripten_webgl_make_context_current(context_);
    glViewport(0, 0, canvas_width_, canvas_height_);
    glUniform2f(screen_uniform_, float(canvas_width_), float(canvas_height_));
    list_in_pieces(list_.quads(), [this](const std::string& path) -> const FlatPicture& { return flat(path); }, drawn_);
    const Damage& damage = kept_.damage(drawn_, list_.viewport(), true);
    bool complete = true;
    glEnable(GL_SCISSOR_TEST);
    for (const ScreenRect& part : damage) complete = draw_part(part) && complete;
    glDisable(GL_SCISSOR_TEST);
    kept_.keep(drawn_);
    if (!complete) kept_.forget();
}

// Scissors count from the bottom edge.
void WebGlRenderer::scissor(const ScreenRect& rect) {
    glScissor(rect.x0, canvas_height_ - rect.y1, rect.x1 - rect.x0, rect.y1 - rect.y0);
}

// The part is cleared to the backdrop over the whole canvas (black where there is none, as a new
// canvas is), then runs of quads with the same picture, clip and blending that touch it go to
// WebGL as one draw each, cut to the part. Opaque colours of opaque pictures are written
// unblended: the same pixels without reading those under them. A large flat picture goes in its
// pieces. False when a picture was missing.
bool WebGlRenderer::draw_part(const ScreenRect& part) {
    const std::vector<DrawQuad>& quads = drawn_;
    std::size_t from = 0;
    Color backdrop{0, 0, 0, 1};
    if (!quads.empty() && fills_screen(quads[0], list_.viewport())) {
        backdrop = quads[0].color;
        from = 1;
    }
    scissor(part);
    glClearColor(backdrop.r, backdrop.g, backdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    bool complete = true;
    for (std::size_t start = from; start < quads.size();) {
        const DrawQuad& first = quads[start];
        std::size_t end = run_end(quads, start);
        batch_.clear();
        for (std::size_t q = start; q < end; ++q) {
            if (!kept_.touches(q, part)) continue;
            const DrawQuad& quad = quads[q];
            for (int i : {0, 1, 2, 0, 2, 3})
                batch_.push_back({quad.corners[i].x, quad.corners[i].y, quad.uv[i].x, quad.uv[i].y, quad.color});
        }
        ScreenRect clip = part.within(clip_pixels(first.clip));
        start = end;
        if (batch_.empty() || clip.empty()) continue;
        unsigned picture = texture(first.texture);
        if (!picture) {
            complete = false;
            continue;
        }
        scissor(clip);
        if (first.color.a < 1 || !opaque_.contains(picture)) glEnable(GL_BLEND);
        else glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, picture);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch_.size() * sizeof(Vertex)), batch_.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(batch_.size()));
    }
    return complete;
}

WebGlRenderer::FontProgress WebGlRenderer::prepare_font(double seconds) {
    emscripten_webgl_make_context_current(context_);
    font_texture(emscripten_get_now() + seconds * 1000);
    if (atlas_loaded_) return FontProgress::Loaded;
    return font_outlines_ ? FontProgress::Making : FontProgress::Decoding;
}

bool WebGlRenderer::load_pictures(double seconds) {
    double until = emscripten_get_now() + seconds * 1000;
    emscripten_webgl_make_context_current(context_);
    for (const DrawQuad& quad : list_.quads()) {
        if (emscripten_get_now() >= until) return false;
        if (quad.texture.kind == DrawTexture::Kind::Font) {
            font_texture(until);
            if (!atlas_loaded_) return false;  // the browser still decodes it, or its outlines are being made
        } else {
            texture(quad.texture);
        }
    }
    return true;
}

// This and the box methods below only add to the list; the drawing itself waits for render.
void WebGlRenderer::fill_box(glm::vec2 centre, glm::vec2 size, Color color) {
    list_.fill_box(centre, size, color);
}

void WebGlRenderer::fill_screen(Color color) { list_.fill_screen(color); }

void WebGlRenderer::picture_box(const std::string& path, glm::vec2 centre, glm::vec2 size) {
    list_.picture_box(path, centre, size);
}

void WebGlRenderer::text_box(const UiText& text, glm::vec2 centre, glm::vec2 size) {
    list_.text_box(text, centre, size);
}

void WebGlRenderer::block_box(glm::vec2 centre, glm::vec2 size) { list_.block_box(centre, size); }

void WebGlRenderer::control_box(std::string_view control, glm::vec2 centre, glm::vec2 size) {
    list_.control_box(control, centre, size);
}

}  // namespace qs
