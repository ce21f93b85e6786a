// The effect, glow and map-glow tables, their spawn and clear operations, the glow and fog
// drawing, the bursts, and the pictures every effect draws with.
#include "effects/effects.h"

#include <cmath>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/fxmath.h"
#include "app/registry.h"
#include "pictures/pictures.h"
#include "text/text.h"

// Each eff_ table holds EFF_SLOTS + 1 entries, so slots 1..1000 index directly, and index i of
// every table describes the same effect.
EffTable<int> eff_kind{};
EffTable<float> eff_x{}, eff_y{}, eff_vx{}, eff_vy{};
EffTable<int> eff_age{};
EffTable<float> eff_angle{}, eff_spin{};
EffTable<int> eff_item{}, eff_tx{}, eff_ty{}, eff_target{}, eff_tparam{}, eff_timer{}, eff_step{}, eff_piece{};
EffTable<float> eff_ax{}, eff_ay{};
EffTable<int> eff_count1{}, eff_count2{}, eff_count3{};

// The glow fields follow the same layout: index i of each array is one mote, and index 0 is never
// written by spawnglow.
std::array<float, GLOW_SLOTS + 1> glow_x{}, glow_y{};
std::array<int, GLOW_SLOTS + 1> glow_size{}, glow_kind{}, glow_life{}, glow_age{};

std::array<float, MGLOW_SLOTS + 1> mglow_x{}, mglow_y{};
std::array<int, MGLOW_SLOTS + 1> mglow_size{}, mglow_kind{}, mglow_life{}, mglow_age{};

int sticker_fx_running = 0;
// Stays 0 until loadeffects fills it from priceval(1, 21), so a pointsburst before loading hands 0
// gold to the hook.
int points_orderpiece = 0;
int coins_tmserve = 0;

// Every member starts null or nullptr, so until a part of the game fills its hooks, the kinds skip
// those callbacks.
EffectHooks effect_hooks;

Image fx_extracardglow, fx_coin, fx_oilsplat, fx_glower2, fx_glower3, fx_glowstar, fx_glowworm, fx_sparkle, fx_star,
    fx_smoke1, fx_smoke2, fx_pointsstar, fx_lampon, fx_ice, fx_antiice, fx_anticlouds, fx_antistone, fx_ravenglow;
std::array<Image, 10> fx_glb, fx_glo, fx_stars, fx_konfetti, fx_dirt;
std::array<Image, 7> fx_cloudpart;
std::array<Image, 9> fx_icepart;
std::array<Image, 13> fx_stonepart;
std::array<Image, 5> fx_cardpart;
Image fx_smoke, fx_laser_center, fx_laser, fx_pofhit, fx_bosskill, fx_poftrace, fx_shotgun, fx_rocketstart,
    fx_rocketexpl, fx_colorsmasher, fx_colorsmasher_master;
std::array<Image, 10> number_image;

// ---------------------------------------------------------------------------------------------
// The effect table.

int spawneffect(float x, float y, int kind, float vx, float vy) {
    // The lowest free slot; with all of 1..999 busy the last slot is taken over, so a flood of
    // effects never fails and never grows the table.
    int slot = EFF_SLOTS;
    // The scan stops before EFF_SLOTS, so slot 1000 is used only as the overflow slot. For
    // example, with slots 1..3 busy and 4 free, the new effect gets slot 4.
    for (int i = 1; i < EFF_SLOTS; ++i)
        if (eff_kind[i] == 0) {
            slot = i;
            break;
        }
    // When every slot is busy, this overwrites whatever effect held slot 1000; the effect that was
    // there simply vanishes.
    eff_kind[slot] = kind;
    eff_x[slot] = x;
    eff_y[slot] = y;
    eff_vx[slot] = vx;
    eff_vy[slot] = vy;
    eff_age[slot] = 0;
    // Only these fields are reset here. eff_timer, eff_step, eff_piece, eff_ax and eff_ay keep the
    // old slot's values, and place_fragment writes the last three after spawning.
    eff_item[slot] = 0;
    eff_tx[slot] = eff_ty[slot] = 0;
    eff_target[slot] = eff_tparam[slot] = 0;
    eff_count1[slot] = eff_count2[slot] = eff_count3[slot] = 0;
    // Each spawn draws a fresh starting angle from Rand(1, 360) and a spin from Rand(1, 20), so
    // two effects spawned at one point still differ.
    eff_angle[slot] = static_cast<float>(Rand(1, 360));
    eff_spin[slot] = static_cast<float>(Rand(1, 20));
    return slot;
}

// Only the kind is cleared; the other fields keep stale values until spawneffect overwrites them.
// Unlike the spawn scan, this loop includes slot 1000.
void cleareffects() {
    for (int i = 1; i <= EFF_SLOTS; ++i) eff_kind[i] = 0;
}

namespace {
// Live entries of a table: those whose kind field is above 0 (slot 0 is never used).
template <size_t N>
int count_live(const std::array<int, N>& kinds) {
    // The loop runs to N - 1 and skips index 0, so for eff_kind it counts slots 1..1000. A
    // negative kind is not counted as live.
    int n = 0;
    for (size_t i = 1; i < N; ++i) n += kinds[i] > 0 ? 1 : 0;
    return n;
}
}  // namespace

int effects_live() { return count_live(eff_kind); }

// ---------------------------------------------------------------------------------------------
// Glow motes.

void spawnglow(int x, int y, int life, int kind) {
    // Only slots 1..499 are scanned, so when they are all busy the spawn is dropped with no signal
    // to the caller.
    for (int i = 1; i < GLOW_SLOTS; ++i) {
        // Any nonzero kind, negative ones included, marks the slot as busy.
        if (glow_kind[i] != 0) continue;
        glow_kind[i] = kind;
        glow_x[i] = static_cast<float>(x);
        glow_y[i] = static_cast<float>(y);
        glow_size[i] = Rand(10, 30);
        // Life is randomised between a fifth of the request and the full request: life 200 gives
        // Rand(40, 200). The cast truncates, so life 3 gives a lower bound of 0.
        glow_life[i] = Rand(static_cast<int>(life * 0.2), life);
        glow_age[i] = 0;
        return;
    }
}

void clearglow() {
    for (int i = 1; i <= GLOW_SLOTS; ++i) glow_kind[i] = 0;
}

int glows_live() { return count_live(glow_kind); }

// The same call both draws and advances every mote, so it must run exactly once per frame; calling
// it twice would double the rise and ageing speed.
void drawglow(float alpha) {
    SetBlend(BLEND_LIGHT);
    SetRotation(0);
    for (int i = 1; i <= GLOW_SLOTS; ++i) {
        if (glow_kind[i] <= 0) continue;
        // The fade factor is 1 while life is at least 50 and falls linearly below that: life 25
        // gives 0.5, and life 1 gives 0.02.
        const float f = glow_life[i] > 49 ? 1.0f : glow_life[i] * 0.02f;
        // Alpha grows with size: a size-30 mote gets 0.99 times the alpha, a size-10 mote 0.33,
        // both before the fade.
        const float a = alpha * glow_size[i] * 0.033f * f;
        // The scale is about a fifth of the alpha factor: a size-30 mote at full life is drawn at
        // 0.198.
        const float s = f * glow_size[i] * 0.033f * 0.2f;
        // fx_series returns an empty handle for any kind outside 1..9. Such a mote is not drawn
        // but still moves, ages and ends.
        if (const Image& img = fx_series(fx_glb, glow_kind[i])) {
            // A faint vertical streak under the mote itself.
            SetScale(s, 50 * s);
            // The streak is stretched 50 times taller and drawn at a tenth of the mote's alpha.
            fx_alpha(0.1f * a);
            DrawImage(img, glow_x[i], glow_y[i]);
            SetScale(s, s);
            fx_alpha(a);
            DrawImage(img, glow_x[i], glow_y[i]);
        }
        // The 33 * i term offsets each slot's phase, so neighbouring motes do not sway in step.
        // The sway reaches 0.01 * size per frame.
        glow_x[i] += 0.01f * fx_sin(static_cast<float>(frame_counter + 33 * i)) * glow_size[i];
        // The rise slows as life runs out, with a floor of 0.05. At life 200 and size 20, a mote
        // rises 0.4 px per frame; below life 25, the same mote rises 0.05 px per frame.
        glow_y[i] -= std::max(glow_life[i] * 0.002f, 0.05f) * 0.05f * glow_size[i];
        // Smaller y is higher on screen. A mote that has risen 40 px past the top edge is freed
        // even if life remains.
        if (glow_y[i] < -40) glow_kind[i] = 0;
        // Life counts down once per frame, and the slot is freed when it reaches 0.
        if (--glow_life[i] < 1) glow_kind[i] = 0;
        ++glow_age[i];
    }
    // Rotation, scale and blend return to their defaults and alpha to the caller's value, so the
    // per-mote settings do not leak into later drawing.
    SetRotation(0);
    fx_alpha(alpha);
    SetScale(1, 1);
    SetBlend(BLEND_ALPHA);
}

// ---------------------------------------------------------------------------------------------
// Map glow-worms.

int spawnmapglow(int x, int y, int life, int kind) {
    // Only slots 1..99 are scanned. When they are all busy, nothing is written and 100 is
    // returned.
    for (int i = 1; i < 100; ++i) {
        if (mglow_kind[i] > 0) continue;
        mglow_kind[i] = kind;
        mglow_x[i] = static_cast<float>(x);
        mglow_y[i] = static_cast<float>(y);
        mglow_size[i] = Rand(2, 30);
        // Unlike spawnglow, the requested life is kept exactly; only the size is random.
        mglow_life[i] = life;
        mglow_age[i] = 0;
        return i;
    }
    return 100;
}

void clearmapglow() {
    for (int i = 1; i <= 100; ++i) mglow_kind[i] = 0;
}

int mapglows_live() { return count_live(mglow_kind); }

// The table advances inside the draw, so this too must run once per frame.
void drawmapglow(float alpha, float drift) {
    SetBlend(BLEND_LIGHT);
    SetRotation(0);
    for (int i = 1; i <= MGLOW_SLOTS; ++i) {
        if (mglow_kind[i] <= 0) continue;
        // The age test below overrides the fade-out: a worm fades in over its first 5 frames (age
        // 3 gives 0.6), then fades out once life drops below 50.
        float e = mglow_life[i] > 49 ? 1.0f : mglow_life[i] * 0.02f;
        if (mglow_age[i] < 5) e = mglow_age[i] * 0.2f;
        // The factor of 3 pushes large worms past 1 before fx_alpha clamps them: size 30 at full
        // fade gives 2.97, clamped to 1, while size 10 gives 0.99.
        fx_alpha(e * alpha * mglow_size[i] * 0.033f * 3);
        mglow_x[i] += 0.02f * fx_sin(static_cast<float>(2 * frame_counter + 33 * i)) * mglow_size[i];
        // The factor ranges from -0.1 to 0.5, so for part of the sine's cycle a worm briefly sinks
        // instead of rising.
        mglow_y[i] -= (0.2f + 0.3f * fx_sin(static_cast<float>(mglow_life[i]))) * 0.05f * mglow_size[i];
        // Ageing comes before the scale below, so the pulse reads the already-decremented life.
        ++mglow_age[i];
        --mglow_life[i];
        // Example: a size-30 worm at full fade gets 30 * 0.033 * 0.8 = 0.792 times a pulse of
        // 0.1..0.3, then 1.5 times that as its scale.
        const float v =
            e * mglow_size[i] * 0.033f * 0.8f * (0.2f + 0.1f * fx_sin(static_cast<float>(2 * mglow_life[i])));
        SetScale(1.5f * v, 1.5f * v);
        // Larger worms drift further with the map: they seem nearer.
        if (fx_glowworm) DrawImage(fx_glowworm, mglow_x[i] + drift * mglow_size[i] * 0.033f, mglow_y[i]);
        // The check follows the draw, so a worm is drawn on its last frame before its slot is
        // freed.
        if (mglow_life[i] < 1) mglow_kind[i] = 0;
    }
    SetRotation(0);
    fx_alpha(alpha);
    SetScale(1, 1);
    SetBlend(BLEND_ALPHA);
}

// ---------------------------------------------------------------------------------------------
// The fog band along the bottom edge, behind the popup panels.

void drawfog() {
    const float A = GetAlpha();
    const float t = static_cast<float>(frame_counter);
    const float W = static_cast<float>(screen_w), H = static_cast<float>(screen_h);
    // The band bobs 50 px above and below the bottom edge; at 0.1 degree per frame, one cycle
    // takes 3600 frames.
    const float y = H + 50 * fx_sin(0.1f * t);
    SetRotation(20 * fx_sin(0.05f * t));
    SetScale(2 * (1 + 0.05f * fx_cos(0.2f * t)), 1.1f * (1 + 0.05f * fx_sin(0.3f * t)));
    // The two passes use opposite phases of one sine (0.7 + 0.3s against 0.7 - 0.3s), so as one
    // layer fades the other brightens.
    fx_alpha(A * (0.7f + 0.3f * fx_sin(0.06f * t)));
    // smoke1 sways around the left edge, and smoke2 mirrors it from the right edge.
    if (fx_smoke1) DrawImage(fx_smoke1, 200 * fx_cos(0.1f * t), y);
    if (fx_smoke2) DrawImage(fx_smoke2, W - 200 * fx_cos(0.1f * t), y);
    SetRotation(-20 * fx_sin(0.07f * t));
    SetScale(2 * (1 - 0.05f * fx_cos(0.2f * t)), 1.1f * (1 - 0.05f * fx_sin(0.1f * t)));
    fx_alpha(A * (0.7f - 0.3f * fx_sin(0.06f * t)));
    // The second pass sits at a third and two thirds of the width; the division is integer before
    // the cast.
    if (fx_smoke1) DrawImage(fx_smoke1, static_cast<float>(screen_w / 3) + 200 * fx_cos(0.1f * t), y);
    if (fx_smoke2) DrawImage(fx_smoke2, static_cast<float>(2 * screen_w / 3) - 200 * fx_cos(0.1f * t), y);
    SetScale(1, 1);
    SetRotation(0);
    fx_alpha(A);
}

// ---------------------------------------------------------------------------------------------
// Bursts.

void glowburst(float x, float y, int count, int glow) {
    // Every mote starts at the same truncated point with life 200, which spawnglow cuts to
    // Rand(40, 200) each.
    for (int i = 0; i < count; ++i) spawnglow(static_cast<int>(x), static_cast<int>(y), 200, glow);
}

void glowcloud(int x, int y, int glow) {
    // Fifty motes fill a box 68 px each way. Each requested life of 100 plus Rand(1, 100) is cut
    // again by spawnglow's own random fifth-to-full choice.
    for (int i = 0; i < 50; ++i) spawnglow(x + Rand(-68, 68), y + Rand(-68, 68), 100 + Rand(1, 100), glow);
}

namespace {
// count effects of a kind scattered over a box around (x, y), each flying away from the centre
// at `speed` times its offset.
void scatter(int x, int y, int count, int kind, int x0, int x1, int y0, int y1, float speed) {
    for (int i = 0; i < count; ++i) {
        const int dx = Rand(x0, x1), dy = Rand(y0, y1);
        // Velocity is proportional to the offset: dx = 10 at speed 0.3 gives vx = 3, so pieces
        // further out fly faster.
        spawneffect(static_cast<float>(x + dx), static_cast<float>(y + dy), kind, speed * dx, speed * dy);
    }
}
}  // namespace

void sparkleburst(int x, int y, int colour) {
    // A y range of -20..6 sends most sparks upward, since smaller y is higher on screen.
    scatter(x, y, 5, 840 + colour, -20, 20, -20, 6, 0.3f);
    scatter(x, y, 20, 100 + colour, -20, 20, -20, 6, 0.3f);
}

void cardshatter(int x, int y) {
    // Each scatter call spawns one piece, so each of the 8 pieces draws its own kind from 41009
    // plus Rand(1, 4). The kind-578 flash follows at the centre.
    for (int i = 0; i < 8; ++i) scatter(x, y, 1, 41009 + Rand(1, 4), -68, 68, -50, 50, 0.1f);
    spawneffect(static_cast<float>(x), static_cast<float>(y), 578, 0, 0);
}

void starshower(int x, int y) {
    scatter(x, y, 25, 993, -68, 68, -100, 100, 0.1f);
    spawneffect(static_cast<float>(x), static_cast<float>(y), 578, 0, 0);
}

void dirtburst(int x, int y) {
    scatter(x, y, 20, 108, -20, 20, -20, 10, 0.1f);
    // Speed 0 leaves these 5 kind-839 pieces standing at their random offsets.
    scatter(x, y, 5, 839, -20, 20, -20, 10, 0.0f);
}

void pointsburst(int x, int y, int colour) {
    // Without the hook no gold is given, but the sound and effects still play.
    if (effect_hooks.givegold) effect_hooks.givegold(points_orderpiece, static_cast<float>(x), static_cast<float>(y), 1);
    playsound(42, x);
    // Five motes go at the centre, then one at each 20 degrees on a ring of radius 20, which makes
    // 18 ring motes.
    glowburst(static_cast<float>(x), static_cast<float>(y), 5, colour);
    for (int a = 20; a <= 360; a += 20)
        glowburst(x + 20 * fx_cos(static_cast<float>(a)), y + 20 * fx_sin(static_cast<float>(a)), 1, colour);
    // Fewer sparks on a slow machine.
    const int sparks = std::min(fps / 2, 10);
    // The sparks are 36 degrees apart, so 10 sparks close a full circle and fewer leave a gap on
    // one side.
    for (int i = 1; i <= sparks; ++i) {
        const float speed = static_cast<float>(Rand(1, 7));
        spawneffect(static_cast<float>(x), static_cast<float>(y), 100 + colour, speed * fx_cos(36.0f * i),
                    speed * fx_sin(36.0f * i));
    }
    spawneffect(static_cast<float>(x), static_cast<float>(y), 40100 + colour, 0, 0);
}

const std::array<FragmentRow, 8> ice_fragments{{{40, -74, 61.28f},
                                                {-7, -88, 93.9f},
                                                {-47, -62, 127.16f},
                                                {23, -37, 58.13f},
                                                {41, 21, 332.3f},
                                                {-31, 19, 209.0f},
                                                {-32, 67, 243.43f},
                                                {28, 81, 289.7f}}};
const std::array<FragmentRow, 12> stone_fragments{{{0, 84, 270},
                                                   {52, 19, 340},
                                                   {1, 27, 270},
                                                   {-41, 32, 217},
                                                   {39, 56, 304},
                                                   {10, 65, 278},
                                                   {-50, 60, 229},
                                                   {34, -52, 57.6f},
                                                   {-39, -25, 147},
                                                   {1, -67, 90},
                                                   {-39, -64, 122},
                                                   {1, -90, 90}}};
const std::array<FragmentRow, 6> cloud_fragments{
    {{47, 87, 282}, {-6, -67, 106}, {-10, 74, 245}, {-4, -17, 126}, {37, 28, 322}, {33, -37, 73.91f}}};

namespace {
// Fragment i of a broken obstacle, placed where it sat on the card turned by `angle`.
int place_fragment(float cx, float cy, float angle, int kind, int i, const FragmentRow& row) {
    // Example: the first ice row {40, -74, 61.28} has r of about 84.1. At card angle 0 it lands at
    // about cx + 40.4, cy - 73.8. The y is subtracted because the row angle counts y up.
    const float r = std::sqrt(row.dx * row.dx + row.dy * row.dy);
    const int slot =
        spawneffect(cx + r * fx_cos(row.a - angle), cy - r * fx_sin(row.a - angle), kind, 0, 0);
    // The card angle, piece number and centre are stored for the fragment kind to read. The spawn
    // gives velocity 0, so callers that want motion set it afterwards, as breakclouds does.
    eff_angle[slot] = angle;
    eff_piece[slot] = i;
    eff_ax[slot] = cx;
    eff_ay[slot] = cy;
    return slot;
}
}  // namespace

void breakice(float cx, float cy, float angle) {
    playsound(12, static_cast<int>(cx));
    // Piece i uses row i - 1 because the rows are 0-based while piece numbers run 1..8, matching
    // fx_icepart 1..8.
    for (int i = 1; i <= 8; ++i) place_fragment(cx, cy, angle, 11240, i, ice_fragments[i - 1]);
}

void breakstone(float cx, float cy, float angle) {
    playsound(92, static_cast<int>(cx));
    // Only rows 1..7 are placed here; breakstone_top places 8..12 with the same kind, and
    // eff_piece tells the two parts apart.
    for (int i = 1; i <= 7; ++i) place_fragment(cx, cy, angle, 11200, i, stone_fragments[i - 1]);
}

void breakstone_top(float cx, float cy, float angle) {
    playsound(92, static_cast<int>(cx));
    for (int i = 8; i <= 12; ++i) place_fragment(cx, cy, angle, 11200, i, stone_fragments[i - 1]);
}

void breakclouds(float cx, float cy, float angle) {
    playsound(14, static_cast<int>(cx));
    for (int i = 1; i <= 6; ++i) {
        const FragmentRow& row = cloud_fragments[i - 1];
        const int slot = place_fragment(cx, cy, angle, 11220, i, row);
        // Each puff drifts away from the card's centre; its sideways direction is the side of the
        // upright card it came from, so a turned card still opens left and right.
        const float vx = 0.02f * (eff_x[slot] - cx), vy = 0.02f * (eff_y[slot] - cy);
        // Example: turned 180 degrees, a piece from the upright card's left side lies right of the
        // centre, yet its vx stays negative, so it still drifts left.
        eff_vx[slot] = row.dx < 0 ? -std::fabs(vx) : std::fabs(vx);
        eff_vy[slot] = vy;
    }
}

// ---------------------------------------------------------------------------------------------
// Pictures.

namespace {
template <size_t N>
void load_series(std::array<Image, N>& dst, const std::string& stem, int count) {
    // Slots 1..count are filled but never past N - 1, and slot 0 stays empty. For instance, stem
    // "glb" with i = 3 loads "glb3.png".
    for (int i = 1; i <= count && i < static_cast<int>(N); ++i) dst[i] = loadimg(stem + std::to_string(i) + ".png");
}
}  // namespace

void loadeffects() {
    fx_extracardglow = loadimg("data\\solitaire/extracardglow.png");
    fx_coin = loadimg("data\\effects/coin.png");
    fx_oilsplat = loadimg("data\\effects/oilsplat.png");
    fx_glower2 = loadimg("data\\effects\\glower2.png");
    fx_glower3 = loadimg("data\\effects\\glower3.png");
    fx_glowstar = loadimg("data\\effects\\glowstar.png");
    fx_glowworm = loadimg("data\\effects\\glowworm.png");
    fx_sparkle = loadimg("data\\effects\\sparkle.png");
    fx_star = loadimg("data\\effects\\star.png");
    fx_smoke1 = loadimg("data\\effects\\smoke1.png");
    fx_smoke2 = loadimg("data\\effects\\smoke2.png");
    fx_pointsstar = loadimg("data\\effects\\pointsstar.png");
    fx_lampon = loadimg("data\\effects\\lampon.png");
    fx_ice = loadimg("data\\effects/ice.png");
    fx_antiice = loadimg("data\\solitaire\\antiice.png");
    fx_anticlouds = loadimg("data\\solitaire\\anticlouds.png");
    fx_antistone = loadimg("data\\solitaire\\antistone.png");
    fx_ravenglow = loadimg("data\\effects\\ravenglow.png");
    load_series(fx_glb, "data\\effects\\glb", 9);
    load_series(fx_glo, "data\\effects\\glo", 9);
    load_series(fx_stars, "data\\effects\\star", 9);
    load_series(fx_konfetti, "data\\effects\\konfetti", 9);
    load_series(fx_dirt, "data\\effects/dirt", 9);
    load_series(fx_cloudpart, "data\\solitaire/cloudpart", 6);
    load_series(fx_icepart, "data\\solitaire/icepart", 8);
    load_series(fx_stonepart, "data\\solitaire/stonepart", 12);
    load_series(fx_cardpart, "data\\effects/cardpart", 4);
    fx_smoke = loadanim("data\\effects/smoke.png", 64, 64, 64);
    fx_laser_center = loadanim("data\\effects/laser-center.png", 128, 128, 9);
    fx_laser = loadanim("data\\effects/laser.png", 128, 128, 11);
    fx_pofhit = loadanim("data\\effects/pofhit.png", 90, 90, 32);
    fx_bosskill = loadanim("data\\effects/bosskill.png", 150, 150, 36);
    fx_poftrace = loadanim("data\\effects/poftrace.png", 64, 64, 32);
    fx_shotgun = loadanim("data\\effects/shotgun_effekt.png", 256, 256, 4);
    fx_rocketstart = loadanim("data\\effects/rocketstart.png", 256, 256, 32);
    fx_rocketexpl = loadanim("data\\effects/rocketexpl.png", 256, 256, 32);
    fx_colorsmasher = loadanim("data\\effects/colorsmasher.png", 128, 128, 24);
    fx_colorsmasher_master = loadanim("data\\effects/colorsmasher-master.png", 128, 128, 32);
    // Slot i takes numbers[i - 1], so number_image[4] holds the picture for 5.
    static const char* const numbers[] = {"1", "2", "3", "5", "10", "20", "25", "30", "50"};
    for (int i = 1; i <= 9; ++i) number_image[i] = loadimg(std::string("data\\texts\\n") + numbers[i - 1] + ".png");
    // The prices are read after the pictures; until then both stay 0.
    points_orderpiece = priceval(1, 21);
    coins_tmserve = priceval(1, 23);
}

void releaseeffects() {
    for (Image* p : {&fx_extracardglow, &fx_coin, &fx_oilsplat, &fx_glower2, &fx_glower3, &fx_glowstar, &fx_glowworm,
                     &fx_sparkle, &fx_star, &fx_smoke1, &fx_smoke2, &fx_pointsstar, &fx_lampon, &fx_ice, &fx_antiice,
                     &fx_anticlouds, &fx_antistone, &fx_ravenglow, &fx_smoke, &fx_laser_center, &fx_laser, &fx_pofhit,
                     &fx_bosskill, &fx_poftrace, &fx_shotgun, &fx_rocketstart, &fx_rocketexpl, &fx_colorsmasher,
                     &fx_colorsmasher_master})
        p->reset();
    // The series arrays need separate loops because an initializer list holds one type, and arrays
    // of different sizes are different types. Slot 0 is reset along with the rest.
    for (auto* s : {&fx_glb, &fx_glo, &fx_stars, &fx_konfetti, &fx_dirt, &number_image})
        for (auto& img : *s) img.reset();
    for (auto& img : fx_cloudpart) img.reset();
    for (auto& img : fx_icepart) img.reset();
    for (auto& img : fx_stonepart) img.reset();
    for (auto& img : fx_cardpart) img.reset();
}

void effects_register_names() {
    // The getters call the counting functions when read, so a reader sees the count at that
    // moment.
    registry_getter("effects_live", [] { return effects_live(); });
    registry_getter("glows_live", [] { return glows_live(); });
    registry_getter("mapglows_live", [] { return mapglows_live(); });
    // The full length EFF_SLOTS + 1 is given, so index i in the registered table is slot i,
    // including the unused slot 0.
    registry_table("eff_kind", eff_kind.data(), EFF_SLOTS + 1);
    registry_table("eff_age", eff_age.data(), EFF_SLOTS + 1);
    registry_table("glow_kind", glow_kind.data(), GLOW_SLOTS + 1);
    // These are registered by address, not by value.
    registry_int("sticker_fx_running", &sticker_fx_running);
    registry_int("points_orderpiece", &points_orderpiece);
    registry_int("coins_tmserve", &coins_tmserve);
}
