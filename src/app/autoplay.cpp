// The built-in player's hand: what the game asks for this frame, kept until the harness takes it.
#include "app/autoplay.h"

#include <utility>

namespace {
bool g_on = false;
bool g_pressed = false;
std::vector<AutoplayAction> g_actions;
}  // namespace

bool autoplay_on() { return g_on; }

bool autoplay_busy() {
    if (g_pressed) return true;
    for (const auto& a : g_actions)
        if (a.click) return true;
    return false;
}

void autoplay_click(int x, int y) { g_actions.push_back({true, x, y, 1}); }
void autoplay_right_click(int x, int y) { g_actions.push_back({true, x, y, 2}); }
void autoplay_move(int x, int y) { g_actions.push_back({false, x, y, 1}); }

void autoplay_set_on(bool on) {
    g_on = on;
    if (!on) g_actions.clear();
}

std::vector<AutoplayAction> autoplay_take() { return std::exchange(g_actions, {}); }

void autoplay_set_pressed(bool pressed) { g_pressed = pressed; }
