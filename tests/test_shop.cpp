// Pip's wagon: what the wild-card fan costs, buying and selling helpers, the pockets they go
// into, the purse that never goes below zero, and which message wins.
#include <gtest/gtest.h>

#include "app/app.h"
#include "effects/effects.h"
#include "fresh_game.h"
#include "profiles/profiles.h"
#include "shop/shop.h"
#include "test_util.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {

// Fixture for the shop tests: every test starts a fresh game over a temporary folder, uses player
// P, and reads its prices from a file it writes itself; TearDown ends the game so the next test
// starts from nothing.
class Shop : public ::testing::Test {
protected:
    void SetUp() override {
        // A prices file whose five shop lines all differ, so a line read from the wrong place shows.
        write_bytes(dir / "data/texts/prices.txt", prices_file({60, 120, 200, 300, 350, 999}));
        // The data folder and the user folder both lie inside the same temporary directory.
        start_fresh_game(dir / "data", dir.str());
        choose_player(P);
        // loadprices runs before shop_readprices, so the shop's prices are read after the prices
        // file has been loaded.
        loadprices();
        shop_readprices();
        // Clears any message and its frame counter left over from setup, so tests that check
        // shop_message start from 0.
        shop_message = shop_message_frame = 0;
        clearglow();
    }
    void TearDown() override { end_fresh_game(); }
    // Clears wild-card stock 0..10 for P, then marks each listed number as held; a number listed
    // twice is simply set to 1 again.
    void hold_wildcards(std::initializer_list<int> held) {
        for (int n = 0; n <= 10; ++n) wc_stock[P][n] = 0;
        for (int n : held) wc_stock[P][n] = 1;
    }
    // The single player whose gold, wild cards and pockets every test reads and writes.
    static constexpr int P = 3;
    TempDir dir;
};

}  // namespace

// The sixth value, 999, is never expected anywhere, so a price read from the wrong line would
// show. Helper types 1, 2, 3 and 7 map to the four helper prices; types 0 and 4 cost 0.
TEST_F(Shop, PricesComeFromTheFirstFiveLines) {
    EXPECT_EQ(price_wildcard, 60);
    EXPECT_EQ(price_zombieslap, 120);
    EXPECT_EQ(price_shotgun, 200);
    EXPECT_EQ(price_zombieblaster, 300);
    EXPECT_EQ(price_joker, 350);
    const std::pair<int, int> types[] = {{1, 120}, {2, 200}, {3, 300}, {7, 350}, {0, 0}, {4, 0}};
    for (const auto& [type, price] : types) EXPECT_EQ(shop_typeprice(type), price) << "type " << type;
}

// The fan is wild cards 2..9, eight in all; for example, holding {2, 3} leaves 6 missing, so it
// costs 6 * 60 = 360.
TEST_F(Shop, TheFanCostsOnlyTheMissingCards) {
    struct Case {
        std::initializer_list<int> held;
        int missing;
    };
    const Case cases[] = {{{}, 8}, {{2, 3}, 6}, {{2, 3, 4}, 5}, {{2, 3, 4, 5}, 4}, {{9}, 7},
                          {{2, 3, 4, 5, 6, 7, 8, 9}, 0}};
    for (const auto& c : cases) {
        hold_wildcards(c.held);
        EXPECT_EQ(shop_setprice(), c.missing * price_wildcard) << c.missing << " missing";
    }
}

// With {2, 3, 4} held, 5 cards are missing, so the purchase costs 5 * 60 = 300 and leaves 700
// gold.
TEST_F(Shop, BuyingTheFanFillsItAndTakesExactlyItsPrice) {
    hold_wildcards({2, 3, 4});
    player_gold[P] = 1000;
    EXPECT_TRUE(shop_buyset());
    EXPECT_EQ(player_gold[P], 1000 - 5 * 60);
    for (int n = 2; n <= 9; ++n) EXPECT_EQ(wc_stock[P][n], 1) << "wild card " << n;
    // The full fan costs nothing more and changes nothing.
    EXPECT_EQ(shop_setprice(), 0);
    EXPECT_TRUE(shop_buyset());
    EXPECT_EQ(player_gold[P], 700);
}

// Each bought case has exactly its price, so success must leave 0 gold; the fan bought with
// nothing held costs 8 * 60 = 480, so 479 is one short.
TEST_F(Shop, APurchaseNeverOverdraws) {
    struct Case {
        int gold;
        int item;   // 0: the fan with nothing held
        bool bought;
    };
    const Case cases[] = {{479, 0, false}, {480, 0, true},  {119, 1, false}, {120, 1, true},
                          {199, 2, false}, {200, 2, true}, {299, 3, false}, {349, 4, false}, {350, 4, true}, {0, 1, false}};
    for (const auto& c : cases) {
        hold_wildcards({});
        // Emptying every pocket means a refusal can only come from too little gold, not from a
        // lack of space.
        for (int s = 1; s <= 10; ++s) extra_slot[P][s] = 0;
        shop_message = shop_message_frame = 0;
        player_gold[P] = c.gold;
        // shop_buyitem returns the pocket it filled, so any value above 0 counts as a purchase.
        const bool bought = c.item == 0 ? shop_buyset() : shop_buyitem(c.item) > 0;
        EXPECT_EQ(bought, c.bought) << c.gold << " gold, item " << c.item;
        EXPECT_GE(player_gold[P], 0);
        if (!c.bought) {
            EXPECT_EQ(player_gold[P], c.gold) << "refused, yet gold taken";
            EXPECT_EQ(shop_message, 1);
            EXPECT_EQ(extra_slot[P][1], 0);
            EXPECT_EQ(wc_stock[P][2], 0);
        } else {
            EXPECT_EQ(player_gold[P], 0);
        }
    }
}

// Only pockets 1..3 are set from before[1..3]; before[0] is ignored. For example, {0, 7, 0, 3}
// means pocket 1 is taken and pocket 2 is the first empty one.
TEST_F(Shop, AHelperGoesIntoTheFirstEmptyPocket) {
    struct Case {
        std::array<int, 4> before;
        int item, slot;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 1, 1}, {{0, 7, 0, 0}, 2, 2}, {{0, 7, 0, 3}, 4, 2}, {{0, 0, 1, 1}, 3, 1}, {{0, 2, 2, 0}, 1, 3},
    };
    for (const auto& c : cases) {
        for (int s = 1; s <= 3; ++s) extra_slot[P][s] = c.before[s];
        player_gold[P] = 5000;
        EXPECT_EQ(shop_buyitem(c.item), c.slot);
        EXPECT_EQ(extra_slot[P][c.slot], shop_item_type[c.item]);
        EXPECT_EQ(player_gold[P], 5000 - shop_typeprice(shop_item_type[c.item]));
        for (int s = 1; s <= 3; ++s)
            if (s != c.slot) {
                EXPECT_EQ(extra_slot[P][s], c.before[s]) << "pocket " << s << " changed";
            }
    }
}

// A full set of pockets gives message 2, while too little gold gives message 1.
TEST_F(Shop, AFourthHelperIsRefusedWithoutTakingGold) {
    for (int s = 1; s <= 3; ++s) extra_slot[P][s] = 1;
    player_gold[P] = 5000;
    EXPECT_EQ(shop_firstfree(), SHOP_SLOTS_FULL);
    EXPECT_EQ(shop_buyitem(2), 0);
    EXPECT_EQ(player_gold[P], 5000);
    EXPECT_EQ(shop_message, 2);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(extra_slot[P][s], 1);
}

// Each sale of pocket 2 refunds the full price, remembers pocket 2 in shop_freeslot and starts 40
// glows; clearglow resets the glows before the next case.
TEST_F(Shop, SellingReturnsTheFullPrice) {
    const std::pair<int, int> cases[] = {{1, 120}, {2, 200}, {3, 300}, {7, 350}};
    for (const auto& [type, price] : cases) {
        extra_slot[P][1] = 1;
        extra_slot[P][2] = type;
        extra_slot[P][3] = 2;
        player_gold[P] = 17;
        EXPECT_EQ(shop_sell(2), price);
        EXPECT_EQ(player_gold[P], 17 + price);
        EXPECT_EQ(extra_slot[P][2], 0);
        EXPECT_EQ(shop_freeslot, 2);
        EXPECT_EQ(glows_live(), 40);
        clearglow();
    }
    // Buying back what was sold costs what it paid.
    player_gold[P] = 350;
    extra_slot[P][2] = 0;
    // Item 4 costs 350, so buying it spends all the gold and selling it brings all 350 back.
    ASSERT_EQ(shop_buyitem(4), 2);
    EXPECT_EQ(shop_sell(2), 350);
    EXPECT_EQ(player_gold[P], 350);
    // An empty pocket sells nothing.
    EXPECT_EQ(shop_sell(2), 0);
    EXPECT_EQ(player_gold[P], 350);
}

// Message 1 is a refusal; hints 3..8 never replace it, while refusal 2 replaces a hint at once.
// The loop's bound of 200 frames stops the test if the message never ends.
TEST_F(Shop, PointerHintsDoNotPushARefusalAside) {
    // Message 1 shows; hovering anything asks for 3..8 every frame.
    shopmessage(1);
    for (int hint = 3; hint <= 8; ++hint) {
        shopmessage(hint);
        shop_tickmessage();
        EXPECT_EQ(shop_message, 1) << "hint " << hint;
    }
    // It still ends on its own at frame 100.
    while (shop_message == 1 && shop_message_frame < 200) shop_tickmessage();
    EXPECT_EQ(shop_message, 0);
    // Without a refusal the hint shows and the one after it replaces it.
    shopmessage(5);
    EXPECT_EQ(shop_message, 5);
    EXPECT_EQ(shop_message_frame, 1);
    shopmessage(6);
    EXPECT_EQ(shop_message, 6);
    // A refusal replaces a hint at once.
    shopmessage(2);
    EXPECT_EQ(shop_message, 2);
    shopmessage(4);
    EXPECT_EQ(shop_message, 2);
}

// Asking for the same message again every frame keeps it alive at full alpha. Left alone, it fades
// in up to about frame 10, stays full from 50 to 80, falls to 0.5 at 90, and is cleared by the
// tick at frame 99.
TEST_F(Shop, HoveringTheSameThingKeepsItsMessageAlive) {
    shopmessage(7);
    for (int f = 0; f < 300; ++f) {
        shopmessage(7);
        shop_tickmessage();
        ASSERT_EQ(shop_message, 7) << "frame " << f;
        EXPECT_GE(shop_messagealpha(), 1.0f);
    }
    // Left alone it fades from frame 80 and is gone at 100.
    const std::pair<int, float> alphas[] = {{1, 0.1f}, {50, 1.0f}, {80, 1.0f}, {90, 0.5f}, {99, 0.05f}};
    for (const auto& [frame, alpha] : alphas) {
        shop_message_frame = frame;
        EXPECT_NEAR(std::min(shop_messagealpha(), 1.0f), alpha, 1e-4f) << "frame " << frame;
    }
    shop_message_frame = 99;
    shop_tickmessage();
    EXPECT_EQ(shop_message, 0);
}
