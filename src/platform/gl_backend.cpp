// The gl back end: an SDL2 window with an OpenGL 3.3 core context. Every picture and glyph is a
// textured quad collected by one batcher, which flushes when the texture, blend mode or scissor
// changes; nothing is uploaded per frame but the vertices.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL2/SDL.h>

#include <cstring>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {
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

struct Vertex {
    float x, y, u, v, r, g, b, a;
};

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

class GlBackend final : public Backend {
public:
    GlBackend() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) RuntimeError(std::string("SDL: ") + SDL_GetError());
        SDL_DisplayMode dm;
        if (SDL_GetDesktopDisplayMode(0, &dm) == 0) {
            desk_w_ = dm.w;
            desk_h_ = dm.h;
        }
    }
    ~GlBackend() override {
        if (ctx_) {
            if (prog_) glDeleteProgram(prog_);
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
        return true;
    }

    int width() const override { return w_; }
    int height() const override { return h_; }

    void set_title(const std::string& title) override {
        title_ = title;
        if (win_) SDL_SetWindowTitle(win_, title.c_str());
    }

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
    void warp_mouse(int x, int y) override {
        if (!win_) return;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(win_, &ww, &wh);
        if (w_ > 0 && h_ > 0) SDL_WarpMouseInWindow(win_, x * ww / w_, y * wh / h_);
    }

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
        return t;
    }

    void destroy_texture(uint32_t tex) override {
        if (!ctx_ || !tex) return;
        if (tex == batch_tex_) flush();
        GLuint t = tex;
        glDeleteTextures(1, &t);
        if (bound_tex_ == tex) bound_tex_ = 0;
    }

    int max_texture_size() const override { return max_tex_; }

    void set_virtual(float w, float h) override {
        flush();
        vw_ = w > 0 ? w : 1;
        vh_ = h > 0 ? h : 1;
        apply_scissor();
    }

    void set_scissor(const RectI& r) override {
        flush();
        scissor_ = r;
        apply_scissor();
    }

    void clear() override {
        if (!ctx_) return;
        flush();
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
    }

    void draw(uint32_t tex, int blend, const Quad& q) override {
        if (!ctx_) return;
        if (tex != batch_tex_ || blend != batch_blend_ || verts_.size() + 4 > kMaxQuads * 4) {
            flush();
            batch_tex_ = tex;
            batch_blend_ = blend;
        }
        const float us[4] = {q.u0, q.u1, q.u1, q.u0}, vs[4] = {q.v0, q.v0, q.v1, q.v1};
        for (int i = 0; i < 4; ++i) verts_.push_back(Vertex{q.x[i], q.y[i], us[i], vs[i], q.r, q.g, q.b, q.a});
    }

    void present(bool) override {
        if (!ctx_) return;
        flush();
        SDL_GL_SwapWindow(win_);
        GLenum err = glGetError();
        if (err == GL_OUT_OF_MEMORY) throw PresentError("OpenGL out of memory");
    }

    bool read_back(std::vector<uint8_t>& rgba, int& w, int& h) override {
        if (!ctx_) return false;
        flush();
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

    void pump_events() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: input_feed::close_request(); break;
                case SDL_MOUSEMOTION: feed_mouse(e.motion.x, e.motion.y); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: {
                    int b = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2 : e.button.button == SDL_BUTTON_MIDDLE ? 3 : 0;
                    feed_mouse(e.button.x, e.button.y);
                    if (b) input_feed::mouse_button(b, e.type == SDL_MOUSEBUTTONDOWN);
                    break;
                }
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    int vk = vk_from_sdl(e.key.keysym.sym);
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

    void sleep_until(int ms) override {
        int left = ms - clock_ms();
        if (left > 2) SDL_Delay(static_cast<Uint32>(left - 1));
        while (ms - clock_ms() > 0) SDL_Delay(0);
    }
    int clock_ms() override { return static_cast<int>(SDL_GetTicks()); }
    void advance_clock(int) override {}

private:
    static constexpr size_t kMaxQuads = 4096;

    void feed_mouse(int x, int y) {
        // Window pixels of the opened size, even when a desktop-sized window stands in for a mode.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(win_, &ww, &wh);
        double fx = (ww > 0 && ww != w_) ? static_cast<double>(x) * w_ / ww : x;
        double fy = (wh > 0 && wh != h_) ? static_cast<double>(y) * h_ / wh : y;
        input_feed::mouse_move(fx, fy);
    }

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
        glBufferData(GL_ARRAY_BUFFER, kMaxQuads * 4 * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
        std::vector<uint32_t> idx(kMaxQuads * 6);
        for (uint32_t q = 0; q < kMaxQuads; ++q) {
            uint32_t b = q * 4;
            uint32_t tri[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
            std::memcpy(&idx[q * 6], tri, sizeof tri);
        }
        glGenBuffers(1, &ibo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glEnable(GL_BLEND);
        glEnable(GL_SCISSOR_TEST);
        glActiveTexture(GL_TEXTURE0);
        verts_.reserve(kMaxQuads * 4);
    }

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

    void apply_scissor() {
        if (!ctx_) return;
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(win_, &dw, &dh);
        glViewport(0, 0, dw, dh);
        double kx = dw / vw_, ky = dh / vh_;
        int x0 = static_cast<int>(scissor_.x * kx + 0.5), y0 = static_cast<int>(scissor_.y * ky + 0.5);
        int x1 = static_cast<int>((scissor_.x + scissor_.w) * kx + 0.5), y1 = static_cast<int>((scissor_.y + scissor_.h) * ky + 0.5);
        glScissor(x0, dh - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
    }

    void flush() {
        if (!ctx_ || verts_.empty()) return;
        glUniform2f(u_virt_, vw_, vh_);
        if (batch_blend_ == BLEND_LIGHT)
            glBlendFunc(GL_ONE, GL_ONE);
        else
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (bound_tex_ != batch_tex_) {
            glBindTexture(GL_TEXTURE_2D, batch_tex_);
            bound_tex_ = batch_tex_;
        }
        // Orphan the buffer so the driver never waits for the previous batch.
        glBufferData(GL_ARRAY_BUFFER, kMaxQuads * 4 * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(verts_.size() * sizeof(Vertex)), verts_.data());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(verts_.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
        verts_.clear();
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
    RectI scissor_{0, 0, 1, 1};
    std::vector<Vertex> verts_;
    uint32_t batch_tex_ = 0, bound_tex_ = 0;
    int batch_blend_ = BLEND_ALPHA;
};
}  // namespace

std::unique_ptr<Backend> make_gl_backend() { return std::make_unique<GlBackend>(); }
