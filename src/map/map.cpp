// The adventure map screen: scrolling along the moor, the road and the level dots, the lock
// bubbles and the stars, the unlock animation of a newly opened level, the task scroll, the
// button bar and the built-in player of the test harness.
#include "map/map.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "game/level.h"
#include "app/autoplay.h"
#include "app/registry.h"
#include "levels/levels.h"
#include "map/map_internal.h"
#include "profiles/profiles.h"
#include "pictures/pictures.h"
#include "text/text.h"
#include "ui/ui.h"

// map_scroll is the screen x of the map's left edge and is added to every point's x; it eases
// toward map_scroll_target in showadventuremap.
float map_scroll = 0, map_scroll_target = 0;
int map_frame = 0;
// -1 off and 1 on; in developer mode, key 3 or the first held frame of F3 flips the sign.
int map_editor = -1;
// The task scroll's centre. The y value eases toward scrollpanel_target_y, and -400 keeps the
// scroll entirely above the screen.
float scrollpanel_x = 0, scrollpanel_y = -400, scrollpanel_target_y = -400;
int scrollpanel_open = 1;   // 1 unrolled over the map, 0 rolled up to its lower rod at the top edge
// The dot under the pointer in the frame being drawn, 0 for none; drawmappoints clears it before
// each pass.
int map_hovered = 0;

namespace {

constexpr int kSndUnlock = 4, kSndLineout = 7, kSndSaved = 9, kSndStep = 20, kSndSelect = 32;
constexpr int kSndUnroll = 5, kSndRollUp = 6;   // menu/turnup.ogg, menu/turndown.ogg
constexpr int kTowerX = 2810;
constexpr int kStickerAlbum = 508;
// The unlock animation is over by then: lock gone, road dots in, burst at 140.
constexpr int kUnlockDone = 170;

Image map_bg, tower, mapdot, mapdotempty, mapstar, bubble, scroll_pic, lineout_strip, lineout_line, implosion,
    sticker_counter, probe2, probe3;
std::array<Image, MAP_DOT_KINDS + 1> dot;   // 1..7

// Consecutive frames F3 and F4 have been held, 0 while up; a value of 1 marks the frame the key
// went down.
int f3_frames = 0, f4_frames = 0;
// Set by the first dot clicked in a pass, so later dots in that pass neither take a click nor draw
// their glow or pulse.
bool level_chosen_this_frame = false;

// Player slots 0 to 16 are valid and -1 means none; reached() then gives 0, which no point uses.
int player() { return current_player >= 0 && current_player <= 16 ? current_player : -1; }
int reached() { return player() >= 0 ? level_reached[player()] : 0; }

// Centres the handle only when the load worked; a failed load returns the empty image, and every
// draw below checks for that.
Image loadmid(const std::string& path) {
    Image img = loadimg(path);
    if (img) MidHandleImage(img);
    return img;
}

// The fade level, clamped to 0..255, is used as a grey tint, so everything drawn afterwards
// darkens with the fade.
void fade_colour() {
    const int c = std::clamp(fade_level, 0, 255);
    SetColor(c, c, c);
}

bool point_exists(int i) { return i >= 1 && i <= MAP_POINTS && mappoint_kind[i] > 0; }

// ---------------------------------------------------------------------------------------------
// The built-in player of the harness: it walks the campaign by clicking the frontier dot once the
// map has settled and any unlock animation is over; with no dot to click (a new player, or the
// campaign won) it presses the play button, which leads on to the story or the outro.

void map_autoplay() {
    // The player acts only with the screen fully faded in, no popup, the editor off and at least
    // 10 frames on the map.
    if (!autoplay_on() || autoplay_busy() || player() < 0) return;
    if (fade_mode != 1 || fade_level < 255 || popup_state != 0 || map_editor == 1 || map_frame < 10) return;
    // It waits while the road into an existing unlock point is still animating, which kUnlockDone
    // bounds at frame 170.
    if (unlock_timer > 0 && unlock_timer < kUnlockDone && point_exists(unlock_point)) return;
    const int lr = reached();
    // With no frontier point, it clicks at the same spot as mapbuttons' middle button, which leads
    // into map_chooselevel with the reached level.
    if (!point_exists(lr)) {
        autoplay_click(screen_cx, screen_h - 50);
        return;
    }
    const int x = static_cast<int>(std::trunc(mappoint_x[lr] + map_scroll));
    const int y = mappoint_y[lr];
    if (std::fabs(map_scroll - map_scroll_target) > 1.0f) {
        // The map is still gliding: keep the pointer away from the scrolling edges meanwhile.
        if (mouse_x < 100 || mouse_x > screen_w - 100 || mouse_y <= 100) autoplay_move(screen_cx, screen_cy);
        return;
    }
    // A frontier dot within 100 px of an edge is not clicked; the pointer goes to 20 px from that
    // side, and the click waits for a later frame once the dot is inside.
    if (x < 100) autoplay_move(20, screen_cy);
    else if (x > screen_w - 100) autoplay_move(screen_w - 20, screen_cy);
    else autoplay_click(x, y);
}

// ---------------------------------------------------------------------------------------------
// The points.

void draw_number(int n, float x, float y) {
    // Digits come from the frames of bignumbers_image. For example, 42 draws 4 at x-9 and 2 at
    // x+7, and 123 draws 1 at x-20, 2 at x-2 and 3 at x+16; above 999 only the last three digits
    // show.
    if (!bignumbers_image) return;
    auto digit = [](int d, float dx, float dy) { DrawImage(bignumbers_image, dx, dy, d); };
    if (n < 10) {
        digit(n, x, y);
    } else if (n < 100) {
        digit(n / 10, x - 9, y);
        digit(n % 10, x + 7, y);
    } else {
        digit(n / 100 % 10, x - 20, y);
        digit(n / 10 % 10, x - 2, y);
        digit(n % 10, x + 16, y);
    }
}

// Additive light blend with alpha capped at 1; the blend goes back to alpha afterwards, so callers
// keep drawing normally.
void draw_lit(const Image& img, float x, float y, float alpha) {
    if (!img || alpha <= 0) return;
    SetBlend(BLEND_LIGHT);
    SetAlpha(std::min(alpha, 1.0f));
    DrawImage(img, x, y);
    SetBlend(BLEND_ALPHA);
}

// Road i runs from point i-1 to point i. Every road gets empty dots, and roads up to the frontier
// get rotated filled dots over them.
void draw_roads(float alpha, int lr) {
    for (int i = 2; i <= MAP_POINTS; ++i) {
        // A road needs both its ends; a gap in the table breaks the road there.
        if (!point_exists(i) || !point_exists(i - 1)) continue;
        const float sx = mappoint_x[i - 1] + map_scroll, sy = static_cast<float>(mappoint_y[i - 1]);
        const float dx = static_cast<float>(mappoint_x[i] - mappoint_x[i - 1]);
        const float dy = static_cast<float>(mappoint_y[i] - mappoint_y[i - 1]);
        // Roads wholly off the screen are not drawn.
        if (std::max(sx, sx + dx) < -40 || std::min(sx, sx + dx) > screen_w + 40) continue;
        const PathDots d = path_dots(std::sqrt(dx * dx + dy * dy));
        SetRotation(0);
        SetScale(1, 1);
        SetAlpha(alpha);
        for (int l = 1; l <= d.n; ++l) {
            const float t = path_dot_t(d, l);
            if (mapdotempty) DrawImage(mapdotempty, sx + dx * t, sy + dy * t);
        }
        // Roads beyond the frontier show only their empty dots.
        if (i > lr) continue;
        SetRotation(path_dot_angle(dx, dy));
        for (int l = 1; l <= d.n; ++l) {
            const float t = path_dot_t(d, l);
            const float px = sx + dx * t, py = sy + dy * t;
            float k = 1;
            if (i == unlock_point && unlock_timer > 0) {
                // Each filled dot of the road being unlocked plays the step sound once as it
                // appears: dot 1 at timer 110, dot 2 at 120, and so on.
                if (unlock_timer == 100 + 10 * l) playsound(kSndStep, static_cast<int>(px));
                k = unlock_dot_scale(unlock_timer, l);
                // A dot whose scale is still 0 or below has not appeared yet.
                if (k <= 0) continue;
            }
            SetScale(k, k);
            SetAlpha(alpha * k);
            if (mapdot) DrawImage(mapdot, px, py);
        }
        // Rotation, scale and alpha are reset so the next road, and whatever is drawn after the
        // roads, starts from neutral settings.
        SetRotation(0);
        SetScale(1, 1);
        SetAlpha(alpha);
    }
}

// The task scroll is 540 x 560; its rods span the whole width, the paper about 400 px of it.
constexpr float kScrollHalfW = 200, kScrollHalfH = 270;
// Rolled up, the centre sits at -200, 480 px above its open place; with a half height of 270, only
// the bottom 70 px show.
constexpr float kScrollOpenY = 280, kScrollRolledY = 280 - 480;   // rolled up: the lower rod shows
constexpr int kScrollRollsUpAt = 450;                             // frames on the map, unless pointed at

// The test box is 400 px wide and 540 px tall around the scroll's centre, so it covers the paper
// and not the ends of the rods.
bool pointer_on_scroll() {
    return std::abs(mouse_x - scrollpanel_x) < kScrollHalfW && mouse_y > scrollpanel_y - kScrollHalfH &&
           mouse_y < scrollpanel_y + kScrollHalfH;
}

void draw_dots(float alpha, int lr) {
    // A dot under the task scroll is neither pointed at nor chosen through it.
    const bool can_hover = popup_state == 0 && map_editor != 1 && !pointer_on_scroll();
    for (int i = 1; i <= MAP_POINTS; ++i) {
        if (!point_exists(i)) continue;
        const float X = mappoint_x[i] + map_scroll, Y = static_cast<float>(mappoint_y[i]);
        // The dot's picture follows the level's type, so level i's dot shows what kind of game it
        // is.
        const Image& pic = dot[dot_for_level_type(level_type_of(i))];
        SetAlpha(alpha);
        SetScale(1, 1);
        if (pic) DrawImage(pic, X, Y);
        // At timer 140 the newly opened dot bursts; the effect receives the dot's map x as well as
        // its screen x.
        if (i <= lr && i == unlock_point && unlock_timer == 140) {
            playsound(kSndUnlock, static_cast<int>(X));
            spawneffect(X, Y, 12000, X - map_scroll, 0);
        }
        draw_number(i, X, Y);

        if (can_hover && !level_chosen_this_frame &&
            map_point_under(probe2, mappoint_kind[i], static_cast<int>(std::trunc(X)), static_cast<int>(std::trunc(Y)), 1)) {
            map_hovered = i;
            // While the dot is hovered, glow gains 2 and then loses 1 below, so it climbs by 1 a
            // frame and settles between 20 and 21. It is drawn at glow × 0.05, capped at 1, and
            // fades out in about 20 frames once the pointer leaves.
            if (mappoint_glow[i] < 21) mappoint_glow[i] += 2;
            if (i <= lr && mouse_hit1 == 1 && fade_mode == 1) {
                // The click is consumed so the task scroll and the buttons later in the frame
                // cannot take it as well.
                mouse_hit1 = 0;
                level_chosen_this_frame = true;
                map_chooselevel(i, false);
            }
        }
        if (!level_chosen_this_frame) {
            if (mappoint_glow[i] > 0) {
                draw_lit(map_dot_picture(mappoint_kind[i]), X, Y, alpha * mappoint_glow[i] * 0.05f);
                --mappoint_glow[i];
            }
            if (i == lr) {
                // A sine of 5 degrees per frame repeats every 72 frames, so the frontier dot's
                // light pulses between 0.2 and 0.8.
                const double s = std::sin(5.0 * frame_counter * 3.14159265358979323846 / 180.0);
                draw_lit(map_dot_picture(mappoint_kind[i]), X, Y, alpha * static_cast<float>(0.5 + 0.3 * s));
            }
        }
        SetAlpha(alpha);
        if (map_editor == 1) drawtext(std::to_string(i), X, Y + 5, ALIGN_CENTRE, 1);
        // The unlock timer advances only here, once per frame while the unlock point is drawn;
        // this is why the animation needs that point to exist.
        if (unlock_timer > 0 && i == unlock_point) ++unlock_timer;
        if (i > lr) {
            if (bubble) DrawImage(bubble, X, Y);
        } else if (i == lr && unlock_timer > 0) {
            // The frontier's lock bubble fades over the first 10 frames of the unlock: timer 1
            // draws it at 0.9, timer 5 at 0.5, and from timer 10 on it is gone.
            const float a = std::clamp(1.0f - unlock_timer * 0.1f, 0.0f, 1.0f);
            if (a > 0 && bubble) {
                SetAlpha(alpha * a);
                DrawImage(bubble, X, Y);
                SetAlpha(alpha);
            }
        }
    }
}

void draw_stars(float alpha, int lr) {
    const int P = player();
    if (P < 0 || !mapstar) return;
    SetAlpha(alpha);
    SetScale(0.5f, 0.5f);
    // Only levels before the frontier carry stars, drawn at half scale and swinging with
    // frame_counter.
    for (int i = 1; i < lr && i <= MAP_POINTS; ++i) {
        if (!point_exists(i)) continue;
        std::array<float, 3> a{};
        const int n = star_angles(level_stars[P][i], a);
        const float w = star_swing(frame_counter, i);
        const float X = mappoint_x[i] + map_scroll, Y = static_cast<float>(mappoint_y[i]);
        for (int k = 0; k < n; ++k) {
            float sx, sy;
            star_position(X, Y, a[k], w, sx, sy);
            DrawImage(mapstar, sx, sy);
        }
    }
    SetScale(1, 1);
}

// Roads are drawn first, then dots over them and stars on top; hover and choice are reset for this
// pass.
void drawmappoints(float alpha) {
    const int lr = reached();
    map_hovered = 0;
    level_chosen_this_frame = false;
    SetBlend(BLEND_ALPHA);
    draw_roads(alpha, lr);
    draw_dots(alpha, lr);
    draw_stars(alpha, lr);
    SetAlpha(alpha);
}

// ---------------------------------------------------------------------------------------------
// The task scroll.

void drawmapscroll() {
    const int P = player();
    const int lr = reached();
    // map_frame is 1 on the first drawn frame. Once the frontier passes level 90, the scroll goes
    // to x 400; otherwise it sits 400 px in from the right edge.
    if (map_frame == 1) {
        scrollpanel_x = static_cast<float>(lr > 90 ? 400 : screen_w - 400);
        scrollpanel_open = 1;
    }
    // It unrolls as the map opens, shows what is done, and rolls up out of the way of the level
    // dots after a while; a click on it rolls it up or down.
    const bool shown = map_frame > 70 && scrollpanel_y > kScrollRolledY + 20;
    // The automatic roll-up happens on frame 450 only; if the pointer is on the scroll in that
    // frame, the scroll stays open.
    if (shown && map_frame == kScrollRollsUpAt && !pointer_on_scroll()) scrollpanel_open = 0;
    if (map_frame > 70 && popup_state == 0 && mouse_hit1 == 1 && fade_mode == 1 && pointer_on_scroll()) {
        mouse_hit1 = 0;
        scrollpanel_open = 1 - scrollpanel_open;
        playsound(scrollpanel_open ? kSndUnroll : kSndRollUp, static_cast<int>(scrollpanel_x));
    }
    // Before frame 70 the target stays where instadventuremap put it, so the scroll stays hidden
    // while the map fades in.
    if (map_frame > 70) scrollpanel_target_y = scrollpanel_open ? kScrollOpenY : kScrollRolledY;
    scrollpanel_y += (scrollpanel_target_y - scrollpanel_y) * 0.1f;
    SetAlpha(1);
    SetScale(1, 1);
    SetRotation(0);
    drawimg(scroll_pic, scrollpanel_x, scrollpanel_y);
    if (P < 0) return;
    auto& state = scrolltask_state[P];
    // Task state: 0 not yet done, 1 to 39 the strike-through animating, 40 struck through. A task
    // whose level has been reached starts at 1.
    for (int k = 1; k <= 9; ++k)
        if (task_reached(k, lr) && state[k] == 0) state[k] = 1;
    for (int k = 1; k <= 9; ++k) {
        const float ly = scrollpanel_y - 200 + 44 * (k - 1);
        // A task shows at full strength only when it is the first one or the task before it is
        // fully struck through.
        SetAlpha(k == 1 || state[k - 1] == 40 ? 1.0f : 0.5f);
        drawtext(gametxt(1, k), scrollpanel_x, ly, ALIGN_CENTRE, 5);
        SetAlpha(1);
        // From frame 150 the strike advances one step per frame, drawing strip frames 0 up to the
        // state (at most 39) at 10 px intervals starting 195 px left of centre; at 40 the single
        // full line replaces the strip.
        if (map_frame > 150 && state[k] >= 1 && state[k] <= 39) {
            if (state[k] == 1) playsound(kSndLineout, static_cast<int>(scrollpanel_x));
            ++state[k];
            if (lineout_strip)
                for (int j = 0; j <= std::min(state[k], 39); ++j)
                    DrawImage(lineout_strip, scrollpanel_x - 195 + 10 * j, ly + 15, j);
        } else if (state[k] == 40) {
            drawimg(lineout_line, scrollpanel_x, ly + 15);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The button bar and the keys.

void mapbuttons() {
    const int P = player();
    const int y = screen_h - 50;
    SetAlpha(1);
    // The menu button saves the player and fades to the menu, but only with no popup open and the
    // map's layer active.
    if (button(screen_cx - 300, y, 3, 1, menutxt(1, 4)) == 3 && popup_state == 0 && active_layer == 1) {
        if (P >= 0) saveplayer(P);
        startfade(STATE_MENU, 0, 0);
    }
    // The middle button's label changes once the campaign passes level 100; either way, it plays
    // the reached level.
    if (button(screen_cx, y, 4, 1, reached() > 100 ? menutxt(1, 10) : menutxt(1, 6)) == 3) map_chooselevel(reached(), true);
    if (button(screen_cx + 300, y, 3, 1, menutxt(1, 11)) == 3 && popup_registered(kStickerAlbum)) openpopup(kStickerAlbum);
    if (P >= 0) {
        const int waiting = map_stickers_waiting(&sticker_state[P][1]);
        if (waiting > 0) {
            drawimg(sticker_counter, static_cast<float>(screen_cx + 420), static_cast<float>(screen_h - 80));
            // The number stands on the pill in the picture's upper part, above the two stickers.
            drawtext("+" + std::to_string(waiting), static_cast<float>(screen_cx + 419), static_cast<float>(screen_h - 112),
                     ALIGN_CENTRE, 2);
        }
    }
    // Saving in the editor is the only way besides adding a point to write moves and deletions to
    // the file.
    if (map_editor == 1 && KeyHit(KEY_F5)) {
        savemappoints();
        playsound(kSndSaved, mouse_x);
    }
    // A developer's shortcut to stickers waiting for the album; a sticker already found or placed
    // stays as it is.
    if (developer_mode == 1 && P >= 0 && KeyDown(KEY_F1)) {
        int& s = sticker_state[P][Rand(1, 20)];
        if (s == 0) s = 99;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared with the editor.

const Image& map_dot_picture(int kind) { return dot[std::clamp(kind, 1, MAP_DOT_KINDS)]; }
const Image& map_probe2() { return probe2; }
const Image& map_probe3() { return probe3; }

// The caller's scale and rotation are restored afterwards, so a test made in the middle of drawing
// leaves later draws unchanged. A kind outside 1 to 7 is clamped by map_dot_picture.
bool map_point_under(const Image& probe, int kind, int x, int y, float scale) {
    const Image& pic = map_dot_picture(kind);
    if (!pic || !probe) return false;
    // The pixel test of the platform works on the pictures as they are; the scale is set for it
    // all the same, the way the drawing would be.
    float sx, sy;
    GetScale(sx, sy);
    const float rot = GetRotation();
    SetScale(scale, scale);
    SetRotation(0);
    const bool hit = ImagesCollide(pic, x, y, 0, probe, mouse_x, mouse_y, 0) != 0;
    SetScale(sx, sy);
    SetRotation(rot);
    return hit;
}

// Only F3 and F4 are counted; any other key gives 0.
int map_key_held_frames(int key) { return key == KEY_F3 ? f3_frames : key == KEY_F4 ? f4_frames : 0; }

// ---------------------------------------------------------------------------------------------
// Pictures.

void loadmapstuff_dynamic() {
    // The background is 4 frames of 1920 × 1080, handled at the top-left so the frames can be laid
    // side by side.
    map_bg = LoadAnimImage("data\\map\\map.jpg", 1920, 1080, 0, 4);
    if (map_bg) SetImageHandle(map_bg, 0, 0);
    tower = loadmid("data\\map\\tower.png");
    for (int k = 1; k <= MAP_DOT_KINDS; ++k) dot[k] = loadmid("data\\map/m" + std::to_string(k) + ".png");
    mapdot = loadmid("data\\map/mapdot.png");
    mapdotempty = loadmid("data\\map/mapdotempty.png");
    mapstar = loadmid("data\\map/mapstar.png");
    bubble = loadmid("data\\map/bubble.png");
    scroll_pic = loadmid("data\\map/scroll.png");
    // lineout.png is loaded twice: as 40 frames 10 px wide for the strike animation, and whole for
    // the finished line.
    lineout_strip = LoadAnimImage("data\\map\\lineout.png", 10, 15, 0, 40);
    if (lineout_strip) MidHandleImage(lineout_strip);
    lineout_line = loadmid("data\\map\\lineout.png");
    implosion = LoadAnimImage("data\\effects\\map-level-implosion.png", 128, 128, 0, 56);
    if (implosion) MidHandleImage(implosion);
    sticker_counter = loadmid("data\\sticker\\stickercounter.png");
    probe2 = loadmid("data\\ui\\coll2.png");
    probe3 = loadmid("data\\ui\\coll3.png");
    // Only a missing background is reported; any other picture that fails simply stays empty and
    // is skipped wherever it is drawn.
    if (!map_bg) Print("map: data\\map\\map.jpg could not be loaded");
}

void deletemapstuff_dynamic() {
    for (Image* img : {&map_bg, &tower, &mapdot, &mapdotempty, &mapstar, &bubble, &scroll_pic, &lineout_strip,
                       &lineout_line, &implosion, &sticker_counter, &probe2, &probe3})
        img->reset();
    for (auto& d : dot) d.reset();
}

// ---------------------------------------------------------------------------------------------
// The screen.

void map_chooselevel(int level, bool from_button) {
    const int P = player();
    if (P < 0) return;
    // A new player has no open level yet: the play button starts the campaign at its beginning.
    if (level < 1) level = 1;
    if (!from_button && level > level_reached[P]) return;
    if (savegame_active[P] > 0) {
        // Through the button, a running save is dropped when the selected level is behind the
        // frontier; through a dot, when the clicked level differs from the selected one. For
        // example, with level 7 selected and a click on dot 7, the save is kept.
        const bool abandoned = from_button ? level_selected[P] < level_reached[P] : level != level_selected[P];
        if (abandoned) reset_player_data_for_new_level();
    }
    map_level_chosen = level;
    level_selected[P] = level;
    playsound(kSndSelect, mouse_x);
    startlevel(level);
}

void instadventuremap(int) {
    previous_state = screen_state;
    map_editor = -1;
    map_scroll = 0;
    clearmappoints();
    loadmappoints();
    loadmapstuff_dynamic();
    screen_begins();
    clearmapglow();
    map_frame = 0;
    map_hovered = 0;
    map_drag_index = 0;
    f3_frames = f4_frames = 0;
    scrollpanel_x = static_cast<float>(screen_w - 300);
    scrollpanel_y = scrollpanel_target_y = -400;
    // Coming from the menu, the menu music keeps playing instead of restarting.
    if (previous_state != STATE_MENU) playmusic("menu.ogg", 1);
    map_scroll_target = 0;
    const int lr = reached();
    // The target centres the frontier dot: with a 1920 px screen and the dot at map x 2500, it is
    // 960 - 2500 = -1540; showadventuremap then clamps it.
    if (lr >= 1 && lr <= MAP_POINTS && point_exists(lr)) map_scroll_target = screen_w / 2.0f - mappoint_x[lr];
    screen_state = STATE_MAP;
    fadein();
}

void showadventuremap() {
    // The last black frame of a fade-out draws nothing: the next screen starts now.
    if (fade_mode == 2 && fade_level <= 0) return;
    map_autoplay();
    fade_colour();
    ++map_frame;
    // Edge scrolling applies only with no popup and the pointer below the top 100 px.
    if (popup_state == 0 && mouse_y > 100) map_scroll_target += edge_scroll_push(mouse_x, screen_w);
    map_scroll_target = clamp_map_scroll(map_scroll_target, screen_w);
    // The scroll covers 5% of the remaining gap each frame; a gap of 1000 px moves 50 px in this
    // frame.
    map_scroll += (map_scroll_target - map_scroll) * 0.05f;

    f3_frames = KeyDown(KEY_F3) ? f3_frames + 1 : 0;
    f4_frames = KeyDown(KEY_F4) ? f4_frames + 1 : 0;
    // On the first frame F4 is held, developer mode advances the frontier by one (up to 99) and
    // gives the new frontier level one star.
    if (developer_mode == 1 && f4_frames == 1 && player() >= 0 && level_reached[player()] < 99) {
        const int P = player();
        ++level_reached[P];
        level_stars[P][level_reached[P]] = 1;
    }

    SetBlend(BLEND_ALPHA);
    SetAlpha(1);
    SetScale(1, 1);
    SetRotation(0);
    if (map_bg)
        for (int k = 0; k < 4; ++k) {
            // The map is four 1920 px panels, 7680 px in all; panels wholly off the screen are
            // skipped.
            const float x = map_scroll + 1920.0f * k;
            if (x < screen_w && x + 1920 > 0) DrawImage(map_bg, x, 0, k);
        }

    if (developer_mode == 1) {
        // Key 3 sets the F3 counter to 1, so it toggles the editor the same way as the first frame
        // of F3.
        if (KeyHit(KEY_3)) f3_frames = 1;
        if (f3_frames == 1) map_editor = -map_editor;
        // The editor runs before the points are drawn, so a point it adds or moves shows in this
        // same frame.
        if (map_editor == 1) mapeditor();
    }
    drawmappoints(1);

    fade_colour();
    SetAlpha(1);
    drawimg(tower, map_scroll + kTowerX, 0);

    // A glow appears on about one frame in 40, somewhere in the leftmost 300 px of the screen.
    if (Rand(1, 40) == 1) spawnmapglow(Rand(0, 300), Rand(0, screen_h), 1000, 2);
    drawmapglow(1, map_scroll);

    SetAlpha(1);
    drawmapscroll();
    mapbuttons();
    // The layer is set after the buttons, so the menu button's check sees the popup state of the
    // previous frame.
    active_layer = popup_state > 0 ? 2 : 1;
    SetAlpha(1);
    drawpopup();
    draweff();
    SetAlpha(1);
}

void map_register_state() {
    registry_float("map_scroll", &map_scroll);
    registry_float("map_scroll_target", &map_scroll_target);
    registry_int("map_frame", &map_frame);
    registry_int("map_editor", &map_editor);
    registry_int("map_hovered", &map_hovered);
    registry_int("map_drag_index", &map_drag_index);
    registry_int("mappoint_count", &mappoint_count);
    registry_table("mappoint_x", mappoint_x.data(), MAP_POINT_SLOTS);
    registry_table("mappoint_y", mappoint_y.data(), MAP_POINT_SLOTS);
    registry_table("mappoint_kind", mappoint_kind.data(), MAP_POINT_SLOTS);
    registry_table("mappoint_glow", mappoint_glow.data(), MAP_POINT_SLOTS);
    registry_float("scrollpanel_x", &scrollpanel_x);
    registry_float("scrollpanel_y", &scrollpanel_y);
    registry_float("scrollpanel_target_y", &scrollpanel_target_y);
    registry_int("scrollpanel_open", &scrollpanel_open);
    registry_getter("map_stickers_waiting", [] {
        return current_player >= 0 && current_player <= 16 ? map_stickers_waiting(&sticker_state[current_player][1]) : 0;
    });
    registry_getter("map_frontier_screen_x", [] {
        const int lr = current_player >= 0 && current_player <= 16 ? level_reached[current_player] : 0;
        // -1 means the player has no frontier point on the map.
        return lr >= 1 && lr <= MAP_POINTS ? static_cast<int>(std::trunc(mappoint_x[lr] + map_scroll)) : -1;
    });
}

void map_register() {
    register_screen(STATE_MAP, instadventuremap, showadventuremap, deletemapstuff_dynamic);
    effect_hooks.map_scroll = [] { return map_scroll; };
    // The hook points at the namespace-scope image, so a later reload of the implosion picture is
    // seen through it.
    effect_hooks.map_implosion = &implosion;
}
