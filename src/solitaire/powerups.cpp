// The helpers the player brings to the table: the wild-card bar with the cards won from the layout
// and their flights, the extra bar with the three power-ups bought in the shop, and the power-ups
// while they are active (the bat, the shotgun, the bowling ball and the joker).
#include <algorithm>
#include <array>
#include <cmath>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "game/level.h"
#include "profiles/profiles.h"
#include "pictures/pictures.h"
#include "solitaire/solitaire.h"
#include "solitaire/table.h"
#include "ui/ui.h"

// Vertical positions of the wild-card bar and the extra bar, eased toward a target each frame;
// powerups_reset parks both at screen_h + 500, so they slide up into view.
float wcbar_y = 1580, exbar_y = 1580;
// State of the one card flying from the layout to the bar: the frame counter (0 when idle), the
// card number 2..9, and then its position, angle and scale.
int wildflight_c = 0, wildflight_n = 0;
float wildflight_x = 0, wildflight_y = 0, wildflight_angle = 0, wildflight_scale = 0.5f;
// State of a card used from the bar while it flies to the stable, with the start point and angle
// it interpolates from.
int wildbar_n = 0, wildbar_c = 0;
float wildbar_x0 = 0, wildbar_y0 = 0, wildbar_angle = 0;
// Held card under the pointer, or 0; wildcardbar recomputes it every frame.
int wildbar_selected = 0;
// Indexed by extra slot 1..3, so index 0 goes unused; extra_fly counts flight frames (0 means
// idle), extra_glow fades from 10 to 0, and extra_type_flying keeps the type chosen at the click
// for the landing.
std::array<int, 4> extra_fly{}, extra_glow{}, extra_type_flying{};

namespace {

constexpr int SOUND_WILD_ADD1 = 17, SOUND_WILD_ADD2 = 18, SOUND_WILD_ADD3 = 19, SOUND_CARD_COLUMN = 29,
              SOUND_SLAP = 40, SOUND_EXTRA_SELECT = 33, SOUND_JOKER = 86, SOUND_SHOTGUN1 = 87, SOUND_SHOTGUN2 = 88,
              SOUND_KILLED = 89, SOUND_FLASH1 = 90, SOUND_FLASH2 = 91, SOUND_BASEBALL = 93;

Image pic_wcbar, pic_exbar, pic_bat, pic_gun, pic_bullet, pic_ball, pic_glow2;
// Lets wildcardbar, extrabar and powerups each call loadpowerups lazily while the files load only
// once; freepowerups clears it again.
bool pictures_loaded = false;

float sin_deg(float d) { return std::sin(deg2rad(d)); }
float cos_deg(float d) { return std::cos(deg2rad(d)); }

// Where wild card n stands on the bar's arc when the bar stands at b.
void arc_place(int n, int b, int& x, int& y, int& angle) {
    // Cards step 6 degrees apart, from -21 for card 2 to +21 for card 9. For card 2, cos(-111) is
    // about -0.36 and sin(-111) about -0.93, so it stands near (screen_w - 393, b - 225).
    angle = 6 * n - 33;
    x = static_cast<int>(screen_w - 250 + 400 * cos_deg(static_cast<float>(angle - 90)));
    y = static_cast<int>(b + 120 + 370 * sin_deg(static_cast<float>(angle - 90)));
}

// The vertical centre of the arc a wild card heads for after the middle of its flight. With it the
// card's target lies within a few pixels of its place on the bar's arc in height; the last stretch
// of the flight closes the remaining sideways gap (see wildflight).
int flight_arc_y() { return static_cast<int>(wcbar_y) + 35; }

// Adds a pulsing light over the stable at alpha a * max(sin(4 * frame), 0), so it shows for half
// of each 90-frame cycle; blend and alpha are restored afterwards.
void stable_glow() {
    if (!fx_extracardglow) return;
    const float a = GetAlpha();
    SetBlend(BLEND_LIGHT);
    SetAlpha(a * std::max(sin_deg(4.0f * frame_counter), 0.0f));
    drawimg(fx_extracardglow, static_cast<float>(stable_x), static_cast<float>(stable_y));
    SetBlend(BLEND_ALPHA);
    SetAlpha(a);
}

// True only on the press signal mouse_hit1 == 1, while level input is open, no popup is up and
// gamestat is 2; every power-up click goes through it.
bool click_now() { return mouse_hit1 == 1 && level_input_open() && popup_state == 0 && gamestat == 2; }

// The free, face-up card under the pointer that lies on top (the highest depth), or 0.
int target_under_pointer(int P) {
    int best = 0;
    for (int i = 1; i <= card_count; ++i) {
        if (!table_on_table(P, i) || card_open[P][i] != 1 || card_free[P][i] != 1) continue;
        if (!pointoncard(card_homex[P][i] + xoff1440, card_homey[P][i], card_angle[P][i], mouse_x, mouse_y)) continue;
        // With >=, a later card of equal depth replaces the earlier one; best stays 0 when no card
        // qualifies.
        if (best == 0 || card_depth[P][i] >= card_depth[P][best]) best = i;
    }
    return best;
}

}  // namespace

void loadpowerups() {
    if (pictures_loaded) return;
    // The flag is set before loading, so a file that fails to load is not tried again on each
    // frame.
    pictures_loaded = true;
    pic_wcbar = loadimg_handle("data\\game/wildcardbar.png", 524, 150);
    pic_exbar = loadimg("data\\game/extrabar.png");
    // Moves the handle to the bottom-left corner, so drawing at (0, exbar_y) puts the bar's bottom
    // edge at exbar_y.
    if (pic_exbar) SetImageHandle(pic_exbar, 0, static_cast<float>(ImageHeight(pic_exbar)));
    // Mid-handled images are drawn centred on the point given to drawimg.
    auto mid = [](const char* path) {
        Image img = loadimg(path);
        if (img) MidHandleImage(img);
        return img;
    };
    pic_bat = mid("data\\solitaire/baseball.png");
    pic_gun = mid("data\\solitaire/shotgun.png");
    pic_bullet = mid("data\\solitaire/bullet.png");
    pic_ball = mid("data\\solitaire/bowling.png");
    pic_glow2 = mid("data\\solitaire/glow2.png");
}

void freepowerups() {
    for (Image* p : {&pic_wcbar, &pic_exbar, &pic_bat, &pic_gun, &pic_bullet, &pic_ball, &pic_glow2}) p->reset();
    // The next lazy call then loads everything again.
    pictures_loaded = false;
}

void powerups_reset() {
    // Both bars start 500 pixels below the screen and are eased up by wildcardbar and extrabar.
    wcbar_y = exbar_y = static_cast<float>(screen_h + 500);
    wildflight_on = wildflight_c = wildflight_n = 0;
    wildbar_flight_on = wildbar_n = wildbar_c = 0;
    wildbar_selected = 0;
    extra_fly.fill(0);
    extra_glow.fill(0);
    extra_type_flying.fill(0);
    // Ends every active power-up at once, including a shotgun that is half used.
    baseball_on = shotgun_on = shots_fired = bowling_on = joker_on = 0;
}

// ---------------------------------------------------------------------------------------------
// A wild card from the layout flies into the bar.

void wildflight_start(int n, int x, int y, int angle) {
    const int P = table_player();
    // Only cards 2..9 exist in wc_stock and card_wild as used here; anything else is ignored.
    if (P < 0 || n < 2 || n > 9) return;
    // One flight at a time: a second card knocked out while the first still flies (two wild
    // cards in one bowled pile) lands the first at once rather than losing it.
    if (wildflight_on && wildflight_n >= 2 && wildflight_n <= 9) wc_stock[P][wildflight_n] = 1;
    wildflight_on = 1;
    wildflight_c = 0;
    wildflight_n = n;
    wildflight_x = static_cast<float>(x);
    wildflight_y = static_cast<float>(y);
    wildflight_angle = static_cast<float>(angle);
    // Every flight starts at half size from the card's place in the layout.
    wildflight_scale = 0.5f;
}

void wildflight() {
    const int P = table_player();
    if (P < 0 || !wildflight_on) return;
    // Frames count from 1; the card lands at frame 156.
    const int c = ++wildflight_c;
    const int n = wildflight_n;
    const float fc = static_cast<float>(c);
    // Frames 1 to 105 close 5% of the gap to the screen centre each frame, while the angle decays
    // by 10% a frame and the scale swells to 0.8 at frame 90.
    if (c <= 105) {
        wildflight_x += (screen_cx - wildflight_x) * 0.05f;
        wildflight_y += (screen_cy - wildflight_y) * 0.05f;
        wildflight_angle -= wildflight_angle * 0.1f;
        wildflight_scale = 0.5f + 0.3f * sin_deg(fc);
    } else {
        // The first aim point lies on a circle of radius 300; t runs from -125 for card 2 to -55
        // for card 9.
        const float t = static_cast<float>(10 * n - 145);
        float tx = std::trunc(screen_w - 310 + 300 * cos_deg(t));
        float ty = std::trunc(flight_arc_y() + 300 * sin_deg(t));
        // The last 25 frames hand the target over to the card's own place on the bar, so it
        // settles where the bar then draws it instead of jumping sideways.
        if (c > 130) {
            int bx, by, ba;
            arc_place(n, static_cast<int>(wcbar_y), bx, by, ba);
            // k rises from 0 at frame 130 to 1 at frame 150, so from frame 150 on the target is
            // exactly the card's place on the arc.
            const float k = std::min((fc - 130) / 20.0f, 1.0f);
            tx += (bx - tx) * k;
            ty += (by - ty) * k;
        }
        const float ta = static_cast<float>(10 * n - 55);
        wildflight_x += (tx - wildflight_x) * 0.1f;
        wildflight_y += (ty - wildflight_y) * 0.1f;
        wildflight_angle += (ta - wildflight_angle) * 0.1f;
        // At frame 155, sin(90) = 1 gives scale 0.5, so the card shrinks back to its starting size
        // as it lands.
        wildflight_scale = 0.8f - 0.3f * sin_deg(1.8f * (fc - 105));
    }
    float angle = wildflight_angle;
    // The wobble is 20 * cos(c) * sin(4c) degrees; cos(90) is 0, so it has faded to nothing when
    // it stops after frame 90.
    if (c <= 90) angle += 20 * cos_deg(fc) * sin_deg(4 * fc);
    if (c == 62) {
        playsound(SOUND_WILD_ADD2, screen_cx);
        for (int k = 0; k < 50; ++k) {
            // Particle velocities are proportional to their offset from the centre, so the 50
            // particles burst outward from a 150 by 224 box.
            const float dx = static_cast<float>(Rand(-75, 75)), dy = static_cast<float>(Rand(-112, 112));
            spawneffect(screen_cx + dx, screen_cy + dy, 51, 0.16f * dx, 0.07f * dy);
        }
    }
    // Shadow, glow, card.
    const float a = GetAlpha();
    const float s = wildflight_scale;
    if (pic_cardshadow) {
        SetAlpha(a * 0.5f);
        // The shadow bobs up and down by up to 80 pixels below the card.
        drawimg_ex(pic_cardshadow, wildflight_x, wildflight_y + 80 * sin_deg(1.1612f * fc), angle, s, s, 0);
        SetAlpha(a);
    }
    // For c from 61 to 104, 4 * (c - 60) runs from 4 to 176 degrees, so the glow rises and falls
    // once, peaking near frame 82.
    if (c >= 61 && c <= 104 && pic_glow2) {
        SetBlend(BLEND_LIGHT);
        SetAlpha(a * std::max(0.5f * sin_deg(4.0f * (fc - 60)), 0.0f));
        drawimg_ex(pic_glow2, wildflight_x, wildflight_y, angle, 2 * s, 2 * s, 0);
        SetBlend(BLEND_ALPHA);
        SetAlpha(a);
    }
    // Flights use face variant 2 of the card; the bar and the flight to the stable use variant 1.
    const Image& face = card_wild[n][2];
    if (face) drawimg_ex(face, wildflight_x, wildflight_y, angle, s, s, 0);
    if (c >= 156) {
        playsound(SOUND_WILD_ADD3, static_cast<int>(wildflight_x));
        sparkleburst(static_cast<int>(wildflight_x), static_cast<int>(wildflight_y), 1);
        // From now on the bar draws the card, since it draws only the cards whose wc_stock entry
        // is 1.
        wc_stock[P][n] = 1;
        wildflight_on = 0;
        wildflight_c = 0;
        wildflight_n = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// The wild-card bar.

void wildcard_arc(int n, int& x, int& y, int& angle) { arc_place(n, static_cast<int>(wcbar_y), x, y, angle); }

int wildcard_select(const std::array<bool, 10>& under) {
    const int P = table_player();
    if (P < 0) return 0;
    // Scans from 9 down, so when cards overlap the highest number wins; it is also drawn last in
    // wildcardbar, so it lies on top.
    for (int n = 9; n >= 2; --n)
        if (under[n] && wc_stock[P][n] == 1) return n;
    return 0;
}

void wildcardbar() {
    const int P = table_player();
    if (P < 0) return;
    if (!pictures_loaded) loadpowerups();
    // 1.
    const float target = gamestat == 3 ? 1800.0f : (gamestat == 1 || gamestat == 2) ? 1200.0f : wcbar_y;
    wcbar_y += (target - wcbar_y) * 0.05f;
    const int b = static_cast<int>(wcbar_y);
    // 2. The held cards on their arc; the highest one under the pointer is the selection.
    wildbar_selected = 0;
    // No card can be selected while a used card is still flying to the stable.
    if (wildbar_flight_on == 0) {
        std::array<bool, 10> under{};
        for (int n = 2; n <= 9; ++n) {
            if (wc_stock[P][n] != 1) continue;
            int x, y, angle;
            arc_place(n, b, x, y, angle);
            under[n] = pointoncard(x, y, angle, mouse_x, mouse_y) != 0;
        }
        wildbar_selected = wildcard_select(under);
    }
    const float a = GetAlpha();
    for (int n = 2; n <= 9; ++n) {
        if (wc_stock[P][n] != 1) continue;
        int x, y, angle;
        arc_place(n, b, x, y, angle);
        const Image& face = card_wild[n][1];
        if (face) drawimg_ex(face, static_cast<float>(x), static_cast<float>(y), static_cast<float>(angle), 1, 1, 0);
        if (n == wildbar_selected && face) {
            SetBlend(BLEND_LIGHT);
            SetAlpha(a * (0.45f + 0.15f * sin_deg(8.0f * frame_counter)));
            drawimg_ex(face, static_cast<float>(x), static_cast<float>(y), static_cast<float>(angle), 1, 1, 0);
            SetBlend(BLEND_ALPHA);
            SetAlpha(a);
        }
    }
    // 3. A click uses the selected card: it flies to the stable.
    if (wildbar_selected > 0 && click_now() && input_allowed && wildflight_on == 0) {
        const int n = wildbar_selected;
        int x, y, angle;
        arc_place(n, b, x, y, angle);
        ++streak;
        playsound(SOUND_CARD_COLUMN, x);
        wildcard_used[P] = 1;
        // Removing the card from stock at the click hides it on the bar during its flight.
        wc_stock[P][n] = 0;
        wildbar_flight_on = 1;
        wildbar_n = n;
        wildbar_c = 0;
        wildbar_x0 = static_cast<float>(x);
        wildbar_y0 = static_cast<float>(y);
        wildbar_angle = static_cast<float>(angle);
        wildbar_selected = 0;
    }
    if (wildbar_flight_on) {
        const int f = ++wildbar_c;
        // A linear path over 60 frames from the card's place on the arc to the stable.
        const float k = std::min(f / 60.0f, 1.0f);
        const float x = wildbar_x0 + (stable_x - wildbar_x0) * k, y = wildbar_y0 + (stable_y - wildbar_y0) * k;
        wildbar_angle -= wildbar_angle * 0.1f;
        // The card pulses between 0.75 and 1.25 times its size.
        const float bounce = 1.0f + 0.25f * sin_deg(3.0f * f);
        const Image& face = card_wild[wildbar_n][1];
        if (face) drawimg_ex(face, x, y, wildbar_angle, bounce, bounce, 0);
        if (f >= 60) {
            // The stable takes code 124 + n with rank 0; for card 5 that is code 129.
            const int code = 124 + wildbar_n;
            stable_code[P] = stable_show[P] = code;
            stable_rank[P] = 0;
            playsound(SOUND_SLAP, stable_x);
            starshower(stable_x, stable_y);
            pushhistory(code, 0, 3, 0);
            wildbar_flight_on = 0;
            wildbar_n = wildbar_c = 0;
        }
    }
    // 4.
    wildflight();
    // 5.
    if (pic_wcbar) drawimg(pic_wcbar, static_cast<float>(screen_w), static_cast<float>(b - 120));
}

// ---------------------------------------------------------------------------------------------
// The extra bar.

int extra_slot_x(int s) { return 111 + 144 * (s - 1); }

// Turns a shop type into a picture code; extrabar treats code 0 as an empty slot.
int extra_code(int type) {
    switch (type) {
        case 1: return 1024;
        case 2: return 1025;
        case 3: return 1026;
        case 7: return 1030;
        default: return 0;   // a type no shop sells: the slot shows nothing and cannot be used
    }
}

void extrabar() {
    const int P = table_player();
    if (P < 0) return;
    if (!pictures_loaded) loadpowerups();
    // 1.
    const float target = gamestat == 3 ? static_cast<float>(screen_h + 500)
                         : (gamestat == 1 || gamestat == 2) ? static_cast<float>(screen_h) : exbar_y;
    exbar_y += (target - exbar_y) * 0.05f;
    const int e = static_cast<int>(exbar_y);
    const float a = GetAlpha();
    if (pic_exbar) drawimg(pic_exbar, 0, static_cast<float>(e));
    for (int s = 1; s <= 3; ++s) {
        // Slots sit at x = 111, 255 and 399, centred 100 pixels above the bar's bottom edge.
        const int sx = extra_slot_x(s), sy = e - 100;
        const int type = extra_slot[P][s];
        if (extra_fly[s] == 0 && extra_code(type) > 0) {
            // 2. Hover and click.
            if (input_allowed && popup_state == 0 && gamestat == 2 && pointoncard(sx, sy, 0, mouse_x, mouse_y)) {
                // Hovering holds the glow at 10; once the pointer leaves it fades by 1 a frame,
                // from alpha 0.8 down to 0.
                extra_glow[s] = 10;
                // mouse_down1_frames == 1 accepts only the first frame of a press, so holding the
                // button cannot fire more than once.
                if (mouse_hit1 == 1 && mouse_down1_frames == 1 && level_input_open()) {
                    ++streak;
                    givegold(gold_extra, static_cast<float>(sx + 68), static_cast<float>(sy + 100), 1);
                    playsound(SOUND_EXTRA_SELECT, sx);
                    glowcloud(sx, sy, 3);
                    extra_fly[s] = 1;
                    extra_type_flying[s] = type;
                }
            }
            // 4. The card in its slot.
            const Image* face = codepicture(extra_code(type), 1);
            // Checked again because a click earlier in this same frame has started the flight and
            // the slot should draw nothing.
            if (extra_fly[s] == 0 && face && *face) {
                drawimg(*face, static_cast<float>(sx), static_cast<float>(sy));
                if (extra_glow[s] > 0) {
                    SetBlend(BLEND_LIGHT);
                    SetAlpha(a * 0.08f * extra_glow[s]);
                    drawimg(*face, static_cast<float>(sx), static_cast<float>(sy));
                    SetBlend(BLEND_ALPHA);
                    SetAlpha(a);
                    --extra_glow[s];
                }
            }
        }
        if (extra_fly[s] > 0) {
            // 2. and 3. The flight to the stable.
            const int f = extra_fly[s];
            // k = 0.02 * f reaches 1 at frame 50, where the card sits on the stable.
            const float k = std::min(0.02f * f, 1.0f);
            const float x = sx + (stable_x - sx) * k, y = sy + (stable_y - sy) * k;
            const int code = extra_code(extra_type_flying[s]);
            const Image* face = codepicture(code, 1);
            // The rotation 50 * sin(3.6f) is 0 at frame 50, so the card arrives upright.
            if (face && *face) drawimg_ex(*face, x, y, 50 * sin_deg(3.6f * f), 1, 1, 0);
            // The frame drawn with f = 50 raises the counter to 51, and the card lands then.
            if (++extra_fly[s] > 50) {
                extra_fly[s] = 0;
                stable_code[P] = stable_show[P] = code;
                stable_rank[P] = 24;
                switch (extra_type_flying[s]) {
                    case 1: baseball_on = 1; playsound(SOUND_SLAP, stable_x); break;
                    case 2: shotgun_on = 1; shots_fired = 0; break;
                    case 3: bowling_on = 1; break;
                    // A joker that is already running is not restarted.
                    case 7: if (joker_on == 0) joker_on = 1; break;
                    default: break;
                }
                starshower(stable_x, stable_y);
                // The slot is emptied only after landing; while the card flies, extra_fly keeps
                // the slot from being used again.
                extra_slot[P][s] = 0;
                extra_type_flying[s] = 0;
            }
        }
    }
}


// ---------------------------------------------------------------------------------------------
// The power-ups at work.

void knockout(int i, bool shatter_at_card) {
    const int P = table_player();
    // Invalid card indices are ignored.
    if (P < 0 || !table_card_ok(i)) return;
    const int x = card_homex[P][i] + xoff1440, y = card_homey[P][i];
    // A sticker under a knocked-out card is found all the same.
    if (card_sticker[P][i] == 1) {
        spawneffect(static_cast<float>(x), static_cast<float>(y), 42301, 0, 0);
        card_sticker[P][i] = 0;
    }
    glowcloud(x, y, 1);
    givegold(gold_card, static_cast<float>(x), static_cast<float>(y), 1);
    // Bowling shatters each card where it lies; the bat and the shotgun shatter at the stable.
    if (shatter_at_card) cardshatter(x, y);
    else cardshatter(stable_x, stable_y);
    specialcard(i, 0);
    card_value[P][i] = 0;
    card_fly[P][i] = 0;
    const int pile = card_pile[P][i];
    // The pile count is decreased only while it is above zero, so it cannot go negative.
    if (table_pile_ok(pile) && pile_cards[P][pile] > 0) --pile_cards[P][pile];
}

void baseball() {
    const int P = table_player();
    if (P < 0 || baseball_on != 1) return;
    stable_glow();
    // On about half of the frames a glow spawns near the bat.
    if (Rand(1, 2) == 1) spawnglow(mouse_x + 20, mouse_y - 80, 100, Rand(1, 4));
    const int i = target_under_pointer(P);
    if (i > 0) {
        card_shake[P][i] = 20;
        if (click_now()) {
            playsound(SOUND_BASEBALL, mouse_x);
            playsound(SOUND_KILLED, mouse_x);
            // A bat knocks out exactly one card and then switches itself off.
            knockout(i, false);
            baseball_on = 0;
            drawtalon(1);
        }
    }
    if (pic_bat) drawimg(pic_bat, static_cast<float>(mouse_x + 80), static_cast<float>(mouse_y));
}

void shotgun() {
    const int P = table_player();
    if (P < 0 || shotgun_on <= 0) return;
    stable_glow();
    // State 1 lasts a single frame: it plays the loading sound and moves to the aiming state 2.
    if (shotgun_on == 1) {
        playsound(SOUND_SHOTGUN1, mouse_x);
        shotgun_on = 2;
    } else {
        const int i = target_under_pointer(P);
        if (i > 0) {
            card_shake[P][i] = 20;
            if (click_now()) {
                playsound(SOUND_SHOTGUN2, mouse_x);
                playsound(SOUND_KILLED, mouse_x);
                spawneffect(static_cast<float>(mouse_x), static_cast<float>(mouse_y), 41000, 0, 0);
                knockout(i, false);
                // The second shot ends the shotgun; after the first, the reload sound plays.
                if (++shots_fired >= 2) {
                    shotgun_on = 0;
                    drawtalon(1);
                } else {
                    playsound(SOUND_SHOTGUN1, mouse_x);
                }
            }
        }
    }
    // Once both shots are fired, the gun is not drawn in the same frame.
    if (shotgun_on == 0) return;
    if (pic_gun) drawimg(pic_gun, static_cast<float>(mouse_x + 80), static_cast<float>(mouse_y));
    if (pic_bullet) {
        drawimg(pic_bullet, static_cast<float>(mouse_x + 80), static_cast<float>(mouse_y + 120));
        // The second bullet is shown only until the first shot is fired.
        if (shots_fired == 0) drawimg(pic_bullet, static_cast<float>(mouse_x + 120), static_cast<float>(mouse_y + 120));
    }
}

void joker() {
    const int P = table_player();
    if (P < 0 || joker_on <= 0) return;
    // The sound plays only on the first frame the joker runs.
    if (joker_on == 1) playsound(SOUND_JOKER, screen_cx);
    // Counts up from 2; when it passes 200 the joker ends, so it runs for 200 calls.
    ++joker_on;
    // Effects rise from y = 1080 at an x that sweeps from side to side around the screen centre.
    spawneffect(screen_cx + screen_cx * sin_deg(5.0f * joker_on), 1080, 11080, 0.05f * Rand(-100, 100),
                0.2f * Rand(-200, -10));
    stable_glow();
    for (int i = 1; i <= card_count; ++i)
        if (table_on_table(P, i) && card_open[P][i] == 1 && card_free[P][i] == 1) card_shake[P][i] = 20;
    if (joker_on > 200) joker_on = 0;
}

int bowling_pile_under_pointer() {
    const int P = table_player();
    if (P < 0) return 0;
    int pile = 0;
    for (int i = 1; i <= card_count; ++i) {
        // Face-down free cards count too; when several cards overlap, the last index wins, not the
        // highest depth.
        if (!table_on_table(P, i) || card_free[P][i] != 1) continue;
        if (pointoncard(card_homex[P][i] + xoff1440, card_homey[P][i], card_angle[P][i], mouse_x, mouse_y))
            pile = card_pile[P][i];
    }
    return pile;
}

void bowling() {
    const int P = table_player();
    if (P < 0 || bowling_on <= 0) return;
    stable_glow();
    // The first call raises the counter to 2, so the sound plays once, on the first frame.
    if (++bowling_on == 2) playsound(SOUND_FLASH1, mouse_x);
    const int pile = bowling_pile_under_pointer();
    if (pile > 0) {
        for (int i = 1; i <= card_count; ++i)
            if (table_on_table(P, i) && card_pile[P][i] == pile) card_shake[P][i] = 20;
        if (click_now()) {
            playsound(SOUND_FLASH2, mouse_x);
            for (int i = 1; i <= card_count; ++i) {
                // Every card of the pile is knocked out, free or not, each shattering where it
                // lies.
                if (!table_on_table(P, i) || card_pile[P][i] != pile) continue;
                spawneffect(static_cast<float>(card_homex[P][i] + xoff1440), static_cast<float>(card_homey[P][i]), 16000,
                            0, 0);
                knockout(i, true);
            }
            bowling_on = 0;
            drawtalon(1);
        }
    }
    // Rechecked because a click above sets bowling_on to 0, and the ball is then no longer drawn.
    if (bowling_on > 0 && pic_ball) drawimg(pic_ball, static_cast<float>(mouse_x + 60), static_cast<float>(mouse_y + 30));
}

void powerups() {
    if (!pictures_loaded) loadpowerups();
    // All active power-ups are handled each frame, in the order bat, shotgun, bowling ball, joker.
    if (baseball_on == 1) baseball();
    if (shotgun_on > 0) shotgun();
    if (bowling_on > 0) bowling();
    if (joker_on > 0) joker();
}

// True when a free card is on the table and either the bowling ball is active or that card is face
// up; an empty table gives false.
bool powerup_has_target() {
    const int P = table_player();
    if (P < 0) return false;
    for (int i = 1; i <= card_count; ++i) {
        if (!table_on_table(P, i) || card_free[P][i] != 1) continue;
        if (bowling_on > 0) return true;
        if (card_open[P][i] == 1) return true;
    }
    return false;
}
