// Play: the frame of a solitaire level, which cards are free, the play rule, clicks on cards and
// on the talon, streaks, signs, the stable history and undo, and the end of the level.
#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "game/level.h"
#include "levels/levels.h"
#include "profiles/profiles.h"
#include "pictures/pictures.h"
#include "solitaire/solitaire.h"
#include "solitaire/table.h"
#include "text/text.h"
#include "ui/ui.h"

// Counts cards played from the table since the last draw from the talon. playcard adds one per
// card, drawtalon in mode 0 and recordstreak set it back to 0, and from 5 on the talon is drawn as
// the end of the drive.
int streak = 0;
// Recounted by checkend on every play frame; endphase reads the last count to choose the result
// and the stars.
int cards_on_table = 0;
// checkend sets this to 1 once it has counted the table, so a reader can tell a real count from
// whatever cards_on_table held before.
int cards_counted = 0;
// playsolitaire recomputes all four positions every frame from the screen centre and the end-phase
// counter, so the starting values only stand until the first frame.
int talon_x = 0, talon_y = 960, stable_x = 150, stable_y = 960;
int talon_startx = 0;
// drawtalon sets this flag and talon clears it. The card is taken on the next talon call, not
// inside drawtalon, so a draw always lands one frame after it was asked for.
int draw_pending = 0;
int input_allowed = 0;
// Indexed by card, 1 to 52. A card is marked 1 when the player draws from the talon while that
// card could have been played.
std::array<int, 53> card_wiggle{};
// The hint pass in playcards fills this by card index. It keeps its previous values during a
// wild-card flight, because the pass is skipped then.
std::array<int, 53> card_playable{};
int any_playable = 0;
int gold_extra = 0, gold_pile = 0, gold_card = 0, gold_fifty = 0, gold_hundred = 0, gold_special = 0;
// Slots run from 1 to SIGN_SLOTS, and an age of 0 marks a free slot. drawsigns ages each sign and
// frees it at 60.
std::array<int, SIGN_SLOTS + 1> sign_kind{}, sign_x{}, sign_y{}, sign_age{};
// undo_anim counts frames from 1 and the undo ends when it passes 99. undo_length, set to 70 or
// 100 by undo_press, only shapes the fade in undooverlay.
int undo_anim = 0, undo_length = 70;
int stuck_frames = 0;
float stuck_alpha = 0;
int stuck_declined = 0;
// Flash timers for combobar. Each runs from 1 and is cleared after 59. combo_pass_n holds the
// streak whose length the pass flash shows.
int combo_record_t = 0, combo_pass_t = 0, combo_pass_n = 0;
int baseball_on = 0, shotgun_on = 0, shots_fired = 0, bowling_on = 0, joker_on = 0;
int wildflight_on = 0, wildbar_flight_on = 0;

// ---------------------------------------------------------------------------------------------
// Shared helpers.

int table_player() { return current_player >= 0 && current_player <= 16 ? current_player : -1; }

// Returns null for a size other than 1 or 2 and for a back that is not loaded. A card_back outside
// 1 to 4 falls back to back 1.
const Image* table_back(int size) {
    const int P = table_player();
    if (P < 0 || size < 1 || size > 2) return nullptr;
    const int b = card_back[P] >= 1 && card_back[P] <= 4 ? card_back[P] : 1;
    return card_backs[b][size] ? &card_backs[b][size] : nullptr;
}

// A card that is flying to the stable still has its value but no longer counts as lying on the
// table.
bool table_on_table(int P, int i) { return card_value[P][i] > 0 && card_fly[P][i] == 0; }

namespace {

// A cache of which cards overlap, valid only while overlaps_known is set and it was built for
// overlap_player.
int overlap_player = -1;
bool overlaps_known = false;
// Bit k of entry i is set when cards i and k overlap. A 64-bit mask holds card indices up to 63,
// which covers 1 to 52.
std::array<std::uint64_t, 53> overlap_mask{};

// Tests each pair of cards once and sets the bit on both sides. Cards whose value is 0 when it
// runs get no bits at all, even if undo brings them back later.
void build_overlaps(int P) {
    overlap_mask.fill(0);
    for (int i = 1; i <= card_count; ++i) {
        if (card_value[P][i] == 0) continue;
        for (int k = i + 1; k <= card_count; ++k) {
            if (card_value[P][k] == 0) continue;
            if (cardsoverlap(card_homex[P][i], card_homey[P][i], card_angle[P][i], card_homex[P][k], card_homey[P][k],
                             card_angle[P][k])) {
                overlap_mask[i] |= std::uint64_t{1} << k;
                overlap_mask[k] |= std::uint64_t{1} << i;
            }
        }
    }
    overlap_player = P;
    overlaps_known = true;
}

// Maps a card code from 1 to 52 to a rank from 1 to 13. For example, 14 gives 1, and 26 gives 13
// because 26 % 13 is 0.
int rank_of(int code) {
    const int r = code % 13;
    return r == 0 ? 13 : r;
}

// talon uses this to refuse a draw while any table card is still on its way to the stable.
bool any_flying(int P) {
    for (int i = 1; i <= card_count; ++i)
        if (card_value[P][i] > 0 && card_fly[P][i] > 0) return true;
    return false;
}

// Backs are stacked 2 pixels apart, starting 2 × layout_cards to the left of talon_x. For example,
// with 30 layout cards and 5 in the talon, the top back sits at talon_x − 60 + 8.
int talon_top_x(int P) { return talon_x - 2 * layout_cards[P] + 2 * (talon_count[P] - 1); }

}  // namespace

// Drops the cache, so the next table_overlaps call rebuilds it with build_overlaps.
void table_forget_overlaps() { overlaps_known = false; }

// Starts an outside fill of the cache. Call table_record_overlap for each pair, then
// table_finish_overlaps. Until the finish call, any table_overlaps call rebuilds from scratch and
// discards the pairs recorded so far.
void table_begin_overlaps() {
    overlaps_known = false;
    overlap_mask.fill(0);
}

// Ignores bad indices and a card paired with itself. Every pair it keeps is recorded in both
// directions, so the mask stays symmetric.
void table_record_overlap(int i, int k) {
    if (!table_card_ok(i) || !table_card_ok(k) || i == k) return;
    overlap_mask[i] |= std::uint64_t{1} << k;
    overlap_mask[k] |= std::uint64_t{1} << i;
}

// Marks the recorded pairs as valid for player P. Without this call the next query rebuilds the
// cache instead.
void table_finish_overlaps(int P) {
    overlap_player = P;
    overlaps_known = true;
}

// Returns 0 for a bad card or when no table player is set.
std::uint64_t table_overlaps(int i) {
    const int P = table_player();
    if (P < 0 || !table_card_ok(i)) return 0;
    // Cards that were cleared keep their bits: they are skipped by their value where it matters,
    // and a card put back by undo lies where it was.
    if (!overlaps_known || overlap_player != P) build_overlaps(P);
    return overlap_mask[i];
}

// A bounds check on the table state: counts, each card's pile, depth and flight frame, and every
// talon and history code from 0 to 52. It returns false at the first value out of range.
bool table_consistent() {
    const int P = table_player();
    if (P < 0) return false;
    if (pile_count[P] < 0 || pile_count[P] > 200 || talon_count[P] < -1 || talon_count[P] > 52 ||
        history_count[P] < 0 || history_count[P] > 152 || layout_cards[P] < 0 || layout_cards[P] > 51 ||
        deck_cards[P] < 0 || deck_cards[P] > 51)
        return false;
    for (int i = 1; i <= card_count; ++i) {
        const int v = card_value[P][i];
        if (v == 0) continue;
        if (!table_pile_ok(card_pile[P][i]) || card_depth[P][i] < 0 || card_fly[P][i] < 0 || card_fly[P][i] > 30)
            return false;
        if (v >= 1 && v <= 13 && (card_suit[P][i] < 1 || card_suit[P][i] > 4)) return false;
    }
    for (int j = 1; j <= 52; ++j)
        if (talon_card[P][j] < 0 || talon_card[P][j] > 52) return false;
    for (int k = 1; k <= history_count[P]; ++k)
        if (history_card[P][k] < 0 || history_card[P][k] > 52) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// The frame.

void playsolitaire() {
    const int P = table_player();
    if (P < 0) return;
    // 1. The end phase carries talon and stable off the bottom of the screen.
    talon_x = screen_cx - 70;
    // In the end phase the talon and stable sink 5 pixels per frame of endphase_counter, for
    // example 150 pixels after 30 frames.
    talon_y = 960 + (gamestat == 3 ? 5 * endphase_counter : 0);
    stable_x = talon_x + 150;
    stable_y = talon_y;
    // 2. An undo in progress holds play too: it pops the top of the history when it ends.
    input_allowed = popup_state == 0 && paused != 1 && shotgun_on != 2 && bowling_on == 0 && undo_anim == 0;
    // 3.
    switch (gamestat) {
        case 1: dealcards(); break;
        // The order matters. updatefree opens cards before checkend counts them and decides the
        // end. talon handles last frame's pending draw before playcards reads talon_anim.
        case 2:
            ++solitaire_frame;
            updatefree();
            checkend();
            talon();
            playcards();
            break;
        case 3: endphase(); break;
        default: break;
    }
    // 4.
    drawsigns();
    // These run in every game state, so signs, bars, undo and power-ups keep drawing while the
    // deal and the end phase run.
    wildcardbar();
    extrabar();
    undo();
    powerups();
    // 5.
    stuckcheck();
    solitaire_autoplay();
}

// ---------------------------------------------------------------------------------------------
// Free cards.

void updatefree() {
    const int P = table_player();
    if (P < 0) return;
    for (int i = 1; i <= card_count; ++i) {
        if (!table_on_table(P, i)) continue;
        // While dealing, a card is only considered once its deal counter is past 20.
        if (gamestat == 1 && card_dealt[P][i] <= 20) continue;
        // A card that is not alive is forced shut, whatever lies over it.
        if (card_alive[P][i] == 0) {
            card_open[P][i] = 0;
            continue;
        }
        // Every card on the table counts as a cover, dealt or not: a face-down card must never
        // see daylight because its cover is still on the deck.
        bool free = true;
        // Walks the set bits of the overlap mask: countr_zero gives the lowest card index, and m
        // &= m − 1 clears it. The card is covered if any overlapping card still on the table lies
        // at a greater depth.
        for (std::uint64_t m = table_overlaps(i); m && free; m &= m - 1) {
            const int k = std::countr_zero(m);
            if (table_on_table(P, k) && card_depth[P][k] > card_depth[P][i]) free = false;
        }
        if (free) {
            card_free[P][i] = 1;
            // A freed card opens with the value 10, not 1. cardplayable only accepts exactly 1, so
            // the card is not playable on the frame it opens.
            if (card_open[P][i] == 0 && card_blocker[P][i] == 0) card_open[P][i] = 10;
        } else if (card_blocker[P][i] == 0) {
            card_open[P][i] = 0;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The play rule.

int playrule(int v, int r, int s, bool joker) {
    // v is the card's value, r is the stable's rank and s is the stable's code. Values of 0 or
    // less never play.
    if (v <= 0) return 0;
    if (joker) return 1;
    // Ranks wrap: an ace follows a 2 or a king, and a king follows an ace or a queen.
    if (v == 1) return r == 2 || r == 13 || s == 127;
    if (v == 13) return r == 1 || r == 12 || s == 126;
    // For example, a 7 plays on a rank of 6 or 8, or on a stable code of 131 or 133.
    if (v >= 2 && v <= 12) return r == v - 1 || r == v + 1 || s - 124 == v || s - 124 == v + 2;
    // Values in these ranges play on anything and ignore the stable.
    if (v >= 124 && v <= 133) return 1;
    if (v == 201 || v == 301 || v == 401 || v == 501 || v == 502) return 1;
    if (v >= 1024 && v <= 1030) return 1;
    return 0;   // a card still without rank, or a value no rule knows
}

// A card must be on the table, open with the value exactly 1, and free before the play rule is
// asked.
int cardplayable(int i, bool joker) {
    const int P = table_player();
    if (P < 0 || !table_card_ok(i) || !table_on_table(P, i)) return 0;
    if (card_open[P][i] != 1 || card_free[P][i] != 1) return 0;
    return playrule(card_value[P][i], stable_rank[P], stable_code[P], joker);
}

// ---------------------------------------------------------------------------------------------
// Cards on the table.

namespace {

void playcard(int P, int i) {
    const int hx = card_homex[P][i] + xoff1440, hy = card_homey[P][i];
    // 1. The sticker is found once, even if the card comes back by undo.
    if (card_sticker[P][i] == 1) {
        spawneffect(static_cast<float>(hx), static_cast<float>(hy), 42301, 0, 0);
        card_sticker[P][i] = 0;
    }
    const int v = card_value[P][i];
    // Values 1 to 13 are ranked cards; anything from 14 up goes to specialcard.
    if (v < 14) {
        // 2. The stable takes the card at once, so the next one may follow while it flies.
        ++streak;
        // A flight frame of 1 takes the card out of table_on_table at once. Its value stays until
        // the flight lands.
        card_fly[P][i] = 1;
        card_x[P][i] = card_homex[P][i];
        card_y[P][i] = card_homey[P][i];
        // For example, a 7 of suit 3 gives the code 7 + 26 = 33.
        const int code = v + (card_suit[P][i] - 1) * 13;
        stable_code[P] = code;
        stable_rank[P] = v;
        // A history entry of type 1 remembers the card index, so undo can put the card back where
        // it was.
        pushhistory(code, i, 1, 0);
        glowcloud(hx, hy, 7);
    } else {
        // 3.
        specialcard(i, 1);
    }
    // 4.
    const int pile = card_pile[P][i];
    // Only a positive count goes down, so a pile already marked −1 as reported stays marked.
    if (table_pile_ok(pile) && pile_cards[P][pile] > 0) --pile_cards[P][pile];
    givegold(gold_card, static_cast<float>(hx + 68), static_cast<float>(hy + 100), 1);
    playsound(29, hx);
}

// f runs from 1 to 30. Since 0.03333 is about 1/30, the card reaches the stable at f = 30, and its
// angle shrinks to 0 by then.
void drawflight(int P, int i) {
    const float f = static_cast<float>(card_fly[P][i]);
    const float hx = static_cast<float>(card_homex[P][i] + xoff1440), hy = static_cast<float>(card_homey[P][i]);
    const float x = hx + (stable_x - hx) * f * 0.03333f;
    const float y = hy + (stable_y - hy) * f * 0.03333f;
    // The stored position has xoff1440 taken off again, because card_x and card_y are kept without
    // the wide-screen offset.
    card_x[P][i] = static_cast<int>(x) - xoff1440;
    card_y[P][i] = static_cast<int>(y);
    const float angle = card_angle[P][i] * (1.0f - f / 30.0f);
    // The card is drawn at half size, swelling by up to 5 percent over the flight.
    const float pulse = 0.5f + 0.05f * std::sin(deg2rad(f * 12.0f));
    if (pic_cardshadow) {
        const float a = GetAlpha();
        SetAlpha(a * 0.5f);
        drawimg_ex(pic_cardshadow, x + 10, y + 20 * std::sin(deg2rad(f * 6.0f)), angle, pulse, pulse, 0);
        SetAlpha(a);
    }
    const Image* face = facepicture(card_value[P][i], card_suit[P][i], 2);
    if (face && *face) drawimg_ex(*face, x, y, angle, pulse, pulse, 0);
}

}  // namespace

void playcards() {
    const int P = table_player();
    if (P < 0) return;
    // 1. The hint pass.
    if (gamestat != 3 && wildflight_on == 0) {
        any_playable = 0;
        for (int i = 1; i <= card_count; ++i) {
            card_playable[i] = table_on_table(P, i) ? cardplayable(i, false) : 0;
            if (card_playable[i]) any_playable = 1;
        }
    }
    // 2. and 3. One press plays at most one card, even where two free cards overlap under it.
    const bool may = talon_anim[P] == 20 && input_allowed && gamestat != 3 && popup_state == 0 && wildflight_on == 0 &&
                     wildbar_flight_on == 0;
    bool played = false;
    for (int i = 1; i <= card_count; ++i) {
        if (!table_on_table(P, i)) continue;
        // Cards are tested in index order, and played stops any second card under the same press.
        if (may && !played && card_open[P][i] == 1 && card_free[P][i] == 1 &&
            pointoncard(card_homex[P][i] + xoff1440, card_homey[P][i], card_angle[P][i], mouse_x, mouse_y)) {
            if (!cardplayable(i, joker_on > 0)) {
                // A press on a card that does not fit shows the invalid sign there instead.
                if (mouse_hit1) addsign(1, card_homex[P][i] + xoff1440, card_homey[P][i]);
            } else if (mouse_down1_frames == 1) {
                playcard(P, i);
                played = true;
            }
        }
        // Drawn after the click test, so a card played this frame is left to drawflight and not
        // drawn at its home as well.
        if (table_on_table(P, i))
            drawcard(i, static_cast<float>(card_homex[P][i] + xoff1440), static_cast<float>(card_homey[P][i]),
                     static_cast<float>(card_angle[P][i]), 1.0f, 1);
    }
    // 4. Flights to the stable.
    for (int i = 1; i <= card_count; ++i) {
        if (card_value[P][i] <= 0 || card_fly[P][i] <= 0) continue;
        // Capped at 30, the frame at which the card lands.
        card_fly[P][i] = std::min(card_fly[P][i] + 1, 30);
        drawflight(P, i);
        if (card_fly[P][i] >= 30) {
            const int v = card_value[P][i];
            // A special card at 1024 or above sets the stable code only when it lands. A ranked
            // card already set the code in playcard and only updates the shown card here.
            if (v >= 1024) {
                stable_show[P] = v;
                stable_code[P] = v;
            } else if (v >= 1 && v <= 13) {
                stable_show[P] = v + (card_suit[P][i] - 1) * 13;
            }
            // A value of 0 clears the card. Its overlap bits stay, and users skip it by its value.
            card_value[P][i] = 0;
            card_fly[P][i] = 0;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The talon.

void drawtalon(int mode) {
    const int P = table_player();
    if (P < 0) return;
    // The previous stable card is kept so the talon animation can draw it under the card that
    // travels.
    stable_prev[P] = stable_code[P];
    draw_pending = 1;
    // Only mode 0 ends the streak: it plays the streak sounds for 5 or more and for 12 or more,
    // then records it.
    if (mode == 0) {
        if (streak >= 5) {
            playsound(49, talon_x);
            if (streak >= 12) playsound(79, talon_x);
        }
        if (streak > 0) recordstreak(streak);
        playsound(28, talon_x);
        streak = 0;
    }
}

void talon() {
    const int P = table_player();
    if (P < 0) return;
    // 4. The draw asked for last frame.
    if (draw_pending) {
        draw_pending = 0;
        // The count never drops below −1. A card is only taken while the count stays above 0 after
        // the decrement.
        if (talon_count[P] >= 0) --talon_count[P];
        if (talon_count[P] > 0) {
            talon_startx = talon_top_x(P) + 2;
            const int code = talon_card[P][std::min(talon_count[P], 52)];
            stable_code[P] = stable_show[P] = code;
            // firstdraw is stored with the entry, and undo_press refuses to undo an entry that
            // carries it.
            pushhistory(code, 0, 2, firstdraw[P]);
            firstdraw[P] = 0;
            if (code >= 1 && code <= 52) {
                stable_rank[P] = rank_of(code);
                used_cards[P][code] = 2;
            }
            // Setting talon_anim to 0 starts the 20-frame travel and holds table play until it
            // lands.
            talon_anim[P] = 0;
            playsound(28, talon_x);
        }
    }
    // 1. The backs; the last one is the top card.
    const Image* back = table_back(1);
    // Backs are drawn for indices 1 to talon_count − 1. The last one drawn is the top card.
    for (int k = 1; k <= talon_count[P] - 1; ++k)
        if (back) drawimg(*back, static_cast<float>(talon_x - 2 * layout_cards[P] + 2 * k), static_cast<float>(talon_y));
    const int topx = talon_top_x(P);
    // The hover box is 68 pixels to either side of the top back and 100 pixels above or below it.
    // Hovering needs more than one card in the talon and nothing in flight.
    const bool over = talon_count[P] > 1 && talon_anim[P] == 20 && std::abs(mouse_x - topx) < 68 &&
                      std::abs(mouse_y - talon_y) < 100 && wildflight_on == 0 && wildbar_flight_on == 0 &&
                      popup_state == 0 && input_allowed && gamestat == 2 && !any_flying(P);
    if (over && streak < 5 && back) {
        SetBlend(BLEND_LIGHT);
        const float a = GetAlpha();
        SetAlpha(a * 0.4f);
        drawimg(*back, static_cast<float>(topx), static_cast<float>(talon_y));
        SetAlpha(a);
        SetBlend(BLEND_ALPHA);
    }
    // 2. A long streak turns the talon into the end of the drive.
    if (streak >= 5 && talon_count[P] > 1 && pic_enddrive) {
        drawimg(pic_enddrive, static_cast<float>(topx), static_cast<float>(talon_y));
        if (over) {
            SetBlend(BLEND_LIGHT);
            drawimg(pic_enddrive, static_cast<float>(topx), static_cast<float>(talon_y));
            SetBlend(BLEND_ALPHA);
        }
    }
    // A draw is allowed even when cards could be played; those cards are marked to wiggle.
    if (over && mouse_hit1 && level_input_open()) {
        for (int i = 1; i <= card_count; ++i)
            if (card_playable[i] == 1) card_wiggle[i] = 1;
        drawtalon(0);
    }
    // 5. The card travels to the stable, turning over on the way.
    if (talon_anim[P] < 20) {
        ++talon_anim[P];
        const int f = talon_anim[P];
        const Image* under = codepicture(stable_prev[P], 1);
        if (under && *under) drawimg(*under, static_cast<float>(stable_x), static_cast<float>(stable_y));
        if (f < 20) {
            // The card slides 0.056 of the distance per frame from the position taken when the
            // draw began.
            const float x = talon_startx + f * (stable_x - talon_startx) * 0.056f;
            const float bounce = 1.0f + 0.15f * std::sin(deg2rad(f * 9.0f));
            // This fakes a turn. For frames 1 to 9 the back narrows from 0.9 to 0.1 of its width,
            // and for frames 10 to 19 the face widens from 0.1 to about 0.9.
            if (f <= 9) {
                if (back) drawimg_ex(*back, x, static_cast<float>(talon_y), 0, (1.0f - 0.1f * f) * bounce, bounce, 0);
            } else {
                const Image* face = codepicture(stable_show[P], 1);
                if (face && *face)
                    drawimg_ex(*face, x, static_cast<float>(talon_y), 0, (0.1f + 0.08889f * (f - 10)) * bounce, bounce, 0);
            }
        }
    }
    if (talon_anim[P] >= 20) {
        const Image* face = codepicture(stable_show[P], 1);
        if (face && *face) drawimg(*face, static_cast<float>(stable_x), static_cast<float>(stable_y));
    }
}

// ---------------------------------------------------------------------------------------------
// Streaks, history and signs.

void recordstreak(int n) {
    const int P = table_player();
    if (P < 0) return;
    // Only a streak longer than the best starts the record flash. An equal or shorter one flashes
    // its own length instead.
    if (n > best_streak[P]) {
        best_streak[P] = n;
        combo_record_t = 1;
    } else {
        combo_pass_n = n;
        combo_pass_t = 1;
    }
    streak = 0;
}

void pushhistory(int code, int card, int type, int first) {
    const int P = table_player();
    // Entry types are 1 for a table card, 2 for a talon draw and 3 for anything else. Type 3
    // stores rank 0, and only type 2 keeps the first-draw flag.
    if (P < 0 || history_count[P] >= 152) return;   // more entries than any level can make
    const int k = ++history_count[P];
    history_code[P][k] = code;
    history_type[P][k] = type;
    history_card[P][k] = type == 1 ? card : 0;
    history_rank[P][k] = type == 3 ? 0 : rank_of(code);
    history_first[P][k] = type == 2 ? first : 0;
}

void addsign(int kind, int x, int y) {
    // Takes the first free slot below SIGN_SLOTS. If all of those are busy, the last slot is
    // overwritten.
    int s = SIGN_SLOTS;
    for (int k = 1; k < SIGN_SLOTS; ++k)
        if (sign_age[k] == 0) {
            s = k;
            break;
        }
    sign_kind[s] = kind;
    sign_x[s] = x;
    sign_y[s] = y;
    sign_age[s] = 1;
}

void clearsigns() {
    sign_kind.fill(0);
    sign_x.fill(0);
    sign_y.fill(0);
    sign_age.fill(0);
}

void drawsigns() {
    const float a = GetAlpha();
    for (int s = 1; s <= SIGN_SLOTS; ++s) {
        if (sign_age[s] <= 0) continue;
        // A sign lives from age 2 to 59. The sine of 3 × age peaks at 30, where the scale reaches
        // 1.2, and falls back to 0 at 60.
        if (++sign_age[s] >= 60) {
            sign_age[s] = 0;
            continue;
        }
        // Kind 2, the cleared-pile sign, drifts up 2 pixels per frame. Any other kind uses the
        // invalid-move picture.
        if (sign_kind[s] == 2) sign_y[s] -= 2;
        const float t = std::sin(deg2rad(3.0f * sign_age[s]));
        const Image& pic = sign_kind[s] == 2 ? pic_clearedsign : pic_invalidsign;
        SetAlpha(a * std::max(t, 0.0f));
        drawimg_ex(pic, static_cast<float>(sign_x[s]), static_cast<float>(sign_y[s]), 0, 0.4f + 0.8f * t, 0.4f + 0.8f * t, 0);
    }
    SetAlpha(a);
}

// ---------------------------------------------------------------------------------------------
// Undo.

bool undo_possible() {
    const int P = table_player();
    if (P < 0) return false;
    // Undo needs a stable code from 1 to 100, undos left, open input and a play frame with no
    // flight or undo running.
    return stable_code[P] > 0 && stable_code[P] <= 100 && undo_count[P] > 0 && input_allowed && popup_state == 0 &&
           wildbar_flight_on == 0 && undo_anim == 0 && gamestat == 2 && wildflight_on == 0;
}

bool undo_press() {
    const int P = table_player();
    if (!undo_possible()) return false;
    const int top = history_count[P];
    // The first talon card of a deal cannot go back: the stable would be empty.
    if (top <= 0 || history_first[P][top] != 0) return false;
    undo_used[P] = 1;
    --undo_count[P];
    undo_anim = 1;
    // A type-3 entry gets the longer overlay of 100 frames. The entry itself is always popped when
    // undo_anim passes 99.
    undo_length = history_type[P][top] == 3 ? 100 : 70;
    return true;
}

namespace {

// The stable as it was before the top entry.
void stable_below(int P, int top) {
    const int below = top - 1;
    if (below >= 1) {
        stable_code[P] = history_code[P][below];
        stable_rank[P] = history_type[P][below] == 3 ? 0 : history_rank[P][below];
        stable_show[P] = stable_code[P];
    } else {
        // With no earlier entry the stable is emptied, along with stable_prev.
        stable_code[P] = stable_rank[P] = stable_show[P] = stable_prev[P] = 0;
    }
}

}  // namespace

void undo() {
    const int P = table_player();
    if (P < 0) return;
    // 1. and 2.
    const bool enabled = undo_possible();
    // With no undo left the button is drawn faded and greyed, so that it does not look ready.
    const bool spent = undo_count[P] <= 0;
    const float a = GetAlpha();
    // The colour and alpha are saved so the greyed look of a spent button does not leak into later
    // drawing.
    const int cr = ColorRed(), cg = ColorGreen(), cb = ColorBlue();
    if (spent) {
        SetAlpha(a * 0.55f);
        SetColor(cr * 6 / 10, cg * 6 / 10, cb * 6 / 10);
    }
    // The undo starts only on a result of 3 while undo is enabled. A disabled button is drawn on
    // layer 0.
    if (button(screen_cx + 240, screen_h - 50, 30, enabled ? active_layer : 0, "") == 3 && enabled) undo_press();
    if (spent) {
        SetAlpha(a);
        SetColor(cr, cg, cb);
    }
    // 3.
    if (undo_anim > 0) {
        ++undo_anim;
        if (undo_anim == 2) playsound(2, screen_cx);
        const int top = history_count[P];
        // The first 30 frames only play the sound and the overlay. The step back starts at t = 1.
        const int t = undo_anim - 30;
        // Type 1: the stable goes back at once, and the card flies home over 30 frames with its
        // angle growing back.
        if (top >= 1 && history_type[P][top] == 1) {
            const int i = history_card[P][top];
            if (t == 1) stable_below(P, top);
            if (t >= 1 && t <= 30 && table_card_ok(i)) {
                const float hx = static_cast<float>(card_homex[P][i] + xoff1440), hy = static_cast<float>(card_homey[P][i]);
                const float x = stable_x + (hx - stable_x) * t / 30.0f, y = stable_y + (hy - stable_y) * t / 30.0f;
                const Image* face = codepicture(history_code[P][top], 2);
                if (t < 30 && face && *face)
                    drawimg_ex(*face, x, y, card_angle[P][i] * t / 30.0f, 0.5f, 0.5f, 0);
                if (t == 30) {
                    const int pile = card_pile[P][i];
                    // A pile already reported cleared counts from one again, not from zero:
                    // otherwise it would be reported once more with the card lying in it.
                    if (table_pile_ok(pile)) pile_cards[P][pile] = std::max(pile_cards[P][pile], 0) + 1;
                    // The card gets back its rank, not its code; the suit stays in card_suit.
                    card_value[P][i] = history_rank[P][top];
                    card_x[P][i] = card_homex[P][i];
                    card_y[P][i] = card_homey[P][i];
                    card_fly[P][i] = 0;
                }
            }
        } else if (top >= 1 && history_type[P][top] == 2) {
            const int code = history_code[P][top];
            if (t == 1) stable_below(P, top);
            if (t >= 1 && t <= 20) {
                const float tx = static_cast<float>(talon_top_x(P) + 2);
                const float x = stable_x + (tx - stable_x) * t / 20.0f;
                const Image* pic = t > 9 ? table_back(1) : codepicture(code, 1);
                if (t < 20 && pic && *pic) drawimg(*pic, x, static_cast<float>(talon_y));
                if (t == 20) {
                    // The card returns to the talon and is marked unused.
                    ++talon_count[P];
                    if (code >= 1 && code <= 52) used_cards[P][code] = 0;
                }
            }
        }
        if (undo_anim > 99) {
            undo_anim = 0;
            if (history_count[P] > 0) --history_count[P];
        }
    }
    // 5.
    if (undo_count[P] > 0) {
        drawimg(pic_undocounter, static_cast<float>(screen_cx + 270), static_cast<float>(screen_h - 33));
        drawtext(std::to_string(undo_count[P]), static_cast<float>(screen_cx + 270), static_cast<float>(screen_h - 52),
                 ALIGN_CENTRE, 2);
    }
}

void undooverlay() {
    if (undo_anim <= 0) return;
    const int u = undo_anim, L = undo_length;
    // Fades in over 20 frames to at most 0.2 and out over the last 20 frames of undo_length. For
    // example, with L = 70, frame 60 gives 10 × 0.05 × 0.2 = 0.1, and from frame 70 nothing is
    // drawn.
    float alpha = std::min(0.05f * u, 1.0f) * 0.2f;
    if (u > L - 20) alpha = std::max((L - u) * 0.05f, 0.0f) * 0.2f;
    if (alpha <= 0) return;
    const float a = GetAlpha();
    SetAlpha(alpha);
    // Each tile is flipped at random every frame, so the pattern flickers.
    auto flip = [] { return Rand(0, 1) ? -1.0f : 1.0f; };
    if (pic_undo1)
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 8; ++c)
                drawimg_ex(pic_undo1, 128.0f + 256 * c, 128.0f + 256 * r, 0, flip(), flip(), 0);
    if (pic_undo2)
        for (int i = 0; i < 13; ++i)
            for (int k = 0; k < 4; ++k)
                drawimg_ex(pic_undo2, 256.0f + 512 * k + (i % 2) * 256, 200.0f * i - 22.0f * u, 0, flip(), flip(), 0);
    SetAlpha(a);
}

// ---------------------------------------------------------------------------------------------
// The end of the level.

void checkend() {
    const int P = table_player();
    if (P < 0) return;
    // 1. Each pile is reported once.
    bool holds = false;
    // A pile that reaches 0 is set to −1, so its sign, sound and gold come only once.
    for (int p = 1; p <= std::min(pile_count[P], 200); ++p) {
        if (pile_cards[P][p] == 0) {
            pile_cards[P][p] = -1;
            addsign(2, pile_x[P][p] + xoff1440, pile_y[P][p]);
            playsound(46, pile_x[P][p] + xoff1440);
            givegold(gold_pile, static_cast<float>(pile_x[P][p] + xoff1440), static_cast<float>(pile_y[P][p]), 1);
        }
        if (pile_cards[P][p] > 0) holds = true;
    }
    // 2.
    cards_on_table = 0;
    for (int i = 1; i <= card_count; ++i)
        if (table_on_table(P, i)) ++cards_on_table;
    cards_counted = 1;
    // 3.
    if (!holds || (gamestat == 2 && cards_on_table == 0)) {
        endphase_counter = 0;
        Print("gamestat=gameend");
        gamestat = 3;
        levelresult = 0;
    }
}

void endlevel_now() {
    // levelresult 0 leaves the result to endphase, which decides it when endphase_counter is 0.
    gamestat = 3;
    levelresult = 0;
    endphase_counter = 0;
}

namespace {

// Helpers are wild cards of kinds 2 to 9 in stock, or anything in the three extra slots.
bool owns_helpers(int P) {
    for (int n = 2; n <= 9; ++n)
        if (wc_stock[P][n] > 0) return true;
    for (int s = 1; s <= 3; ++s)
        if (extra_slot[P][s] > 0) return true;
    return false;
}

// Popup 507: nothing fits and the talon is spent, but the player still holds wild cards or
// power-ups: end here, or go on and use them.
void popup_stuck() {
    popuppanel_small(static_cast<float>(screen_cx), static_cast<float>(screen_cy), gametxt(13, 1));
    drawtext(gametxt(13, 4), static_cast<float>(screen_cx), static_cast<float>(screen_cy - 30), ALIGN_CENTRE, 11);
    drawtext(gametxt(13, 5), static_cast<float>(screen_cx), static_cast<float>(screen_cy + 10), ALIGN_CENTRE, 11);
    // The buttons act only in phase 1. Ending sets the end phase, and going on sets
    // stuck_declined, so stuckcheck does not open this popup again.
    if (popup_phase != 1) return;
    if (button(screen_cx - 145, screen_cy + 270, 3, 2, gametxt(13, 2)) == 3) {
        endlevel_now();
        popup_phase = 2;
    } else if (button(screen_cx + 145, screen_cy + 270, 3, 2, gametxt(13, 3)) == 3) {
        stuck_declined = 1;
        popup_phase = 2;
    }
}

}  // namespace

void solitaire_register_popups() { register_popup(POPUP_STUCK, popup_stuck); }

void stuckcheck() {
    const int P = table_player();
    if (P < 0) return;
    // Only a table in play can be stuck: while dealing nothing has been hinted yet.
    if (paused == 1 || popup_state != 0 || gamestat != 2) return;
    // A bat, gun or ball that has nothing left to hit helps no more: it must not hold the level
    // open for ever.
    const bool aiming = (baseball_on > 0 || shotgun_on > 0 || bowling_on > 0) && powerup_has_target();
    const bool extra_flying = extra_fly[1] > 0 || extra_fly[2] > 0 || extra_fly[3] > 0;
    const bool stuck = talon_anim[P] == 20 && talon_count[P] < 2 && any_playable == 0 && !aiming && joker_on == 0 &&
                       !extra_flying && wildbar_flight_on == 0 &&
                       wildflight_on == 0 && sticker_fx_running == 0 && undo_anim == 0 && draw_pending == 0;
    // Read above and cleared here, so a running sticker effect holds the check off only while it
    // sets this flag again each frame.
    sticker_fx_running = 0;
    if (!stuck) {
        stuck_frames = 0;
        stuck_alpha = 0;
        return;
    }
    // The table must stay stuck for more than 40 frames in a row. Any frame that is not stuck
    // resets the count.
    if (++stuck_frames <= 40) return;
    // With no helpers left there is nothing to ask, so the level ends at once.
    if (!owns_helpers(P)) {
        endlevel_now();
        return;
    }
    if (stuck_declined == 0) openpopup(POPUP_STUCK);
    stuck_alpha = std::min(stuck_alpha + 0.05f, 1.0f);
    const float a = GetAlpha();
    SetAlpha(a * stuck_alpha);
    // The end button fades in at 0.05 per frame and stays even after the popup was declined.
    if (button(stable_x - 250, screen_h - 50, 3, popup_state == 0 ? active_layer : 0, gametxt(13, 2)) == 3) endlevel_now();
    SetAlpha(a);
}

void endphase() {
    const int P = table_player();
    if (P < 0) return;
    // 1. The cards left against the level's three limits; the later rules win.
    if (endphase_counter == 0) {
        // For example, with limits 10, 5 and 2: 4 cards left gives 2 stars, 1 card gives 3, 8
        // cards gives 1, and 12 cards gives a result of 2 with no stars.
        const int L = current_level >= 1 && current_level <= 150 ? current_level : 1;
        const int c = cards_on_table;
        levelresult = 1;
        stars = 0;
        if (c > level_star1[L]) {
            levelresult = 2;
            stars = 0;
        }
        if (c <= level_star3[L]) {
            levelresult = 1;
            stars = 3;
        }
        if (level_star3[L] < c && c <= level_star2[L]) {
            levelresult = 1;
            stars = 2;
        }
        if (level_star2[L] < c && c <= level_star1[L]) {
            levelresult = 1;
            stars = 1;
        }
    }
    // 2.
    ++endphase_counter;
    // Both keep running so the talon sinks away and any flights finish. Play and the hint pass
    // stay shut because gamestat is 3.
    talon();
    playcards();
    // 3.
    if (endphase_counter == 30) levelend = 1;
}

// ---------------------------------------------------------------------------------------------
// Gold.

void givegold(int amount, float x, float y, int mode) {
    // The amount is paid in the largest pieces first. For example, 38 becomes 25 + 10 + 3, three
    // pieces.
    static const int pieces[] = {50, 25, 20, 10, 5, 3, 2, 1};
    const int P = table_player();
    const bool onscreen = x > 0 && x < screen_w && y > 0 && y < screen_h;
    int left = amount, count = 0;
    for (int piece : pieces) {
        // No more than 100 pieces are paid out, even for a very large amount.
        while (left >= piece && count < 100) {
            left -= piece;
            ++count;
            // Off-screen points still use up the pieces but give no gold and show nothing.
            if (!onscreen) continue;
            // Mode 1 adds to the level's gold, mode 2 to the player's gold (only with a table
            // player), and mode 3 only plays a sound.
            if (mode == 1) level_gold += piece;
            else if (mode == 2 && P >= 0) player_gold[P] += piece;
            else if (mode == 3) playsound(68, static_cast<int>(x));
            spawneffect(x, y, 42000 + piece, 0.05f * Rand(-150, 150), 0.05f * Rand(-100, -50));
            // Pieces of 10 or more also throw a ring of min(piece, 25) sparks, 50 pixels out, each
            // moving 5 pixels per step away from the centre.
            if (piece >= 10) {
                const int n = std::min(piece, 25);
                for (int k = 0; k < n; ++k) {
                    const float a = deg2rad(360.0f * k / n);
                    const float dx = 50 * std::cos(a), dy = 50 * std::sin(a);
                    spawneffect(x + dx, y + dy, 157, 0.1f * dx, 0.1f * dy);
                }
            }
            if (effects_option == -1) playsoundvol(piece < 10 ? 94 : 95, static_cast<int>(x), 0.7f);
        }
    }
}
