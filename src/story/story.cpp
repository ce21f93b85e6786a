// The story book before level 1: the Moonvellum on its stone (zoomed and slowly turned), three
// panoramas panned from left to right, the last page with the rhyme, a caption alone on black,
// the title lettering among glow motes and the closing title line. Holding the mouse button
// hurries it along; the skip button goes straight to level 1, the menu button back to the menu.
#include "story/story.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "game/level.h"
#include "app/autoplay.h"
#include "profiles/profiles.h"
#include "pictures/pictures.h"
#include "text/text.h"
#include "ui/ui.h"

int story_scene = 1;
int story_time = 0;
int story_done = 0;

namespace {

constexpr int kHalfWidth = 1921;       // one half of a panorama
constexpr int kPanoramaSpan = 3642;    // the part of the 3842-pixel panorama the pan travels over
constexpr int kStyle5Px = 24;          // letter sizes of the rhyme's and the captions' styles
constexpr int kStyle9Px = 40;
// Who made the game, under the title line of the last scene.
const char* const kMakerLabel = "Vellumoor Workshop";

Image stbg1, stbg5, logo;
Image panorama[5];   // scenes 2..4

bool player_ok() { return current_player >= 1 && current_player <= 15; }

// The built-in player of scripts does not sit through the story: it skips it as soon as the
// skip button takes clicks.
void story_autoplay() {
    if (!autoplay_on() || autoplay_busy() || story_done || fade_mode != 1 || fade_level < 255 || paused != -1 || popup_state != 0)
        return;
    autoplay_click(screen_w - 160, screen_h - 50);
}

void draw_picture(int scene, int t) {
    const float cx = static_cast<float>(screen_cx), cy = static_cast<float>(screen_cy);
    switch (scene) {
        case 1:
            drawimg_ex(stbg1, cx, cy, 0.006f * t, 1.05f + 0.0002f * t, 1.05f + 0.0002f * t, 0);
            break;
        case 2:
        case 3:
        case 4: {
            const float x = static_cast<float>(story_panorama_x(t, screen_w, story_scene_length(scene)));
            drawframe(panorama[scene], x, 0, 0, 2);
            drawframe(panorama[scene], x + kHalfWidth, 0, 1, 2);
            break;
        }
        case 5:
            drawimg_ex(stbg5, cx, cy, 0, 1 + 0.0005f * t, 1 + 0.0005f * t, 0);
            break;
        case 7:
            drawimg_ex(logo, cx, cy, 0, 1 + 0.001f * t, 1 + 0.001f * t, 0);
            break;
        default:
            break;
    }
    SetScale(1, 1);
    SetRotation(0);
    SetAlpha(1);
}

void draw_texts(int scene, int t) {
    const int L = story_scene_length(scene);
    const float cx = static_cast<float>(screen_cx), cy = static_cast<float>(screen_cy);
    if (scene == 5) {
        // The rhyme on the page grows with the picture; each line is centred on its place.
        const float s = 1 + 0.0005f * t;
        for (int i = 1; i <= 9; ++i)
            drawtextscaled(menutxt(5, i), cx, cy + (-330 + 50 * i) * s - kStyle5Px * 0.5f * s, ALIGN_CENTRE, 5, s);
    }
    setalpha_clamped(story_caption_alpha(t, L));
    if (scene >= 1 && scene <= 6) {
        drawtextwrapped(menutxt(19, 4 + scene), cx, static_cast<float>(screen_h - 110), 800, 45, ALIGN_CENTRE, 9);
    } else if (scene == 8) {
        // The title line above the middle of the screen and the maker's name below it, both
        // slowly growing away from the gap between them.
        const float o = 1.5f + 0.001f * t;
        drawtextscaled(menutxt(19, 11), cx, cy - 10 * o - kStyle9Px * 0.7f * o, ALIGN_CENTRE, 9, 0.7f * o);
        drawtextscaled(kMakerLabel, cx, cy + 10 * o, ALIGN_CENTRE, 9, 1.3f * o);
    }
    SetAlpha(1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The rules.

int story_scene_length(int scene) {
    static constexpr int kLength[STORY_SCENES + 1] = {0, 350, 350, 350, 350, 340, 250, 350, 300};
    return scene >= 1 && scene <= STORY_SCENES ? kLength[scene] : 0;
}

int story_panorama_x(int t, int screen_width, int pan) {
    if (pan <= 0) return -200;
    const int step_milli = (kPanoramaSpan - screen_width) * 1000 / pan;
    return static_cast<int>(std::trunc(-step_milli * 0.0005 * t - 200));
}

float story_picture_fade(int t, int L) {
    if (t > L - 40) return std::max(0.0f, 0.025f * static_cast<float>(L - t));
    return std::min(1.0f, 0.025f * static_cast<float>(t));
}

float story_caption_alpha(int t, int L) {
    const float a = t > L - 40 ? 0.025f * static_cast<float>(L - t) : 0.025f * static_cast<float>(t - 20);
    return std::clamp(a, 0.0f, 1.0f);
}

bool story_tick(bool held) {
    if (story_done || paused != -1) return false;
    story_time += held ? 3 : 1;
    if (story_time < story_scene_length(story_scene)) return false;
    story_time = 0;
    if (story_scene >= STORY_SCENES) {
        endstory();
        return false;
    }
    ++story_scene;
    return true;
}

void endstory() {
    if (story_done) return;
    story_done = 1;
    current_level = 1;
    map_level_chosen = 1;
    if (player_ok()) {
        const int P = current_player;
        level_selected[P] = 1;
        level_reached[P] = std::max(level_reached[P], 1);
        level_done[P][1] = 101;
        story_state[P][0] = 250;
        saveplayer(P);
    }
    startfade(STATE_LEVEL, 1, 0);
}

// ---------------------------------------------------------------------------------------------
// The screen.

void loadstory() {
    stbg1 = loadimg("data\\intro/stbg1.jpg");
    if (stbg1) MidHandleImage(stbg1);
    for (int scene = 2; scene <= 4; ++scene) {
        panorama[scene] = loadanim("data\\intro/stbg" + std::to_string(scene) + ".jpg", kHalfWidth, 1080, 2);
        if (panorama[scene]) SetImageHandle(panorama[scene], 0, 0);
    }
    stbg5 = loadimg("data\\intro/stbg5.jpg");
    if (stbg5) MidHandleImage(stbg5);
    logo = loadimg("data\\intro/logo.png");
    if (logo) MidHandleImage(logo);
}

void unloadstory() {
    stbg1.reset();
    stbg5.reset();
    logo.reset();
    for (auto& p : panorama) p.reset();
}

void inststory(int) {
    previous_state = screen_state;
    loadstory();
    screen_begins();
    clearglow();
    story_scene = 1;
    story_time = 0;
    story_done = 0;
    playmusic("intro.ogg", 1);
    fadein();
    screen_state = STATE_STORY;
}

void showstory() {
    const int u = static_cast<int>(fade_level * dim);
    SetBlend(BLEND_ALPHA);
    SetAlpha(1);
    SetScale(1, 1);
    SetRotation(0);

    const bool new_scene = story_tick(mouse_down1 == 1);
    const int scene = story_scene, t = story_time;
    int d = 0;
    if (!story_done && !new_scene) d = static_cast<int>(u * story_picture_fade(t, story_scene_length(scene)));
    if (scene == 7 && !story_done && paused == -1)
        spawnglow(Rand(0, screen_w), Rand(0, screen_h), 200 + Rand(1, 200), 4);

    SetColor(d, d, d);
    if (!story_done) {
        draw_picture(scene, t);
        draw_texts(scene, t);
    }

    SetColor(u, u, u);
    if (button(160, screen_h - 50, 3, 1, menutxt(19, 2)) == 3) startfade(STATE_MENU, 0, 0);
    if (button(screen_w - 160, screen_h - 50, 3, 1, menutxt(19, 1)) == 3) endstory();

    active_layer = (paused == 1 || popup_state > 0) ? 2 : 1;
    SetAlpha(1);
    draweff();
    drawglow(1);
    SetAlpha(1);
    drawpopup();

    story_autoplay();
}
