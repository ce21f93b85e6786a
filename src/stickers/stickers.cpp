// The sticker album and the rules of the stickers.
#include "stickers/stickers.h"

#include <algorithm>
#include <string>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "app/autoplay.h"
#include "app/registry.h"
#include "profiles/profiles.h"
#include "pictures/pictures.h"
#include "text/text.h"
#include "ui/ui.h"

int album_help = 0, album_help_dir = 0;
int album_frame = 0;

namespace {

constexpr int kTextSection = 4;    // game texts: the album's title, buttons and explanation
constexpr int kSndCash = 15;       // textadventure/cash.ogg
constexpr int kSparkKind = 51;     // the falling sparks
constexpr int kMapStickerKind = 42400;
constexpr int kAutoplayPatience = 800;   // frames the built-in player lets the stickers land

Image album_bg, hook, counter, tiler, arrow, shine, tut;
std::array<Image, STICKER_COUNT + 1> sticker_pics;


bool have_player() { return current_player >= 0 && current_player <= 16; }

Image loadmid(const std::string& path) {
    Image img = loadimg(path);
    if (img) MidHandleImage(img);
    return img;
}

Image loadstrip(const std::string& path, int w, int h, int count) {
    Image img = loadanim(path, w, h, count);
    if (img) MidHandleImage(img);
    return img;
}

// The pictures the album, the counter and the two sticker effects share stay for the whole run.
void loadstickerpictures() {
    album_bg = loadmid("data\\sticker/album.png");
    hook = loadmid("data\\sticker/hook.png");
    counter = loadmid("data\\sticker/stickercounter.png");
    tiler = loadstrip("data\\sticker/tiler.png", 242, 54, 4);
    arrow = loadstrip("data\\sticker/arrow.png", 205, 54, 4);
    shine = loadstrip("data\\sticker/stickereffect.png", 150, 150, 36);
    for (int row = 1; row <= STICKER_ROWS; ++row)
        for (int pos = 1; pos <= 5; ++pos)
            sticker_pics[5 * (row - 1) + pos] =
                loadmid("data\\sticker/sticker" + std::to_string(row) + "-" + std::to_string(pos) + ".png");
}

const Image* hook_sticker_picture(int s) { return s >= 1 && s <= STICKER_COUNT ? &sticker_pics[s] : nullptr; }

float sticker_x(int pos) { return static_cast<float>(screen_cx + 160 * pos - 630); }
float row_y(int row) { return static_cast<float>(175 * row + 25); }
int reward_x() { return screen_cx + 450; }
int close_x() { return screen_cx - 200; }
int helpbutton_x() { return screen_cx + 200; }
int buttons_y() { return screen_cy + 390; }
int ok_y() { return screen_h - 100; }

std::string reward_label(int row) { return "    " + std::to_string(sticker_row_reward(row)); }

bool album_open() { return popup_id == POPUP_ALBUM && popup_phase == 1 && popup_state >= 16; }

bool escape_now() { return key_esc == 1 && esc_cooldown == 30; }

bool flight_chance() { return Rand(1, 20) == 1; }

// Screens that run the effect table themselves; over any other the album runs it, so the
// stickers and the coins of a cashed row are seen wherever the album is opened.
bool screen_runs_effects() { return screen_state == STATE_MAP || screen_state == STATE_GAME; }

// A sticker still flying when the album closes would land on the map: it goes with the album
// (its state is kept; the flight goes on the next time the album opens).
void drop_flights() {
    for (int i = 1; i <= EFF_SLOTS; ++i)
        if (eff_kind[i] > kMapStickerKind && eff_kind[i] <= kMapStickerKind + STICKER_COUNT) eff_kind[i] = 0;
}

void shade(int base, float k) {
    const int c = static_cast<int>(base * k);
    SetColor(c, c, c);
}

void close_album() {
    popup_phase = 2;
    if (have_player()) saveplayer(current_player);
    drop_flights();
}

// The built-in player: it lets the waiting stickers land, cashes every complete row and closes
// the album; an explanation in the way is closed first.
void autoplay_album() {
    if (!autoplay_on() || autoplay_busy() || !album_open() || !have_player()) return;
    if (album_help > 0) {
        if (album_help == 10 && album_help_dir == 1) autoplay_click(screen_cx, ok_y());
        return;
    }
    const StickerStates& st = sticker_state[current_player];
    const bool landing = std::any_of(st.begin() + 1, st.begin() + 1 + STICKER_COUNT,
                                     [](int v) { return v >= STICKER_FOUND && v < STICKER_PLACED; });
    if (landing && album_frame < kAutoplayPatience) return;
    for (int r = 1; r <= STICKER_ROWS; ++r)
        if (sticker_row_complete(st, r) && sticker_table[current_player][r] == 0) {
            autoplay_click(reward_x(), static_cast<int>(row_y(r)));
            return;
        }
    autoplay_click(close_x(), buttons_y());
}

// The explanation over the album: its picture, the texts, an example row and its reward.
void stickerhelp(int base) {
    if (album_help <= 0) return;
    if (!tut) tut = loadmid("data\\sticker/tut.png");
    sticker_help_step();
    if (album_help <= 0) return;
    const float a = GetAlpha();
    SetAlpha(a * album_help * 0.1f);
    shade(base, 1);
    const float cx = static_cast<float>(screen_cx), cy = static_cast<float>(screen_cy);
    drawimg(tut, cx, cy);
    // The title on the ribbon across the page's top (its middle 90 px below the page's top edge).
    drawtext(gametxt(kTextSection, 1), cx, cy - 473, ALIGN_CENTRE, 9);
    drawtextwrapped(gametxt(kTextSection, 4), cx, cy - 350, 700, 33, ALIGN_CENTRE, 3);
    drawtextwrapped(gametxt(kTextSection, 5), cx - 170, cy + 150, 500, 33, ALIGN_CENTRE, 3);
    for (int p = 1; p <= 5; ++p) drawimg(sticker_pics[10 + p], sticker_x(p), 550);
    // The reward as the album shows it, without the button's reaction.
    drawimg(button_image[29], static_cast<float>(reward_x()), 530);
    drawtext(reward_label(3), static_cast<float>(reward_x() - 2), 530 - 19, ALIGN_CENTRE, 1);
    if (button(screen_cx, ok_y(), 3, 3, gametxt(kTextSection, 6)) == 3 || (album_help_dir == 1 && escape_now()))
        sticker_help_hide();
    SetAlpha(a);
}

// Popup 508.
void stickeralbum() {
    if (!have_player()) {
        popup_phase = 2;
        return;
    }
    const int P = current_player;
    if (popup_phase == 1 && popup_state <= 2) {   // the first frame, however it was opened
        album_frame = 0;
        album_help = album_help_dir = 0;
    }
    if (popup_phase == 2 && popup_state <= 1) tut.reset();   // the last frame of the closing album
    active_layer = album_help > 0 ? 3 : 2;
    const int base = ColorRed();
    const float cx = static_cast<float>(screen_cx), cy = static_cast<float>(screen_cy);
    const bool open = album_open();
    if (open) ++album_frame;

    drawimg(album_bg, cx, cy);
    if (open) {
        const unsigned started = sticker_flights_step(sticker_state[P], flight_chance);
        for (int r = 1; r <= STICKER_ROWS; ++r)
            for (int p = 1; p <= 5; ++p) {
                const int s = 5 * (r - 1) + p;
                if (started & (1u << s)) spawneffect(cx - 400, -100, kMapStickerKind + s, sticker_x(p), row_y(r));
            }
    }
    for (int r = 1; r <= STICKER_ROWS; ++r) {
        const float y = row_y(r);
        for (int f = 0; f < 4; ++f) drawimg_ex(arrow, cx + 205 * (f - 1.5f) - 80, y, 0, 1, 1, f);
        for (int p = 1; p <= 5; ++p) {
            const int s = 5 * (r - 1) + p;
            shade(base, sticker_state[P][s] >= STICKER_PLACED ? 1.0f : 0.3f);
            drawimg(sticker_pics[s], sticker_x(p), y);
        }
        shade(base, 1);
        const bool cashable = sticker_row_complete(sticker_state[P], r) && sticker_table[P][r] == 0;
        if (button(reward_x(), static_cast<int>(y), 29, cashable ? 2 : 0, reward_label(r)) == 3 && cashable && open) {
            if (sticker_cash_row(P, r) > 0) {
                playsound(kSndCash, reward_x());
                for (int k = 0; k < 10; ++k)
                    spawneffect(cx + 530, y, kSparkKind, 0.16f * Rand(-75, 75), 0.16f * Rand(-75, 75));
            }
        }
        if (sticker_table[P][r] != 0) drawimg(hook, cx + 530, y);
    }
    for (int f = 0; f < 4; ++f) drawimg_ex(tiler, cx + 242 * (f - 1.5f), cy + 310, 0, 1, 1, f);

    if (button(close_x(), buttons_y(), 3, 2, gametxt(kTextSection, 2)) == 3 || (album_help == 0 && open && escape_now()))
        close_album();
    if (button(helpbutton_x(), buttons_y(), 3, 2, gametxt(kTextSection, 3)) == 3) sticker_help_show();
    if (open && sticker_help_first_time(P)) sticker_help_show();

    if (!screen_runs_effects()) {
        const float a = GetAlpha();
        SetAlpha(1);
        draweff();
        SetAlpha(a);
    }
    shade(base, 1);
    stickerhelp(base);
    shade(base, 1);
    autoplay_album();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The rules.

int sticker_waiting_count(const StickerStates& state) {
    int n = 0;
    for (int k = 1; k <= STICKER_COUNT; ++k) n += state[k] >= 1 && state[k] <= STICKER_FOUND ? 1 : 0;
    return n;
}

int sticker_pick_slot(const StickerStates& state, int (*draw)()) {
    int have = 0;
    for (int k = 1; k <= STICKER_COUNT; ++k) have += state[k] > 0 ? 1 : 0;
    if (have == STICKER_COUNT) return 0;
    for (int n = 0; n < 1000; ++n) {
        const int s = draw();
        if (s >= 1 && s <= STICKER_COUNT && state[s] == 0) return s;
    }
    return 1;
}

bool sticker_row_complete(const StickerStates& state, int row) {
    if (row < 1 || row > STICKER_ROWS) return false;
    for (int p = 1; p <= 5; ++p)
        if (state[5 * (row - 1) + p] < STICKER_PLACED) return false;
    return true;
}

int sticker_row_reward(int row) { return row >= 1 && row <= STICKER_ROWS ? priceval(1, 5 + row) : 0; }

int sticker_cash_row(int P, int row) {
    if (P < 0 || P > 16 || row < 1 || row > STICKER_ROWS) return 0;
    if (sticker_table[P][row] != 0 || !sticker_row_complete(sticker_state[P], row)) return 0;
    const int reward = sticker_row_reward(row);
    sticker_table[P][row] = 1;
    player_gold[P] += reward;
    return reward;
}

unsigned sticker_flights_step(StickerStates& state, bool (*start)()) {
    unsigned started = 0;
    for (int s = 1; s <= STICKER_COUNT; ++s) {
        int& v = state[s];
        if (v == STICKER_FOUND && start()) v = STICKER_FLYING;
        if (v >= STICKER_FLYING && v < STICKER_PLACED) {
            if (v == STICKER_FLYING) started |= 1u << s;
            ++v;
        }
    }
    return started;
}

bool sticker_help_first_time(int P) {
    if (P < 0 || P > 16 || sticker_flag[P] != 0) return false;
    sticker_flag[P] = 1;
    return true;
}

void sticker_help_show() {
    album_help_dir = 1;
    if (album_help <= 0) album_help = 1;
}

void sticker_help_hide() {
    if (album_help > 0) album_help_dir = 2;
}

void sticker_help_step() {
    if (album_help_dir == 1) {
        album_help = std::min(album_help + 1, 10);
    } else if (album_help_dir == 2) {
        if (--album_help <= 0) {
            album_help = 0;
            album_help_dir = 0;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// For the map.

int stickers_waiting() { return have_player() ? sticker_waiting_count(sticker_state[current_player]) : 0; }

void draw_sticker_counter(int x, int y) {
    const int n = stickers_waiting();
    if (n <= 0) return;
    drawimg(counter, static_cast<float>(x), static_cast<float>(y));
    drawtext("+" + std::to_string(n), static_cast<float>(x - 1), static_cast<float>(y - 32), ALIGN_CENTRE, 2);
}

void open_album() {
    album_help = album_help_dir = 0;
    album_frame = 0;
    openpopup(POPUP_ALBUM);
}

void stickers_enter_map() { album_help = album_help_dir = 0; }

void stickers_map_frame() {
    // A developer's shortcut: stickers to place without playing for them. Only a slot not yet
    // found is marked; a placed sticker never goes back.
    if (developer_mode == 0 || !have_player() || !KeyDown(KEY_F1)) return;
    int& v = sticker_state[current_player][Rand(1, STICKER_COUNT)];
    if (v == 0) v = STICKER_FOUND;
}

const Image* sticker_image(int s) { return hook_sticker_picture(s); }

// ---------------------------------------------------------------------------------------------

void stickers_register() {
    register_popup(POPUP_ALBUM, stickeralbum);
    loadstickerpictures();
    effect_hooks.sticker_picture = hook_sticker_picture;
    effect_hooks.stickereffect = &shine;
    // The album's explanation is read over the album: stickers flying in fade away behind it.
    effect_hooks.sticker_flight_alpha = [] { return 1.0f - 0.1f * static_cast<float>(album_help); };
}

void stickers_register_state() {
    registry_table("sticker_state", &sticker_state[0][0], 17, 31);
    registry_table("sticker_table", &sticker_table[0][0], 17, 11);
    registry_int("album_help", &album_help);
    registry_int("album_help_dir", &album_help_dir);
    registry_int("album_frame", &album_frame);
    registry_getter("stickers_waiting", [] { return stickers_waiting(); });
}
