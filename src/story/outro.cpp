// The happy ending after the last level: the pages flying home with the credits written on the
// hanging scroll, the dance at dawn, and "The End" alone on black; then the main menu.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "game/level.h"
#include "app/autoplay.h"
#include "pictures/pictures.h"
#include "story/story.h"
#include "text/text.h"
#include "ui/ui.h"

int outro_scene = 1;
int outro_frame = 0;

namespace {

constexpr int kStyle5Px = 24, kStyle10Px = 60;   // letter sizes of the credits' and the last line's styles

Image outro_bg1, outro_bg2;

// The built-in player of scripts watches to the end and presses the button in the last scene.
void outro_autoplay() {
    if (!autoplay_on() || autoplay_busy() || fade_mode != 1 || paused != -1 || popup_state != 0) return;
    if (outro_scene != OUTRO_SCENES || outro_frame < outro_scene_length(OUTRO_SCENES) - 60) return;
    autoplay_click(screen_w - 160, screen_h - 50);
}

void leave_to_menu() {
    // A fade already under way (the button, then the end of the last scene) is left to finish.
    if (fade_mode != 2) startfade(STATE_MENU, 0, 0);
}

// The two captions at the foot of the picture.
void captions(int first_line, int L) {
    const float a = outro_frame > L - 40 ? max0((L - outro_frame) * 0.025f) : (outro_frame - 20) * 0.025f;
    setalpha_clamped(a);
    const float cx = static_cast<float>(screen_cx);
    drawtext(gametxt(18, first_line), cx, static_cast<float>(screen_h - 110), ALIGN_CENTRE, 9);
    drawtext(gametxt(18, first_line + 1), cx, static_cast<float>(screen_h - 70), ALIGN_CENTRE, 9);
    SetAlpha(1);
}

}  // namespace

int outro_scene_length(int scene) {
    static constexpr int kLength[OUTRO_SCENES + 1] = {0, 300, 300, 650};
    return scene >= 1 && scene <= OUTRO_SCENES ? kLength[scene] : 0;
}

bool outro_tick() {
    if (paused != -1) return false;
    ++outro_frame;
    if (outro_frame < outro_scene_length(outro_scene)) return false;
    outro_frame = 0;
    if (outro_scene < OUTRO_SCENES) {
        ++outro_scene;
        return true;
    }
    leave_to_menu();
    return false;
}

void loadoutrostuff_dynamic() {
    outro_bg1 = loadimg("data\\outro/bg1.jpg");
    if (outro_bg1) MidHandleImage(outro_bg1);
    outro_bg2 = loadimg("data\\outro/bg2.jpg");
    if (outro_bg2) MidHandleImage(outro_bg2);
}

void deleteoutrostuff_dynamic() {
    outro_bg1.reset();
    outro_bg2.reset();
}

void instoutro(int) {
    previous_state = screen_state;
    deleteoutrostuff_dynamic();
    loadoutrostuff_dynamic();
    screen_begins();
    clearglow();
    outro_scene = 1;
    outro_frame = 0;
    playmusic("outro.ogg", 0);
    fadein();
    screen_state = STATE_OUTRO;
}

void showoutro() {
    const int base = static_cast<int>(fade_level * dim);
    SetBlend(BLEND_ALPHA);
    SetAlpha(1);
    SetScale(1, 1);
    SetRotation(0);

    const bool new_scene = outro_tick();
    const int L = outro_scene_length(outro_scene);
    int c = base;
    if (outro_scene < 3) c = static_cast<int>(base * min1(outro_frame * 0.025f));
    if (outro_frame > L - 40) c = static_cast<int>(base * max0((L - outro_frame) * 0.025f));
    if (new_scene) c = 0;
    SetColor(c, c, c);

    const float cx = static_cast<float>(screen_cx), cy = static_cast<float>(screen_cy);
    if (outro_scene == 1) {
        // The credits are written on the scroll and grow with the picture; each line is centred on
        // its place, between the scroll's two gold rules.
        const float s = 1 + outro_frame * 0.0005f;
        drawimg_ex(outro_bg1, cx, cy, 0, s, s, 0);
        for (int i = 1; i <= 9; ++i)
            drawtextscaled(upper_latin1(gametxt(5, i)), cx, cy + (50 * i - 330) * s - kStyle5Px * 0.5f * s, ALIGN_CENTRE, 5, s);
        SetScale(1, 1);
        captions(2, L);
    } else if (outro_scene == 2) {
        drawimg(outro_bg2, cx, cy);
        captions(4, L);
    } else {
        const float a = outro_frame > L - 120 ? max0((L - outro_frame) * 0.01f) : (outro_frame - 20) * 0.01f;
        setalpha_clamped(a);
        drawtextscaled(gametxt(18, 6), cx, cy - 30 - kStyle10Px, ALIGN_CENTRE, 10, 2);   // centred on cy - 30
    }

    SetScale(1, 1);
    SetRotation(0);
    SetAlpha(1);
    SetColor(base, base, base);
    if (button(screen_w - 160, screen_h - 50, 3, 1, gametxt(18, 1)) == 3) leave_to_menu();

    active_layer = (paused == 1 || popup_state > 0) ? 2 : 1;
    SetAlpha(1);
    draweff();
    SetAlpha(1);
    drawpopup();

    outro_autoplay();
}
