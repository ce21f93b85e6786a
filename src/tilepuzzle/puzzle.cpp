// The tile puzzle's set-up and its frame: the page shown whole, the mixing, the player's turns
// and swaps, tiles locking home, the solved page fading in, and the two drawing passes (resting
// tiles first, moving ones above them).
#include "tilepuzzle/puzzle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "effects/fxmath.h"
#include "game/level.h"
#include "levels/levels.h"
#include "pictures/pictures.h"
#include "text/text.h"
#include "ui/ui.h"

// Each table is indexed by tile number 1..tp_tiles; slot 0 is cleared at set-up and left at zero,
// and tile k shows frame k-1 of the tile picture.
TpTable<int> tp_home_x{}, tp_home_y{}, tp_turn_step{}, tp_lift_state{}, tp_move_swap{}, tp_move_mix{}, tp_target_x{},
    tp_target_y{}, tp_hover{}, tp_locked{};
TpTable<float> tp_x{}, tp_y{}, tp_angle{}, tp_turn_done{}, tp_scale{}, tp_vx{}, tp_vy{};

// These start at puzzle 1's grid; set_grid overwrites them from the level's puzzle number.
int tp_puzzle = 1, tp_cols = 4, tp_tiles = 16, tp_size = 228;
// tp_frame counts only frames without a popup or pause; tp_input and tp_mixing are recomputed from
// it at the start of every tp_play.
int tp_frame = 0, tp_input = 0, tp_mixing = 0;
// tp_selected_count is 0 with nothing chosen, 1 while the first tile hangs lifted waiting for a
// partner, and 2 while the pair's swap runs; end_selection clears it.
int tp_selected_first = 0, tp_selected_second = 0, tp_selected_count = 0;
// tp_locked_count is recounted by every draw; tp_solved stays 0 until the puzzle is solved and
// then counts frames.
int tp_locked_count = 0, tp_solved = 0;
float tp_origin_x = 0, tp_origin_y = 0;

namespace {

constexpr int SND_LOCK = 120, SND_TURN = 150, SND_DOWN = 151, SND_UP = 152, SND_MIX = 153, SND_SWAP = 154,
              SND_SOLVED = 155;
constexpr int KIND_DUST = 32000, KIND_SPARKLE = 105;
// Each half of the profile sums to 45 (1 + 2 + ... + 9), so the 18 steps add exactly 90 degrees,
// easing in and out.
constexpr int kTurn[TP_TURN_STEPS] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1};

struct Grid {
    int cols, size, picture;
};
// Indexed by tp_puzzle, which set_grid keeps in 1..3. cols times size gives the board side: 4 ×
// 228 = 912, 5 × 182 = 910, 6 × 152 = 912.
constexpr Grid kGrids[4] = {{4, 228, 912}, {4, 228, 912}, {5, 182, 910}, {6, 152, 912}};

Image pic_tiles, pic_solved, pic_frame, pic_shadow, pic_bg;
// 0 means no pictures are held; tp_load_pictures skips loading when this equals tp_puzzle.
int loaded_puzzle = 0;

float half() { return tp_size * 0.5f; }

bool in_swap(int k) { return tp_move_swap[k] > 0 || tp_move_mix[k] > 0; }
bool turning(int k) { return tp_turn_step[k] > 0; }

// Only marks the tile; animate shrinks it back to scale 1 once no turn or swap is running on it.
void set_down(int k) { tp_lift_state[k] = 2; }

// A tile lies still again: its dust and its sound, unless the puzzle is being mixed.
void landed(int k) {
    if (tp_mixing || tp_frame < TP_INPUT_FROM) return;   // still setting itself up
    const float x = tp_screen_x(k), y = tp_screen_y(k), h = half();
    playsound(SND_DOWN, static_cast<int>(x));
    // Four edges with two puffs each gives eight puffs: edges 0 and 1 are the top and bottom, at a
    // random point along them; edges 2 and 3 are the left and right.
    for (int edge = 0; edge < 4; ++edge)
        for (int n = 0; n < 2; ++n) {
            const float along = static_cast<float>(Rand(-static_cast<int>(h), static_cast<int>(h)));
            const float px = edge < 2 ? x + along : x + (edge == 2 ? -h : h);
            const float py = edge < 2 ? y + (edge == 0 ? -h : h) : y + along;
            spawneffect(px, py, KIND_DUST, 0.05f * Rand(-10, 10), -0.1f * Rand(2, 10));
        }
}

// One frame of a tile's own animation: lifting, turning, swapping, setting down, locking.
void animate(int k) {
    // At 0.02 a frame, the lift from scale 1 to 1.1 takes about five frames.
    if (tp_lift_state[k] == 1) {
        tp_scale[k] += 0.02f;
        if (tp_scale[k] >= 1.1f) {
            tp_scale[k] = 1.1f;
            tp_lift_state[k] = 0;
        }
    } else if (turning(k)) {
        const int step = tp_turn_step[k];
        if (step == 1 && !tp_mixing && tp_frame >= TP_INPUT_FROM) playsound(SND_TURN, static_cast<int>(tp_screen_x(k)));
        tp_angle[k] += kTurn[step - 1];
        tp_turn_done[k] += kTurn[step - 1];
        // The step reaches 19 after the eighteenth angle increment, so the turn ends having added
        // exactly 90 degrees.
        if (++tp_turn_step[k] > TP_TURN_STEPS) {
            tp_turn_step[k] = 0;
            set_down(k);
        }
    }
    // A swap adds 0.04 of the distance on each of frames 1..25, which is 25 × 0.04 = 1, the whole
    // way. The tile is then snapped to its integer target to drop float drift.
    for (TpTable<int>* move : {&tp_move_swap, &tp_move_mix}) {
        int& f = (*move)[k];
        if (f == 0) continue;
        // Only the first selected tile plays the sound, so a pair sounds once; shuffle swaps run
        // in tp_move_mix and stay silent.
        if (f == 1 && move == &tp_move_swap && k == tp_selected_first)
            playsound(SND_SWAP, static_cast<int>(tp_screen_x(k)));
        tp_x[k] += tp_vx[k];
        tp_y[k] += tp_vy[k];
        if (++f > TP_SWAP_FRAMES) {
            f = 0;
            tp_x[k] = static_cast<float>(tp_target_x[k]);
            tp_y[k] = static_cast<float>(tp_target_y[k]);
            set_down(k);
        }
    }
    // Setting down waits until any turn and swap have ended; the 1.0001 tolerance absorbs float
    // error from the 0.02 steps.
    if (tp_lift_state[k] == 2 && !turning(k) && !in_swap(k)) {
        if (tp_scale[k] > 1) tp_scale[k] -= 0.02f;
        if (tp_scale[k] <= 1.0001f) {
            tp_scale[k] = 1;
            tp_lift_state[k] = 0;
            landed(k);
        }
    }
    // The lock counter runs from 1 to 29 with a sparkle each frame, stops at TP_LOCK_FRAMES, and
    // from then on counts as locked in draw.
    if (tp_locked[k] > 0 && tp_locked[k] < TP_LOCK_FRAMES) {
        if (tp_locked[k] == 1) playsound(SND_LOCK, static_cast<int>(tp_screen_x(k)));
        const int h = static_cast<int>(half());
        spawneffect(tp_screen_x(k) + Rand(-h, h), tp_screen_y(k) + Rand(-h, h), KIND_SPARKLE, 0, -1);
        ++tp_locked[k];
    }
}

// The opening shuffle: quarter turns and swaps started at random while the frame is below 100.
void mix() {
    // Called on each frame from 51 to 99. Each resting tile has a 1 in 10 chance to turn; if it
    // did not start turning, it has a 1 in 10 chance to swap with a random idle partner, with up
    // to 100 draws to find one.
    for (int k = 1; k <= tp_tiles; ++k) {
        if (!tp_resting(k)) continue;
        if (Rand(1, 10) == 1) tp_start_turn(k);
        if (!tp_resting(k) || Rand(1, 10) != 1) continue;
        for (int tries = 0; tries < 100; ++tries) {
            const int p = Rand(1, tp_tiles);
            if (p == k || turning(p) || tp_lift_state[p] != 0 || tp_scale[p] > 1.0001f || in_swap(p)) continue;
            tp_start_swap(k, p, true);
            break;
        }
    }
}

// Once the shuffle's last moves have ended, a tile it left home and upright is turned once more,
// so that the puzzle never opens with pieces already done.
void unsolve() {
    // Runs once, at TP_MIX_SETTLED; a turned tile ends 90 degrees off, so it can no longer lock.
    for (int k = 1; k <= tp_tiles; ++k)
        if (tp_resting(k) && tp_home_upright(k)) tp_start_turn(k);
}

// The player's clicks, on the first frame of a press.
void input() {
    // The hover level ramps by ±1 a frame within 0..10, so it also fades out while input is off;
    // it lights the tile at up to 0.05 × 10 = 0.5.
    const int under = tp_tile_at(static_cast<float>(mouse_x), static_cast<float>(mouse_y));
    for (int k = 1; k <= tp_tiles; ++k) {
        const bool here = k == under && tp_resting(k) && tp_locked[k] == 0;
        tp_hover[k] = std::clamp(tp_hover[k] + (here && tp_input ? 1 : -1), 0, 10);
    }
    if (!tp_input) return;
    // Pressing the tile that waits for a partner puts it down again.
    if (mouse_hit1 == 1 && tp_selected_count == 1 && tp_selected_first > 0) {
        // A separate box test is needed because the lifted tile is not resting, and the check
        // below would reject it. Clearing mouse_hit1 keeps the same press from lifting another
        // tile.
        const int k = tp_selected_first;
        if (std::fabs(mouse_x - tp_screen_x(k)) < half() && std::fabs(mouse_y - tp_screen_y(k)) < half() &&
            tp_move_swap[k] == 0) {
            mouse_hit1 = 0;
            set_down(k);
            tp_selected_first = tp_selected_count = 0;
            return;
        }
    }
    // Locked tiles and moving tiles take no clicks.
    if (under == 0 || !tp_resting(under) || tp_locked[under] != 0) return;
    if (mouse_hit2 == 1) {
        mouse_hit2 = 0;
        tp_start_turn(under);
        playsound(SND_UP, static_cast<int>(tp_screen_x(under)));
    }
    // The second pick starts the swap at once; the first tile is already lifted and waiting.
    if (mouse_hit1 == 1 && under != tp_selected_first && tp_selected_count < 2) {
        mouse_hit1 = 0;
        tp_lift_state[under] = 1;
        playsound(SND_UP, static_cast<int>(tp_screen_x(under)));
        if (tp_selected_count == 0) {
            tp_selected_first = under;
            tp_selected_count = 1;
        } else {
            tp_selected_second = under;
            tp_selected_count = 2;
            tp_start_swap(tp_selected_first, under, false);
        }
    }
}

// The selection empties once both swapped tiles lie still.
void end_selection() {
    if (tp_selected_count != 2) return;
    const int a = tp_selected_first, b = tp_selected_second;
    // Both tiles must lie still, so no new pick can start while the pair is still settling down.
    if (tp_resting(a) && tp_resting(b)) tp_selected_first = tp_selected_second = tp_selected_count = 0;
}

// Locking only happens while input is allowed, so tiles that are home during the set-up and the
// shuffle do not lock.
void lock() {
    if (!tp_input) return;
    for (int k = 1; k <= tp_tiles; ++k)
        if (tp_locked[k] == 0 && !turning(k) && !in_swap(k) && tp_home_upright(k)) tp_locked[k] = 1;
}

// The frame of a tile: upright at full alpha at rest; during a turn it turns with the tile and
// fades out, then fades back in upright. A locking tile's frame fades away.
void draw_frame(int k) {
    // tp_turn_done runs from 0 to 90 over a turn and keeps 90 afterwards. At 0: rotation 0, alpha
    // 1. At 45: alpha about 0. At 90: rotation 0, alpha 0.02222 × 45 ≈ 1.
    const float a = GetAlpha();
    const float done = tp_turn_done[k];
    float rot = 0, alpha = 1;
    if (tp_locked[k] > 0) {
        // Fades out in 20 frames (1 - 0.05 × 20 = 0), well before the lock counter stops at 30.
        alpha = std::max(1.0f - 0.05f * tp_locked[k], 0.0f);
    } else if (done < 45) {
        rot = done;
        alpha = 1 - 0.02222f * done;
    } else {
        rot = done - 90;
        alpha = 0.02222f * (done - 45);
    }
    if (alpha <= 0) return;
    // The global alpha is multiplied, not replaced, and is put back afterwards.
    SetAlpha(a * std::clamp(alpha, 0.0f, 1.0f));
    drawimg_ex(pic_frame, tp_screen_x(k), tp_screen_y(k), rot, 1, 1, 0);
    SetAlpha(a);
}

void draw_tile(int k, float scale) {
    drawimg_ex(pic_tiles, tp_screen_x(k), tp_screen_y(k), tp_angle[k], scale, scale, k - 1);
}

// An additive copy of the tile. Alpha is restored afterwards and the blend is set back to
// BLEND_ALPHA.
void light_copy(int k, float scale, float alpha) {
    if (alpha <= 0) return;
    const float a = GetAlpha();
    SetBlend(BLEND_LIGHT);
    SetAlpha(a * std::min(alpha, 1.0f));
    draw_tile(k, scale);
    SetAlpha(a);
    SetBlend(BLEND_ALPHA);
}

void draw() {
    tp_locked_count = 0;
    // Resting tiles first ...
    for (int k = 1; k <= tp_tiles; ++k) {
        if (!tp_resting(k)) continue;
        draw_tile(k, 1);
        if (tp_locked[k] > 0 && tp_locked[k] < TP_LOCK_FRAMES) {
            // light_copy returns on alpha ≤ 0, so only the positive parts of the pulse draw.
            light_copy(k, 1, 0.3f - 0.01f * tp_locked[k]);
            light_copy(k, 1, fx_sin(6.0f * tp_locked[k]));
        }
        draw_frame(k);
        if (tp_hover[k] > 0) light_copy(k, 1, 0.05f * tp_hover[k]);
        tp_locked_count += tp_locked[k] >= TP_LOCK_FRAMES;
    }
    // ... then the lifted, turning and travelling ones above them.
    for (int k = 1; k <= tp_tiles; ++k) {
        if (tp_resting(k)) continue;
        // At the full lift of 1.1 the shadow sits 10 pixels down and to the right, at full alpha
        // ((1.1 - 1) × 10 = 1).
        const float s = tp_scale[k], lift = (s - 1) * 100;
        const float a = GetAlpha();
        SetAlpha(a * std::clamp((s - 1) * 10, 0.0f, 1.0f));
        drawimg(pic_shadow, tp_screen_x(k) + lift, tp_screen_y(k) + lift);
        SetAlpha(a);
        draw_tile(k, s);
        light_copy(k, s, 0.3f);
        draw_frame(k);
        // Moving locked tiles are counted here too, so the count covers every tile.
        tp_locked_count += tp_locked[k] >= TP_LOCK_FRAMES;
    }
}

void solve() {
    // The first solved frame only stops the music and plays the sound. From then on the picture
    // fades in over 50 frames (50 × 0.02 = 1), flashes during frames 51..139 and sparkles during
    // 51..249. Setting tp_solved also turns tp_input off in tp_play.
    if (tp_solved == 0 && tp_input && tp_locked_count == tp_tiles) {
        tp_solved = 1;
        stopmusic();
        playsound(SND_SOLVED, screen_cx);
        return;
    }
    if (tp_solved == 0) return;
    ++tp_solved;
    const float a = GetAlpha();
    SetAlpha(a * std::min(tp_solved * 0.02f, 1.0f));
    drawimg(pic_solved, static_cast<float>(screen_cx), static_cast<float>(screen_cy));
    SetAlpha(a);
    if (tp_solved > 50 && tp_solved < 140) {
        SetBlend(BLEND_LIGHT);
        SetAlpha(a * std::max(fx_sin(2.0f * (tp_solved - 50)), 0.0f));
        drawimg(pic_solved, static_cast<float>(screen_cx), static_cast<float>(screen_cy));
        SetAlpha(a);
        SetBlend(BLEND_ALPHA);
    }
    if (tp_solved > 50 && tp_solved < 250)
        for (int n = 0; n < 2; ++n)
            sparkleburst(screen_cx + Rand(-456, 456), screen_cy + Rand(-456, 456), Rand(1, 7));
    // The levelend guard keeps an ending already set elsewhere from being overwritten.
    if (tp_solved == TP_WIN_AT && levelend == 0) {
        levelend = 1;
        levelresult = 1;
        Print("WIN");
    }
}

void buttons() {
    const bool open = popup_state == 0 && paused == -1 && levelend == 0;
    // Behind a popup, a pause or an ending, the buttons draw on layer -1, and a click on them is
    // ignored.
    const int layer = open ? 1 : -1;
    const int r = ColorRed(), g = ColorGreen(), b = ColorBlue();
    const float a = GetAlpha();
    // At the right, clear of the board even on a 1440-wide screen.
    const int x = std::max(screen_w - 220, static_cast<int>(tp_origin_x) + TP_PICTURE + 135);
    if (button(x, screen_h - 80, 3, layer, menutxt(1, 17)) == 3 && open) openpopup(POPUP_INGAME_MENU);
    // Colour and alpha are set back after each button, so later drawing starts from the same
    // state.
    SetColor(r, g, b);
    SetAlpha(a);
    if (button(x, screen_h - 170, 3, layer, menutxt(1, 18)) == 3 && open) openpopup(POPUP_SKIP_LEVEL);
    SetColor(r, g, b);
    SetAlpha(a);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

float tp_screen_x(int k) { return tp_origin_x + tp_x[k]; }
// Tile positions are kept relative to the board origin; only drawing and hit tests add the origin.
float tp_screen_y(int k) { return tp_origin_y + tp_y[k]; }

bool tp_resting(int k) {
    // Scale is checked as well, so the first selected tile, whose lift state is back to 0 but
    // which hangs at 1.1, counts as not resting.
    return tp_lift_state[k] == 0 && !turning(k) && !in_swap(k) && tp_scale[k] <= 1.0001f;
}

bool tp_home_upright(int k) {
    // fmod keeps the sign, so negative angles are folded up; angles of 360, 720 and so on count as
    // upright.
    float a = std::fmod(tp_angle[k], 360.0f);
    if (a < 0) a += 360;
    return (a <= 2.5f || a >= 357.5f) && std::fabs(tp_x[k] - tp_home_x[k]) <= 2.5f &&
           std::fabs(tp_y[k] - tp_home_y[k]) <= 2.5f;
}

// The first pass prefers a resting tile, so a tile moving over another does not hide it; the
// second pass takes any tile under the point.
int tp_tile_at(float sx, float sy) {
    for (int k = 1; k <= tp_tiles; ++k)
        if (std::fabs(sx - tp_screen_x(k)) < half() && std::fabs(sy - tp_screen_y(k)) < half() && tp_resting(k))
            return k;
    for (int k = 1; k <= tp_tiles; ++k)
        if (std::fabs(sx - tp_screen_x(k)) < half() && std::fabs(sy - tp_screen_y(k)) < half()) return k;
    return 0;
}

void tp_start_turn(int k) {
    // The tile is lifted first; animate starts the turn steps once the lift has finished.
    tp_turn_step[k] = 1;
    tp_lift_state[k] = 1;
    tp_turn_done[k] = 0;
}

void tp_start_swap(int a, int b, bool mixing) {
    // Both start points are read before either target is set, so each tile heads for the other's
    // old place, truncated to whole pixels.
    const int ax = static_cast<int>(tp_x[a]), ay = static_cast<int>(tp_y[a]);
    const int bx = static_cast<int>(tp_x[b]), by = static_cast<int>(tp_y[b]);
    auto go = [&](int k, int tx, int ty) {
        tp_target_x[k] = tx;
        tp_target_y[k] = ty;
        tp_vx[k] = 0.04f * (tx - tp_x[k]);
        tp_vy[k] = 0.04f * (ty - tp_y[k]);
        (mixing ? tp_move_mix : tp_move_swap)[k] = 1;
    };
    go(a, bx, by);
    go(b, ax, ay);
}

// The locked counters are left alone; lock() then locks the tiles that are now home.
void tp_all_home() {
    for (int k = 1; k <= tp_tiles; ++k) {
        tp_x[k] = static_cast<float>(tp_home_x[k]);
        tp_y[k] = static_cast<float>(tp_home_y[k]);
        tp_angle[k] = 0;
        tp_turn_step[k] = tp_move_swap[k] = tp_move_mix[k] = tp_lift_state[k] = 0;
        tp_turn_done[k] = 0;
        tp_scale[k] = 1;
    }
    tp_selected_first = tp_selected_second = tp_selected_count = 0;
}

namespace {

// The level's puzzle and its grid (a number without a grid plays puzzle 1, logged once).
void set_grid(bool log) {
    // A level_typeindex value outside 1..3 falls back to puzzle 1, so kGrids is only indexed at 1,
    // 2 or 3.
    const int L = std::clamp(current_level, 0, 200);
    tp_puzzle = level_typeindex[L];
    if (tp_puzzle < 1 || tp_puzzle > 3) {
        if (log)
            Print("tilepuzzle: level " + std::to_string(L) + " has puzzle " + std::to_string(tp_puzzle) +
                  ", which has no grid; playing puzzle 1");
        tp_puzzle = 1;
    }
    const Grid& g = kGrids[tp_puzzle];
    tp_cols = g.cols;
    tp_size = g.size;
    // The square grids give 16, 25 or 36 tiles, and 36 is TP_MAX_TILES.
    tp_tiles = tp_cols * tp_cols;
}

}  // namespace

void tp_load_pictures() {
    // Passes false so the fallback is logged only once, from preparelevel_tilepuzzle.
    set_grid(false);
    if (loaded_puzzle == tp_puzzle) return;
    tp_release_pictures();
    const std::string dir = "data\\tilepuzzle\\";
    const std::string n = std::to_string(tp_size);
    const std::string file = dir + std::to_string(tp_puzzle) + "\\tiles.png";
    // The same file is cut into tp_tiles squares for the tiles and loaded whole as the solved
    // picture.
    pic_tiles = loadanim(file, tp_size, tp_size, tp_tiles);
    pic_solved = loadimg(file);
    pic_frame = loadimg(dir + "frame" + n + ".png");
    pic_shadow = loadimg(dir + "shadow" + n + ".png");
    pic_bg = loadimg(dir + std::to_string(tp_puzzle) + "\\bg.jpg");
    loaded_puzzle = tp_puzzle;
}

void tp_release_pictures() {
    for (Image* p : {&pic_tiles, &pic_solved, &pic_frame, &pic_shadow, &pic_bg}) p->reset();
    // Resetting to 0 makes the next tp_load_pictures or tp_play load again.
    loaded_puzzle = 0;
}

void preparelevel_tilepuzzle() {
    Print("preparelevel_tilepuzzle()");
    set_grid(true);
    tp_load_pictures();
    // The loop also clears slot 0 and the slots beyond tp_tiles. For example, with 4 columns of
    // 228, tile 6 is at column 1, row 1, with its home at (342, 342).
    for (int k = 0; k <= TP_MAX_TILES; ++k) {
        const int col = (k - 1) % tp_cols, row = (k - 1) / tp_cols;
        tp_home_x[k] = k >= 1 ? static_cast<int>((col + 0.5f) * tp_size) : 0;
        tp_home_y[k] = k >= 1 ? static_cast<int>((row + 0.5f) * tp_size) : 0;
        tp_x[k] = static_cast<float>(tp_home_x[k]);
        tp_y[k] = static_cast<float>(tp_home_y[k]);
        tp_angle[k] = tp_turn_done[k] = tp_vx[k] = tp_vy[k] = 0;
        tp_scale[k] = 1;
        tp_turn_step[k] = tp_lift_state[k] = tp_move_swap[k] = tp_move_mix[k] = 0;
        tp_target_x[k] = tp_target_y[k] = tp_hover[k] = tp_locked[k] = 0;
    }
    tp_frame = tp_input = tp_mixing = 0;
    tp_selected_first = tp_selected_second = tp_selected_count = 0;
    tp_locked_count = tp_solved = 0;
    // 456 is half the 912 board, so the board is centred on the screen; on 1920 × 1080 the origin
    // is (504, 84).
    tp_origin_x = screen_w * 0.5f - 456;
    tp_origin_y = screen_h * 0.5f - 456;
}

void tp_play() {
    if (loaded_puzzle == 0) tp_load_pictures();
    drawimg(pic_bg, static_cast<float>(screen_cx), static_cast<float>(screen_cy));
    // The puzzle's clock, and every tile's animation, stand still behind a popup.
    const bool counts = popup_state == 0 && paused == -1;
    if (counts) ++tp_frame;
    tp_origin_x = screen_w * 0.5f - 456;
    tp_origin_y = screen_h * 0.5f - 456;
    // Input opens at frame 201, after the shuffle (moves start on frames 51..99 and have ended by
    // 130).
    tp_input = tp_frame >= TP_INPUT_FROM && popup_state == 0 && paused == -1 && levelend == 0 && tp_solved == 0;
    tp_mixing = tp_frame >= TP_MIX_FROM && tp_frame <= TP_MIX_UNTIL ? 1 : 0;
    if (counts && tp_frame == TP_MIX_FROM) playsound(SND_MIX, screen_cx);
    // tp_mixing lasts until 149, but new shuffle moves start only below 100, so the last ones can
    // finish while landings are still silent.
    if (counts && tp_mixing && tp_frame < TP_MIX_STARTS_BEFORE) mix();
    if (counts && tp_frame == TP_MIX_SETTLED) unsolve();
    if (developer_mode == 1 && KeyDown(KEY_F3) && tp_solved == 0) tp_all_home();

    // The order matters. Input comes before animation, so a new lift starts this frame. Locking
    // comes before drawing, which recounts the locked tiles, and solve reads that count right
    // after.
    input();
    if (counts)
        for (int k = 1; k <= tp_tiles; ++k) animate(k);
    end_selection();
    lock();
    draw();
    solve();
    buttons();
}
