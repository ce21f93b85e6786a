// Deck and layout: the card pictures, creating the layout's cards, piles, ranks and suits, the
// face-down cards, the sticker, the talon with its first-card guarantee, and the deal animation.
#include <cmath>
#include <string>

#include "app/state.h"
#include "audio/audio.h"
#include "game/level.h"
#include "levels/levels.h"
#include "profiles/profiles.h"
#include "pictures/pictures.h"
#include "solitaire/solitaire.h"
#include "solitaire/table.h"

// Loads the solitaire card pictures and the rotated silhouettes used for hit tests, builds a new
// deal from the current level's layout into the per-player card tables, and animates dealing those
// cards from a deck. preparelevel_solitaire is the entry point: it either clears and deals afresh
// through clearcards and preparecards, or resumes a stored table, and then sets gamestat to 1
// (dealing) or 2. dealcards runs each frame while dealing, driven by deal_timer, and drawcard
// renders one card with its jitter, wiggle and turn-over steps, choosing pictures through
// facepicture and codepicture. loadsolitaire must run before any hit test or drawing, because
// those read the loaded arrays; loading, freeing and changing cards all drop the table's recorded
// overlaps.
std::array<CardSizes, 52> card_face;
std::array<CardSizes, 10> card_wild;
std::array<CardSizes, 5> card_backs;
CardSizes pic_ice, pic_antiice, pic_clouds, pic_anticlouds, pic_stone1, pic_stone2, pic_antistone, pic_cash, pic_cash2;
CardSizes pic_zombieslap, pic_shotgun, pic_zombieblaster, pic_turnallup, pic_maxbonus, pic_suddenstrike, pic_joker,
    pic_randomextra, pic_doublesuns, pic_newstable;
// Silhouettes indexed by angle 0..180. silhouette() snaps angles to multiples of 5, so only
// indexes 0, 5, ... 175 are ever read.
std::array<Image, 181> cardshade;
Image pointer_probe;
Image pic_invalidsign, pic_clearedsign, pic_enddrive, pic_undocounter, pic_cardshadow, pic_undo1, pic_undo2;

int gamestat = 0;
int deal_timer = 0;
// The deck starts at 1200 and eases toward 960 in dealcards.
int deck_y = 1200;
// Indexed by pile number. Holds the value of the last card of each pile in index order and is
// rebuilt in each preparecards. The talon check reads only piles 1..20.
std::array<int, 201> pile_top{};

namespace {

// Every solitaire picture has its handle at its centre: card positions are card centres.
Image loadmid(const std::string& path) {
    Image img = loadimg(path);
    if (img) MidHandleImage(img);
    return img;
}

// Index 1 holds the small picture and index 2 the big one; index 0 stays empty. facepicture and
// codepicture index these tables by size in the same way.
void loadsizes(CardSizes& c, const std::string& name) {
    c[1] = loadmid("data\\solitaire/small/" + name + ".png");
    c[2] = loadmid("data\\solitaire/big/" + name + ".png");
}

// Parallel to kSpecialNames: the k-th pointer receives the picture named by the k-th entry, so the
// two lists must keep the same order and length.
CardSizes* const kSpecialPictures[] = {&pic_ice, &pic_antiice, &pic_clouds, &pic_anticlouds, &pic_stone1, &pic_stone2,
                                       &pic_antistone, &pic_cash, &pic_cash2, &pic_zombieslap, &pic_shotgun,
                                       &pic_zombieblaster, &pic_turnallup, &pic_maxbonus, &pic_suddenstrike,
                                       &pic_joker, &pic_randomextra, &pic_doublesuns, &pic_newstable};
const char* const kSpecialNames[] = {"ice", "antiice", "clouds", "anticlouds", "stone1", "stone2", "antistone", "cash",
                                     "cash2", "zombieslap", "shotgun", "zombieblaster", "turnallup", "maxbonus",
                                     "suddenstrike", "joker", "randomextra", "doublesuns", "newstable"};

Image* const kScreenPictures[] = {&pic_invalidsign, &pic_clearedsign, &pic_enddrive, &pic_undocounter, &pic_cardshadow,
                                  &pic_undo1, &pic_undo2};
const char* const kScreenNames[] = {"data\\texts/invalid-sign.png", "data\\texts/cleared-sign.png",
                                    "data\\game/enddrive.png",      "data\\game\\undocounter.png",
                                    "data\\solitaire/cardshadow.png", "data\\effects/undo1.png",
                                    "data\\effects/undo2.png"};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pictures.

void loadsolitaire() {
    // The letters a..d are suits 1..4. A face goes to (suit-1)*13+rank-1, which is the same index
    // facepicture uses; for example c5 goes to 2*13+4 = 30.
    static const char suits[] = "abcd";
    for (int s = 0; s < 4; ++s)
        for (int n = 1; n <= 13; ++n) loadsizes(card_face[s * 13 + n - 1], std::string(1, suits[s]) + std::to_string(n));
    // Wild cards fill indexes 2..9, which codepicture reaches as codes 126..133 minus 124.
    for (int n = 2; n <= 9; ++n) loadsizes(card_wild[n], "wc" + std::to_string(n));
    for (int n = 1; n <= 4; ++n) loadsizes(card_backs[n], "back" + std::to_string(n));
    for (std::size_t k = 0; k < std::size(kSpecialNames); ++k) loadsizes(*kSpecialPictures[k], kSpecialNames[k]);
    for (int n = 0; n <= 180; ++n) cardshade[n] = loadmid("data\\solitaire/cardshades/" + std::to_string(n) + ".png");
    pointer_probe = loadmid("data\\ui\\coll2.png");
    for (std::size_t k = 0; k < std::size(kScreenNames); ++k) *kScreenPictures[k] = loadmid(kScreenNames[k]);
    // Overlap records are dropped whenever pictures change, as they are after every card change in
    // addcard and clearcards.
    table_forget_overlaps();
}

void freesolitaire() {
    for (auto& c : card_face) c = {};
    for (auto& c : card_wild) c = {};
    for (auto& c : card_backs) c = {};
    for (CardSizes* c : kSpecialPictures) *c = {};
    for (auto& s : cardshade) s.reset();
    pointer_probe.reset();
    for (Image* p : kScreenPictures) p->reset();
    table_forget_overlaps();
}

// ---------------------------------------------------------------------------------------------
// Hit tests.

int silhouette(int angle) { return ((angle + 7200) % 180 + 180) % 180 / 5 * 5; }

// Centres 200 or more apart on either axis are rejected without a pixel test. Otherwise the two
// shade pictures are compared with the global rotation forced to 0 and then restored, because each
// shade already carries its angle. For example, angle -30 folds to 150, and 152 snaps to 150.
int cardsoverlap(int x1, int y1, int angle1, int x2, int y2, int angle2) {
    if (std::abs(x1 - x2) >= 200 || std::abs(y1 - y2) >= 200) return 0;
    const float rot = GetRotation();
    SetRotation(0);
    const int hit = ImagesCollide(cardshade[silhouette(angle1)], x1, y1, 0, cardshade[silhouette(angle2)], x2, y2, 0);
    SetRotation(rot);
    return hit;
}

// Same method as cardsoverlap, with a 100-pixel quick reject, testing the pointer's probe picture
// against the card's shade.
int pointoncard(int x, int y, int angle, int px, int py) {
    if (std::abs(x - px) >= 100 || std::abs(y - py) >= 100) return 0;
    const float rot = GetRotation();
    SetRotation(0);
    const int hit = ImagesCollide(cardshade[silhouette(angle)], x, y, 0, pointer_probe, px, py, 0);
    SetRotation(rot);
    return hit;
}

// ---------------------------------------------------------------------------------------------
// Cards.

int addcard(int pile, int x, int y, int depth, int angle, int kind) {
    const int P = table_player();
    if (P < 0) return 52;
    // Takes the first slot in 1..51 whose value is 0. The result 52 means no player or no room, so
    // callers must treat any result above 51 as failure, and slot 52 is never filled.
    int i = 1;
    while (i <= 51 && card_value[P][i] != 0) ++i;
    if (i >= 52) return 52;
    // 99 marks a plain card whose rank and suit preparecards picks later; kinds not listed below
    // keep it.
    card_value[P][i] = 99;
    card_blocker[P][i] = 0;
    card_x[P][i] = card_homex[P][i] = x;
    card_y[P][i] = card_homey[P][i] = y;
    card_angle[P][i] = angle;
    card_pile[P][i] = pile;
    card_depth[P][i] = depth;
    card_open[P][i] = 1;
    card_active[P][i] = 1;
    card_alive[P][i] = 1;
    card_free[P][i] = 0;
    card_dealt[P][i] = 0;
    // card_wiggle is shared by all players and indexed only by card.
    card_wiggle[i] = 0;
    // A blocked card starts face-down and inactive. Its blocker code selects drawcard's overlay:
    // 200 ice, 300 clouds, 400 stone, 410 double stone.
    auto block = [&](int blocker, const char* log) {
        card_blocker[P][i] = blocker;
        card_active[P][i] = 0;
        card_open[P][i] = 0;
        Print(log);
    };
    auto special = [&](int value, const char* log) {
        card_value[P][i] = value;
        if (log) Print(log);
    };
    switch (kind) {
        // Gives 126..133, the wild-card codes that codepicture maps to card_wild[2..9].
        case 2: card_value[P][i] = 124 + Rand(2, 9); break;
        case 3: special(1024, nullptr); break;
        case 4: special(1025, nullptr); break;
        case 5: special(1026, nullptr); break;
        case 6: special(1030, nullptr); break;
        case 7: block(200, "set a ice"); break;
        case 8: special(201, "set the antiice"); break;
        case 9: block(300, "set a clouds"); break;
        case 10: special(301, "set the anticlouds"); break;
        case 11:
        case 12: block(400, "set a stone"); break;
        case 13: block(410, "set a double stone"); break;
        case 14: special(401, "set the stone cutter"); break;
        case 15: special(501, "set 50 gold"); break;
        case 16: special(502, "set 100 gold"); break;
        default: break;
    }
    table_forget_overlaps();
    return i;
}

void clearcards(int index) {
    const int P = table_player();
    if (P < 0) return;
    // Zeroes every per-player table for the card, plus the shared wiggle and playable flags.
    auto clear = [P](int i) {
        for (auto* t : {&card_dealorder, &card_suit, &card_value, &card_blocker, &card_x, &card_y, &card_homex,
                        &card_homey, &card_free, &card_pile, &card_active, &card_alive, &card_depth, &card_open,
                        &card_dealt, &card_sticker, &card_shake, &card_fly, &card_flyx, &card_flyy, &card_angle})
            (*t)[P][i] = 0;
        card_wiggle[i] = 0;
        card_playable[i] = 0;
    };
    // -9999 clears cards 1..card_count; any other index outside that range changes nothing except
    // dropping the overlaps.
    if (index == -9999) {
        for (int i = 1; i <= card_count; ++i) clear(i);
    } else if (index >= 1 && index <= card_count) {
        clear(index);
    }
    table_forget_overlaps();
}

// ---------------------------------------------------------------------------------------------
// A new deal.

void preparecards() {
    const int P = table_player();
    if (P < 0) return;
    // A current level outside the campaign range falls back to level 1's layout.
    const int L = current_level >= 1 && current_level <= kCampaignLevels ? current_level : 1;

    // 1. Whether a sticker hides in this deal: rarer for beginners and for players far along
    // who have collected few of them.
    Print("preparecards() -step 1");
    // Counts the sticker slots 1..20 that the player has collected.
    int have = 0;
    for (int k = 1; k <= 20; ++k) have += sticker_state[P][k] > 0 ? 1 : 0;
    const int R = level_reached[P];
    // The sticker chance is 1 in n. By default n is 5. Reaching below level 5 gives 1 in 2, as
    // does beyond 80 with fewer than 15 stickers. Beyond 90 with fewer than 10, n becomes 1 and
    // every deal hides one.
    int n = 5;
    if (R < 5) n = 2;
    if (R > 80 && have < 15) n = 2;
    if (R > 90 && have < 10) n = 1;
    Print("stickerrandom: " + std::to_string(n));
    const bool sticker_due = Rand(1, n) == 1;

    // 2.
    pile_count[P] = 0;
    for (int c = 1; c <= 52; ++c) used_cards[P][c] = 0;
    // The generator is seeded from the millisecond clock after the sticker roll, so each deal
    // differs.
    SeedRnd(MilliSecs());
    for (int p = 1; p <= 200; ++p) {
        pile_x[P][p] = -1;
        pile_y[P][p] = -1;
        pile_cards[P][p] = 0;
    }

    // 3. The layout's cards; each joins the pile of the last card (in index order) it overlaps.
    table_begin_overlaps();
    for (int s = 1; s <= 52; ++s) {
        // Layout slots with no positive x are unused.
        if (!(level_cardx[L][s] > 0)) continue;
        // Layout coordinates scale by 2.8; for example, a stored x of 100 becomes 280.
        const int x = static_cast<int>(level_cardx[L][s] * 2.8f);
        const int y = static_cast<int>(level_cardy[L][s] * 2.8f);
        const int i = addcard(0, x, y, 0, level_cardangle[L][s], level_cardkind[L][s]);
        if (i > 51) continue;   // no room: the position is dropped
        int pile = 0, depth = 1;
        // Each card placed so far that overlaps the new one replaces pile and depth, so the last
        // overlapping card in index order decides. Depth is one more than that card's depth.
        for (int k = 1; k <= card_count; ++k) {
            if (k == i || card_x[P][k] <= 0 || card_value[P][k] == 0) continue;
            if (cardsoverlap(card_x[P][i], card_y[P][i], card_angle[P][i], card_x[P][k], card_y[P][k],
                             card_angle[P][k])) {
                table_record_overlap(i, k);
                pile = card_pile[P][k];
                depth = card_depth[P][k] + 1;
            }
        }
        // A card overlapping nothing opens the next pile number at depth 1.
        if (pile == 0) {
            pile = ++pile_count[P];
            depth = 1;
        }
        card_pile[P][i] = pile;
        card_depth[P][i] = depth;
    }

    // 4.
    for (int i = 1; i <= card_count; ++i)
        if (card_alive[P][i] == 0) card_active[P][i] = 0;

    // 5. Piles, counts, the sticker, ranks and suits.
    bool sticker_placed = false;
    int total = 0, normal = 0;
    // A plain card takes a random rank with chance 1 in m (1 in 3 on level 1, else 1 in 2);
    // otherwise its rank follows its index.
    const int m = L == 1 ? 3 : 2;
    for (int i = 1; i <= card_count; ++i) {
        if (card_value[P][i] <= 0 || card_homex[P][i] <= 0) continue;
        // The sticker goes on the first card in index order that lies on another card, meaning
        // depth above 1.
        if (sticker_due && !sticker_placed && card_depth[P][i] > 1) {
            card_sticker[P][i] = 1;
            sticker_placed = true;
            Print("hide sticker");
        }
        const int pile = card_pile[P][i];
        // A pile's position is that of its depth-1 card.
        if (card_depth[P][i] == 1 && table_pile_ok(pile)) {
            pile_x[P][pile] = card_homex[P][i];
            pile_y[P][pile] = card_homey[P][i];
        }
        if (table_pile_ok(pile)) ++pile_cards[P][pile];
        ++total;
        // Plain cards include blocked ones, which still hold 99 here. talon_count becomes 52 minus
        // this count.
        if (card_value[P][i] < 14 || card_value[P][i] == 99) ++normal;
        if (card_value[P][i] == 99) {
            // The suit follows the index, so at most 13 cards share one and a free rank is
            // always left: the search ends.
            const int suit = i % 4 + 1;
            for (;;) {
                // For index 6, the fallback rank is 6%13+1 = 7; if code 33 is taken, the loop
                // keeps drawing until a random rank is free.
                const int rank = Rand(1, m) == 1 ? Rand(1, 13) : i % 13 + 1;
                const int code = rank + (suit - 1) * 13;
                if (used_cards[P][code] == 0) {
                    used_cards[P][code] = 1;
                    card_value[P][i] = rank;
                    card_suit[P][i] = suit;
                    break;
                }
            }
        }
    }

    // 6. Every plain card will turn face up.
    Print("preparecards() -step 2");
    // Open 10 starts drawcard's countdown. Values 10..6 narrow the back, 5..2 widen the face, and
    // at 1 the card becomes active. Blocked cards are excluded.
    for (int i = 1; i <= card_count; ++i)
        if (card_value[P][i] >= 1 && card_value[P][i] <= 13 && card_blocker[P][i] == 0) card_open[P][i] = 10;

    // 7. Face-down cards, bottom cards first.
    const int covered = level_cardscovered[L];
    if (covered > 0) {
        Print("level_cardscovered[l] " + std::to_string(covered));
        int count = 1;
        for (int d = 1; d <= 10; ++d)
            for (int i = 1; i <= card_count; ++i) {
                if (card_value[P][i] < 1 || card_value[P][i] > 13 || card_blocker[P][i] != 0 || card_depth[P][i] != d)
                    continue;
                if (count > covered) continue;
                card_open[P][i] = 0;
                card_active[P][i] = 0;
                Print("close " + std::to_string(count));
                ++count;
            }
    }

    // 8.
    for (int i = 1; i <= card_count; ++i) {
        // Deal order equals index; dealcards sends card i off the deck at deal_timer 50+2i.
        card_dealorder[P][i] = i;
        card_fly[P][i] = 0;
    }
    // deck_cards counts down in dealcards as cards leave the deck.
    deck_cards[P] = layout_cards[P] = total;
    talon_count[P] = 52 - normal;
    stable_code[P] = stable_show[P] = stable_prev[P] = 0;
    stable_rank[P] = 0;

    // 9. The last card of each pile in index order.
    pile_top.fill(0);
    // Values here can be wild or special codes as well as ranks 1..13.
    for (int i = 1; i <= card_count; ++i)
        if (card_value[P][i] > 0 && table_pile_ok(card_pile[P][i])) pile_top[card_pile[P][i]] = card_value[P][i];

    // 10. The talon, top down. The first card that comes to the stable must fit some pile top;
    // every other position takes a card that is neither in the layout nor elsewhere in the talon.
    for (int c = 1; c <= 52; ++c) talon_card[P][c] = 0;
    // Fills the talon from position T down to 1. Unfilled positions are still 0, so the duplicate
    // check compares only against higher positions already chosen. Any card in used_cards, meaning
    // one in the layout, is refused. After 1000 tries the last draw is kept even if refused, and
    // an error line is printed.
    const int T = std::min(talon_count[P], 52);
    for (int j = T; j >= 1; --j) {
        int c = 0;
        bool ok = false;
        for (int tries = 1; tries <= 1000 && !ok; ++tries) {
            c = Rand(1, 52);
            // Position T-1 must fit a pile top: c%13 one above or below it. For example, c = 31
            // gives 5, which fits a top of 4 or 6.
            if (j == T - 1) {
                for (int p = 1; p <= 20 && !ok; ++p)
                    ok = pile_top[p] > 0 && (c % 13 == pile_top[p] + 1 || c % 13 == pile_top[p] - 1);
            } else {
                ok = true;
                for (int k = 1; k <= T && ok; ++k) ok = k == j || talon_card[P][k] != c;
            }
            if (used_cards[P][c] > 0) ok = false;
        }
        talon_card[P][j] = c;
        if (!ok) Print("preparecards() - talon stable verteilung - Fehler, Endlosschleife, i=" + std::to_string(j));
    }

    // 11.
    Print("preparecards() -step 3");
    // Clears 152 history entries for undo.
    firstdraw[P] = 1;
    history_count[P] = 0;
    for (int k = 1; k <= 152; ++k) {
        history_code[P][k] = history_card[P][k] = history_type[P][k] = history_rank[P][k] = history_first[P][k] = 0;
    }
    table_finish_overlaps(P);
}

void preparelevel_solitaire() {
    const int P = table_player();
    Print("preparelevel_solitaire()");
    clearsigns();
    loadlevels();
    if (P < 0) return;

    // A stored level whose tables do not hold together (a damaged player file) is dealt afresh
    // rather than played with indexes that point nowhere.
    if (savegame_active[P] != 0 && !table_consistent()) {
        Print("preparelevel_solitaire() - stored level damaged, new deal");
        savegame_active[P] = 0;
    }
    streak = 0;
    if (savegame_active[P] == 0) {
        clearcards(-9999);
        preparecards();
        // A fresh deal also resets the talon animation, the wild-card flag and the undo flag.
        drawtalon(0);
        talon_anim[P] = 0;
        wildcard_used[P] = 0;
        undo_used[P] = 0;
    } else {
        // A resumed table skips the deal: gamestat 2 and deal_timer 190 match the state dealcards
        // reaches at its end.
        talon_anim[P] = 20;
        draw_pending = 0;
    }
    card_wiggle.fill(0);
    if (savegame_active[P] == 0) {
        gamestat = 1;
        deal_timer = 0;
    } else {
        gamestat = 2;
        deal_timer = 190;
    }
    // The stored-level flag is consumed here, so the next call deals afresh unless it is set
    // again.
    savegame_active[P] = 0;
    levelresult = 0;
    streak = 0;
    combo_record_t = combo_pass_t = combo_pass_n = 0;
    powerups_reset();
    undo_anim = 0;
    stuck_frames = 0;
    stuck_alpha = 0;
    stuck_declined = 0;
    endphase_counter = 0;
    solitaire_frame = 0;
    card_playable.fill(0);
    any_playable = 0;

    // The talon sits 70 left of the screen centre; the stable sits 150 to its right at the same
    // height.
    talon_x = screen_cx - 70;
    talon_y = 960;
    stable_x = talon_x + 150;
    stable_y = talon_y;
    deck_y = 1200;
    cards_on_table = 52 - layout_cards[P];
    cards_counted = 0;
    // A resumed table learns its overlaps now, behind the screen's fade, not in its first frame.
    table_overlaps(1);
}

// ---------------------------------------------------------------------------------------------
// The deal animation.

void dealcards() {
    const int P = table_player();
    if (P < 0) return;
    // 1.
    ++deal_timer;
    // For the first 19 frames the deck holds at 1200. After that it moves 5% of the remaining
    // distance plus one pixel each frame, for example 1200 to 1188 to 1187. That extra pixel makes
    // it land exactly on 960.
    if (deal_timer < 20) {
        deck_y = 1200;
    } else {
        deck_y = static_cast<int>(deck_y - (deck_y - 960) * 0.05f);
        if (deck_y > 960) --deck_y;
    }
    // The deck's left edge moves 2 pixels left per layout card so its stack ends near the talon.
    const int deck_x = talon_x - 2 * layout_cards[P];
    // 2. One card leaves the deck every other frame from frame 52 on.
    for (int i = 1; i <= card_count; ++i) {
        if (card_value[P][i] <= 0 || card_dealt[P][i] != 0) continue;
        // With deal_timer counted before this test, order 1 leaves at frame 52 and order 3 at
        // frame 56, one card per step.
        if (deal_timer - 50 != 2 * card_dealorder[P][i]) continue;
        card_dealt[P][i] = 1;
        // The start is the top of the remaining stack. xoff1440 is subtracted because drawing adds
        // it back.
        card_x[P][i] = deck_x + 2 * talon_count[P] + 2 * deck_cards[P] - xoff1440;
        card_y[P][i] = deck_y;
        --deck_cards[P];
    }
    // 3. The deck: the talon's backs, then the cards still to deal.
    const Image* back = table_back(1);
    if (back) {
        int k = 1;
        // k continues across both loops, so the cards still to deal stack 2 pixels apart on top of
        // the talon's backs.
        for (; k <= talon_count[P] - 1; ++k) drawimg(*back, static_cast<float>(deck_x + 2 * k), static_cast<float>(deck_y));
        for (int d = 0; d < deck_cards[P]; ++d, ++k)
            drawimg(*back, static_cast<float>(deck_x + 2 * k), static_cast<float>(deck_y));
    }
    // 4.
    updatefree();
    // 5. Dealt cards glide home.
    for (int i = 1; i <= card_count; ++i) {
        if (card_value[P][i] <= 0 || card_dealt[P][i] <= 0) continue;
        // card_dealt counts frames since leaving the deck. The sound plays once, on its second
        // frame, at the card's screen x.
        ++card_dealt[P][i];
        if (card_dealt[P][i] == 2) playsound(31, card_x[P][i] + xoff1440);
        if (card_dealt[P][i] < 90) {
            // Moves 10% of the remaining distance plus one pixel. For example, x 100 with home 300
            // becomes 121. From frame 90 the card sits exactly home.
            auto glide = [](int v, int home) {
                v = static_cast<int>(v - (v - home) * 0.1f);
                if (v > home) --v;
                else if (v < home) ++v;
                return v;
            };
            card_x[P][i] = glide(card_x[P][i], card_homex[P][i]);
            card_y[P][i] = glide(card_y[P][i], card_homey[P][i]);
        } else {
            card_x[P][i] = card_homex[P][i];
            card_y[P][i] = card_homey[P][i];
        }
        drawcard(i, static_cast<float>(card_x[P][i] + xoff1440), static_cast<float>(card_y[P][i]),
                 static_cast<float>(card_angle[P][i]), 1.0f, 1);
    }
    // 6.
    if (deal_timer >= 190) gamestat = 2;
}

// ---------------------------------------------------------------------------------------------
// How a card looks.

const Image* facepicture(int value, int suit, int size) {
    // Size 1 is small and 2 is big. A rank 1..13 with suit 1..4 indexes card_face as loadsolitaire
    // filled it; anything else goes to codepicture.
    if (size < 1 || size > 2) return nullptr;
    if (value >= 1 && value <= 13) {
        if (suit < 1 || suit > 4) return nullptr;
        return &card_face[(suit - 1) * 13 + value - 1][size];
    }
    return codepicture(value, size);
}

const Image* codepicture(int code, int size) {
    if (size < 1 || size > 2) return nullptr;
    // Codes 1..52 index faces directly. Obstacle blocker codes 200, 300, 400 and 410 return null
    // here; drawcard draws those as overlays.
    if (code >= 1 && code <= 52) return &card_face[code - 1][size];
    if (code >= 126 && code <= 133) return &card_wild[code - 124][size];
    switch (code) {
        case 201: return &pic_antiice[size];
        case 301: return &pic_anticlouds[size];
        case 401: return &pic_antistone[size];
        case 501: return &pic_cash[size];
        case 502: return &pic_cash2[size];
        case 1024: return &pic_zombieslap[size];
        case 1025: return &pic_shotgun[size];
        case 1026: return &pic_zombieblaster[size];
        case 1030: return &pic_joker[size];
        default: return nullptr;
    }
}

void drawcard(int i, float x, float y, float angle, float scale, int size) {
    const int P = table_player();
    if (P < 0 || i < 1 || i > card_count) return;
    // 1. Jitter.
    if (card_shake[P][i] > 0) {
        // The shake counts down once per draw, and the jitter is 0.2 of what remains. For example,
        // s = 20 jitters up to 4 pixels each way.
        const int s = --card_shake[P][i];
        const int r = static_cast<int>(0.2f * s);
        x += static_cast<float>(Rand(-r, r));
        y += static_cast<float>(Rand(-r, r));
    }
    // 2. The hint wiggle.
    if (card_wiggle[i] > 0) {
        const float w = static_cast<float>(++card_wiggle[i]);
        // At w = 10, the offset is 12*sin(15°)*sin(60°), about 2.7 degrees. The wiggle stops at
        // 120.
        angle += 12.0f * std::sin(deg2rad(1.5f * w)) * std::sin(deg2rad(6.0f * w));
        if (card_wiggle[i] >= 120) card_wiggle[i] = 0;
    }
    // 3. Turning over: the back narrows, then the face widens.
    float sx = 1.0f;
    bool show_back = false, turning = false;
    const int open = card_open[P][i];
    // Open 10 down to 6 gives widths 0.8, 0.6, 0.4, 0.2, 0.1 showing the back. Then 5 down to 2
    // gives 0.2, 0.4, 0.6, 0.8 showing the face.
    if (open >= 6 && open <= 10) {
        static const float narrow[] = {0.1f, 0.2f, 0.4f, 0.6f, 0.8f};   // 6..10
        sx = narrow[open - 6];
        show_back = turning = true;
    } else if (open >= 2 && open <= 5) {
        static const float widen[] = {0.8f, 0.6f, 0.4f, 0.2f};   // 2..5
        sx = widen[open - 2];
        turning = true;
    }
    if (card_open[P][i] > 1) {
        // Steps once per draw. Reaching 1 activates the card and clears any blocker, so values 0
        // and 1 never change here.
        if (--card_open[P][i] == 1) {
            card_active[P][i] = 1;
            card_blocker[P][i] = 0;
        }
    }
    // 4. Face, obstacle or back.
    const Image* face = facepicture(card_value[P][i], card_suit[P][i], size);
    const Image* back = table_back(size);
    const Image* over = nullptr;
    const Image* pic = nullptr;
    // Order of choice: a turning card, then an active face, then a blocked face with its overlay,
    // and otherwise the back.
    if (turning) {
        pic = show_back ? back : face;
    } else if (card_active[P][i] == 1) {
        pic = face;
    } else if (card_blocker[P][i] != 0) {
        pic = face;
        const int b = card_blocker[P][i];
        const CardSizes* o = b == 200 ? &pic_ice : b == 300 ? &pic_clouds : b == 400 ? &pic_stone1 : b == 410 ? &pic_stone2 : nullptr;
        if (o && size >= 1 && size <= 2) over = &(*o)[size];
    } else {
        pic = back;
    }
    // sx scales only the width, so a turning card narrows while keeping its height.
    if (pic && *pic) drawimg_ex(*pic, x, y, angle, sx * scale, scale, 0);
    if (over && *over) drawimg_ex(*over, x, y, angle, sx * scale, scale, 0);
}
