// The gl back end: an SDL2 window with an OpenGL 3.3 core context. Every picture and glyph is a
// textured quad collected by one batcher: a frame's quads go into one vertex array, split into
// runs of equal texture, blend mode and scissor, uploaded once and drawn when the frame is
// presented. Nothing else is uploaded per frame.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL2/SDL.h>

#include <cmath>
#include <cstring>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {
// Maps virtual coordinates (top-left origin, y down) to clip space; e.g. with virt 800 by 600, pos
// (0,0) gives (-1, 1) and (800,600) gives (1, -1).
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 pos;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
uniform vec2 virt;
out vec2 v_uv;
out vec4 v_tint;
void main() {
    v_uv = uv;
    v_tint = tint;
    gl_Position = vec4(pos.x / virt.x * 2.0 - 1.0, 1.0 - pos.y / virt.y * 2.0, 0.0, 1.0);
}
)";
// Textures are premultiplied; the tint multiplies colour and coverage alike.
const char* kFragmentShader = R"(#version 330 core
in vec2 v_uv;
in vec4 v_tint;
uniform sampler2D tex;
out vec4 colour;
void main() {
    vec4 t = texture(tex, v_uv);
    colour = vec4(t.rgb * v_tint.rgb * v_tint.a, t.a * v_tint.a);
}
)";

// Interleaved vertex matching attribute locations 0 (x, y), 1 (u, v) and 2 (r, g, b, a), whose
// offsets init_gl sets.
struct Vertex {
    float x, y, u, v, r, g, b, a;
};

// Letters map to uppercase ASCII, digits to ASCII and F1..F12 to consecutive codes from KEY_F1;
// unlisted keys give 0, which pump_events ignores.
int vk_from_sdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return KEY_F1 + (k - SDLK_F1);
    switch (k) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KEY_ENTER;
        case SDLK_ESCAPE: return KEY_ESCAPE;
        case SDLK_SPACE: return KEY_SPACE;
        case SDLK_BACKSPACE: return KEY_BACKSPACE;
        case SDLK_LEFT: return KEY_LEFT;
        case SDLK_RIGHT: return KEY_RIGHT;
        case SDLK_UP: return KEY_UP;
        case SDLK_DOWN: return KEY_DOWN;
        default: return 0;
    }
}

// SDL hands us UTF-8; the game's text is Latin-1. Characters beyond Latin-1 are dropped.
std::string utf8_to_latin1(const char* s) {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    while (*p) {
        unsigned c = *p;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++p;
        } else if ((c & 0xE0) == 0xC0 && (p[1] & 0xC0) == 0x80) {
            unsigned cp = ((c & 0x1F) << 6) | (p[1] & 0x3F);
            if (cp < 256) out.push_back(static_cast<char>(cp));
            p += 2;
        } else {
            ++p;
            while ((*p & 0xC0) == 0x80) ++p;
        }
    }
    return out;
}

// Owns SDL, the window and the GL context; draw only queues quads into verts_ and runs_, and
// submit draws them when clear, present, read_back or destroy_texture needs them out.
class GlBackend final : public Backend {
public:
    // A failed SDL start goes to RuntimeError; if the desktop mode cannot be read the size stays
    // 1920 by 1080.
    GlBackend() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) RuntimeError(std::string("SDL: ") + SDL_GetError());
        SDL_DisplayMode dm;
        if (SDL_GetDesktopDisplayMode(0, &dm) == 0) {
            desk_w_ = dm.w;
            desk_h_ = dm.h;
        }
    }
    // GL objects are deleted only while their context exists, and before it.
    ~GlBackend() override {
        if (ctx_) {
            if (prog_) glDeleteProgram(prog_);
            if (sampler_nearest_) glDeleteSamplers(1, &sampler_nearest_);
            if (vbo_) glDeleteBuffers(1, &vbo_);
            if (ibo_) glDeleteBuffers(1, &ibo_);
            if (vao_) glDeleteVertexArrays(1, &vao_);
            SDL_GL_DeleteContext(ctx_);
        }
        if (win_) SDL_DestroyWindow(win_);
        SDL_Quit();
    }

    int desktop_w() const override { return desk_w_; }
    int desktop_h() const override { return desk_h_; }

    // Looks for w by h on display 0; for depth 0 any mode matches, otherwise any mode of 24 bits
    // or more, whatever depth asks, and refresh rate is ignored.
    bool mode_exists(int w, int h, int depth) const override {
        int n = SDL_GetNumDisplayModes(0);
        for (int i = 0; i < n; ++i) {
            SDL_DisplayMode m;
            if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
            // SDL reports 32-bit colour modes as 24 bits per pixel (the padding byte is not counted).
            int bpp = static_cast<int>(SDL_BITSPERPIXEL(m.format));
            if (m.w == w && m.h == h && (depth == 0 || bpp >= 24)) return true;
        }
        return false;
    }

    // The first call creates a hidden window, the context and the GL objects; later calls only
    // change size and mode. Any depth other than 0 means full screen; a size of zero or less or an
    // SDL failure returns false.
    bool open(int w, int h, int depth) override {
        if (w <= 0 || h <= 0) return false;
        bool full = depth != 0;
        if (!win_) {
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
            SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
            win_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            if (!win_) {
                Print(std::string("SDL window: ") + SDL_GetError());
                return false;
            }
            ctx_ = SDL_GL_CreateContext(win_);
            if (!ctx_) {
                Print(std::string("OpenGL context: ") + SDL_GetError());
                return false;
            }
            SDL_GL_SetSwapInterval(1);
            init_gl();
        }
        // Leave full screen before resizing, so the window manager sees a plain window.
        SDL_SetWindowFullscreen(win_, 0);
        if (full) {
            SDL_DisplayMode want{SDL_PIXELFORMAT_RGB888, w, h, 60, nullptr}, got;
            // A real mode change only when the display offers exactly this size; otherwise a
            // desktop-sized window, e.g. 640 by 480 on a panel without that mode, whose mouse
            // positions feed_mouse scales back.
            if (mode_exists(w, h, depth) && SDL_GetClosestDisplayMode(0, &want, &got) && got.w == w && got.h == h) {
                SDL_SetWindowDisplayMode(win_, &got);
                SDL_SetWindowSize(win_, w, h);
                SDL_SetWindowFullscreen(win_, SDL_WINDOW_FULLSCREEN);
            } else {
                // No such mode on this display: a borderless window over the whole desktop.
                SDL_SetWindowFullscreen(win_, SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
        } else {
            SDL_SetWindowSize(win_, w, h);
            SDL_SetWindowPosition(win_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        SDL_ShowWindow(win_);
        w_ = w;
        h_ = h;
        // The drawable can be larger than the window on high-density displays; pixel_exact relies
        // on this stored size.
        SDL_GL_GetDrawableSize(win_, &drawable_w_, &drawable_h_);
        // The scissor is converted for the new drawable, and the next quad starts a run carrying
        // it.
        scissor_px_ = scissor_in_pixels();
        new_run_ = true;
        return true;
    }

    int width() const override { return w_; }
    int height() const override { return h_; }

    void set_title(const std::string& title) override {
        title_ = title;
        if (win_) SDL_SetWindowTitle(win_, title.c_str());
    }

    // Needs at least w*h*4 bytes; the surface uses the bytes in place, read as R, G, B, A on
    // little-endian machines, and is freed once SDL has the icon.
    void set_icon(const std::vector<uint8_t>& rgba, int w, int h) override {
        if (!win_ || rgba.size() < static_cast<size_t>(w) * h * 4) return;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), w, h, 32, w * 4,
                                                            SDL_PIXELFORMAT_ABGR8888);
        if (s) {
            SDL_SetWindowIcon(win_, s);
            SDL_FreeSurface(s);
        }
    }

    void minimise() override {
        if (win_) SDL_MinimizeWindow(win_);
    }
    void show_cursor(bool show) override { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }
    // x,y are in the opened size and are scaled to the window's size, e.g. opened 640 wide, window
    // 1280, x 100 becomes 200.
    void warp_mouse(int x, int y) override {
        if (!win_) return;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(win_, &ww, &wh);
        if (w_ > 0 && h_ > 0) SDL_WarpMouseInWindow(win_, x * ww / w_, y * wh / h_);
    }

    // Uploads RGBA with linear filtering and edge clamping, and returns 0 without a context. The
    // new texture stays bound, which bound_tex_ notes, and its alpha is scanned so that draw can
    // skip blending for fully opaque pictures.
    uint32_t create_texture(const uint8_t* rgba, int w, int h) override {
        if (!ctx_) return 0;
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        bound_tex_ = t;
        bool opaque = true;
        for (size_t i = 3, n = static_cast<size_t>(w) * h * 4; i < n && opaque; i += 4) opaque = rgba[i] == 255;
        // textures_ is indexed by GL texture name and grows as names appear.
        if (textures_.size() <= t) textures_.resize(t + 1);
        textures_[t] = TexInfo{w, h, opaque};
        return t;
    }

    void destroy_texture(uint32_t tex) override {
        if (!ctx_ || !tex) return;
        submit();   // quads drawn with it this frame go out first
        GLuint t = tex;
        glDeleteTextures(1, &t);
        // Cleared so that a later texture given the same name starts with fresh information.
        if (tex < textures_.size()) textures_[tex] = TexInfo{};
        if (bound_tex_ == tex) bound_tex_ = 0;
    }

    int max_texture_size() const override { return max_tex_; }

    // The virtual size the game draws in; zero or less becomes 1, keeping the divisions in the
    // shader and scissor maths defined.
    void set_virtual(float w, float h) override {
        vw_ = w > 0 ? w : 1;
        vh_ = h > 0 ? h : 1;
        scissor_px_ = scissor_in_pixels();
        new_run_ = true;
    }

    // r is in virtual coordinates, top-left origin; a new run is forced so the scissor applies
    // only to quads drawn after it.
    void set_scissor(const RectI& r) override {
        scissor_ = r;
        scissor_px_ = scissor_in_pixels();
        new_run_ = true;
    }

    void clear() override {
        if (!ctx_) return;
        // Quads queued before the clear are drawn first and then cleared over, in the same order
        // as the calls.
        submit();
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        // Forgets the last scissor sent, so the next submit sends it again.
        gl_scissor_ = RectI{-1, -1, -1, -1};
    }

    // Appends one quad, extending the last run unless texture, mode or exact differ or a scissor
    // or size change forced a new run; e.g. a string of glyphs from one atlas is one run and one
    // draw call.
    void draw(uint32_t tex, int blend, const Quad& q) override {
        if (!ctx_) return;
        // Software renderers spend most of a frame filling pixels: an opaque picture at full alpha
        // needs no blending, and one drawn pixel for pixel needs no filtering.
        int mode = blend == BLEND_LIGHT ? kAdd : kBlend;
        bool exact = false;
        if (tex < textures_.size()) {
            const TexInfo& ti = textures_[tex];
            // Only alpha blending turns opaque; additive always blends.
            if (mode == kBlend && q.a >= 1.0f && ti.opaque) mode = kOpaque;
            // Textures without information, such as 0, stay kBlend and not exact.
            exact = pixel_exact(q, ti);
        }
        if (new_run_ || runs_.empty() || runs_.back().tex != tex || runs_.back().mode != mode || runs_.back().exact != exact) {
            // first is the index of this run's first quad; the run keeps the scissor and virtual
            // size in force when it starts.
            runs_.push_back(Run{tex, mode, exact, scissor_px_, vw_, vh_, static_cast<uint32_t>(verts_.size() / 4), 0});
            new_run_ = false;
        }
        ++runs_.back().quads;
        // Corner order matches draw_region: top-left, top-right, bottom-right, bottom-left.
        const float us[4] = {q.u0, q.u1, q.u1, q.u0}, vs[4] = {q.v0, q.v0, q.v1, q.v1};
        for (int i = 0; i < 4; ++i) verts_.push_back(Vertex{q.x[i], q.y[i], us[i], vs[i], q.r, q.g, q.b, q.a});
    }

    // Draws the queued quads and swaps buffers; only GL_OUT_OF_MEMORY from one glGetError call is
    // acted on, and the flag is not used.
    void present(bool) override {
        if (!ctx_) return;
        submit();
        SDL_GL_SwapWindow(win_);
        GLenum err = glGetError();
        if (err == GL_OUT_OF_MEMORY) throw PresentError("OpenGL out of memory");
    }

    // Reads the back buffer after submit, so it captures the frame drawn since the last present,
    // before that frame is swapped. GL rows run bottom up, so they are flipped to make row 0 the
    // top, and alpha is set to 255.
    bool read_back(std::vector<uint8_t>& rgba, int& w, int& h) override {
        if (!ctx_) return false;
        submit();
        SDL_GL_GetDrawableSize(win_, &w, &h);
        std::vector<uint8_t> raw(static_cast<size_t>(w) * h * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
        rgba.resize(raw.size());
        for (int y = 0; y < h; ++y)
            std::memcpy(&rgba[static_cast<size_t>(y) * w * 4], &raw[static_cast<size_t>(h - 1 - y) * w * 4], static_cast<size_t>(w) * 4);
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
        return true;
    }

    // Drains every pending SDL event into input_feed, rescaling mouse positions first.
    void pump_events() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: input_feed::close_request(); break;
                case SDL_MOUSEMOTION: feed_mouse(e.motion.x, e.motion.y); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: {
                    // Left is 1, right 2, middle 3; other buttons only move the mouse.
                    int b = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2 : e.button.button == SDL_BUTTON_MIDDLE ? 3 : 0;
                    feed_mouse(e.button.x, e.button.y);
                    if (b) input_feed::mouse_button(b, e.type == SDL_MOUSEBUTTONDOWN);
                    break;
                }
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    int vk = vk_from_sdl(e.key.keysym.sym);
                    // Key-downs repeated by the system are ignored; key-ups always pass.
                    if (vk && !(e.type == SDL_KEYDOWN && e.key.repeat)) input_feed::key(vk, e.type == SDL_KEYDOWN);
                    break;
                }
                case SDL_TEXTINPUT: input_feed::text(utf8_to_latin1(e.text.text)); break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_feed::focus(false);
                    else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input_feed::focus(true);
                    else if (e.window.event == SDL_WINDOWEVENT_CLOSE) input_feed::close_request();
                    break;
                default: break;
            }
        }
    }

    // ms is a time on clock_ms; sleeps until about 1 ms before and then yields with SDL_Delay(0)
    // until it is reached, e.g. 10 ms left sleeps 9; with 2 ms or less only the yield loop runs.
    void sleep_until(int ms) override {
        int left = ms - clock_ms();
        if (left > 2) SDL_Delay(static_cast<Uint32>(left - 1));
        while (ms - clock_ms() > 0) SDL_Delay(0);
    }
    int clock_ms() override { return static_cast<int>(SDL_GetTicks()); }
    // SDL's clock moves by itself, so there is nothing to advance.
    void advance_clock(int) override {}

private:
    enum { kBlend, kAdd, kOpaque };
    struct TexInfo {
        int w = 0, h = 0;
        bool opaque = false;
    };
    // Consecutive quads sharing GL state, drawn by one glDrawElements.
    struct Run {
        uint32_t tex;
        int mode;
        bool exact;        // drawn pixel for pixel: sampled without filtering
        RectI scissor;     // window pixels, GL's bottom-left origin
        float vw, vh;
        // first is the index of the run's first quad in verts_, quads how many follow.
        uint32_t first, quads;
    };

    void feed_mouse(int x, int y) {
        // Window pixels of the opened size, even when a desktop-sized window stands in for a mode.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(win_, &ww, &wh);
        // e.g. opened 640 wide in a desktop window 1920 wide, x 960 becomes 320.
        double fx = (ww > 0 && ww != w_) ? static_cast<double>(x) * w_ / ww : x;
        double fy = (wh > 0 && wh != h_) ? static_cast<double>(y) * h_ / wh : y;
        input_feed::mouse_move(fx, fy);
    }

    // Runs once, right after the context is created; a link failure goes to RuntimeError. The
    // program stays in use and texture unit 0 is the only one used.
    void init_gl() {
        GLint maxt = 4096;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxt);
        max_tex_ = maxt;
        prog_ = glCreateProgram();
        GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader), fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
        glAttachShader(prog_, vs);
        glAttachShader(prog_, fs);
        glLinkProgram(prog_);
        GLint ok = 0;
        glGetProgramiv(prog_, GL_LINK_STATUS, &ok);
        if (!ok) RuntimeError("OpenGL: shader program does not link");
        glDeleteShader(vs);
        glDeleteShader(fs);
        glUseProgram(prog_);
        glUniform1i(glGetUniformLocation(prog_, "tex"), 0);
        u_virt_ = glGetUniformLocation(prog_, "virt");

        glGenVertexArrays(1, &vao_);
        glBindVertexArray(vao_);
        glGenBuffers(1, &vbo_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glGenBuffers(1, &ibo_);
        // Room for 8192 quads at first, grown by submit; with the vertex array bound, the element
        // buffer is recorded in it.
        grow_indices(8192);
        // Pointers into vbo_, bound above, with a stride of one Vertex.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glEnable(GL_BLEND);
        glEnable(GL_SCISSOR_TEST);
        // Bound to unit 0 for exact runs it overrides the texture's linear filtering; binding 0
        // brings that back.
        glGenSamplers(1, &sampler_nearest_);
        glSamplerParameteri(sampler_nearest_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(sampler_nearest_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glSamplerParameteri(sampler_nearest_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler_nearest_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glActiveTexture(GL_TEXTURE0);
        verts_.reserve(8192 * 4);
    }

    // One index buffer serves every run: quad q uses vertices 4q .. 4q + 3.
    void grow_indices(uint32_t quads) {
        // Six indices per quad, two triangles; e.g. quad 2 gives 8, 9, 10, 8, 10, 11.
        std::vector<uint32_t> idx(static_cast<size_t>(quads) * 6);
        for (uint32_t q = 0; q < quads; ++q) {
            uint32_t b = q * 4;
            uint32_t tri[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
            std::memcpy(&idx[static_cast<size_t>(q) * 6], tri, sizeof tri);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        // Replaces the whole buffer; the vertex array has to be bound here, since it records this
        // binding.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
        index_quads_ = quads;
    }

    // A failed compile sends up to 1023 characters of the log to RuntimeError.
    GLuint compile(GLenum type, const char* src) {
        GLuint s = glCreateShader(type);
        glShaderSource(s, 1, &src, nullptr);
        glCompileShader(s);
        GLint ok = 0;
        glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[1024] = {0};
            glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
            RuntimeError(std::string("OpenGL shader: ") + log);
        }
        return s;
    }

    // Whether an axis-aligned quad covers exactly as many window pixels as it has texels, on
    // whole-pixel positions, so that nearest sampling gives the same picture as filtering.
    bool pixel_exact(const Quad& q, const TexInfo& ti) const {
        // Rejects rotated or sheared quads and textures without information.
        if (q.y[0] != q.y[1] || q.x[0] != q.x[3] || q.x[1] != q.x[2] || q.y[2] != q.y[3] || ti.w == 0) return false;
        // Scale from virtual units to drawable pixels; e.g. virt 800 and drawable 1600 give 2, so
        // a 32-unit quad is 64 pixels and matches only a 64-texel region.
        double kx = drawable_w_ / vw_, ky = drawable_h_ / vh_;
        auto whole = [](double v) { return std::fabs(v - std::round(v)) < 0.01; };
        double x0 = q.x[0] * kx, y0 = q.y[0] * ky, w = (q.x[1] - q.x[0]) * kx, h = (q.y[2] - q.y[0]) * ky;
        double tw = (q.u1 - q.u0) * ti.w, th = (q.v1 - q.v0) * ti.h;
        return whole(x0) && whole(y0) && std::fabs(w - tw) < 0.01 && std::fabs(h - th) < 0.01;
    }

    // The scissor rectangle in window pixels of the drawable, bottom-left origin.
    RectI scissor_in_pixels() const {
        if (!win_) return RectI{};
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(win_, &dw, &dh);
        double kx = dw / vw_, ky = dh / vh_;
        // Rounds to whole pixels and flips y for GL's bottom-left origin, e.g. drawable and
        // virtual height 600, scissor y 100, height 200 give bottom 300 and height 200; negative
        // sizes become 0.
        int x0 = static_cast<int>(scissor_.x * kx + 0.5), y0 = static_cast<int>(scissor_.y * ky + 0.5);
        int x1 = static_cast<int>((scissor_.x + scissor_.w) * kx + 0.5), y1 = static_cast<int>((scissor_.y + scissor_.h) * ky + 0.5);
        return RectI{x0, dh - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

    // Sends the frame's quads so far: one upload, then one draw call per run.
    void submit() {
        // With nothing queued only the run list is dropped.
        if (!ctx_ || verts_.empty()) {
            runs_.clear();
            return;
        }
        uint32_t quads = static_cast<uint32_t>(verts_.size() / 4);
        // Grows at least twofold, e.g. 8192 quads with 9000 queued become 16384, while 20000
        // queued become 20000.
        if (quads > index_quads_) grow_indices(quads > index_quads_ * 2 ? quads : index_quads_ * 2);
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(win_, &dw, &dh);
        glViewport(0, 0, dw, dh);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        // The whole frame's vertices in one upload, replacing what the buffer held.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts_.size() * sizeof(Vertex)), verts_.data(), GL_STREAM_DRAW);
        for (const Run& r : runs_) {
            // Each state is sent only when it differs from what GL was last told, as the gl_
            // fields record.
            if (r.vw != gl_vw_ || r.vh != gl_vh_) {
                glUniform2f(u_virt_, r.vw, r.vh);
                gl_vw_ = r.vw;
                gl_vh_ = r.vh;
            }
            if (r.mode != gl_mode_) {
                if (r.mode == kOpaque) {
                    glDisable(GL_BLEND);
                } else {
                    glEnable(GL_BLEND);
                    if (r.mode == kAdd) glBlendFunc(GL_ONE, GL_ONE);
                    else glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                }
                gl_mode_ = r.mode;
            }
            if (r.exact != gl_exact_) {
                glBindSampler(0, r.exact ? sampler_nearest_ : 0);
                gl_exact_ = r.exact;
            }
            if (r.tex != bound_tex_) {
                glBindTexture(GL_TEXTURE_2D, r.tex);
                bound_tex_ = r.tex;
            }
            if (r.scissor.x != gl_scissor_.x || r.scissor.y != gl_scissor_.y || r.scissor.w != gl_scissor_.w ||
                r.scissor.h != gl_scissor_.h) {
                glScissor(r.scissor.x, r.scissor.y, r.scissor.w, r.scissor.h);
                gl_scissor_ = r.scissor;
            }
            // The offset is in bytes: first quad times 6 indices times 4 bytes.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.quads * 6), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<uintptr_t>(r.first) * 6 * sizeof(uint32_t)));
        }
        verts_.clear();
        runs_.clear();
        // verts_ restarts at 0, so the next quad begins a fresh run.
        new_run_ = true;
    }

    SDL_Window* win_ = nullptr;
    SDL_GLContext ctx_ = nullptr;
    std::string title_ = "Vellumoor";
    int desk_w_ = 1920, desk_h_ = 1080;
    int w_ = 0, h_ = 0;
    int max_tex_ = 4096;
    GLuint prog_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLint u_virt_ = -1;
    float vw_ = 1, vh_ = 1;
    // Stored at open; pixel_exact uses this copy while scissor_in_pixels asks SDL afresh.
    int drawable_w_ = 1, drawable_h_ = 1;
    // The scissor in virtual coordinates, top-left origin.
    RectI scissor_{0, 0, 1, 1};
    // scissor_ in drawable pixels, copied into each new run.
    RectI scissor_px_{};
    std::vector<Vertex> verts_;
    std::vector<Run> runs_;
    // Makes the next draw start a run even when texture and mode match.
    bool new_run_ = true;
    // How many quads the index buffer covers.
    uint32_t index_quads_ = 0;
    // What GL has been told last, to skip repeated state changes.
    uint32_t bound_tex_ = 0;
    // -1 makes the first run always set its blend state.
    int gl_mode_ = -1;
    // false means the default sampler, so the texture's linear filtering applies.
    bool gl_exact_ = false;
    GLuint sampler_nearest_ = 0;
    std::vector<TexInfo> textures_;
    float gl_vw_ = -1, gl_vh_ = -1;
    RectI gl_scissor_{-1, -1, -1, -1};
};
}  // namespace

std::unique_ptr<Backend> make_gl_backend() { return std::make_unique<GlBackend>(); }
