// Input bookkeeping. The back end (SDL events) and the script harness feed the same state
// through input_feed; the game polls it. The system is asked once per frame, at the first query
// after the previous Flip, so all of a frame's questions see the same picture.
#include <deque>

#include "platform/backend.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {
// Accumulated input. Hit counters hold presses not yet read, and down flags hold the current
// state. The arrays are indexed directly by button 1 to 3 and key code 1 to 255, so index 0 stays
// unused.
struct InputState {
    double mx = 0, my = 0;
    int hits[4] = {0, 0, 0, 0};
    bool down[4] = {false, false, false, false};
    int key_hits[256] = {};
    bool key_down[256] = {};
    std::deque<int> chars;
    bool terminate = false;
    std::deque<int> events;
    int last_event = 0;
    bool polled = false;
};
InputState g_in;

// Only the first query after input_frame_boundary pumps events; later queries in the same frame
// read the state as it stands.
void poll_once() {
    if (g_in.polled) return;
    g_in.polled = true;
    backend().pump_events();
}
}  // namespace

void input_frame_boundary() { g_in.polled = false; }

// Clears everything, including polled, so the next query pumps events.
void input_reset() {
    g_in = InputState{};
}

namespace input_feed {
void mouse_move(double wx, double wy) {
    g_in.mx = wx;
    g_in.my = wy;
}
void mouse_button(int button, bool down) {
    if (button < 1 || button > 3) return;
    // A hit counts only on a change from up to down, so repeated down reports without a release in
    // between add none.
    if (down && !g_in.down[button]) ++g_in.hits[button];
    g_in.down[button] = down;
}
void key(int vk, bool down) {
    if (vk <= 0 || vk > 255) return;
    if (down && !g_in.key_down[vk]) ++g_in.key_hits[vk];
    g_in.key_down[vk] = down;
    // Backspace and Enter also join the character queue so GetKey returns them; printable
    // characters come only through text().
    if (down && (vk == KEY_BACKSPACE || vk == KEY_ENTER)) g_in.chars.push_back(vk);
}
void text(const std::string& latin1) {
    // Keeps bytes from 32 up except 127, so Latin-1 bytes above 127 are queued too.
    for (unsigned char c : latin1)
        if (c >= 32 && c != 127) g_in.chars.push_back(c);
}
void focus(bool gained) { g_in.events.push_back(gained ? EVENT_RESUME : EVENT_SUSPEND); }
void close_request() { g_in.terminate = true; }
}  // namespace input_feed

void PollInput() { poll_once(); }

int MouseX() {
    poll_once();
    return static_cast<int>(g_in.mx);
}
int MouseY() {
    poll_once();
    return static_cast<int>(g_in.my);
}
double MouseXf() {
    poll_once();
    return g_in.mx;
}
double MouseYf() {
    poll_once();
    return g_in.my;
}

// Returns the presses since the last call and clears them, so a second call in the same frame
// returns 0.
int MouseHit(int button) {
    poll_once();
    if (button < 1 || button > 3) return 0;
    int n = g_in.hits[button];
    g_in.hits[button] = 0;
    return n;
}

int MouseDown(int button) {
    poll_once();
    return (button >= 1 && button <= 3 && g_in.down[button]) ? 1 : 0;
}

int KeyHit(int key) {
    poll_once();
    if (key <= 0 || key > 255) return 0;
    int n = g_in.key_hits[key];
    g_in.key_hits[key] = 0;
    return n;
}

int KeyDown(int key) {
    poll_once();
    return (key > 0 && key <= 255 && g_in.key_down[key]) ? 1 : 0;
}

int GetKey() {
    poll_once();
    if (g_in.chars.empty()) return 0;
    int c = g_in.chars.front();
    g_in.chars.pop_front();
    return c;
}

// Polls first, so events pending for this frame are pumped and then discarded along with
// everything else.
void FlushKeys() {
    poll_once();
    for (auto& h : g_in.hits) h = 0;
    for (auto& d : g_in.down) d = false;
    for (auto& h : g_in.key_hits) h = 0;
    for (auto& d : g_in.key_down) d = false;
    g_in.chars.clear();
}

// Sets the stored position at once instead of waiting for a motion event from the back end.
void MoveMouse(int x, int y) {
    g_in.mx = x;
    g_in.my = y;
    backend().warp_mouse(x, y);
}
void ShowMouse() { backend().show_cursor(true); }
void HideMouse() { backend().show_cursor(false); }

// Reports a close request once, then clears it.
int AppTerminate() {
    poll_once();
    bool t = g_in.terminate;
    g_in.terminate = false;
    return t ? 1 : 0;
}

int PeekEvent() {
    poll_once();
    return g_in.events.empty() ? 0 : 1;
}

// Pops the oldest focus event and keeps it for EventID; an empty queue sets EventID back to 0.
int PollEvent() {
    poll_once();
    if (g_in.events.empty()) {
        g_in.last_event = 0;
        return 0;
    }
    g_in.last_event = g_in.events.front();
    g_in.events.pop_front();
    return g_in.last_event;
}

int EventID() { return g_in.last_event; }
