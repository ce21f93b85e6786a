// Fairy orders on a match-3 board: fairies in speech bubbles want pieces of given colours; every
// match of a wanted colour sends one piece flying into a bubble, and an empty bubble is an order
// served. Timed orders run out: their fairy turns into a zombie fairy that wanders off across the
// board, crusting cells with double sand. The givers live in the player's record, so that an
// interrupted level keeps them.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "game/level.h"
#include "match3/board.h"
#include "pictures/pictures.h"
#include "profiles/profiles.h"
#include "ui/ui.h"

// The highest giver slot ever filled since the last clear or restore. It does not shrink when a
// slot closes.
int m3_givers_top = 0;
// Per giver slot, 1 once its timed order has run out. Reset when the slot gets a new order or
// closes.
std::array<int, M3_GIVERS + 1> giver_expired{};

namespace {

// The number of small bubbles per giver. Index 0 is unused.
constexpr int kEntries = 18;
// Size of the zombie pool. Slot 0 is unused.
constexpr int kZombies = 100;

struct Zombie {
    int pic = 0;   // 0: a free slot
    float x = 0, y = 0, vx = 0, vy = 0, sway = 0, scale = 1;
    int expired = 0;
};
std::array<Zombie, kZombies + 1> zombies;

Image pic_bubble[4], pic_avatar[6], pic_pof, pic_pofglow, pic_flare;
bool loaded = false;

int player() { return m3_player(); }
float sin_deg(float d) { return static_cast<float>(std::sin(d * 0.017453292519943295)); }
float cos_deg(float d) { return static_cast<float>(std::cos(d * 0.017453292519943295)); }

// The last two digits of a code are its piece count, so 305 means 5 pieces. Codes 200..299 are
// timed orders, and codes from 300 on need bigger matches.
int pieces_of(int code) { return code % 100; }

// True while any entry of the giver still wants a colour.
bool wants_anything(int P, int g) {
    for (int e = 1; e <= kEntries; ++e)
        if (tp_grid_a[P][g][e] > 0) return true;
    return false;
}

// Where the small bubble of an entry stands, relative to its giver's bubble: on a ring round it,
// swaying gently.
void entry_offset(int g, int e, int n, float& dx, float& dy) {
    // Entries are 40 degrees apart, or spread evenly around the full circle when there are more
    // than 8. They are centred on straight up. For example, n = 3 gives angles -130, -90 and -50.
    const float step = n > 8 ? 360.0f / n : 40.0f;
    const float a = -90 + (static_cast<float>(e - 1) - (n - 1) * 0.5f) * step;
    const float r = 100 + 4 * sin_deg(3.0f * frame_counter + 40.0f * e + 70.0f * g);
    dx = r * cos_deg(a);
    dy = r * sin_deg(a);
}

// Takes the first free slot; when all 100 are in use, no zombie appears. It heads toward the
// screen centre at 1 to 3 pixels per frame, with a vertical drift of up to 0.5.
void make_zombie(float x, float y, int pic, int expired) {
    for (int z = 1; z <= kZombies; ++z) {
        if (zombies[z].pic) continue;
        Zombie& f = zombies[z];
        f = Zombie{};
        f.pic = pic;
        f.x = x;
        f.y = y;
        const float centre = static_cast<float>(screen_w / 2 - m3_xoff);
        f.vx = (x > centre ? -1.0f : 1.0f) * static_cast<float>(Rand(10, 30)) * 0.1f;
        f.vy = static_cast<float>(Rand(-10, 10)) * 0.05f;
        f.sway = static_cast<float>(Rand(0, 359));
        f.scale = 0.7f + 0.1f * Rand(0, 3);
        f.expired = expired;
        return;
    }
}

// The effects ask for the screen position of an entry's small bubble. The answer is false when
// there is no such giver, and the layout counts at least one piece.
bool bubble_pos(int g, int e, float& x, float& y) {
    const int P = player();
    if (P < 0 || g < 1 || g > M3_GIVERS || e < 1 || e > kEntries || tp_row_a[P][g] <= 0) return false;
    float dx, dy;
    entry_offset(g, e, std::max(pieces_of(tp_row_a[P][g]), 1), dx, dy);
    x = tp_row_b[P][g] + m3_xoff + dx;
    y = tp_row_c[P][g] + dy;
    return true;
}

// Empties the entry. Once all entries are empty, m3_orders_update treats the giver as served.
void entry_served(int g, int e) {
    const int P = player();
    if (P < 0 || g < 1 || g > M3_GIVERS || e < 1 || e > kEntries) return;
    tp_grid_a[P][g][e] = 0;
    tp_grid_b[P][g][e] = 0;
}

}  // namespace

void m3_orders_clear() {
    const int P = player();
    if (P >= 0) {
        // Slot 0 is cleared as well, along with the served count.
        for (int g = 0; g <= M3_GIVERS; ++g) {
            tp_row_a[P][g] = tp_row_b[P][g] = tp_row_c[P][g] = tp_row_d[P][g] = tp_row_h[P][g] = 0;
            tp_grid_a[P][g].fill(0);
            tp_grid_b[P][g].fill(0);
            tp_grid_d[P][g].fill(0);
        }
        tp_value[P] = 0;
    }
    giver_expired.fill(0);
    for (auto& z : zombies) z = Zombie{};
    m3_givers_top = 0;
}

// The givers of an interrupted level come back with it; the pieces that were flying to them did
// not, so what they had reserved is wanted again.
void m3_orders_restored() {
    // Rebuilds m3_givers_top as the highest occupied slot and drops all reservations.
    const int P = player();
    giver_expired.fill(0);
    for (auto& z : zombies) z = Zombie{};
    m3_givers_top = 0;
    if (P < 0) return;
    for (int g = 1; g <= M3_GIVERS; ++g) {
        if (tp_row_a[P][g] > 0) m3_givers_top = g;
        tp_grid_b[P][g].fill(0);
    }
}

// Returns the slot it filled, or 0 when the code is under 100, no slot is free, or the slot is out
// of range. A slot of 0 or below means the first free one. The timer starts 20..50 frames below
// zero, and giver drawing and serving skip timers at zero or below, so the giver appears after a
// delay.
int m3_add_giver(int x, int y, int code, int slot) {
    const int P = player();
    if (P < 0 || code < 100) return 0;
    if (slot <= 0) {
        for (int g = 1; g <= M3_GIVERS && slot <= 0; ++g)
            if (tp_row_a[P][g] == 0) slot = g;
    }
    if (slot < 1 || slot > M3_GIVERS) return 0;
    tp_row_a[P][slot] = code;
    tp_row_b[P][slot] = x;
    tp_row_c[P][slot] = y;
    tp_row_d[P][slot] = -Rand(20, 50);
    tp_row_h[P][slot] = Rand(1, 5);
    tp_grid_a[P][slot].fill(0);
    tp_grid_b[P][slot].fill(0);
    tp_grid_d[P][slot].fill(0);
    const int n = std::min(pieces_of(code), kEntries);
    for (int e = 1; e <= n; ++e) {
        tp_grid_a[P][slot][e] = Rand(1, 5);
        // Entries of codes from 300 on need a match of at least 4. m3_serve compares this value
        // with the match count.
        tp_grid_d[P][slot][e] = code >= 300 ? 4 : 0;
    }
    giver_expired[slot] = 0;
    m3_givers_top = std::max(m3_givers_top, slot);
    return slot;
}

// Among visible givers, prefers the one that has waited longest, meaning the highest timer. On a
// tie the earlier slot wins. A giver is taken only if it has an open entry of this colour that the
// count meets. Each call sends at most one piece, whatever the count.
void m3_serve(int colour, int count, int x, int y) {
    const int P = player();
    if (P < 0 || colour < 1 || colour > 5) return;
    int best = 0, best_entry = 0;
    for (int g = 1; g <= M3_GIVERS; ++g) {
        if (tp_row_a[P][g] <= 0 || tp_row_d[P][g] <= 0) continue;
        if (best && tp_row_d[P][g] <= tp_row_d[P][best]) continue;
        for (int e = 1; e <= kEntries; ++e) {
            if (tp_grid_a[P][g][e] == colour && !tp_grid_b[P][g][e] && tp_grid_d[P][g][e] <= count) {
                best = g;
                best_entry = e;
                break;
            }
        }
    }
    if (!best) return;
    // The entry is reserved while the piece flies, so later matches do not claim it too. The
    // flying effect carries the giver and entry.
    tp_grid_b[P][best][best_entry] = 1;
    const int shade = m3_particle_shade(colour);
    const float sx = static_cast<float>(x + m3_xoff), sy = static_cast<float>(y);
    const int s = spawneffect(sx, sy, 10400 + shade, static_cast<float>(Rand(-100, 100)) * 0.005f,
                              static_cast<float>(Rand(-100, 100)) * 0.005f);
    eff_tx[s] = best;
    eff_ty[s] = best_entry;
    spawneffect(sx, sy, 200 + shade, 0, 0);
}

int m3_patience(int code) {
    const int n = pieces_of(code);
    // Example: 1 piece gives 800, 2 give 1200, and 4 give 1500 + 400 = 1900.
    if (n <= 1) return 800;
    if (n == 2) return 1200;
    return 1500 + 100 * n;
}

void m3_orders_update() {
    const int P = player();
    if (P < 0) return;
    // Timers run only after the level's first 100 frames and while no popup is open.
    const bool counting = levelframe > 100 && popup_state == 0;
    for (int g = 1; g <= M3_GIVERS; ++g) {
        const int code = tp_row_a[P][g];
        if (code <= 0) continue;
        if (counting) ++tp_row_d[P][g];
        const int timer = tp_row_d[P][g];
        // A timed order runs out: its fairy goes in a puff of smoke, leaving its first pieces.
        if (code >= 200 && code < 300 && !giver_expired[g] && timer + 10 * g >= m3_patience(code) + 900) {
            const float x = static_cast<float>(tp_row_b[P][g] + m3_xoff), y = static_cast<float>(tp_row_c[P][g]);
            for (int k = 0; k < 8; ++k) spawneffect(x + Rand(-30, 30), y + Rand(-30, 30), 843, 0, 0);
            for (int e = 1; e <= 3; ++e) tp_grid_a[P][g][e] = 0;
            giver_expired[g] = 1;
        }
        if (timer > 0 && !wants_anything(P, g)) {
            // Served: the fairy flies off (a zombie one when the order ran out), and the bubble
            // takes a new order while more are needed than the other givers can bring.
            const int x = tp_row_b[P][g], y = tp_row_c[P][g];
            const float sx = static_cast<float>(x + m3_xoff), sy = static_cast<float>(y);
            // A zombie is always made. One whose order did not run out is dropped on the next
            // m3_zombies_update.
            make_zombie(static_cast<float>(x), static_cast<float>(y), tp_row_h[P][g], giver_expired[g]);
            glowburst(sx, sy, 10, 2);
            spawneffect(sx, sy, 40200, 0, 0);
            playsound(51, static_cast<int>(sx));
            ++tp_value[P];
            // Example: with 6 orders required and a top of 3, the slot is refilled while the
            // served count is 3 or less. The 4th serve closes it.
            if (tp_value[P] <= m3_orders_required - m3_givers_top) {
                m3_add_giver(x, y, code, g);
            } else {
                tp_row_a[P][g] = 0;
                giver_expired[g] = 0;
            }
        }
    }
}

void m3_zombies_update() {
    for (int z = 1; z <= kZombies; ++z) {
        Zombie& f = zombies[z];
        if (!f.pic) continue;
        // Only zombies from expired orders wander; the others are freed at once.
        if (!f.expired) {
            f.pic = 0;
            continue;
        }
        f.sway += 3;
        f.x += f.vx + 0.6f * sin_deg(f.sway * 0.7f);
        f.y += f.vy + 1.2f * sin_deg(f.sway);
        if (Rand(1, 3) == 1) spawneffect(f.x + m3_xoff, f.y, 101, 0, -0.5f);
        for (int c = 1; c <= M3_SLOTS; ++c) {
            // Each plain cell within 30 pixels of the zombie has a 1-in-5 chance per frame to turn
            // into double sand.
            if (!cell_exists[c] || cell_type[c] != CELL_PLAIN || Rand(1, 5) != 1) continue;
            const float dx = cell_x[c] - f.x, dy = cell_y[c] - f.y;
            if (dx * dx + dy * dy > 30 * 30) continue;
            cell_type[c] = CELL_DOUBLE_SAND;
            spawneffect(static_cast<float>(cell_x[c] + m3_xoff), static_cast<float>(cell_y[c]), 843, 0, 0);
        }
        const float sx = f.x + m3_xoff;
        // The zombie is freed once it is more than 300 pixels beyond either side, or 100 above or
        // below the screen.
        if (sx < -300 || sx > screen_w + 300 || f.y < -100 || f.y > screen_h + 100) f.pic = 0;
    }
}

int m3_orders_served() {
    const int P = player();
    return P >= 0 ? tp_value[P] : 0;
}

// Counts open, unreserved entries of this colour that a match of this size could serve. It uses
// the same test as m3_serve.
int m3_wanted(int colour, int count) {
    const int P = player();
    if (P < 0 || colour < 1 || colour > 5) return 0;
    int n = 0;
    for (int g = 1; g <= M3_GIVERS; ++g) {
        if (tp_row_a[P][g] <= 0 || tp_row_d[P][g] <= 0) continue;
        for (int e = 1; e <= kEntries; ++e)
            n += tp_grid_a[P][g][e] == colour && !tp_grid_b[P][g][e] && tp_grid_d[P][g][e] <= count;
    }
    return n;
}

int m3_zombies_live() {
    int n = 0;
    for (int z = 1; z <= kZombies; ++z) n += zombies[z].pic != 0;
    return n;
}

// ---------------------------------------------------------------------------------------------
// Drawing.

void m3_orders_load() {
    // Repeated calls return at once until m3_orders_release clears the flag.
    if (loaded) return;
    loaded = true;
    for (int k = 1; k <= 3; ++k) pic_bubble[k] = loadimg("data\\match3fairies/orderbubble" + std::to_string(k) + ".png");
    for (int k = 1; k <= 5; ++k) pic_avatar[k] = loadimg("data\\match3fairies/avatar" + std::to_string(k) + ".png");
    pic_pof = loadimg("data\\match3fairies/pofbubble.png");
    pic_pofglow = loadimg("data\\match3fairies/pofbubbleglow.png");
    pic_flare = loadimg("data\\match3fairies/zombieflare.png");
}

void m3_orders_release() {
    for (auto& p : pic_bubble) p.reset();
    for (auto& p : pic_avatar) p.reset();
    for (Image* p : {&pic_pof, &pic_pofglow, &pic_flare}) p->reset();
    loaded = false;
}

void m3_orders_draw() {
    const int P = player();
    if (P < 0) return;
    if (!loaded) m3_orders_load();
    const float A = GetAlpha();
    for (int g = 1; g <= M3_GIVERS; ++g) {
        const int code = tp_row_a[P][g], timer = tp_row_d[P][g];
        if (code <= 0 || timer <= 0) continue;
        const float x = static_cast<float>(tp_row_b[P][g] + m3_xoff), y = static_cast<float>(tp_row_c[P][g]);
        // Bubbles grow in over the first 100 frames of their timer.
        const float s = std::min(1.0f, timer * 0.01f);
        const int n = std::max(pieces_of(code), 1);
        SetAlpha(A);
        // Bubble pictures 1..3 follow the piece count, capped at 3.
        drawimg_ex(pic_bubble[std::min(n, 3)], x, y, 0, s, s, 0);
        const int av = std::clamp(tp_row_h[P][g], 1, 5);
        drawimg_ex(pic_avatar[av], x, y - 4, 0, 0.8f * s, 0.8f * s, 0);
        for (int e = 1; e <= kEntries; ++e) {
            const int want = tp_grid_a[P][g][e];
            if (want <= 0) continue;
            float dx, dy;
            entry_offset(g, e, n, dx, dy);
            const float ex = x + dx * s, ey = y + dy * s;
            // Entries that need a bigger match pulse with an additive glow behind them.
            if (tp_grid_d[P][g][e] >= 4) {
                SetBlend(BLEND_LIGHT);
                SetAlpha(A * (0.6f + 0.3f * sin_deg(6.0f * frame_counter + 50.0f * e)));
                drawimg_ex(pic_pofglow, ex, ey, 0, s, s, 0);
                SetBlend(BLEND_ALPHA);
                SetAlpha(A);
            }
            drawimg_ex(pic_pof, ex, ey, 0, s, s, 0);
            if (const Image* piece = m3_item_picture(want)) drawimg_ex(*piece, ex, ey, 0, 0.6f * s, 0.6f * s, 0);
        }
        // A timed order near its end flares, more and more strongly.
        if (code >= 200 && code < 300) {
            // The flare starts at the point where the timer plus 10·g passes the patience, which
            // is 900 frames before the order runs out. It reaches full strength over 100 frames.
            const int over = timer + 10 * g - m3_patience(code);
            if (over > 0) {
                SetBlend(BLEND_LIGHT);
                SetAlpha(A * std::min(1.0f, over * 0.01f) * (0.6f + 0.4f * sin_deg(8.0f * over)));
                drawimg_ex(pic_flare, x, y, 10 * sin_deg(4.0f * over), 1, 1, 0);
                SetBlend(BLEND_ALPHA);
                SetAlpha(A);
            }
        }
    }
    SetAlpha(A);
}

void m3_zombies_draw() {
    if (!loaded) m3_orders_load();
    const float A = GetAlpha();
    // The caller's colour is saved so the tint can be undone after the loop.
    const int r = ColorRed(), g = ColorGreen(), b = ColorBlue();
    for (int z = 1; z <= kZombies; ++z) {
        const Zombie& f = zombies[z];
        if (!f.pic || !f.expired) continue;
        // A sickly tint that pulses: green on the early levels, violet from level 94.
        const float p = 0.5f + 0.5f * sin_deg(6.0f * frame_counter + 40.0f * z);
        if (current_level < 94) SetColor(static_cast<int>(140 + 40 * p), 255, static_cast<int>(120 + 40 * p));
        else SetColor(static_cast<int>(200 + 40 * p), static_cast<int>(140 + 30 * p), 255);
        SetAlpha(A);
        drawimg_ex(pic_avatar[std::clamp(f.pic, 1, 5)], f.x + m3_xoff, f.y, 8 * sin_deg(f.sway), f.scale, f.scale, 0);
    }
    SetColor(r, g, b);
    SetAlpha(A);
}

void m3_orders_register_hooks() {
    // Every colour report, from bomb blasts and arrivals, goes to m3_serve. The effects get the
    // bubble positions and the means to empty an entry.
    m3_report_colour = [](int colour, int count, int x, int y) { m3_serve(colour, count, x, y); };
    effect_hooks.order_bubble_pos = bubble_pos;
    effect_hooks.order_entry_served = entry_served;
}
