// The hidden-things scene: its pictures, the level's set-up (an interrupted scene resumes with
// what was found), and the frame in its fixed order: the layers with the hidden objects between
// them, the find test, the flights into the bar, the bar with what is still to find, the hint
// bubble, the miss, the finish wave and the win panel.
#include "hiddenobject/scene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "effects/fxmath.h"
#include "game/level.h"
#include "levels/levels.h"
#include "pictures/pictures.h"
#include "profiles/profiles.h"
#include "text/text.h"
#include "ui/ui.h"

HoTable<int> ho_active{}, ho_slot_dx{}, ho_slot_dy{}, ho_flash{};
HoTable<float> ho_x{}, ho_y{}, ho_angle{}, ho_tx{}, ho_ty{}, ho_alpha{};
int ho_scene = 1, ho_count = 0, ho_finish = 0, ho_panel = 0;
// The hint charges for 200 frames, then the bubble counts up and is ready above 1000.
// ho_hint_hover stays within 0..10, and ho_hint_anim runs 1..29 while the target is marked.
int ho_hint_charge = 0, ho_hint_bubble = 0, ho_hint_hover = 0, ho_hint_target = 0, ho_hint_anim = 0;
// Both flags are cleared at the start of every showho frame and set by a find or a hint click, so
// miss() does not count that same click as a miss.
int ho_found_now = 0, ho_hint_now = 0;
int ho_grab_dx = 0, ho_grab_dy = 0, ho_editing = 0;
int ho_in_bar = 0;
// The score and gold carried from an interrupted scene are held here until howinreset pays them to
// the player.
int ho_held_points = 0, ho_held_gold = 0;
int ho_misses = 0;

namespace {

constexpr int SND_MISS = 99, SND_HINT = 100, SND_FINISHED = 101, SND_LAYDOWN = 102, SND_FIND = 116, SND_STRIKE = 56;

struct Pictures {
    Image bg, bg_b, bg_c, bg_d, socket, hint, probe;
    HoTable<Image> object;
    // Index 0 of each frame set is unused, and object[i] is set from frame 1 of these.
    HoTable<std::array<Image, 5>> frames;   // scene 3: four animation frames, 1..4
};
Pictures pics;
int loaded_scene = 0;
// ho_found_of falls back to this table whenever current_player lies outside 0..16.
HoTable<int> spare_found{};   // the found states when there is no player

// Returns -1 outside 0..16, so the per-player tables, which have 17 rows, are never indexed out of
// range.
int player() { return current_player >= 0 && current_player <= 16 ? current_player : -1; }

bool blocked() { return paused != -1 || popup_state != 0; }

std::string dir(int s) { return "data\\hiddenobject/" + std::to_string(s) + "/"; }

// The scene's three objects of draw order: between which layers each group lies.
void draw_hidden(int from, int to) {
    if (fade_mode == 2) return;
    // Each object's own fade is multiplied into the alpha already set, and the alpha is put back
    // afterwards, so the scene's overall fade still applies.
    const float a = GetAlpha();
    for (int i = from; i <= to; ++i) {
        // Objects that are found or flying are skipped here, because draw_flying and draw_bar draw
        // them.
        if (!ho_active[i] || ho_found_of(i) != 0 || !ho_picture(i)) continue;
        SetAlpha(a * ho_alpha[i]);
        drawimg_ex(ho_picture(i), ho_x[i] + ho_xoff(), ho_y[i], ho_angle[i], 1, 1, 0);
    }
    SetAlpha(a);
}

void draw_layer(const Image& img, float x, float y) { drawimg(img, x, y); }

void bar_place(int i, float& x, float& y) {
    // The bar place is in screen coordinates, measured from the screen's centre and bottom edge.
    // For example, in scene 1 object 1 has dx -275 and dy -60, so it lies 275 px left of centre
    // and 60 px above the bottom.
    x = static_cast<float>(screen_cx + ho_slot_dx[i]);
    y = static_cast<float>(screen_h + ho_slot_dy[i]);
}

// Find test and flight of one object.
void step_object(int i) {
    if (!ho_active[i]) return;
    int& n = ho_found_of(i);
    // The pointer test runs only for objects still lying in the scene, and the editor is given the
    // same result.
    const bool under = ho_flash[i] == 0 && n == 0 && ho_under_pointer(i);
    ho_editor(i, under);
    if (ho_flash[i] == 0 && n == 0 && under && mouse_hit1 == 1 && ho_panel == 0 && !blocked() &&
        levelframe > HO_READY_AFTER && ho_editing == 0) {
        // From here n counts the frames of the flight, starting at 1.
        n = 1;
        bar_place(i, ho_tx[i], ho_ty[i]);
        ho_angle[i] += i % 2 == 1 ? 360 : -360;
        const int x = static_cast<int>(ho_x[i] + ho_xoff());
        // The pitch rises with the slot: 0.75 for object 1 and 1.3 for object 12.
        playsoundrate(SND_FIND, mouse_x, 0.7f + 0.05f * i);
        ho_found_now = 1;
        glowburst(static_cast<float>(x), ho_y[i], 5, 7);
    }
    // Each flight frame closes 7% of the remaining distance and adds a circular wobble of radius
    // (100 - 2n) * 0.05. That radius is 4.9 px at n=1 and 0 from n=50 on; the max keeps it from
    // going negative.
    if (n > 0 && n < HO_FLIGHT && ho_flash[i] == 0) {
        ho_alpha[i] = std::min(ho_alpha[i] + 0.01f, 1.0f);
        // The bar place is a screen place; the object's own position is a scene place.
        const float tx = ho_tx[i] - ho_xoff();
        ho_x[i] -= (ho_x[i] - tx) * 0.07f;
        ho_y[i] -= (ho_y[i] - ho_ty[i]) * 0.07f;
        const float r = std::max(0.0f, (100 - 2.0f * n) * 0.05f);
        ho_x[i] += r * fx_cos(2.0f * n + 30.0f * i);
        ho_y[i] += r * fx_sin(2.0f * n + 30.0f * i);
        ho_angle[i] -= ho_angle[i] * 0.05f;
        ++n;
        // At HO_FLIGHT the object snaps exactly onto its bar place and takes the arrived state.
        // Setting flash to 1 hands the object over to draw_bar.
        if (n >= HO_FLIGHT) {
            n = HO_ARRIVED;
            ho_flash[i] = 1;
            ho_x[i] = tx;
            ho_y[i] = ho_ty[i];
            ho_angle[i] = 0;
            playsoundrate(SND_LAYDOWN, static_cast<int>(ho_tx[i]), 0.7f + 0.05f * i);
            glowburst(ho_tx[i], ho_ty[i], 5, 7);
        }
    }
}

void draw_flying() {
    for (int i = 1; i <= HO_SLOTS; ++i) {
        const int n = ho_found_of(i);
        // Only objects still in flight are drawn here. This runs after draw_bar, so they pass over
        // the bar.
        if (!ho_active[i] || n <= 0 || n >= HO_FLIGHT || ho_flash[i] != 0) continue;
        const float x = ho_x[i] + ho_xoff(), y = ho_y[i];
        // Scene 3 cycles frames 1..4, showing each for two frames: counters 0 and 1 show frame 1,
        // counters 2 and 3 show frame 2.
        if (ho_scene == 3) drawimg(pics.frames[i][(frame_counter / 2) % 4 + 1], x, y);
        else drawimg_ex(ho_picture(i), x, y, ho_angle[i], 1, 1, 0);
    }
}

// Draws an additive glow. Non-positive strengths are skipped, so the negative half of a sine adds
// nothing, and strengths above 1 are cut to 1. Alpha and blend are restored afterwards.
void light(const Image& img, float x, float y, float alpha) {
    if (alpha <= 0) return;
    const float a = GetAlpha();
    SetBlend(BLEND_LIGHT);
    SetAlpha(a * std::min(alpha, 1.0f));
    drawimg(img, x, y);
    SetAlpha(a);
    SetBlend(BLEND_ALPHA);
}

void draw_bar() {
    drawimg(pics.socket, static_cast<float>(screen_cx), static_cast<float>(screen_h));
    // Recounted every frame. hobar shows this count, and the scripts' ho_in_bar getter counts the
    // same objects.
    ho_in_bar = 0;
    const float a = GetAlpha();
    for (int i = 1; i <= HO_SLOTS; ++i) {
        if (!ho_active[i]) continue;
        float x, y;
        bar_place(i, x, y);
        if (ho_flash[i] == 0) {
            // What is still to find, faintly in its place (scene 2 keeps no list).
            if (ho_scene != 2) {
                SetAlpha(a * 0.3f);
                drawimg(ho_picture(i), x, y);
                SetAlpha(a);
            }
            continue;
        }
        ++ho_in_bar;
        drawimg(ho_picture(i), x, y);
        // The arrival glow follows the flash counter from 1 up to HO_FLASH, then stops.
        if (ho_flash[i] < HO_FLASH) {
            light(ho_picture(i), x, y, fx_sin(6.0f * ho_flash[i]));
            ++ho_flash[i];
        }
        // Each slot glows during a window of 29 frames that begins when ho_finish reaches 4i+1.
        // Slot 1 glows at frames 5..33 and slot 2 at frames 9..37, so the wave runs along the bar.
        if (ho_finish > 0 && ho_finish - 4 * i - 1 >= 0 && ho_finish - 4 * i - 1 <= 28)
            light(ho_picture(i), x, y, fx_sin(6.0f * ho_finish - 24.0f * i));
    }
}

void hint() {
    const float bx = ho_hint_x(), by = ho_hint_y();
    // While held, the hint neither charges nor reacts to the pointer: during a pause or popup,
    // once the win panel is up, before the ready delay, or while the scene is still fading in.
    const bool hold = blocked() || ho_panel > 0 || levelframe <= HO_READY_AFTER || fade_level < 255;
    if (!hold) {
        // The glow burst at exactly 1000 marks the bubble becoming full, and ho_hint_ready turns
        // true from 1001.
        if (ho_hint_charge < 200) ++ho_hint_charge;
        else ++ho_hint_bubble;
        if (ho_hint_bubble == 1000) glowburst(bx, by - 60, 5, 3);
    }
    const int b = ho_hint_bubble;
    if (b > 0) {
        const float a = GetAlpha();
        // The bubble reaches full opacity at 200 frames and full size at 1000.
        const float s = std::min(1.0f, 0.001f * b);
        SetAlpha(a * std::min(1.0f, 0.005f * b));
        drawimg_ex(pics.hint, bx, by, 0, s * (1 + 0.05f * fx_cos(5.0f * frame_counter)),
                   s * (1 + 0.05f * fx_sin(5.0f * frame_counter)), 0);
        SetAlpha(a);
    }
    if (ho_hint_ready()) {
        light(pics.hint, bx, by, 0.1f + 0.1f * fx_sin(3.0f * (b - 1000)));
        // The clickable circle has a radius of 60 px and sits 60 px above the bubble's anchor,
        // which loadho puts at the picture's (60, 120).
        const bool near = std::hypot(mouse_x - bx, mouse_y - (by - 60)) < 60;
        // The hover value ramps by one per frame, so its glow rises to at most 0.5 over 10 frames.
        ho_hint_hover = std::clamp(ho_hint_hover + (near && !hold ? 1 : -1), 0, 10);
        light(pics.hint, bx, by, 0.05f * ho_hint_hover);
        if (mouse_hit1 == 1 && ho_hint_hover > 0 && !hold) {
            // Clearing the click and setting ho_hint_now keep miss() from counting this click.
            mouse_hit1 = 0;
            ho_hint_charge = ho_hint_bubble = 0;
            glowburst(bx, by - 60, 25, 3);
            ho_hint_now = 1;
            // The target is drawn at random from unfound objects, with up to 1000 tries. If none
            // is hit, the hint is still spent but no object is marked.
            for (int tries = 0; tries < 1000; ++tries) {
                const int i = Rand(1, HO_SLOTS);
                if (ho_active[i] && ho_found_of(i) == 0 && ho_flash[i] == 0) {
                    ho_hint_target = i;
                    ho_hint_anim = 1;
                    break;
                }
            }
        }
    } else {
        ho_hint_hover = 0;
    }
    if (ho_hint_anim > 0) {
        const int i = ho_hint_target;
        const float x = ho_x[i] + ho_xoff(), y = ho_y[i];
        if (ho_hint_anim == 1) playsound(SND_HINT, static_cast<int>(x));
        const float r = 60, t = static_cast<float>(ho_hint_anim);
        // Two glows on mirrored paths circle the target at radius 60 for 29 frames.
        glowburst(x + r * fx_cos(12 * t), y + r * fx_sin(6 * t), 1, 7);
        glowburst(x - r * fx_cos(12 * t), y + r * fx_sin(6 * t), 1, 7);
        if (++ho_hint_anim >= 30) ho_hint_anim = 0;
    }
}

// A click that found nothing, on the scene and away from the bar and the buttons, is a miss.
void miss() {
    // Clicks at y 100 or above the top of the screen, on a button, or in the same frame as a find
    // or hint never count as misses.
    if (mouse_hit1 != 1 || ho_found_now || ho_hint_now || blocked() || ho_panel > 0 || mouse_y <= 100 ||
        levelframe <= HO_READY_AFTER || button_hover)
        return;
    // A click on the opaque part of the bar picture is not a miss either.
    if (pics.socket && ImagesCollide(pics.socket, screen_cx, screen_h, 0, pics.probe, mouse_x, mouse_y, 0)) return;
    ++ho_misses;
    playsound(SND_MISS, mouse_x);
}

void caption(int entry, float alpha) {
    if (alpha <= 0) return;
    const float a = GetAlpha();
    SetAlpha(a * std::min(alpha, 1.0f));
    drawtext(gametxt(9, entry), static_cast<float>(screen_cx), 400, ALIGN_CENTRE, 9);
    SetAlpha(a);
}

void finish_and_win() {
    // The finish can start only after frame 200, when the intro caption has gone. It needs every
    // active object to have glowed at least 20 frames in the bar, and ho_count > 0 keeps an empty
    // scene from finishing at once.
    if (ho_finish == 0 && levelframe > 200 && popup_state == 0 && ho_count > 0) {
        bool all = true;
        for (int i = 1; i <= HO_SLOTS; ++i)
            if (ho_active[i] && ho_flash[i] < 20) all = false;
        if (all) {
            ho_finish = 1;
            playsound(SND_FINISHED, screen_cx);
        }
    } else if (ho_finish > 0) {
        ++ho_finish;
    }
    // The caption fades in over 20 frames and disappears once the panel starts fading out.
    if (ho_finish > 0 && ho_panel < 100) caption(21, std::min(ho_finish * 0.05f, 1.0f));
    if (ho_finish == 150) {
        ho_panel = 1;
        playsound(SND_STRIKE, screen_cx);
    }
    if (ho_panel == 0) return;
    if (ho_panel < 20) ++ho_panel;
    // For example, alpha is 0.5 at panel 10, 1.0 at 100, 0.5 at 110 and 0 at 120.
    const float alpha = ho_panel < 100 ? 0.05f * ho_panel : (120 - ho_panel) * 0.05f;
    const float a = GetAlpha();
    SetAlpha(a * std::clamp(alpha, 0.0f, 1.0f));
    const int r = ColorRed(), g = ColorGreen(), b = ColorBlue();
    const bool pressed = button(screen_cx, 600, 3, ho_panel == 20 ? 1 : -1, gametxt(9, 22)) == 3;
    SetColor(r, g, b);
    SetAlpha(a);
    if (pressed && ho_panel == 20) ho_panel = 100;
    // After 20 frames of fading out, the held score is paid through howinreset, the win is reset,
    // the player is saved and the fade out of the level starts.
    if (ho_panel >= 100 && ++ho_panel > 119) {
        ho_panel = 0;
        howinreset();
        winreset();
        if (player() >= 0) saveplayer(player());
        startfade(13, 0, 0);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

int& ho_found_of(int i) {
    // Returns a reference, so callers can write the found state. A slot outside 0..HO_SLOTS is
    // clamped to the nearest end.
    const int P = player();
    const int k = std::clamp(i, 0, HO_SLOTS);
    return P >= 0 ? ho_found[P][k] : spare_found[k];
}

// Scene x positions are stored without the horizontal offset; adding this value gives the screen
// x.
float ho_xoff() { return static_cast<float>(xoff1920); }
float ho_hint_x() { return static_cast<float>(screen_cx + (ho_scene == 2 ? 100 : 390)); }
float ho_hint_y() { return static_cast<float>(screen_h - 10); }
bool ho_hint_ready() { return ho_hint_bubble > 1000; }

const Image& ho_picture(int i) {
    // An out-of-range slot yields an empty picture, which tests false.
    static const Image none;
    return i >= 1 && i <= HO_SLOTS ? pics.object[i] : none;
}

// The collision is tested at scale 1 and rotation 0, and the drawing state is put back afterwards.
bool ho_under_pointer(int i) {
    const Image& pic = ho_picture(i);
    if (!pic || !pics.probe) return false;
    float sx, sy;
    GetScale(sx, sy);
    const float rot = GetRotation();
    SetScale(1, 1);
    SetRotation(0);
    const bool hit = ImagesCollide(pic, static_cast<int>(ho_x[i] + ho_xoff()), static_cast<int>(ho_y[i]), 0, pics.probe,
                                   mouse_x, mouse_y, 0) != 0;
    SetScale(sx, sy);
    SetRotation(rot);
    return hit;
}

// Finds a pixel of object i that no layer or later object drawn over it hides, for the autoplay
// and the script getters.
bool ho_visible_point(int i, int& px, int& py) {
    const Image& pic = ho_picture(i);
    if (!pic || !pics.probe || !ho_active[i]) return false;
    const float cx = static_cast<float>(screen_cx), cy = static_cast<float>(screen_cy);
    struct Cover {
        const Image* img;
        float x, y;
    };
    std::vector<Cover> above;
    auto layer = [&](const Image& img, float x, float y) {
        if (img) above.push_back({&img, x, y});
    };
    // The covers follow showho's draw order. In scene 2, bg_c lies over objects 1..6 and bg_b over
    // 1..12; elsewhere, bg_c lies over 1..8 and bg_d over every object.
    if (ho_scene == 2) {
        if (i <= 6) layer(pics.bg_c, cx - 290, 674);
        if (i <= 12) layer(pics.bg_b, cx + 646, 542);
    } else {
        if (i <= 8) layer(pics.bg_c, cx, cy);
        layer(pics.bg_d, cx, cy);
    }
    for (int j = i + 1; j <= HO_SLOTS; ++j)
        if (ho_active[j] && ho_found_of(j) == 0 && ho_picture(j))
            above.push_back({&ho_picture(j), ho_x[j] + ho_xoff(), ho_y[j]});
    const int ox = static_cast<int>(ho_x[i] + ho_xoff()), oy = static_cast<int>(ho_y[i]);
    const int hw = ImageWidth(pic) / 2, hh = ImageHeight(pic) / 2;
    // From the middle outward, so that the click lands well inside the object.
    for (int r = 0; r <= std::max(hw, hh); r += 4)
        for (int dy = -r; dy <= r; dy += 4)
            for (int dx = -r; dx <= r; dx += 4) {
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                const int x = ox + dx, y = oy + dy;
                // The point must first lie on the object's own opaque pixels.
                if (!ImagesCollide(pic, ox, oy, 0, pics.probe, x, y, 0)) continue;
                bool covered = false;
                for (const Cover& c : above)
                    if (ImagesCollide(*c.img, static_cast<int>(c.x), static_cast<int>(c.y), 0, pics.probe, x, y, 0)) {
                        covered = true;
                        break;
                    }
                if (!covered) {
                    px = x;
                    py = y;
                    return true;
                }
            }
    return false;
}

void loadho() {
    // The scene is clamped to 1..3 and not reloaded if it is already in memory.
    const int s = std::clamp(level_typeindex[std::clamp(current_level, 0, 200)], 1, 3);
    if (loaded_scene == s && pics.bg) return;
    unloadho();
    const std::string d = dir(s);
    pics.hint = loadimg_handle("data\\hiddenobject/hintbubble1.png", 60, 120);
    pics.bg = loadimg(d + "bg.jpg");
    pics.bg_b = loadimg(d + "bg_b.png");
    pics.bg_c = loadimg(d + "bg_c.png");
    if (s != 2) pics.bg_d = loadimg(d + "bg_d.png");
    pics.socket = loadimg("data\\hiddenobject/socket.png");
    // The bar picture is anchored at its bottom centre, so drawing it at (screen_cx, screen_h)
    // seats it on the screen's bottom edge.
    if (pics.socket) SetImageHandle(pics.socket, ImageWidth(pics.socket) * 0.5f, static_cast<float>(ImageHeight(pics.socket)));
    pics.probe = loadimg("data\\ui\\coll2.png");
    if (pics.probe) MidHandleImage(pics.probe);
    // Scene 2 has 14 objects and the others 12, the same counts loadpositions and prepareho use.
    const int count = s == 2 ? 14 : 12;
    for (int i = 1; i <= count; ++i) {
        if (s == 3) {
            for (int j = 1; j <= 4; ++j)
                pics.frames[i][j] = loadimg(d + "f" + std::to_string(i) + std::to_string(j) + ".png");
            pics.object[i] = pics.frames[i][1];
        } else {
            pics.object[i] = loadimg(d + std::to_string(i) + ".png");
        }
    }
    loaded_scene = s;
}

void unloadho() {
    for (Image* p : {&pics.bg, &pics.bg_b, &pics.bg_c, &pics.bg_d, &pics.socket, &pics.hint, &pics.probe}) p->reset();
    for (auto& p : pics.object) p.reset();
    for (auto& f : pics.frames)
        for (auto& p : f) p.reset();
    // Zero makes the next showho load the pictures again.
    loaded_scene = 0;
}

void prepareho() {
    Print("prepareho()");
    const int L = std::clamp(current_level, 0, 200);
    ho_scene = level_typeindex[L];
    if (ho_scene < 1 || ho_scene > 3) {
        Print("hiddenobject: level " + std::to_string(L) + " has scene " + std::to_string(ho_scene) +
              ", which does not exist; playing scene 1");
        ho_scene = 1;
    }
    loadho();
    ho_finish = ho_panel = 0;
    ho_hint_charge = ho_hint_bubble = ho_hint_hover = ho_hint_target = ho_hint_anim = 0;
    ho_found_now = ho_hint_now = ho_misses = 0;
    ho_grab_dx = ho_grab_dy = ho_editing = 0;
    const int P = player();
    // The scene resumes only when save_interrupted marked the player's save as active.
    const bool resumed = P >= 0 && savegame_active[P] > 0;
    for (int i = 1; i <= HO_SLOTS; ++i) {
        ho_active[i] = 0;
        ho_flash[i] = 0;
        int& n = ho_found_of(i);
        // A fresh level clears every find. A resumed scene puts earlier finds straight into the
        // bar with the glow already spent, so no flight replays.
        if (!resumed) n = 0;
        else if (n > 0) {
            n = HO_ARRIVED;
            ho_flash[i] = HO_FLASH;
        }
    }
    // The carried score and gold of an interrupted scene are paid once, when it is won.
    ho_held_points = ho_held_gold = 0;
    if (resumed) {
        ho_held_points = saved_level_points[P];
        ho_held_gold = saved_level_gold[P];
        // The saved gold already includes the level's gold, so level_gold restarts at 0. Clearing
        // the flag makes the scene resume only once.
        level_gold = 0;
        savegame_active[P] = 0;
    }
    loadpositions();
    ho_count = 0;
    const int count = ho_scene == 2 ? 14 : 12;
    for (int i = 1; i <= count; ++i) {
        ho_active[i] = 1;
        // Bar slots are 50 px apart, from -275 for object 1 to +275 for object 12. In scene 2
        // every slot has dx 0 and dy -1200.
        ho_slot_dx[i] = ho_scene == 2 ? 0 : 50 * i - 325;
        ho_slot_dy[i] = ho_scene == 2 ? -1200 : -60;
        ho_alpha[i] = 1;
        ++ho_count;
    }
}

void showho() {
    if (loaded_scene == 0) loadho();
    ho_found_now = ho_hint_now = 0;
    const float cx = static_cast<float>(screen_cx), cy = static_cast<float>(screen_cy);
    SetAlpha(1);
    draw_layer(pics.bg, cx, cy);
    if (ho_scene == 1) draw_layer(pics.bg_b, cx, cy);
    // Every object steps before anything is drawn, so an object found this frame is already left
    // out of the scene's layers.
    for (int i = 1; i <= HO_SLOTS; ++i) step_object(i);
    if (ho_scene == 2) {
        draw_hidden(1, 6);
        draw_layer(pics.bg_c, cx - 290, 674);
        draw_hidden(7, 12);
        draw_layer(pics.bg_b, cx + 646, 542);
        draw_hidden(13, 14);
    } else {
        draw_hidden(1, 8);
        draw_layer(pics.bg_c, cx, cy);
        draw_hidden(9, 12);
        draw_layer(pics.bg_d, cx, cy);
    }
    // The bar comes before the flights so the flights pass over it. The hint, miss and finish
    // follow the object steps, so they see this frame's find flags.
    draw_bar();
    draw_flying();
    hint();
    miss();
    finish_and_win();
    // The intro caption fades in over frames 51..70 and out over frames 180..199; at frame 60 its
    // alpha is 0.5.
    if (levelframe > 50 && levelframe < 200)
        caption(17, std::min((levelframe - 50) * 0.05f, 1.0f) * std::min((200 - levelframe) * 0.05f, 1.0f));
}

void howinreset() {
    const int P = player();
    if (P >= 0) {
        // The time is reset, the held score and gold are paid, every find is cleared so the next
        // play starts fresh, and the player is saved.
        level_time[P] = 0;
        player_score[P] += ho_held_points;
        player_gold[P] += ho_held_gold;
    }
    ho_held_points = ho_held_gold = 0;
    for (int i = 1; i <= HO_SLOTS; ++i) {
        ho_active[i] = 0;
        ho_found_of(i) = 0;
    }
    if (P >= 0) saveplayer(P);
}
