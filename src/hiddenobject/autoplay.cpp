// The built-in player in a hidden-things scene: it clicks each hidden object where the object
// shows through the layers above it, as a person would, at a person's pace; it takes the hint
// when the bubble is ready, and the continue button of the win panel.
#include "app/autoplay.h"
#include "app/state.h"
#include "game/level.h"
#include "hiddenobject/scene.h"
#include "ui/ui.h"

namespace {

constexpr int kGap = 25;   // frames between two clicks
int wait = 0;

void click(int x, int y) {
    autoplay_click(x, y);
    wait = kGap;
}

}  // namespace

void ho_autoplay() {
    if (levelframe <= 1) wait = kGap;
    if (popup_state != 0 || paused != -1 || fade_mode == 2) return;
    if (wait > 0) {
        --wait;
        return;
    }
    if (ho_panel == 20) {
        click(screen_cx, 600);
        return;
    }
    if (ho_panel > 0 || ho_finish > 0 || levelframe <= HO_READY_AFTER) return;
    if (ho_hint_ready()) {
        click(static_cast<int>(ho_hint_x()), static_cast<int>(ho_hint_y()) - 60);
        return;
    }
    for (int i = 1; i <= HO_SLOTS; ++i) {
        if (!ho_active[i] || ho_found_of(i) != 0) continue;
        int x = 0, y = 0;
        if (ho_visible_point(i, x, y)) {
            click(x, y);
            return;
        }
    }
}
