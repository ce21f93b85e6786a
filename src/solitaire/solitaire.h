// The solitaire: dealing a level's layout, the talon and the stable, the play rule, streaks,
// gold, undo and the end of the level. The card, pile, talon and history tables themselves are
// per player and live with the profiles (profiles/profiles.h); everything here works on the
// current player's slot.
#pragma once

#include <array>

#include "platform/platform.h"

// ---------------------------------------------------------------------------------------------
// Pictures, loaded by loadsolitaire and released by freesolitaire. Index [..][1] is the small
// size, [..][2] the big one; a picture that is missing stays empty and is simply not drawn.

using CardSizes = std::array<Image, 3>;
extern std::array<CardSizes, 52> card_face;        // by face number (suit - 1) * 13 + rank - 1
extern std::array<CardSizes, 10> card_wild;        // wild cards 2..9
extern std::array<CardSizes, 5> card_backs;        // backs 1..4
extern CardSizes pic_ice, pic_antiice, pic_clouds, pic_anticlouds, pic_stone1, pic_stone2, pic_antistone, pic_cash,
    pic_cash2;
extern CardSizes pic_zombieslap, pic_shotgun, pic_zombieblaster, pic_turnallup, pic_maxbonus, pic_suddenstrike,
    pic_joker, pic_randomextra, pic_doublesuns, pic_newstable;
extern std::array<Image, 181> cardshade;           // the card's outline turned by 0..180 degrees
extern Image pointer_probe;                        // the pointer's hit mask
extern Image pic_invalidsign, pic_clearedsign, pic_enddrive, pic_undocounter, pic_cardshadow, pic_undo1, pic_undo2;

void loadsolitaire();
void freesolitaire();

// ---------------------------------------------------------------------------------------------
// Table state that is not kept in the profile.

extern int gamestat;          // 1 dealing, 2 playing, 3 end phase
extern int streak;            // cards cleared since the last talon draw
extern int cards_on_table;    // layout cards still lying on the table (recounted every play frame)
extern int cards_counted;     // 1 once cards_on_table has been counted from the table this level
extern int deal_timer;
extern int deck_y;            // the deck's height during the deal
extern int talon_x, talon_y, stable_x, stable_y;   // screen positions
extern int talon_startx;      // x where the running talon animation began
extern int draw_pending;      // a talon draw waits for the next talon frame
extern int input_allowed;     // this frame: no popup, not paused, no power-up aiming, no undo running
extern std::array<int, 53> card_wiggle;    // hint wiggle counter by card
extern std::array<int, 53> card_playable;  // 1 if the card could be played now (for hints)
extern int any_playable;
extern std::array<int, 201> pile_top;      // the last card of each pile (while building the talon)

// Gold amounts from the prices file, read at every level start.
extern int gold_extra, gold_pile, gold_card, gold_fifty, gold_hundred, gold_special;

// Signs over the table: 1 the invalid-move sign, 2 the pile-cleared sign.
constexpr int SIGN_SLOTS = 20;
extern std::array<int, SIGN_SLOTS + 1> sign_kind, sign_x, sign_y, sign_age;

// Undo: the animation counter (0 idle, 1..100 running) and the overlay's length.
extern int undo_anim, undo_length;

// The stuck check: consecutive stuck frames, the end button's fade, and whether the player has
// declined the end-of-level question in this level.
extern int stuck_frames;
extern float stuck_alpha;
extern int stuck_declined;

// The streak display (drawn by the combo bar): record animation counter, and the passing value
// of a streak that was no record with its counter.
extern int combo_record_t, combo_pass_t, combo_pass_n;

// Power-ups and wild-card flights. Their own frames come with the special cards; play looks at
// them to block input and the stuck check while they run.
extern int baseball_on, shotgun_on, shots_fired, bowling_on, joker_on;
extern int wildflight_on;      // a wild card flies from the table into the bar
extern int wildbar_flight_on;  // a wild card flies from the bar to the stable

// ---------------------------------------------------------------------------------------------
// Deck and layout.

int addcard(int pile, int x, int y, int depth, int angle, int kind);
void clearcards(int index);   // -9999 clears all 52
int cardsoverlap(int x1, int y1, int angle1, int x2, int y2, int angle2);
int pointoncard(int x, int y, int angle, int px, int py);
int silhouette(int angle);    // the outline picture that stands for a rotation
void preparecards();
void preparelevel_solitaire();
void dealcards();
// One card as it looks this frame (jitter, hint wiggle, turning over, face, back or obstacle),
// at screen position (x, y); rotation and scale as given.
void drawcard(int i, float x, float y, float angle, float scale, int size);
// The face picture of a stable code or card value (nothing for codes without one).
const Image* facepicture(int value, int suit, int size);
const Image* codepicture(int code, int size);

// ---------------------------------------------------------------------------------------------
// Play.

void playsolitaire();
void updatefree();
int playrule(int value, int rank, int code, bool joker);   // the rule table alone
int cardplayable(int i, bool joker);                      // open, free and the rule
void playcards();
void talon();
void drawtalon(int mode);
void recordstreak(int n);
void pushhistory(int code, int card, int type, int first);
void addsign(int kind, int x, int y);
void clearsigns();
void drawsigns();
bool undo_possible();   // the undo button's enabled state
bool undo_press();      // the button was pressed: starts the undo when the top entry allows it
void undo();
void undooverlay();
void checkend();
void stuckcheck();
void endlevel_now();    // the stuck check's end: straight into the end phase
void endphase();
void specialcard(int card, int byplayer);

// The level screen's hooks.
void solitaire_prepare();           // the prices, then preparelevel_solitaire
void solitaire_save_interrupted();  // when the player file is saved during play
void solitaire_readprices();

// The built-in player: one action when the table waits for the player.
void solitaire_autoplay();
// The win's gold multiplier by the best streak of the level: 1 below five, then a quarter more
// for each card of the streak, at most 3.
float streak_multiplier(int best);

// ---------------------------------------------------------------------------------------------
// The overlay over the table: panels, gold, menu button, card bar, combo bar and talon counter.

extern int cardbar_fill;      // the card bar's displayed fill, 0..360 pixels
extern int combobar_fill;     // the combo bar's displayed width, 0..382 pixels
extern float talon_counter_y; // where the talon counter stands (it slides in and out)
extern std::array<int, 4> cardbar_star_x, cardbar_star_y;   // star marks 1..3, kept for the win screen
void loadoverlay();
void freeoverlay();
void solitaire_load();        // the card pictures and the overlay's, on entering the level screen
void solitaire_release();
float cardbar_target(int T, int c);     // the fill for T layout cards with c left
int cardbar_mark_x(int T, int limit);   // x of a star mark
// Where the three stars hang (index 1..3) for marks at mark_x[1..3]: under their marks where there
// is room, spread apart just enough that no two stars or their numbers touch, within the bar.
std::array<int, 4> cardbar_star_spots(const std::array<int, 4>& mark_x);
int combobar_target(int best);          // the combo bar's width for a best streak
void solitaireui();
void cardbar();
void combobar();
void talon_counter();
int talon_counter_x(int P);   // the middle of the talon's counter (it stands left of the deck)

// ---------------------------------------------------------------------------------------------
// The wild-card bar, the extra bar and the power-ups.

extern float wcbar_y, exbar_y;           // the bars' heights (they slide in and out)
extern int wildflight_c, wildflight_n;   // the flight into the bar: frame and card number
extern float wildflight_x, wildflight_y, wildflight_angle, wildflight_scale;
extern int wildbar_n, wildbar_c;         // the flight from the bar to the stable
extern int wildbar_selected;             // the wild card under the pointer (0 none)
extern std::array<int, 4> extra_fly, extra_glow, extra_type_flying;   // by extra-bar slot 1..3
void loadpowerups();
void freepowerups();
void powerups_reset();            // a new level: bars below the screen, nothing flying or active
void wildflight_start(int n, int x, int y, int angle);
void wildflight();
void wildcardbar();
void wildcard_arc(int n, int& x, int& y, int& angle);   // where held wild card n stands now
int wildcard_select(const std::array<bool, 10>& under); // the highest held card of those under the pointer
void extrabar();
int extra_slot_x(int s);
int extra_code(int type);         // the stable code of a power-up type (0 for an unknown type)
void knockout(int card, bool shatter_at_card);   // the baseball's, shotgun's and bowling's blow
void baseball();
void shotgun();
void joker();
void bowling();
int bowling_pile_under_pointer();
void powerups();                  // the active power-ups, one frame each
bool powerup_has_target();        // an active bat, gun or ball has a card it could hit

// Registers the solitaire as level type 1, its popup and hooks, and its state names.
void solitaire_register();
void solitaire_register_state();
