// The platform layer: every operation the game needs from the display, drawing, input, timing,
// audio and file systems, with one global drawing state in the manner of an immediate-mode 2D
// library. Game code calls these and nothing below them.
//
// Two back ends implement the display side: "gl" (an SDL2 window drawn with OpenGL, OpenAL sound)
// and "headless" (no window, no audio device, virtual time, recorded draw calls for tests).
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Start-up of the layer itself (called by root before anything else).

enum class BackendKind { Gl, Headless };

struct PlatformConfig {
    BackendKind backend = BackendKind::Gl;
    std::string data_dir;        // replaces the leading "data" folder of game paths; empty = beside the executable
    bool seeded = false;         // --seed given: every SeedRnd draws from this seed instead of the clock
    uint32_t seed = 0;
    bool sound_device = false;   // headless, but with real sound (the developer's listening command)
};

void platform_init(const PlatformConfig& cfg, const char* argv0);
void platform_shutdown();
BackendKind platform_backend();
bool platform_headless();

// ---------------------------------------------------------------------------------------------
// Errors.

// RuntimeError raises this; root prints the message on stderr and ends with exit status 1.
struct GameError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Flip raises this when presenting fails; the main loop ends after that frame.
struct PresentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void RuntimeError(const std::string& text);
void Print(const std::string& text);
void OpenURL(const std::string& url);
void AppTitle(const std::string& title);

// ---------------------------------------------------------------------------------------------
// Display and frame.

void Graphics(int w, int h, int depth, int hz, int flags);
int DesktopWidth();
int DesktopHeight();
int GraphicsModeExists(int w, int h, int depth, int hz);
int GraphicsWidth();   // the opened window's client size or the full-screen size
int GraphicsHeight();
void SetVirtualResolution(float w, float h);
void SetViewport(int x, int y, int w, int h);
void Cls();
void Flip(int sync);
// Window services; they may do nothing where the system has no such thing.
void SetWindowIcon(const std::string& icon_path);
void AddMinimiseBox();
void MinimiseWindow();

// Writes the current back buffer as a PNG file (gl back end). Returns false when it cannot.
bool SaveScreenshot(const std::string& path);
// A screenshot to take from the back buffer just before the next Flip presents it.
void RequestScreenshot(const std::string& path);

// ---------------------------------------------------------------------------------------------
// Drawing state.

void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
int ColorRed();
int ColorGreen();
int ColorBlue();
void SetAlpha(float a);
float GetAlpha();
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);
void SetRotation(float deg);
float GetRotation();
enum { BLEND_ALPHA = 3, BLEND_LIGHT = 4 };
void SetBlend(int mode);
int GetBlend();

// ---------------------------------------------------------------------------------------------
// Images. An Image is a shared handle; a null handle is "no image".

struct ImageData;
using Image = std::shared_ptr<ImageData>;

Image LoadImage(const std::string& path);
Image LoadAnimImage(const std::string& path, int cellw, int cellh, int first, int count);
void AutoMidHandle(bool on);
void SetImageHandle(const Image& img, float hx, float hy);
void MidHandleImage(const Image& img);
int ImageWidth(const Image& img);
int ImageHeight(const Image& img);
int ImageFrames(const Image& img);
float ImageHandleX(const Image& img);
float ImageHandleY(const Image& img);
const std::string& ImagePath(const Image& img);
void DrawImage(const Image& img, float x, float y, int frame = 0);
int ImagesCollide(const Image& a, int x1, int y1, int frame1, const Image& b, int x2, int y2, int frame2);

// ---------------------------------------------------------------------------------------------
// Text. Strings are Latin-1 byte strings: byte c is drawn as code point c.

struct FontData;
using Font = std::shared_ptr<FontData>;

Font LoadImageFont(const std::string& path, int size, int style);
void SetImageFont(const Font& font);  // a null font selects the built-in font
Font GetImageFont();
int TextWidth(const std::string& text);
int FontHeight();
void DrawText(const std::string& text, float x, float y);

// ---------------------------------------------------------------------------------------------
// Input. Polled: the state is refreshed from the system at the first query of each frame.

// Windows virtual-key codes the game uses.
enum {
    KEY_BACKSPACE = 8, KEY_ENTER = 13, KEY_ESCAPE = 27, KEY_SPACE = 32, KEY_LEFT = 37, KEY_UP = 38,
    KEY_RIGHT = 39, KEY_DOWN = 40, KEY_2 = 50, KEY_3 = 51, KEY_D = 68, KEY_E = 69, KEY_F = 70,
    KEY_F1 = 112, KEY_F2, KEY_F3, KEY_F4, KEY_F5, KEY_F6, KEY_F7, KEY_F8, KEY_F9, KEY_F10, KEY_F11, KEY_F12
};
enum { EVENT_SUSPEND = 257, EVENT_RESUME = 258 };

int MouseX();          // window pixels
int MouseY();
double MouseXf();      // window pixels, with the fraction a scripted pointer may carry
double MouseYf();
int MouseHit(int button);
int MouseDown(int button);
int KeyHit(int key);
int KeyDown(int key);
int GetKey();          // next typed character (Latin-1; 8 Backspace, 13 Enter), 0 when none
void FlushKeys();
void MoveMouse(int x, int y);
void ShowMouse();
void HideMouse();
int AppTerminate();
int PeekEvent();
int PollEvent();       // takes the next window event; returns its id (0 when none)
int EventID();         // id of the event taken last

// Synthetic input (the script harness; also what the gl back end feeds from SDL events).
namespace input_feed {
void mouse_move(double wx, double wy);
void mouse_button(int button, bool down);
void key(int vk, bool down);
void text(const std::string& latin1);
void focus(bool gained);
void close_request();
}  // namespace input_feed
// Asks the system for this frame's input now (normally the first query of a frame does it).
void PollInput();

// ---------------------------------------------------------------------------------------------
// Timing and random numbers.

int MilliSecs();
int CreateTimer(int hz);
int TimerTicks(int timer);
int WaitTimer(int timer);   // blocks until the next tick; returns the ticks since the last wait
void FreeTimer(int timer);

void SeedRnd(int seed);
double Rnd();                 // [0, 1)
int Rand(int lo, int hi);

// ---------------------------------------------------------------------------------------------
// Audio. A Sound is a shared handle; a channel is a positive integer (0 = none).

struct SoundData;
using Sound = std::shared_ptr<SoundData>;

enum { SOUND_LOOP = 1 };
Sound LoadSound(const std::string& path, int flags);
int SoundLengthMs(const Sound& s);
int AllocChannel();
int PlaySound(const Sound& s, int channel = 0);
int CueSound(const Sound& s, int channel = 0);
void StopChannel(int c);
void PauseChannel(int c);
void ResumeChannel(int c);
int ChannelPlaying(int c);
void SetChannelVolume(int c, float v);
void SetChannelPan(int c, float p);
void SetChannelRate(int c, float r);
// What a channel was last set to (after clamping); 0 for unknown channels.
float ChannelVolume(int c);
float ChannelPan(int c);
float ChannelRate(int c);
// The audio side of a frame: refills streamed channels and retires finished voices.
void UpdateAudio();
// Headless back end: what has been "played", one line per start ("play <path> ch=<n>").
const std::vector<std::string>& AudioLog();
void ClearAudioLog();

// ---------------------------------------------------------------------------------------------
// Files and system. Paths may mix "\" and "/" and double them; relative paths resolve against
// the executable's folder, and a leading "data" folder against --data when given. Letter case
// is resolved case-insensitively when the exact name does not exist.

class Stream {
public:
    Stream() = default;
    explicit Stream(std::FILE* f, bool writing) : f_(f), writing_(writing) {}
    Stream(Stream&& o) noexcept : f_(o.f_), writing_(o.writing_) { o.f_ = nullptr; }
    Stream& operator=(Stream&& o) noexcept;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream();
    explicit operator bool() const { return f_ != nullptr; }
    std::FILE* file() const { return f_; }
    bool writing() const { return writing_; }
    bool failed() const { return failed_; }
    void mark_failed() { failed_ = true; }
    void close();  // returns nothing; a write error is remembered in failed()
private:
    std::FILE* f_ = nullptr;
    bool writing_ = false;
    bool failed_ = false;
};

Stream ReadFile(const std::string& path);
Stream WriteFile(const std::string& path);
void CloseFile(Stream& s);
std::string ReadLine(Stream& s);
void WriteLine(Stream& s, const std::string& text);
int ReadInt(Stream& s);
void WriteInt(Stream& s, int v);
std::string ReadString(Stream& s, int n);
void WriteString(Stream& s, const std::string& text);
int Eof(Stream& s);
int FileType(const std::string& path);
bool CreateDir(const std::string& path, bool recurse);
bool DeleteFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);

// The path the layer would open for a game path (normalised, absolute, case resolved).
std::string ResolvePath(const std::string& path);
std::string ExecutableDir();
