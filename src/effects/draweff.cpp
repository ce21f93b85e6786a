// draweff: every live effect advanced and drawn once a frame, kind by kind.
//
// The kinds are rows of one table visited in a fixed order; a slot runs every row whose code range
// holds its kind, and a row that frees the slot makes the later rows pass it by. A kind no row
// handles stays where it is, unseen, until the table is cleared.
#include <cmath>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "effects/fxmath.h"
#include "levels/levels.h"
#include "profiles/profiles.h"

namespace {

// The frame's constants, fixed when draweff starts.
float A = 1;             // the alpha in force when the table is drawn
float F = 1;             // the screen's fade level as an alpha
float W = 1440, H = 1080;
int T = 0;               // the frame counter
bool struggling = false; // fewer than 10 frames in the last whole second
int base_r = 255, base_g = 255, base_b = 255;

// ---------------------------------------------------------------------------------------------
// Shared pieces of the rows.

void free_slot(int s) { eff_kind[s] = 0; }

// The frame-rate guard: on a machine that cannot keep up, decoration goes first.
bool guarded(int s) {
    if (!struggling) return false;
    free_slot(s);
    return true;
}

void jitter(int s) {
    eff_x[s] += eff_vx[s] + 0.05f * Rand(-10, 10);
    eff_y[s] += eff_vy[s] + 0.05f * Rand(-10, 10);
}

// The age step, taken once more with a chance of 3 in 10.
void step_extra(int s, int step) {
    eff_age[s] += step;
    if (Rand(1, 10) < 4) eff_age[s] += step;
}

// The drift of sparkles and trails: it accumulates, so they wander off.
void drift(int s) {
    eff_x[s] += 0.01f * Rand(-100, 100);
    eff_y[s] += 0.01f * Rand(-100, 100);
}

void tint(float r, float g, float b) {
    SetColor(static_cast<int>(base_r * r), static_cast<int>(base_g * g), static_cast<int>(base_b * b));
}

// What every kind puts back after drawing: no rotation, scale 1, the alpha blend, the colour it
// found. The alpha is each kind's own business.
void restore() {
    SetRotation(0);
    SetScale(1, 1);
    SetBlend(BLEND_ALPHA);
    SetColor(base_r, base_g, base_b);
}

void look(float rotation, float sx, float sy) {
    SetRotation(rotation);
    SetScale(sx, sy);
}

// Tints of the hit flashes and fairy trails by colour, and of the time-management items by type;
// anything else is tinted black.
struct Tint {
    int code;
    float r, g, b;
};
constexpr Tint colour_tints[] = {{1, 1, 0, 0}, {2, 0, 1, 0}, {4, 1, 0.8f, 0}, {5, 0, 0.8f, 1}, {9, 1, 0, 1}};
constexpr Tint item_tints[] = {{1, 0, 1, 0},    {2, 1, 0.8f, 0}, {3, 1, 0, 0},
                               {4, 1, 0, 1},    {5, 0, 0.8f, 1}, {6, 1, 0.4f, 0}};

template <size_t N>
void tint_by(const Tint (&table)[N], int code) {
    for (const Tint& t : table)
        if (t.code == code) return tint(t.r, t.g, t.b);
    tint(0, 0, 0);
}
void tint_colour(int c) { tint_by(colour_tints, c); }
void tint_item(int type) { tint_by(item_tints, type); }

float fade_out(int age, int from, int end) { return age >= from ? (end - age) * 0.1f : 1.0f; }

float random_scale() { return 0.6f + 0.1f * Rand(0, 8); }

float board_xoff() { return effect_hooks.m3_board_xoff ? effect_hooks.m3_board_xoff() : 0.0f; }

bool level_is_tm() {
    return level_type_of(current_level) == LEVEL_TIME_MANAGEMENT;
}

bool tm_tutorial() { return effect_hooks.tm_tutorial_running && effect_hooks.tm_tutorial_running() != 0; }

void tm_step(int step) {
    if (tm_tutorial() && effect_hooks.tm_tutorial_step) effect_hooks.tm_tutorial_step(step);
}

const Image* sticker(int s) { return effect_hooks.sticker_picture ? effect_hooks.sticker_picture(s) : nullptr; }

// ---------------------------------------------------------------------------------------------
// The rows.

// Falling sparks: an age step with the extra chance, gravity and jitter; then the row's look.
int spark_step(int s, int step) {
    step_extra(s, step);
    eff_vy[s] += 0.3f;
    jitter(s);
    return eff_age[s];
}

void spark_draw(int s, const Image& img, float rotation, float scale) {
    look(rotation, scale, scale);
    fx_put(img, eff_x[s], eff_y[s]);
    restore();
}

// Sparks of the wild cards and the stickers.
void kind_spark(int s) {
    if (guarded(s)) return;
    const int age = spark_step(s, 1);
    fx_alpha(age < 10 ? 0.1f * age : (100 - age) * 0.01f);
    spark_draw(s, fx_glower2, 50 * fx_sin(static_cast<float>(s + 5 * age)), 1 - 0.01f * age);
    fx_alpha(F);
    if (age > 99) free_slot(s);
}

// Glowing sparks 100..149 (sparkleburst, pointsburst, dirtburst, bombs, lava, streaks).
void kind_glowspark(int s) {
    if (guarded(s)) return;
    const int age = spark_step(s, 2);
    fx_alpha(age <= 4 ? A * 0.2f * age : A);
    spark_draw(s, fx_series(fx_glb, eff_kind[s] - 100), 0, (1 - 0.01f * age) * 1.2f);
    fx_alpha(A);
    if (age > 99) free_slot(s);
}

// The ring around large gold pieces.
void kind_ringspark(int s) {
    if (guarded(s)) return;
    const int age = spark_step(s, 1);
    spark_draw(s, fx_series(fx_glb, eff_kind[s] - 150), 0, (1 - 0.01f * age) * 1.3f);
    if (age > 99) free_slot(s);
}

// Quick flashes: 200.. where a fairy piece sets off, 300.. on the match-3 board.
void flash(int s, int base, float size) {
    if (guarded(s)) return;
    eff_age[s] += 4;
    const float sc = (1 - 0.01f * eff_age[s]) * size;
    look(0, sc, sc);
    fx_put(fx_series(fx_glo, eff_kind[s] - base), eff_x[s], eff_y[s]);
    restore();
    if (eff_age[s] > 99) free_slot(s);
}
void kind_orderflash(int s) { flash(s, 200, 0.9f); }
void kind_boardflash(int s) { flash(s, 300, 1.5f); }

// Match-3 debris.
void kind_dirt(int s) {
    if (guarded(s)) return;
    step_extra(s, 1);
    eff_vx[s] *= 0.95f;
    eff_vy[s] += 0.23f;
    jitter(s);
    const int age = eff_age[s];
    fx_alpha(A * 0.7f);
    const float sc = 1 - 0.01f * age;
    look(static_cast<float>((s + age) * (s % 4 + 4)), sc, sc);
    fx_put(fx_series(fx_dirt, eff_kind[s] - 1000), eff_x[s], eff_y[s]);
    restore();
    fx_alpha(A);
    if (age > 99) free_slot(s);
}

// An oil splat darts off in a random direction and curls round to run straight down.
void kind_oilsplat(int s) {
    if (guarded(s)) return;
    if (eff_age[s] == 1) eff_angle[s] = static_cast<float>(Rand(-180, 180) + 450);
    float& heading = eff_angle[s];
    heading -= (heading - 450) * 0.05f;
    eff_vx[s] = 4 * fx_cos(heading);
    eff_vy[s] = 4 * fx_sin(heading);
    eff_x[s] += eff_vx[s];
    eff_y[s] += eff_vy[s];
    const int age = ++eff_age[s];
    fx_alpha(age > 25 ? A * std::max(0.0f, (50 - age) * 0.04f) : A);
    const float sc = 0.4f + 0.25f * fx_sin(0.5f * s);
    look(heading, sc, sc);
    fx_put(fx_oilsplat, eff_x[s], eff_y[s]);
    restore();
    fx_alpha(A);
    if (age > 50) free_slot(s);
}

// A destroyed match-3 item bursts.
void kind_itemburst(int s) {
    const int age = ++eff_age[s];
    const float sc = (1 - 0.1f * age) * 0.7f;
    look(0, sc, sc);
    if (effect_hooks.m3_item_picture) fx_put(effect_hooks.m3_item_picture(eff_kind[s] - 10000), eff_x[s], eff_y[s]);
    restore();
    if (age > 9) free_slot(s);
}

// The four-bomb explosion.
void kind_bombexplosion(int s) {
    const int age = ++eff_age[s];
    fx_alpha(A);
    look(0, 2, 2);
    fx_put(effect_hooks.m3_bombexplosion, eff_x[s] - 70, eff_y[s] + 25, age - 1);
    restore();
    if (age > 63) free_slot(s);
}

// The flash over the talon when cards shatter or stars shower: it stays at the talon's height.
void kind_talonflash(int s) {
    const int age = ++eff_age[s];
    SetBlend(BLEND_LIGHT);
    fx_alpha(F * (1 - 0.02f * age));
    SetScale(1, 1);
    fx_put(fx_extracardglow, eff_x[s], effect_hooks.talon_y ? effect_hooks.talon_y() : 960.0f);
    restore();
    fx_alpha(F);
    if (age == 50) free_slot(s);
}

// Falling stars: sparkleburst's 840..848 and starshower's 993. Odd slots show a star, even ones a glow.
void falling_star(int s, const Image& odd, const Image& even) {
    if (guarded(s)) return;
    eff_x[s] += eff_vx[s];
    eff_y[s] += eff_vy[s];
    eff_vy[s] += 0.3f;
    fx_alpha(F);
    const float sc = 0.5f + 0.4f * fx_sin(55.0f * s);
    look(static_cast<float>(T * (s % 20 + 20)), sc, sc);
    fx_put(s % 2 == 1 ? odd : even, eff_x[s], eff_y[s]);
    restore();
    if (eff_y[s] > H + 20) free_slot(s);
}
void kind_burststar(int s) {
    const int c = eff_kind[s] - 840;
    falling_star(s, fx_series(fx_stars, c), fx_series(fx_glb, c));
}
void kind_showerstar(int s) { falling_star(s, fx_star, fx_glb[7]); }

// The joker power-up: a tumbling glow that trails motes.
void kind_joker(int s) {
    if (guarded(s)) return;
    step_extra(s, 2);
    eff_vx[s] *= 0.95f;
    eff_vy[s] *= 0.95f;
    eff_vy[s] += 0.3f;
    eff_x[s] += eff_vx[s];
    eff_y[s] += eff_vy[s];
    const int age = eff_age[s];
    spawnglow(static_cast<int>(eff_x[s]), static_cast<int>(eff_y[s]), 100 + Rand(1, 100), s % 4 + 1);
    look(static_cast<float>(T * (s % 20 + 10)), 0.5f * fx_sin(static_cast<float>(T * (s % 10 + 10))), 0.5f);
    fx_alpha(age <= 4 ? 0.2f * age : 1.0f);
    fx_put(fx_series(fx_glb, s % 4 + 1), eff_x[s], eff_y[s]);
    restore();
    if (age > 199) free_slot(s);
}

// A map point opening; it moves with the map.
void kind_implosion(int s) {
    const int age = ++eff_age[s];
    eff_x[s] = eff_vx[s] + (effect_hooks.map_scroll ? effect_hooks.map_scroll() : 0.0f);
    fx_alpha(age > 45 ? F * std::max(0.0f, (55 - age) * 0.1f) : F);
    fx_put(effect_hooks.map_implosion, eff_x[s], eff_y[s], age - 1);
    restore();
    fx_alpha(F);
    if (age >= 55) free_slot(s);
}

// A collectible flies to the screen's corner and bursts twice on the way; it draws nothing itself.
void kind_collectible(int s) {
    const int age = ++eff_age[s];
    const int e = eff_kind[s] - 50000;
    if (age == 1) {
        eff_vx[s] = eff_x[s] * 0.01f;
        eff_vy[s] = eff_y[s] * 0.01f;
    }
    eff_x[s] -= eff_vx[s];
    eff_y[s] -= eff_vy[s];
    if ((age == 2 || age == 100) && paused == -1 && e >= 1 && e <= 4) {
        sparkleburst(static_cast<int>(eff_x[s]), static_cast<int>(eff_y[s]), 5 - e);
        if (age == 100) playsound(75, static_cast<int>(eff_x[s]));
    }
    if (age > 99) free_slot(s);
}

// Fragments of broken obstacles tremble in place for 40 frames, then fall and fade.
void fall(int s) {
    eff_vx[s] *= 0.99f;
    eff_vy[s] *= 0.99f;
    eff_vy[s] += 0.3f;
    eff_x[s] += eff_vx[s];
    eff_y[s] += eff_vy[s];
}

float fragment_alpha(int age) { return age > 100 ? A * (120 - age) * 0.05f : A; }

void kind_icepart(int s) {
    const int age = ++eff_age[s];
    float dx = 0, dy = 0;
    if (age < 40) {
        if (Rand(1, 4) == 1) dx = 0.1f * Rand(-10, 10);
        if (Rand(1, 4) == 1) dy = 0.1f * Rand(-10, 10);
    } else {
        fall(s);
        eff_angle[s] += eff_spin[s];
        if (age == 40) {
            const int ox = Rand(-100, 100), oy = Rand(-100, 100);
            spawneffect(eff_x[s], eff_y[s], 11260, 0.2f * ox, 0.2f * oy);
        }
    }
    const Image& img = fx_series(fx_icepart, eff_piece[s]);
    look(eff_angle[s], 1, 1);
    fx_alpha(fragment_alpha(age));
    fx_put(img, eff_x[s] + dx, eff_y[s] + dy);
    if (age < 90) {
        SetBlend(BLEND_LIGHT);
        fx_alpha(A * 0.25f * fx_sin(2.0f * age));
        fx_put(img, eff_x[s] + dx, eff_y[s] + dy);
    }
    restore();
    if (age > 120) free_slot(s);
}

void kind_cloudpart(int s) {
    const int age = ++eff_age[s];
    eff_x[s] += eff_vx[s];
    eff_y[s] += eff_vy[s];
    look(eff_angle[s], 1, 1);
    fx_alpha(A * (100 - age) * 0.01f);
    fx_put(fx_series(fx_cloudpart, eff_piece[s]), eff_x[s], eff_y[s]);
    restore();
    if (age > 100) free_slot(s);
}

void kind_stonepart(int s) {
    const int age = ++eff_age[s];
    float dx = 0, dy = 0;
    if (age < 40) {
        dx = 0.1f * Rand(-20, 20);
        dy = 0.1f * Rand(-20, 20);
    } else {
        fall(s);
        const float turn = (s % 10 + 10) * 0.1f;
        eff_angle[s] += s % 2 == 1 ? turn : -turn;
    }
    look(eff_angle[s], 1, 1);
    fx_alpha(fragment_alpha(age));
    fx_put(fx_series(fx_stonepart, eff_piece[s]), eff_x[s] + dx, eff_y[s] + dy);
    restore();
    if (age > 120) free_slot(s);
}

// The puffs where an obstacle of a whole level is removed.
void puff(int s, const Image& img) {
    const int a = eff_age[s]++;
    SetBlend(BLEND_LIGHT);
    const float sc = 0.5f * (1 + 0.02f * a);
    look(0, sc, sc);
    fx_alpha(F * (1 - 0.02f * a));
    fx_put(img, eff_x[s], eff_y[s]);
    restore();
    fx_alpha(F);
    if (eff_age[s] > 49) free_slot(s);
}
void kind_anticlouds(int s) { puff(s, fx_anticlouds); }
void kind_antistone(int s) { puff(s, fx_antistone); }
void kind_antiice(int s) { puff(s, fx_antiice); }

void kind_iceglint(int s) {
    const int age = ++eff_age[s];
    fall(s);
    eff_angle[s] += static_cast<float>(s % 5);
    look(eff_angle[s], 1, 1);
    fx_alpha(fragment_alpha(age));
    fx_put(fx_ice, eff_x[s], eff_y[s]);
    restore();
    if (age > 120) free_slot(s);
}

// The cascade bomb's flash: an invisible timer that lays the first bolt on its cell.
void kind_lightningflash(int s) {
    if (eff_age[s] == 1) {
        const int cell = eff_item[s];
        float bx = eff_x[s], by = eff_y[s];
        if (effect_hooks.m3_cell_pos && effect_hooks.m3_cell_pos(cell, bx, by)) {
            eff_x[s] = bx + board_xoff();
            eff_y[s] = by;
        }
        playsound(78, static_cast<int>(eff_x[s]));
        const int b = spawneffect(bx, by, 40005, 0, 0);
        eff_item[b] = cell;
        eff_step[b] = 0;
    }
    ++eff_age[s];
    SetAlpha(1);
    if (eff_age[s] > 139) free_slot(s);
}

// A lightning bolt sits on its cell (board position; drawn shifted by the board's offset) and
// spreads along its direction: 0 all four ways, 1 up, 2 down, 3 left, 4 right.
void kind_bolt(int s) {
    const int age = ++eff_age[s];
    const int dir = eff_step[s];
    const float px = eff_x[s] + board_xoff(), py = eff_y[s];
    if (age == 3 && effect_hooks.m3_cell_at) {
        struct Way {
            int dir;
            float dx, dy;
        };
        // In the order the board numbers its cells: the row above, this row, the row below.
        static const Way ways[] = {{1, 0, -72}, {3, -72, 0}, {4, 72, 0}, {2, 0, 72}};
        for (const Way& w : ways) {
            if (dir != 0 && dir != w.dir) continue;
            const int cell = effect_hooks.m3_cell_at(eff_x[s] + w.dx, eff_y[s] + w.dy);
            if (cell <= 0) continue;   // a gap stops the lightning on that side
            float bx = eff_x[s] + w.dx, by = eff_y[s] + w.dy;
            if (effect_hooks.m3_cell_pos) effect_hooks.m3_cell_pos(cell, bx, by);
            const int b = spawneffect(bx, by, 40005, 0, 0);
            eff_item[b] = cell;
            eff_step[b] = w.dir;
        }
    }
    if (Rand(1, 8) == 1) glowburst(px, py, 1, 9);
    fx_alpha(age < 16 ? 0.2f * age : (20 - age) * 0.2f);
    if (dir == 0) {
        look(0, 0.8f, 0.8f);
        fx_put(fx_laser_center, px, py, (age / 2) % 9);
    } else {
        static const float turn[] = {0, 0, 180, 90, 270};
        look(dir >= 1 && dir <= 4 ? turn[dir] : 0.0f, 0.8f, 0.8f);
        fx_put(fx_laser, px, py, age % 11);
    }
    restore();
    if (age > 19) {
        playsound(5, static_cast<int>(px));
        if (effect_hooks.m3_bolt_arrives) effect_hooks.m3_bolt_arrives(eff_item[s]);
        free_slot(s);
    }
}

// Homing flights: straight towards the target, pulled in over the last ten frames.
void home(int s, float tx, float ty) {
    eff_x[s] += eff_vx[s];
    eff_y[s] += eff_vy[s];
    if (eff_age[s] > eff_timer[s] - 10) {
        eff_x[s] -= (eff_x[s] - tx) * 0.1f;
        eff_y[s] -= (eff_y[s] - ty) * 0.1f;
    }
}

// A fairy-order piece loops round its way to the order bubble and lands after exactly 50 frames.
void kind_orderpiece(int s) {
    const int age = ++eff_age[s];
    float tx = eff_x[s], ty = eff_y[s];
    if (effect_hooks.order_bubble_pos) effect_hooks.order_bubble_pos(eff_tx[s], eff_ty[s], tx, ty);
    if (age == 1) {
        eff_timer[s] = 50;
        eff_vx[s] = (tx - eff_x[s]) / 50;
        eff_vy[s] = (ty - eff_y[s]) / 50;
    }
    home(s, tx, ty);
    const float e = 150 * fx_sin(3.6f * (s % 3 + 1) * age);
    const float px = eff_x[s] + e * fx_cos(3.6f * age), py = eff_y[s] + e * fx_sin(3.6f * age);
    const int kind = eff_kind[s];
    spawneffect(px, py, kind + 29900, 0, 0);
    look(0, random_scale(), random_scale());
    fx_put(fx_series(fx_glb, kind - 10400), px, py);
    restore();
    if (age >= eff_timer[s]) {
        pointsburst(static_cast<int>(tx), static_cast<int>(ty), kind - 10400);
        if (effect_hooks.order_entry_served) effect_hooks.order_entry_served(eff_tx[s], eff_ty[s]);
        eff_tx[s] = eff_ty[s] = -1;
        free_slot(s);
    }
}

// A five-bomb rocket spirals to its cell in 31..70 frames.
void kind_rocket(int s) {
    const int age = ++eff_age[s];
    const int cell = eff_item[s];
    float tx = eff_x[s], ty = eff_y[s];
    if (effect_hooks.m3_cell_pos && effect_hooks.m3_cell_pos(cell, tx, ty)) tx += board_xoff();
    if (age == 1) {
        eff_timer[s] = Rand(1, 40) + 30;
        eff_vx[s] = (tx - eff_x[s]) / eff_timer[s];
        eff_vy[s] = (ty - eff_y[s]) / eff_timer[s];
        eff_kind[s] = 40407;
    }
    home(s, tx, ty);
    const float e = 30 * fx_sin(3.6f * (s % 3 + 1) * age);
    const float px = eff_x[s] + e * fx_cos(3.6f * age), py = eff_y[s] + e * fx_sin(3.6f * age);
    spawneffect(px, py, eff_kind[s] + 100, 0, 0);
    look(0, random_scale(), random_scale());
    fx_put(fx_series(fx_glb, eff_kind[s] - 40400), px, py);
    restore();
    if (age >= eff_timer[s]) {
        spawneffect(tx, ty, 40601, 0, 0);
        if (effect_hooks.m3_rocket_arrives) effect_hooks.m3_rocket_arrives(cell);
        free_slot(s);
    }
}

void kind_rockettrail(int s) {
    const int age = ++eff_age[s];
    drift(s);
    SetBlend(BLEND_LIGHT);
    fx_alpha(age >= 23 ? 0.5f * (32 - age) * 0.1f : 0.5f);
    const float sc = (s % 10 + 10) * 0.05f;
    const float rot = static_cast<float>(age * (5 * s + 5));
    look(s % 2 == 0 ? -rot : rot, sc, sc);
    fx_put(fx_sparkle, eff_x[s], eff_y[s]);
    restore();
    fx_alpha(F);
    if (age > 31) free_slot(s);
}

// A strip played once, frame age - 1.
void strip(int s, const Image& img, float scale, int fade_from, int end) {
    const int age = eff_age[s];
    fx_alpha(fade_out(age, fade_from, end));
    look(0, scale, scale);
    fx_put(img, eff_x[s], eff_y[s], age - 1);
    restore();
    fx_alpha(F);
    if (age > end - 1) free_slot(s);
}

void kind_rocketstart(int s) {
    ++eff_age[s];
    strip(s, fx_rocketstart, 1, 1000, 32);
}

void kind_rocketexpl(int s) {
    if (eff_age[s] == 1) playsound(66, static_cast<int>(eff_x[s]));
    ++eff_age[s];
    strip(s, fx_rocketexpl, 2, 1000, 32);
}

void kind_hitflash(int s) {
    ++eff_age[s];
    tint_colour(eff_kind[s] - 40100);
    strip(s, fx_pofhit, 1, 23, 32);
}

void kind_bosskill(int s) {
    ++eff_age[s];
    strip(s, fx_bosskill, eff_vx[s], 27, 36);
}

// Trails of the fairy pieces and of the time-management flights.
void trail(int s, int kind_base, void (*tinter)(int)) {
    const int age = ++eff_age[s];
    drift(s);
    SetBlend(BLEND_LIGHT);
    tinter(eff_kind[s] - kind_base);
    fx_alpha(fade_out(age, 23, 32));
    look(static_cast<float>((s % 10) * 36), 1.5f, 1.5f);
    fx_put(fx_poftrace, eff_x[s], eff_y[s], age - 1);
    restore();
    fx_alpha(F);
    if (age > 31) free_slot(s);
}
void kind_ordertrail(int s) { trail(s, 40300, tint_colour); }
void kind_tmtrail(int s) { trail(s, 15200, tint_item); }

void kind_shotgun(int s) {
    const int age = ++eff_age[s];
    fx_alpha(1);
    fx_put(fx_shotgun, eff_x[s], eff_y[s], age - 1);
    restore();
    fx_alpha(F);
    if (age > 4) free_slot(s);
}

void kind_cardpart(int s) {
    if (guarded(s)) return;
    const int age = ++eff_age[s];
    if (age == 1) {
        eff_spin[s] = 0.03f * Rand(-200, 200);
        eff_angle[s] = 0;
    }
    eff_vx[s] *= 0.98f;
    eff_vy[s] += 0.3f;
    eff_x[s] += eff_vx[s];
    eff_y[s] += eff_vy[s];
    eff_angle[s] += eff_spin[s];
    fx_alpha(0.2f * age);
    look(eff_angle[s], 1, 1);
    fx_put(fx_series(fx_cardpart, eff_kind[s] - 41009), eff_x[s], eff_y[s]);
    restore();
    if (eff_y[s] > H + 50) free_slot(s);
}

// A gold piece: it falls, and when coins bounce (the effects option, or always on the
// time-management board) it bounces off the sides and the floor until a weak bounce starts its fade.
void kind_coin(int s) {
    const int n = eff_kind[s] - 42000;
    const bool tm = level_is_tm();
    const bool bouncing = effects_option == 1 || tm;
    int& age = eff_age[s];
    ++age;
    if (tm && age < 100 && T % 3 < 2) --age;   // the coins linger on the time-management board

    struct Piece {
        int value;
        float scale;
    };
    static const Piece pieces[] = {{1, 0.75f}, {2, 0.75f}, {3, 0.75f}, {5, 0.75f}, {10, 0.85f},
                                   {20, 1.0f}, {25, 1.0f}, {30, 1.0f}, {50, 1.0f}};
    float sc = 0;
    int number = 0;
    for (int i = 0; i < 9; ++i)
        if (pieces[i].value == n) {
            sc = pieces[i].scale;
            number = i + 1;
        }
    if (tm) sc = 1;

    bool side = false, floor = false;
    eff_x[s] += eff_vx[s];
    if (bouncing) {
        if (eff_x[s] < 30 * sc || eff_x[s] > W - 30 * sc) {
            eff_vx[s] = -eff_vx[s];
            side = true;
        }
    }
    eff_y[s] += eff_vy[s];
    if (eff_y[s] > H - 23) {
        if (bouncing) {
            eff_vy[s] = -std::fabs(eff_vy[s]) * 0.8f;
            eff_y[s] -= 2;
            if (eff_vy[s] >= -0.5f) {
                if (age < 180) age = 180;   // too weak to bounce again: it fades where it lies
            } else {
                floor = true;
            }
        }
    } else {
        eff_vy[s] += 1;
    }
    if (side || floor) {
        const float vol = floor ? std::fabs(eff_vy[s]) * 0.03f : std::fabs(eff_vx[s]) * 0.05f;
        playsoundvol(n < 10 ? 94 : 95, static_cast<int>(eff_x[s]), std::clamp(vol, 0.0f, 1.0f));
    }

    fx_alpha(age > 180 ? (200 - age) * 0.05f : 1.0f);
    if (sc > 0) {
        look(0, sc, sc);
        fx_put(fx_coin, eff_x[s], eff_y[s]);
        fx_put(fx_series(number_image, number), eff_x[s] + 1, eff_y[s] - 1);
    }
    restore();
    fx_alpha(F);

    if (!bouncing && eff_y[s] > H + 30) {
        free_slot(s);
        return;
    }
    if (tm && mouse_hit1 && std::fabs(mouse_x - eff_x[s]) < 60 && std::fabs(mouse_y - eff_y[s]) < 60) {
        if (effect_hooks.add_level_coins) effect_hooks.add_level_coins(n);
        sparkleburst(static_cast<int>(eff_x[s]), static_cast<int>(eff_y[s]), 4);
        free_slot(s);
        playsound(69, screen_cx);
        tm_step(3);
        return;
    }
    if (age > 199) {
        free_slot(s);
        if (tm) tm_step(3);
    }
}

// A sticker found in the solitaire: it chooses a sticker the player lacks, shows it in the middle
// of the screen and flies off to the top right.
void kind_gamesticker(int s) {
    sticker_fx_running = 1;
    const int age = ++eff_age[s];
    const bool player = current_player >= 0 && current_player <= 16;
    auto owned = [&](int k) { return player && sticker_state[current_player][k] > 0; };
    if (age == 1) {
        int have = 0;
        for (int k = 1; k <= 20; ++k) have += owned(k) ? 1 : 0;
        if (have == 20) {
            free_slot(s);
            return;
        }
        playsound(109, static_cast<int>(eff_x[s]));
        int pick = 1;
        int draws = 0;
        do {
            pick = Rand(1, 20);
            ++draws;
        } while (owned(pick) && draws < 1000);
        if (owned(pick)) pick = 1;
        eff_kind[s] = 42300 + pick;
    }
    const int k = eff_kind[s] - 42300;
    float rot, a = 1, g = 0;
    if (age < 100) {
        eff_x[s] += (W / 2 - eff_x[s]) * 0.04f;
        eff_y[s] += (H / 2 - eff_y[s]) * 0.04f;
        rot = -(100 - age) * fx_sin(2.0f * T);
        if (age < 50) {
            a = std::min(1.0f, 0.1f * age);
        } else {
            g = fx_sin(3.6f * (age - 50));
        }
        if (age == 51) {
            playsound(110, static_cast<int>(eff_x[s]));
            for (int i = 0; i < 50; ++i)
                spawneffect(eff_x[s], eff_y[s], 51, 0.16f * Rand(-75, 75), 0.16f * Rand(-75, 75));
        }
    } else {
        eff_x[s] += (W - eff_x[s]) * 0.04f;
        eff_y[s] += (-500 - eff_y[s]) * 0.04f;
        rot = 10.0f * (age - 100);
        if (player && k >= 1 && k <= 20) sticker_state[current_player][k] = 99;   // newly found
        if (age == 101) playsound(111, static_cast<int>(eff_x[s]));
    }
    if (g > 0.02f) {
        SetBlend(BLEND_LIGHT);
        look(0, 3, 3);
        fx_alpha(F * g);
        fx_put(fx_glower2, eff_x[s], eff_y[s]);
        SetBlend(BLEND_ALPHA);
    }
    look(rot, 1, 1);
    fx_alpha(F * a);
    fx_put(sticker(k), eff_x[s], eff_y[s]);
    if (g > 0.02f) {
        SetBlend(BLEND_LIGHT);
        fx_alpha(F * a * g);
        fx_put(sticker(k), eff_x[s], eff_y[s]);
    }
    restore();
    fx_alpha(F);
    if (age > 150) free_slot(s);
}

// A sticker arriving at its place on the map (given as the velocity): it lands there exactly.
void kind_mapsticker(int s) {
    const int k = eff_kind[s] - 42400;
    const float dx = eff_vx[s], dy = eff_vy[s];
    eff_x[s] -= (eff_x[s] - dx) * 0.1f;
    eff_y[s] -= (eff_y[s] - dy) * 0.1f;
    // One more pixel each way, without overshooting.
    auto settle = [](float& p, float dest) {
        if (std::fabs(dest - p) <= 1) p = dest;
        else p += dest > p ? 1.0f : -1.0f;
    };
    settle(eff_x[s], dx);
    settle(eff_y[s], dy);
    const int age = ++eff_age[s];
    float alpha = 1, sc = 1, rot = 0, g = 0;
    if (age < 50) {
        alpha = std::min(1.0f, 0.05f * age);
        sc = 2 - 0.02f * age;
        rot = 50 * (1 - 0.02f * age) * (k % 2 == 1 ? 1 : -1);
    } else {
        g = fx_sin(3.0f * age - 150);
    }
    if (age == 1) playsound(81, static_cast<int>(eff_x[s]));
    if (age == 50) playsound(80, static_cast<int>(eff_x[s]));
    if (effect_hooks.sticker_flight_alpha) {
        const float keep = std::clamp(effect_hooks.sticker_flight_alpha(), 0.0f, 1.0f);
        alpha *= keep;
        g *= keep;
    }
    look(rot, sc, sc);
    fx_alpha(alpha);
    fx_put(sticker(k), eff_x[s], eff_y[s]);
    SetBlend(BLEND_LIGHT);
    fx_alpha(g);
    fx_put(sticker(k), eff_x[s], eff_y[s]);
    SetBlend(BLEND_ALPHA);
    look(0, 2, 2);
    fx_alpha(g);
    const int frame = (age - 50) / 2;
    if (frame < 36) fx_put(effect_hooks.stickereffect, eff_x[s] - 10, eff_y[s], frame);
    restore();
    fx_alpha(1);
    if (age > 109) free_slot(s);
}

// A time-management item flies into its order slot in ten frames.
void kind_tmitem(int s) {
    const int age = ++eff_age[s];
    eff_timer[s] = 10;
    eff_x[s] += eff_vx[s];
    eff_y[s] += eff_vy[s];
    const int kind = eff_kind[s];
    spawneffect(eff_x[s], eff_y[s], kind + 100, 0, 0);
    spawneffect(eff_x[s] - 0.5f * eff_vx[s], eff_y[s] - 0.5f * eff_vy[s], kind + 100, 0, 0);
    tint_item(kind - 15100);
    look(0, random_scale(), random_scale());
    fx_put(fx_poftrace, eff_x[s], eff_y[s], 0);
    restore();
    if (age >= 10) {
        if (effect_hooks.tm_slot_receives) effect_hooks.tm_slot_receives(eff_target[s], eff_tparam[s]);
        free_slot(s);
    }
}

// The served order thrown at its zombie: the items circle the flying throw and it bursts on arrival.
void kind_tmthrow(int s) {
    const int zombie = eff_item[s];
    float tx = eff_x[s], ty = eff_y[s];
    if (effect_hooks.tm_zombie_target) effect_hooks.tm_zombie_target(zombie, tx, ty);
    int& D = eff_timer[s];
    if (eff_age[s] == 0) {
        D = static_cast<int>(std::fabs(tx - eff_x[s]) * 0.05f);
        // A zombie closer than 20 pixels would give a flight of no frames: the throw lands at once.
        const float f = D > 0 ? (10000 / D) * 0.0001f : 0.0f;
        eff_vx[s] = (tx - eff_x[s]) * f;
        eff_vy[s] = (ty - eff_y[s]) * f;
    }
    if (eff_age[s] < D - 5) {
        eff_x[s] += eff_vx[s];
        eff_y[s] += eff_vy[s];
    } else {
        eff_x[s] -= (eff_x[s] - tx) * 0.2f;
        eff_y[s] -= (eff_y[s] - ty) * 0.2f;
    }
    const int age = ++eff_age[s];
    float radius = 50;
    if (D > 0) {
        radius = 50 * fx_sin(age * (720000 / D) * 0.001f);
    } else {
        Print("tm-effekt-fehler");
    }
    std::array<int, 16> types{};
    const int n = effect_hooks.tm_throw_items ? std::clamp(effect_hooks.tm_throw_items(zombie, types), 0, 16) : 0;
    SetBlend(BLEND_LIGHT);
    for (int i = 1; i <= n; ++i) {
        const float qx = eff_x[s] + radius * fx_cos(static_cast<float>(i * age));
        const float qy = eff_y[s] + radius * fx_sin(static_cast<float>(i * age));
        tint_item(types[i - 1]);
        fx_put(fx_glb[7], qx, qy);
        spawneffect(qx - 0.5f * eff_vx[s], qy - 0.5f * eff_vy[s], 15200 + types[i - 1], 0, 0);
    }
    restore();
    if (age >= D) {
        spawneffect(tx, ty, 40200, 3, 0);
        sparkleburst(static_cast<int>(tx), static_cast<int>(ty), 7);
        playsound(144, static_cast<int>(tx));
        playsound(147, static_cast<int>(tx));
        if (effect_hooks.givegold) effect_hooks.givegold(coins_tmserve, tx, ty, 3);
        if (effect_hooks.tm_throw_lands) effect_hooks.tm_throw_lands(zombie);
        free_slot(s);
        tm_step(2);
    }
}

// Tile-puzzle smoke.
void kind_smoke(int s) {
    ++eff_age[s];
    if (Rand(1, 100) < 70) ++eff_age[s];
    const int age = eff_age[s];
    eff_x[s] += eff_vx[s];
    eff_y[s] += eff_vy[s];
    SetAlpha(1);
    if (age < 64) fx_put(fx_smoke, eff_x[s], eff_y[s], age - 1);
    restore();
    if (age > 63) free_slot(s);
}

// The bowling power-up's blow over the cards.
void kind_cardblow(int s) {
    const int old = eff_age[s]++;
    const float before = GetAlpha();
    SetBlend(BLEND_LIGHT);
    fx_alpha(before * (old < 23 ? 0.1f * old : (32 - old) * 0.1f));
    fx_put(effect_hooks.cardblow, eff_x[s], eff_y[s], eff_age[s]);
    restore();
    fx_alpha(before);
    if (eff_age[s] > 31) free_slot(s);
}

// ---------------------------------------------------------------------------------------------
// The kind table in visiting order.

struct KindRow {
    int lo, hi;
    void (*run)(int slot);
};

const KindRow kind_rows[] = {
    {51, 51, kind_spark},
    {100, 149, kind_glowspark},
    {150, 199, kind_ringspark},
    {200, 299, kind_orderflash},
    {300, 399, kind_boardflash},
    {1000, 1099, kind_dirt},
    {839, 839, kind_oilsplat},
    {10001, 10099, kind_itemburst},
    {10401, 10499, kind_orderpiece},
    {10577, 10577, kind_bombexplosion},
    {578, 578, kind_talonflash},
    {840, 848, kind_burststar},
    {993, 993, kind_showerstar},
    {11080, 11080, kind_joker},
    {12000, 12000, kind_implosion},
    {50000, 50100, kind_collectible},
    {11240, 11259, kind_icepart},
    {11220, 11239, kind_cloudpart},
    {11200, 11219, kind_stonepart},
    {11093, 11093, kind_anticlouds},
    {11101, 11101, kind_antistone},
    {11091, 11091, kind_antiice},
    {11260, 11260, kind_iceglint},
    {40004, 40004, kind_lightningflash},
    {40005, 40005, kind_bolt},
    {40400, 40499, kind_rocket},
    {40500, 40599, kind_rockettrail},
    {40600, 40600, kind_rocketstart},
    {40601, 40601, kind_rocketexpl},
    {40100, 40199, kind_hitflash},
    {40200, 40200, kind_bosskill},
    {40300, 40399, kind_ordertrail},
    {41000, 41000, kind_shotgun},
    {41010, 41019, kind_cardpart},
    {42000, 42199, kind_coin},
    {42300, 42399, kind_gamesticker},
    {42400, 42499, kind_mapsticker},
    {15100, 15199, kind_tmitem},
    {15200, 15299, kind_tmtrail},
    {15300, 15300, kind_tmthrow},
    {32000, 32000, kind_smoke},
    {16000, 16000, kind_cardblow},
};

}  // namespace

bool effects_struggling() { return stat_seconds > 0 && stat_history[1] < 10; }

bool effect_kind_known(int kind) {
    for (const KindRow& row : kind_rows)
        if (kind >= row.lo && kind <= row.hi) return true;
    return false;
}

void draweff() {
    A = GetAlpha();
    F = std::clamp(fade_level / 256.0f, 0.0f, 1.0f);
    W = static_cast<float>(screen_w);
    H = static_cast<float>(screen_h);
    T = frame_counter;
    struggling = effects_struggling();
    GetColor(base_r, base_g, base_b);
    for (int s = 1; s <= EFF_SLOTS; ++s) {
        if (eff_kind[s] <= 0) continue;
        for (const KindRow& row : kind_rows)
            if (eff_kind[s] >= row.lo && eff_kind[s] <= row.hi) row.run(s);
    }
    SetScale(1, 1);
    fx_alpha(F);
    SetBlend(BLEND_ALPHA);
}
