// The solitaire: deals built from layouts written in memory, the play rule, the talon, undo, the
// stuck check, the end phase and resumed levels. Card outlines are rotated 136 x 200 rectangles
// drawn by the fixture, so the overlap tests are exact and independent of the game's art.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "../tools/balance/card_outline.h"
#include "app/app.h"
#include "app/autoplay.h"
#include "effects/effects.h"
#include "fresh_game.h"
#include "game/level.h"
#include "harness/harness.h"
#include "levelfile.h"
#include "levels/levels.h"
#include "profiles/profiles.h"
#include "solitaire/solitaire.h"
#include "test_util.h"
#include "ui/ui.h"

namespace {

constexpr int P = 1;

// A layout slot in table pixels (the catalogue keeps them divided by 2.8).
levelc::Slot slot(double px, double py, int angle = 0, int kind = 0) {
    return {static_cast<std::int32_t>(std::lround(px / 2.8)), static_cast<std::int32_t>(std::lround(py / 2.8)), angle,
            kind};
}

// 28 cards in 7 columns and 4 rows, none touching another.
std::vector<levelc::Slot> grid28() {
    std::vector<levelc::Slot> s;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 7; ++c) s.push_back(slot(150 + 180 * c, 150 + 230 * r));
    return s;
}

class Solitaire : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        data_ = new TempDir;
        write_card_outlines(*data_ / "solitaire/cardshades");
        write_mask_png(*data_ / "ui/coll2.png", {"###", "###", "###"});
    }
    static void TearDownTestSuite() {
        delete data_;
        data_ = nullptr;
    }

    void SetUp() override {
        start_fresh_game(data_->str(), user_.str());
        clock_ = CreateTimer(50);
        current_player = P;
        set_screen(1440);
        xoff1440 = 5;
        levelframe = 1000;
        levelend = 0;
        level_gold = 0;
        mouse_x = mouse_y = -500;
        mouse_hit1 = mouse_down1_frames = 0;
        loadsolitaire();
        gold_card = 10;
        gold_pile = 25;
        gold_special = 0;
    }
    void TearDown() override {
        freesolitaire();
        end_fresh_game();
    }

    // Writes the catalogue with one solitaire level.
    void level(int L, const std::vector<levelc::Slot>& slots, int covered = 0, int s1 = 12, int s2 = 8, int s3 = 4) {
        levelc::Catalogue cat;
        auto& r = cat.levels[L - 1];
        for (std::size_t k = 0; k < slots.size() && k < 52; ++k) r.slots[k] = slots[k];
        r.type = levelc::file_type_code(1);
        r.cardscovered = covered;
        r.star1 = s1;
        r.star2 = s2;
        r.star3 = s3;
        const auto bytes = levelc::to_bytes(cat);
        write_bytes(*data_ / "levels/levels.lvl", std::string(bytes.begin(), bytes.end()));
        current_level = L;
    }

    void next_clock() { WaitTimer(clock_); }   // another millisecond clock, another deal

    void frames(int n) {
        for (int k = 0; k < n; ++k) {
            playsolitaire();
            mouse_hit1 = 0;
            mouse_down1_frames = mouse_down1_frames > 0 ? mouse_down1_frames + 1 : 0;
        }
    }
    // Deals, and plays on until the first talon card rests on the stable and the cards have
    // turned over.
    void deal() {
        preparelevel_solitaire();
        frames(190 + 25);
        ASSERT_EQ(gamestat, 2);
        ASSERT_EQ(talon_anim[P], 20);
    }
    void click(int x, int y) {
        mouse_x = x;
        mouse_y = y;
        mouse_hit1 = 1;
        mouse_down1_frames = 1;
        frames(1);
        mouse_down1_frames = 0;
        mouse_x = mouse_y = -500;
    }
    void click_card(int i) { click(card_homex[P][i] + xoff1440, card_homey[P][i]); }
    void click_talon() { click(talon_x - 2 * layout_cards[P] + 2 * (talon_count[P] - 1), talon_y); }
    // A dealt table on which nothing fits a power-up on the stable, with the talon spent.
    void stuck_table() {
        level(5, grid28());
        deal();
        talon_count[P] = 1;
        stable_code[P] = 1024;
        stable_rank[P] = 24;
    }
    int code_of(int i) { return card_value[P][i] + (card_suit[P][i] - 1) * 13; }
    // The card on the table, or 0.
    int find_card(bool (*want)(int rank, int stable_rank)) {
        for (int i = 1; i <= 52; ++i)
            if (card_value[P][i] >= 1 && card_value[P][i] <= 13 && card_fly[P][i] == 0 &&
                want(card_value[P][i], stable_rank[P]))
                return i;
        return 0;
    }

    static TempDir* data_;
    TempDir user_;
    int clock_ = 0;
};
TempDir* Solitaire::data_ = nullptr;

bool fits(int v, int r) { return playrule(v, r, r, false) == 1; }
bool misfits(int v, int r) { return playrule(v, r, r, false) == 0; }

// ---------------------------------------------------------------------------------------------
// The rule table.

TEST(SolitaireRule, RanksWrapAroundAndWildCardsCountOneBelow) {
    struct Case {
        const char* what;
        int rank, code;
        std::set<int> playable;   // among the ranks 1..13
    };
    const Case cases[] = {
        {"King", 13, 26, {1, 12}},
        {"Ace", 1, 14, {13, 2}},
        {"Seven", 7, 7, {6, 8}},
        {"wild card 5 from the bar", 0, 129, {5, 3}},
        {"wild card 2 from the bar", 0, 126, {13, 2}},
        {"wild card 3 from the bar", 0, 127, {1, 3}},
        {"power-up from the extra bar", 24, 1024, {}},
        {"power-up card from the layout", 1025, 1025, {}},
        {"empty stable", 0, 0, {}},
    };
    for (const Case& c : cases) {
        std::set<int> got;
        for (int v = 1; v <= 13; ++v)
            if (playrule(v, c.rank, c.code, false)) got.insert(v);
        EXPECT_EQ(got, c.playable) << c.what;
    }
}

TEST(SolitaireRule, SpecialCardsAlwaysFitAndUnknownValuesNever) {
    for (int v : {126, 133, 201, 301, 401, 501, 502, 1024, 1025, 1026, 1030}) EXPECT_EQ(playrule(v, 24, 1024, false), 1) << v;
    for (int v : {0, -3, 14, 99, 200, 410, 503, 2000}) EXPECT_EQ(playrule(v, v - 1, v - 1, false), 0) << v;
    // The joker makes every card fit, but never a missing one.
    EXPECT_EQ(playrule(7, 24, 1024, true), 1);
    EXPECT_EQ(playrule(99, 24, 1024, true), 1);
    EXPECT_EQ(playrule(0, 24, 1024, true), 0);
}

TEST(SolitaireRule, SilhouetteNumbers) {
    const std::pair<int, int> cases[] = {{0, 0}, {4, 0}, {5, 5}, {179, 175}, {180, 0}, {185, 5}, {-5, 175}, {-181, 175}, {-7200, 0}};
    for (auto [angle, q] : cases) EXPECT_EQ(silhouette(angle), q) << angle;
}

// ---------------------------------------------------------------------------------------------
// Hit tests.

TEST_F(Solitaire, OverlapAndPointerFollowTheOutline) {
    EXPECT_EQ(cardsoverlap(300, 300, 0, 430, 300, 0), 1);     // 130 apart, 136 wide
    EXPECT_EQ(cardsoverlap(300, 300, 0, 440, 300, 0), 0);
    EXPECT_EQ(cardsoverlap(300, 300, 90, 480, 300, 90), 1);   // turned: 200 wide
    EXPECT_EQ(cardsoverlap(300, 300, 0, 300, 499, 0), 1);     // inside the box, 199 tall
    EXPECT_EQ(cardsoverlap(300, 300, 0, 300, 500, 0), 0);     // the box test refuses 200
    EXPECT_EQ(pointoncard(300, 300, 0, 300, 300), 1);
    EXPECT_EQ(pointoncard(300, 300, 0, 360, 390), 1);
    EXPECT_EQ(pointoncard(300, 300, 0, 375, 300), 0);         // beyond the edge at 68
    EXPECT_EQ(pointoncard(300, 300, 90, 375, 300), 1);        // the turned card is wider
    EXPECT_EQ(pointoncard(300, 300, 0, 300, 400), 0);         // the box refuses 100
}

TEST_F(Solitaire, MissingOutlinesNeverCrashAndNeverHit) {
    freesolitaire();
    EXPECT_EQ(cardsoverlap(300, 300, 0, 310, 300, 0), 0);
    EXPECT_EQ(pointoncard(300, 300, 0, 300, 300), 0);
}

// ---------------------------------------------------------------------------------------------
// The deal.

TEST_F(Solitaire, TwentyEightCardsLeaveATalonOf24AndTheFirstStableCardFits) {
    level(5, grid28());
    for (int round = 0; round < 8; ++round) {
        next_clock();
        preparelevel_solitaire();
        ASSERT_EQ(layout_cards[P], 28);
        EXPECT_EQ(talon_count[P], 24);
        // No card twice in the layout; the suit follows the index.
        std::set<int> codes;
        for (int i = 1; i <= 28; ++i) {
            ASSERT_GE(card_value[P][i], 1);
            ASSERT_LE(card_value[P][i], 13);
            EXPECT_EQ(card_suit[P][i], i % 4 + 1);
            codes.insert(code_of(i));
            EXPECT_EQ(used_cards[P][code_of(i)], 1);
        }
        EXPECT_EQ(codes.size(), 28u);
        // The first card drawn is talon position 23, and it fits some pile top.
        const int first = talon_card[P][23];
        bool fit = false;
        for (int p = 1; p <= 20; ++p) fit |= pile_top[p] > 0 && (first % 13 == pile_top[p] + 1 || first % 13 == pile_top[p] - 1);
        EXPECT_TRUE(fit) << "round " << round << " card " << first;
        // Positions below it never repeat a card of the layout or of each other.
        std::set<int> talon;
        for (int j = 1; j <= 22; ++j) {
            EXPECT_EQ(used_cards[P][talon_card[P][j]], 0);
            EXPECT_TRUE(talon.insert(talon_card[P][j]).second);
            EXPECT_NE(talon_card[P][j], first);
        }
        frames(190 + 25);
        EXPECT_EQ(talon_count[P], 23);
        EXPECT_EQ(stable_code[P], first);
        EXPECT_EQ(used_cards[P][first], 2);
        EXPECT_EQ(history_count[P], 1);
        EXPECT_EQ(history_first[P][1], 1);
        EXPECT_EQ(firstdraw[P], 0);
    }
}

TEST_F(Solitaire, WithoutAFittingPileTopTheTalonGivesUpAfterAThousandTries) {
    // Only gold cards: no pile top is a rank, so the first stable card cannot be guaranteed.
    level(5, {slot(300, 300, 0, 15), slot(600, 300, 0, 16), slot(900, 300, 0, 15)});
    testing::internal::CaptureStdout();
    preparelevel_solitaire();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(talon_count[P], 52);
    EXPECT_NE(log.find("preparecards() - talon stable verteilung - Fehler, Endlosschleife, i=51\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Endlosschleife, i=50"), std::string::npos);
    EXPECT_NE(log.find("set 50 gold"), std::string::npos);
    EXPECT_GE(talon_card[P][51], 1);
    EXPECT_LE(talon_card[P][51], 52);
}

TEST_F(Solitaire, RanksFollowTheIndexTwoThirdsOfTheTimeOnLevelOneAndHalfElsewhere) {
    // Cards whose rank is i mod 13 + 1: on level 1, 2/3 + 1/3 * 1/13 of them; elsewhere
    // 1/2 + 1/2 * 1/13. 40 deals of 28 cards give a spread of about 0.015.
    const std::pair<int, double> cases[] = {{1, 0.692}, {6, 0.538}};
    for (auto [L, expected] : cases) {
        level(L, grid28());
        int pattern = 0, total = 0;
        for (int round = 0; round < 40; ++round) {
            next_clock();
            preparelevel_solitaire();
            for (int i = 1; i <= 28; ++i, ++total) pattern += card_value[P][i] == i % 13 + 1;
        }
        EXPECT_NEAR(static_cast<double>(pattern) / total, expected, 0.06) << "level " << L;
    }
}

TEST_F(Solitaire, PilesStackByOverlapAndTheLastOverlappedCardDecides) {
    // 1 and 2 lie apart; 3 overlaps both and joins 2's pile; 4 overlaps all three and lies on 3.
    level(5, {slot(330, 300), slot(570, 300), slot(450, 320), slot(450, 420), slot(1000, 300)});
    preparelevel_solitaire();
    EXPECT_EQ(pile_count[P], 3);
    const int piles[] = {0, 1, 2, 2, 2, 3}, depths[] = {0, 1, 1, 2, 3, 1};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(card_pile[P][i], piles[i]) << i;
        EXPECT_EQ(card_depth[P][i], depths[i]) << i;
    }
    EXPECT_EQ(pile_cards[P][2], 3);
    EXPECT_EQ(pile_x[P][2], card_homex[P][2]);
}

TEST_F(Solitaire, FaceDownCardsAreBottomCardsFirstAndNeverBlockedOnes) {
    // Four bottom cards (the second frozen), a card on the first; three to cover.
    level(5, {slot(200, 300), slot(500, 300, 0, 7), slot(800, 300), slot(1100, 300), slot(230, 330), slot(1300, 700)}, 3);
    preparelevel_solitaire();
    // The three lowest-numbered unblocked bottom cards: 1, 3, 4; the fifth bottom card (6) and
    // the upper card (5) stay face up, the frozen card keeps its ice.
    const int open[] = {0, 0, 0, 0, 0, 10, 10};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(card_open[P][i], open[i]) << i;
        EXPECT_EQ(card_active[P][i], i == 5 || i == 6 ? 1 : 0) << i;
    }
    EXPECT_EQ(card_blocker[P][2], 200);
    EXPECT_GE(card_value[P][2], 1);   // blocked cards get a rank like the rest
    EXPECT_LE(card_value[P][2], 13);
    // After the deal the free face-down cards have turned over; card 1 is still covered.
    frames(190 + 25);
    EXPECT_EQ(card_active[P][1], 0);
    EXPECT_EQ(card_open[P][1], 0);
    EXPECT_EQ(card_active[P][3], 1);
    EXPECT_EQ(card_open[P][3], 1);
    EXPECT_EQ(card_open[P][2], 0);
}

TEST_F(Solitaire, TheDealAnimationRunsFrom52To190) {
    level(5, grid28());
    preparelevel_solitaire();
    EXPECT_EQ(gamestat, 1);
    frames(51);
    EXPECT_EQ(card_dealt[P][1], 0);
    EXPECT_EQ(deck_cards[P], 28);
    frames(1);
    EXPECT_EQ(card_dealt[P][1], 2);
    EXPECT_EQ(deck_cards[P], 27);
    frames(137);
    EXPECT_EQ(gamestat, 1);
    frames(1);
    EXPECT_EQ(gamestat, 2);
    for (int i = 1; i <= 28; ++i) {
        EXPECT_EQ(card_x[P][i], card_homex[P][i]) << i;
        EXPECT_EQ(card_y[P][i], card_homey[P][i]) << i;
    }
}

// ---------------------------------------------------------------------------------------------
// Play.

TEST_F(Solitaire, AFittingCardFliesToTheStableAndAWrongOneOnlyShowsTheSign) {
    level(5, grid28());
    for (int round = 0; round < 20 && !find_card(fits); ++round) {
        next_clock();
        deal();
    }
    const int good = find_card(fits), bad = find_card(misfits);
    ASSERT_GT(good, 0);
    ASSERT_GT(bad, 0);
    const int before = stable_code[P];
    click_card(bad);
    EXPECT_EQ(stable_code[P], before);
    EXPECT_EQ(card_fly[P][bad], 0);
    EXPECT_EQ(sign_kind[1], 1);
    EXPECT_GT(sign_age[1], 0);

    const int code = code_of(good);
    click_card(good);
    EXPECT_EQ(stable_code[P], code);   // at once, while the card still flies
    EXPECT_EQ(stable_rank[P], card_value[P][good]);
    EXPECT_EQ(streak, 1);
    EXPECT_EQ(history_count[P], 2);
    EXPECT_EQ(history_type[P][2], 1);
    EXPECT_EQ(history_card[P][2], good);
    EXPECT_EQ(level_gold, 10);
    EXPECT_GT(card_fly[P][good], 0);
    EXPECT_EQ(stable_show[P], before);
    frames(30);
    EXPECT_EQ(card_value[P][good], 0);
    EXPECT_EQ(stable_show[P], code);
}

TEST_F(Solitaire, UndoIsRefusedAfterTheFirstDrawAndPutsTheSecondBack) {
    level(5, grid28());
    deal();
    undo_count[P] = 3;
    const int first = stable_code[P];
    EXPECT_FALSE(undo_press());
    EXPECT_EQ(undo_count[P], 3);

    click_talon();
    frames(20);
    ASSERT_EQ(talon_count[P], 22);
    const int second = stable_code[P];
    EXPECT_EQ(second, talon_card[P][22]);
    EXPECT_EQ(used_cards[P][second], 2);
    ASSERT_TRUE(undo_press());
    EXPECT_EQ(undo_count[P], 2);
    EXPECT_EQ(undo_used[P], 1);
    EXPECT_FALSE(undo_press());   // one at a time
    frames(100);
    EXPECT_EQ(undo_anim, 0);
    EXPECT_EQ(talon_count[P], 23);
    EXPECT_EQ(stable_code[P], first);
    EXPECT_EQ(stable_rank[P], (first - 1) % 13 + 1);
    EXPECT_EQ(used_cards[P][second], 0);
    EXPECT_EQ(history_count[P], 1);
    EXPECT_FALSE(undo_press());   // back at the first draw
    // Drawing again brings the same card.
    click_talon();
    frames(20);
    EXPECT_EQ(stable_code[P], second);
}

TEST_F(Solitaire, UndoOfALayoutCardPutsItBackAndHoldsPlayMeanwhile) {
    level(5, grid28());
    for (int round = 0; round < 20 && !find_card(fits); ++round) {
        next_clock();
        deal();
    }
    const int i = find_card(fits);
    ASSERT_GT(i, 0);
    const int first = stable_code[P], rank = card_value[P][i], pile = card_pile[P][i];
    click_card(i);
    frames(30);
    frames(1);   // the pile is reported cleared
    ASSERT_EQ(pile_cards[P][pile], -1);
    undo_count[P] = 1;
    ASSERT_TRUE(undo_press());
    // While the undo runs no click reaches the table.
    const int talon_before = talon_count[P];
    frames(5);
    click_talon();
    EXPECT_EQ(talon_count[P], talon_before);
    frames(100);
    EXPECT_EQ(card_value[P][i], rank);
    EXPECT_EQ(card_x[P][i], card_homex[P][i]);
    EXPECT_EQ(stable_code[P], first);
    EXPECT_EQ(history_count[P], 1);
    EXPECT_EQ(pile_cards[P][pile], 1);   // counted from one again, not reported a second time
    const int signs = std::count(sign_kind.begin(), sign_kind.end(), 2);
    const int gold = level_gold;
    frames(5);
    EXPECT_EQ(level_gold, gold);
    EXPECT_EQ(std::count(sign_kind.begin(), sign_kind.end(), 2), signs);
    // It can be played again.
    click_card(i);
    EXPECT_GT(card_fly[P][i], 0);
}

TEST_F(Solitaire, APileIsReportedClearedOnceWithGoldOnlyOnTheScreen) {
    struct Case {
        const char* what;
        double x;
        int gold;   // the card's gold and the pile's
    };
    for (const Case& c : {Case{"on the screen", 300, 10 + 25}, Case{"beyond the right edge", 1500, 0}}) {
        level(5, {slot(c.x, 400), slot(700, 400)});
        bool found = false;
        for (int round = 0; round < 60 && !found; ++round) {
            next_clock();
            deal();
            found = cardplayable(1, false);
        }
        ASSERT_TRUE(found) << c.what;
        level_gold = 0;
        click_card(1);
        frames(3);
        EXPECT_EQ(pile_cards[P][1], -1) << c.what;
        EXPECT_EQ(level_gold, c.gold) << c.what;
        frames(3);
        EXPECT_EQ(level_gold, c.gold) << c.what;
        EXPECT_EQ(std::count(sign_kind.begin(), sign_kind.end(), 2), 1) << c.what;
        EXPECT_EQ(gamestat, 2) << c.what;
    }
}

TEST_F(Solitaire, ClearingTheLastPileEndsTheLevel) {
    level(5, {slot(300, 400)});
    bool found = false;
    for (int round = 0; round < 60 && !found; ++round) {
        next_clock();
        deal();
        found = cardplayable(1, false);
    }
    ASSERT_TRUE(found);
    click_card(1);
    frames(1);
    EXPECT_EQ(gamestat, 3);
    frames(31);
    EXPECT_EQ(cards_on_table, 0);
    EXPECT_EQ(levelresult, 1);
    EXPECT_EQ(stars, 3);
    EXPECT_GE(levelend, 1);
}

TEST_F(Solitaire, AOnePositionTalonCannotBeDrawnAndTheStuckCheckEndsAfter41Frames) {
    stuck_table();
    click_talon();
    EXPECT_EQ(talon_count[P], 1);
    EXPECT_EQ(draw_pending, 0);
    frames(39);   // 40 stuck frames so far
    EXPECT_EQ(gamestat, 2);
    frames(1);
    EXPECT_EQ(gamestat, 3);
    EXPECT_EQ(popup_state, 0);
}

TEST_F(Solitaire, StuckWithAWildCardInHandAsksFirst) {
    stuck_table();
    wc_stock[P][5] = 1;
    frames(41);
    EXPECT_EQ(gamestat, 2);
    EXPECT_EQ(popup_id, 507);
    EXPECT_GT(popup_state, 0);
    // Declined: the question is not asked again, the level goes on.
    popup_state = 0;
    popup_id = 0;
    stuck_declined = 1;
    frames(60);
    EXPECT_EQ(popup_state, 0);
    EXPECT_EQ(gamestat, 2);
    EXPECT_FLOAT_EQ(stuck_alpha, 1.0f);
    endlevel_now();
    EXPECT_EQ(gamestat, 3);
}

TEST_F(Solitaire, TheDealIsNeverCalledStuck) {
    // 51 plain cards leave a talon of one: nothing is hinted while dealing, yet the deal runs on.
    std::vector<levelc::Slot> s;
    for (int k = 0; k < 51; ++k) s.push_back(slot(100 + 24 * k, 300 + 10 * (k % 3)));
    level(5, s);
    preparelevel_solitaire();
    EXPECT_EQ(talon_count[P], 1);
    frames(150);
    EXPECT_EQ(gamestat, 1);
}

TEST_F(Solitaire, StarsFromTheCardsLeft) {
    struct Case {
        int s1, s2, s3, left, result, stars;
    };
    const Case cases[] = {
        {12, 8, 4, 10, 1, 1}, {5, 5, 5, 5, 1, 3}, {12, 8, 4, 13, 2, 0}, {12, 8, 4, 12, 1, 1},
        {12, 8, 4, 8, 1, 2},  {12, 8, 4, 5, 1, 2}, {12, 8, 4, 4, 1, 3}, {12, 8, 4, 0, 1, 3},
    };
    for (const Case& c : cases) {
        level(5, grid28(), 0, c.s1, c.s2, c.s3);
        deal();
        endlevel_now();   // as the stuck check's end button does
        cards_on_table = c.left;   // the end phase counts nothing itself: the last count holds
        frames(1);
        EXPECT_EQ(levelresult, c.result) << c.s1 << "/" << c.s2 << "/" << c.s3 << " with " << c.left;
        EXPECT_EQ(stars, c.stars) << c.s1 << "/" << c.s2 << "/" << c.s3 << " with " << c.left;
        frames(28);
        EXPECT_EQ(levelend, 0);
        frames(1);
        EXPECT_EQ(levelend, 1);
        levelend = 0;
    }
}

TEST_F(Solitaire, AnInterruptedLevelResumesWithoutANewDeal) {
    level(5, grid28());
    deal();
    click_talon();
    frames(20);
    solitaire_save_interrupted();
    ASSERT_EQ(savegame_active[P], 1);
    const auto values = card_value[P], talon = talon_card[P];
    const int count = talon_count[P], code = stable_code[P], hist = history_count[P];
    next_clock();
    preparelevel_solitaire();
    EXPECT_EQ(gamestat, 2);
    EXPECT_EQ(deal_timer, 190);
    EXPECT_EQ(talon_anim[P], 20);
    EXPECT_EQ(savegame_active[P], 0);
    EXPECT_EQ(card_value[P], values);
    EXPECT_EQ(talon_card[P], talon);
    frames(3);
    EXPECT_EQ(talon_count[P], count);   // no draw of its own
    EXPECT_EQ(stable_code[P], code);
    EXPECT_EQ(history_count[P], hist);
}

TEST_F(Solitaire, ADamagedStoredLevelIsDealtAfresh) {
    level(5, grid28());
    deal();
    solitaire_save_interrupted();
    card_pile[P][3] = 5000;   // an index no table has
    preparelevel_solitaire();
    EXPECT_EQ(gamestat, 1);
    EXPECT_EQ(card_pile[P][3], 3);
    frames(220);
    EXPECT_EQ(gamestat, 2);
}

TEST_F(Solitaire, SavingOutsidePlayStoresNothing) {
    level(5, grid28());
    preparelevel_solitaire();   // still dealing
    solitaire_save_interrupted();
    EXPECT_EQ(savegame_active[P], 0);
}

// ---------------------------------------------------------------------------------------------
// Gold, signs and streaks.

TEST_F(Solitaire, GoldIsSplitIntoPiecesAndPaidOnlyOnTheScreen) {
    struct Case {
        float x, y;
        int mode, level, player;
    };
    const Case cases[] = {
        {700, 500, 1, 88, 0}, {700, 500, 2, 0, 88}, {700, 500, 3, 0, 0},
        {0, 500, 1, 0, 0},    {1440, 500, 1, 0, 0}, {700, 1080, 2, 0, 0},
    };
    for (const Case& c : cases) {
        level_gold = 0;
        player_gold[P] = 0;
        cleareffects();
        givegold(88, c.x, c.y, c.mode);
        EXPECT_EQ(level_gold, c.level) << c.x << "," << c.y << " mode " << c.mode;
        EXPECT_EQ(player_gold[P], c.player) << c.x << "," << c.y << " mode " << c.mode;
        std::multiset<int> numbers;
        for (int s = 1; s <= EFF_SLOTS; ++s)
            if (eff_kind[s] >= 42000 && eff_kind[s] < 42200) numbers.insert(eff_kind[s] - 42000);
        const bool inside = c.x > 0 && c.x < 1440 && c.y > 0 && c.y < 1080;
        const std::multiset<int> expected = inside ? std::multiset<int>{50, 25, 10, 3} : std::multiset<int>{};
        EXPECT_EQ(numbers, expected);
    }
}

TEST_F(Solitaire, SignsTakeTheFirstFreeSlotAndShareTheLast) {
    clearsigns();
    for (int k = 0; k < 25; ++k) addsign(1, 100 + k, 200);
    for (int s = 1; s <= 19; ++s) EXPECT_EQ(sign_x[s], 100 + s - 1);
    EXPECT_EQ(sign_x[20], 124);
    for (int k = 0; k < 59; ++k) drawsigns();
    EXPECT_EQ(sign_age[1], 0);
    EXPECT_EQ(std::count(sign_age.begin(), sign_age.end(), 0), 21);
    addsign(2, 50, 300);
    drawsigns();
    EXPECT_EQ(sign_y[1], 298);   // the cleared sign rises
}

TEST_F(Solitaire, StreaksAreRecordedWhenTheTalonIsDrawn) {
    level(5, grid28());
    deal();
    best_streak[P] = 6;
    streak = 4;
    drawtalon(0);
    EXPECT_EQ(best_streak[P], 6);
    EXPECT_EQ(combo_pass_n, 4);
    EXPECT_EQ(streak, 0);
    streak = 9;
    drawtalon(0);
    EXPECT_EQ(best_streak[P], 9);
    EXPECT_EQ(combo_record_t, 1);
    streak = 3;
    drawtalon(1);   // a power-up's draw keeps the streak
    EXPECT_EQ(streak, 3);
}

// ---------------------------------------------------------------------------------------------
// Obstacles, wild cards and power-ups.

// Makes every card of the given value fit the stable.
void stable_fits(int v) {
    stable_rank[P] = v % 13 + 1;
    stable_code[P] = stable_rank[P];
}

TEST_F(Solitaire, AntiIceFreesEveryFrozenCardAndACoveredOneTurnsOnlyWhenUncovered) {
    // Ice at 1 (free) and 2 (under card 3); the thaw card at 4.
    level(5, {slot(300, 300, 0, 7), slot(700, 300, 0, 7), slot(730, 330), slot(1100, 300, 0, 8), slot(1100, 700)});
    deal();
    ASSERT_GT(card_depth[P][3], card_depth[P][2]);
    ASSERT_EQ(card_blocker[P][1], 200);
    const int streak_before = streak;
    click_card(4);
    EXPECT_EQ(card_value[P][4], 0);   // it leaves the table at once
    EXPECT_EQ(streak, streak_before + 1);
    for (int i : {1, 2}) {
        EXPECT_EQ(card_blocker[P][i], 0) << i;
        EXPECT_EQ(card_active[P][i], 1) << i;
    }
    frames(12);
    EXPECT_EQ(card_open[P][1], 1);   // free: it turned over
    EXPECT_EQ(card_open[P][2], 0);   // still under card 3
    EXPECT_EQ(cardplayable(2, true), 0);
    stable_fits(card_value[P][3]);
    click_card(3);
    frames(12);
    EXPECT_EQ(card_open[P][2], 1);
}

TEST_F(Solitaire, TheStoneCutterHalvesADoubleStoneAndASecondOneFreesIt) {
    level(5, {slot(300, 300, 0, 13), slot(300, 700, 0, 12), slot(700, 300, 0, 14), slot(1100, 300, 0, 14)});
    deal();
    click_card(3);
    EXPECT_EQ(card_blocker[P][1], 400);
    EXPECT_EQ(card_active[P][1], 0);
    EXPECT_EQ(card_blocker[P][2], 0);   // the single stone is gone
    EXPECT_EQ(card_active[P][2], 1);
    click_card(4);
    EXPECT_EQ(card_blocker[P][1], 0);
    EXPECT_EQ(card_active[P][1], 1);
}

TEST_F(Solitaire, TheBowlingBallTakesAWholePileFaceDownAndFrozenCardsIncluded) {
    // One pile of three: face down at the bottom, frozen in the middle, plain on top.
    level(5, {slot(300, 300), slot(330, 330, 0, 7), slot(360, 360), slot(1100, 700)}, 1);
    deal();
    const int pile = card_pile[P][1];
    ASSERT_EQ(card_pile[P][2], pile);
    ASSERT_EQ(card_pile[P][3], pile);
    ASSERT_EQ(card_active[P][1], 0);
    ASSERT_EQ(card_blocker[P][2], 200);
    bowling_on = 1;
    frames(2);
    const int gold = level_gold, talon = talon_count[P], stable_streak = streak;
    click_card(3);
    for (int i : {1, 2, 3}) EXPECT_EQ(card_value[P][i], 0) << i;
    EXPECT_GT(card_value[P][4], 0);
    EXPECT_EQ(level_gold, gold + 3 * gold_card);
    EXPECT_EQ(pile_cards[P][pile], 0);
    EXPECT_EQ(bowling_on, 0);
    EXPECT_EQ(streak, stable_streak);   // knock-outs are no plays
    frames(1);
    EXPECT_EQ(talon_count[P], talon - 1);   // and the talon gives the next card
}

TEST_F(Solitaire, APowerUpFromTheExtraBarLeavesRank24AndTheBatKnocksOutOneCard) {
    level(5, grid28());
    deal();
    extra_slot[P][2] = 1;
    const int streak_before = streak;
    click(extra_slot_x(2), static_cast<int>(exbar_y) - 100);
    EXPECT_GT(extra_fly[2], 0);   // the press frame is its first
    EXPECT_EQ(streak, streak_before + 1);
    frames(48);
    EXPECT_EQ(extra_slot[P][2], 1);
    frames(1);
    EXPECT_EQ(extra_slot[P][2], 0);
    EXPECT_EQ(stable_code[P], 1024);
    EXPECT_EQ(stable_rank[P], 24);
    EXPECT_EQ(baseball_on, 1);
    for (int i = 1; i <= 28; ++i) EXPECT_EQ(cardplayable(i, false), 0) << i;
    const int talon = talon_count[P];
    click_card(1);
    EXPECT_EQ(card_value[P][1], 0);
    EXPECT_EQ(baseball_on, 0);
    frames(1);
    EXPECT_EQ(talon_count[P], talon - 1);
    EXPECT_LE(stable_rank[P], 13);
}

TEST_F(Solitaire, TheShotgunFiresTwiceAndAKnockedOutBreakerStillWorks) {
    level(5, {slot(300, 300, 0, 7), slot(700, 300, 0, 8), slot(1100, 300), slot(1100, 700)});
    deal();
    shotgun_on = 1;
    frames(2);
    EXPECT_EQ(shotgun_on, 2);
    EXPECT_EQ(input_allowed, 0);   // aiming holds normal play
    const int s = streak;
    click_card(2);
    EXPECT_EQ(card_value[P][2], 0);
    EXPECT_EQ(card_blocker[P][1], 0);   // the thaw card did its work
    EXPECT_EQ(shotgun_on, 2);
    EXPECT_EQ(shots_fired, 1);
    click_card(3);
    EXPECT_EQ(card_value[P][3], 0);
    EXPECT_EQ(shotgun_on, 0);
    EXPECT_EQ(streak, s);
}

TEST_F(Solitaire, WildCardsFlyIntoTheBarAndFromThereToTheStable) {
    level(5, {slot(300, 300, 0, 2), slot(700, 300), slot(1100, 300)});
    deal();
    const int n = card_value[P][1] - 124;
    ASSERT_GE(n, 2);
    ASSERT_LE(n, 9);
    click_card(1);
    EXPECT_EQ(wildflight_on, 1);
    EXPECT_EQ(wc_stock[P][n], 0);
    // Nothing is played while it flies.
    stable_fits(card_value[P][2]);
    frames(1);
    click_card(2);
    EXPECT_GT(card_value[P][2], 0);
    frames(154);
    EXPECT_EQ(wildflight_on, 0);
    EXPECT_EQ(wc_stock[P][n], 1);
    // The card stands on the bar; a click on it sends it to the stable.
    int x, y, a;
    wildcard_arc(n, x, y, a);
    const int history = history_count[P];
    click(x, y - 40);
    EXPECT_EQ(wc_stock[P][n], 0);
    EXPECT_EQ(wildcard_used[P], 1);
    frames(60);
    EXPECT_EQ(stable_code[P], 124 + n);
    EXPECT_EQ(stable_rank[P], 0);
    EXPECT_EQ(history_count[P], history + 1);
    EXPECT_EQ(history_type[P][history + 1], 3);
    EXPECT_FALSE(undo_possible());
}

TEST_F(Solitaire, OfTheHeldWildCardsUnderThePointerTheHighestIsSelected) {
    level(5, grid28());
    deal();
    wc_stock[P][3] = wc_stock[P][7] = 1;
    std::array<bool, 10> under{};
    under[3] = under[7] = true;
    EXPECT_EQ(wildcard_select(under), 7);
    under[7] = false;
    EXPECT_EQ(wildcard_select(under), 3);
    under[9] = true;   // not held
    EXPECT_EQ(wildcard_select(under), 3);
    // On the bar itself: 6 and 7 overlap, and between them 7 wins.
    wc_stock[P][3] = 0;
    wc_stock[P][6] = 1;
    int x6, y6, a6, x7, y7, a7;
    wildcard_arc(6, x6, y6, a6);
    wildcard_arc(7, x7, y7, a7);
    mouse_x = (x6 + x7) / 2;
    mouse_y = (y6 + y7) / 2 - 40;
    ASSERT_TRUE(pointoncard(x6, y6, a6, mouse_x, mouse_y));
    ASSERT_TRUE(pointoncard(x7, y7, a7, mouse_x, mouse_y));
    playsolitaire();
    EXPECT_EQ(wildbar_selected, 7);
}

TEST_F(Solitaire, ASecondJokerDoesNotRestartTheFirst) {
    level(5, {slot(300, 300, 0, 6), slot(700, 300, 0, 6), slot(1100, 300), slot(1100, 700)});
    deal();
    click_card(1);
    EXPECT_EQ(joker_on, 2);   // its first frame runs at once
    frames(50);
    const int running = joker_on;
    EXPECT_GT(running, 40);
    // With the joker every free card fits, whatever lies on the stable.
    EXPECT_EQ(cardplayable(3, true), 1);
    click_card(2);
    EXPECT_EQ(joker_on, running + 1);
    int left = 0;
    while (joker_on > 0 && left < 400) {
        frames(1);
        ++left;
    }
    EXPECT_EQ(1 + 50 + 1 + left, 200);   // 200 frames from the first joker's press
}

TEST_F(Solitaire, ABatWithNothingToHitDoesNotHoldTheLevelOpen) {
    // Only a frozen card is left and the talon is spent: the bat can hit nothing.
    level(5, {slot(300, 300, 0, 7), slot(1100, 700)});
    deal();
    card_value[P][2] = 0;
    talon_count[P] = 1;
    baseball_on = 1;
    stable_code[P] = 1024;
    stable_rank[P] = 24;
    frames(45);
    EXPECT_EQ(gamestat, 3);
}

// ---------------------------------------------------------------------------------------------
// The built-in player.

TEST_F(Solitaire, TheBuiltInPlayerPlaysALevelToItsEndThroughThePointer) {
    TempDir dir;
    write_bytes(dir / "auto.txt", "1 autoplay on\n");
    HarnessOptions opt;
    opt.script = dir / "auto.txt";
    ASSERT_TRUE(harness_load_script(opt));
    harness_begin_frame();
    ASSERT_TRUE(autoplay_on());
    scale_x = scale_y = 1;
    level(5, grid28());
    deal();
    // The frame's input poll as the main loop makes it: only the pointer and the left button.
    int plays = 0;
    for (int f = 0; f < 4000 && gamestat == 2; ++f) {
        input_frame_boundary();
        mouse_x = MouseX();
        mouse_y = MouseY();
        mouse_hit1 = MouseHit(1) > 0 ? 1 : 0;
        mouse_down1_frames = MouseDown(1) ? mouse_down1_frames + 1 : 0;
        const int before = history_count[P];
        playsolitaire();
        harness_end_frame();   // where the built-in player's press is let go
        if (history_count[P] > before && history_type[P][history_count[P]] == 1) ++plays;
    }
    EXPECT_EQ(gamestat, 3);
    EXPECT_GT(plays, 0);
    EXPECT_TRUE(talon_count[P] <= 1 || cards_on_table == 0);   // it ends by clearing or when spent
    EXPECT_EQ(cards_on_table, 28 - plays);
    write_bytes(dir / "auto.txt", "");
    ASSERT_TRUE(harness_load_script(opt));
    input_feed::mouse_button(1, false);
}

TEST_F(Solitaire, StuckTheBuiltInPlayerUsesItsPowerUpsBeforeItGivesUp) {
    TempDir dir;
    write_bytes(dir / "auto.txt", "1 autoplay on\n");
    HarnessOptions opt;
    opt.script = dir / "auto.txt";
    ASSERT_TRUE(harness_load_script(opt));
    harness_begin_frame();
    scale_x = scale_y = 1;
    stuck_table();
    extra_slot[P][1] = 3;   // the bowling ball
    extra_slot[P][3] = 2;   // the shotgun
    const int before = cards_on_table;
    for (int f = 0; f < 3000 && gamestat == 2; ++f) {
        input_frame_boundary();
        mouse_x = MouseX();
        mouse_y = MouseY();
        mouse_hit1 = MouseHit(1) > 0 ? 1 : 0;
        mouse_down1_frames = MouseDown(1) ? mouse_down1_frames + 1 : 0;
        playsolitaire();
        harness_end_frame();
    }
    EXPECT_EQ(gamestat, 3);
    EXPECT_EQ(extra_slot[P][1], 0);
    EXPECT_EQ(extra_slot[P][3], 0);
    EXPECT_LE(cards_on_table, before - 3);   // a pile of at least one and two shots
    write_bytes(dir / "auto.txt", "");
    ASSERT_TRUE(harness_load_script(opt));
    input_feed::mouse_button(1, false);
}

}  // namespace
