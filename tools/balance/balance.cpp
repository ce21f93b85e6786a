// Balance check for the solitaire levels. Deals every solitaire level of a level catalogue many
// times with the game's own deal, rule and play code (headless), plays each deal with a strong
// player, and prints per level the win rate, the stars and the cards left.
//
// The player sees what a person sees: every face-up card, covered or not, but neither the
// face-down cards nor the order of the talon. Before each move it searches the chains of plays
// its visible cards allow and takes the first card of the best chain (longest, and uncovering
// the most face-down cards); with nothing to play it draws from the talon.
//
//   balance [--data DIR] [--deals N] [--seed S] [--level L] [--rect-outlines]
//
// pNN: the cards left that NN per cent of the deals do not exceed (p85: 85 in 100 deals end with
// at most that many cards on the table).
//
// --data: the data folder holding levels/levels.lvl and the card outlines (default: data beside
// the program). --rect-outlines: use plain 136 x 200 rectangles as card outlines, for a data
// folder without the card art.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "app/app.h"
#include "card_outline.h"
#include "game/level.h"
#include "levels/levels.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "profiles/profiles.h"
#include "solitaire/solitaire.h"
#include "solitaire/table.h"
#include "ui/ui.h"

namespace fs = std::filesystem;

namespace {

constexpr int P = 1;

// ---------------------------------------------------------------------------------------------
// The player's search.

struct Search {
    int nodes = 0;
    static constexpr int kNodeCap = 4000;

    bool visible(int i) const { return card_active[P][i] == 1 && card_blocker[P][i] == 0; }

    // No card still lying (and not yet played in this chain) covers card i.
    static bool uncovered(int i, std::uint64_t gone) {
        for (std::uint64_t m = table_overlaps(i); m; m &= m - 1) {
            const int k = std::countr_zero(m);
            if (table_on_table(P, k) && !(gone >> k & 1) && card_depth[P][k] > card_depth[P][i]) return false;
        }
        return true;
    }

    // Face-down cards that lose their last cover when card i goes.
    static int reveals(int i, std::uint64_t gone) {
        int n = 0;
        gone |= std::uint64_t{1} << i;
        for (std::uint64_t m = table_overlaps(i); m; m &= m - 1) {
            const int k = std::countr_zero(m);
            if (table_on_table(P, k) && !(gone >> k & 1) && card_active[P][k] == 0 && card_depth[P][k] < card_depth[P][i] &&
                uncovered(k, gone))
                ++n;
        }
        return n;
    }

    static void after(int v, int suit, int& r, int& s) {
        if (v >= 1 && v <= 13) {
            r = v;
            s = v + (suit - 1) * 13;
        } else if (v >= 1024) {
            r = s = v;   // a power-up on the stable: nothing fits until the next talon card
        }
    }

    // The best chain's value from this position: cards played, plus a bonus per face-down card
    // uncovered (its rank is unknown, so the chain cannot go on through it).
    double best(std::uint64_t gone, int r, int s) {
        double top = 0;
        for (int i = 1; i <= 51 && nodes < kNodeCap; ++i) {
            if (!table_on_table(P, i) || (gone >> i & 1) || !visible(i) || !uncovered(i, gone)) continue;
            const int v = card_value[P][i];
            if (!playrule(v, r, s, false)) continue;
            ++nodes;
            int r2 = r, s2 = s;
            after(v, card_suit[P][i], r2, s2);
            const double val = 1 + 0.6 * reveals(i, gone) + best(gone | std::uint64_t{1} << i, r2, s2);
            top = std::max(top, val);
        }
        return top;
    }

    // The card to play now, 0 for none.
    int choose() {
        nodes = 0;
        int pick = 0;
        double top = 0;
        std::uint64_t gone = 0;
        for (int i = 1; i <= 51; ++i)
            if (card_value[P][i] > 0 && card_fly[P][i] > 0) gone |= std::uint64_t{1} << i;
        for (int i = 1; i <= 51; ++i) {
            if (!cardplayable(i, false)) continue;
            int r = stable_rank[P], s = stable_code[P];
            after(card_value[P][i], card_suit[P][i], r, s);
            nodes = 0;
            const double val = 1 + 0.6 * reveals(i, gone) + best(gone | std::uint64_t{1} << i, r, s);
            if (val > top) {
                top = val;
                pick = i;
            }
        }
        return pick;
    }
};

// ---------------------------------------------------------------------------------------------
// One deal, played to its end.

struct Outcome {
    int result = 0, stars = 0, left = 0, talon = 0;
};

bool anything_flies() {
    for (int i = 1; i <= 51; ++i)
        if (card_value[P][i] > 0 && card_fly[P][i] > 0) return true;
    return false;
}

Outcome play_deal() {
    Search search;
    levelend = 0;
    level_gold = 0;
    preparelevel_solitaire();
    const int talon = talon_count[P];
    for (int frame = 0; frame < 30000 && levelend == 0; ++frame) {
        mouse_hit1 = 0;
        mouse_down1_frames = 0;
        mouse_x = mouse_y = -1000;
        if (popup_state > 0) {
            // Stuck with wild cards in hand (the bar is not played by this player): end here.
            popup_state = 0;
            popup_id = 0;
            endlevel_now();
        } else if (gamestat == 2 && talon_anim[P] == 20 && !draw_pending && undo_anim == 0) {
            const int pick = search.choose();
            if (pick > 0) {
                mouse_x = card_homex[P][pick] + xoff1440;
                mouse_y = card_homey[P][pick];
                mouse_hit1 = 1;
                mouse_down1_frames = 1;
            } else if (talon_count[P] > 1 && !anything_flies()) {
                mouse_x = talon_x - 2 * layout_cards[P] + 2 * (talon_count[P] - 1);
                mouse_y = talon_y;
                mouse_hit1 = 1;
                mouse_down1_frames = 1;
            }
        }
        playsolitaire();
    }
    return {levelresult, stars, cards_on_table, talon};
}

int usage() {
    std::fprintf(stderr, "usage: balance [--data DIR] [--deals N] [--seed S] [--level L] [--rect-outlines] [--list]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string data;
    int deals = 200, only = 0;
    std::uint32_t seed = 1;
    bool rect = false;
    bool list = false;   // every deal's cards left after the row, for the star-limit script
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        auto value = [&]() -> const char* { return k + 1 < argc ? argv[++k] : nullptr; };
        if (a == "--data") {
            const char* v = value();
            if (!v) return usage();
            data = v;
        } else if (a == "--deals") {
            const char* v = value();
            if (!v || (deals = std::atoi(v)) <= 0) return usage();
        } else if (a == "--seed") {
            const char* v = value();
            if (!v) return usage();
            seed = static_cast<std::uint32_t>(std::strtoul(v, nullptr, 10));
        } else if (a == "--level") {
            const char* v = value();
            if (!v || (only = std::atoi(v)) < 1 || only > kCampaignLevels) return usage();
        } else if (a == "--rect-outlines") {
            rect = true;
        } else if (a == "--list") {
            list = true;
        } else {
            return usage();
        }
    }

    PlatformConfig pc;
    pc.backend = BackendKind::Headless;
    pc.data_dir = data;
    pc.seeded = true;   // every deal's clock seed draws from this run's seed instead
    pc.seed = seed;
    platform_init(pc, argv[0]);
    std::string scratch;
    try {
        screen_w = 1440, screen_h = 1080, screen_cx = 720, screen_cy = 540, xoff1440 = 5;
        paused = -1;
        levelframe = 1000;
        resetplayer(P);
        current_player = P;
        loadlevels();
        loadsolitaire();
        if (rect) {
            scratch = (fs::temp_directory_path() / ("vellumoor-balance-" + std::to_string(::getpid()))).string();
            write_card_outlines(scratch);
            for (int d = 0; d <= 180; ++d) {
                cardshade[d] = LoadImage(scratch + "/" + std::to_string(d) + ".png");
                if (cardshade[d]) MidHandleImage(cardshade[d]);
            }
        }
        if (!cardshade[0] || !pointer_probe) {
            std::fprintf(stderr,
                         "balance: the card outlines (solitaire/cardshades/) or the pointer probe (ui/coll2.png) are "
                         "missing from the data folder; --rect-outlines stands in for the outlines\n");
            platform_shutdown();
            return 1;
        }
        std::printf("%5s %5s %5s %6s %6s %6s %6s %6s %4s %4s %4s %4s  %s\n", "level", "cards", "talon", "win%", "3*%", "2*%",
                    "1*%", "left", "p20", "p50", "p85", "p90", "cards left: 0 1 2 ... 9 10+ (per cent)");
        std::fflush(stdout);
        for (int L = 1; L <= kCampaignLevels; ++L) {
            if (level_type[L] != 1 || (only && L != only)) continue;
            current_level = L;
            std::vector<int> left;
            int won = 0, star[4] = {0, 0, 0, 0}, talon = 0;
            // The deal's log lines go nowhere while the level is played.
            std::fflush(stdout);
            const int saved = dup(1), devnull = open("/dev/null", O_WRONLY);
            if (devnull >= 0) dup2(devnull, 1);
            for (int d = 0; d < deals; ++d) {
                const Outcome o = play_deal();
                talon = o.talon;
                if (o.result == 1) ++won;
                star[std::clamp(o.stars, 0, 3)] += o.result == 1 ? 1 : 0;
                left.push_back(o.left);
            }
            std::fflush(stdout);
            if (saved >= 0) dup2(saved, 1);
            if (saved >= 0) close(saved);
            if (devnull >= 0) close(devnull);
            std::sort(left.begin(), left.end());
            double mean = 0;
            for (int c : left) mean += c;
            mean /= left.size();
            int hist[11] = {};
            for (int c : left) ++hist[std::min(c, 10)];
            std::string h;
            for (int b = 0; b <= 10; ++b) h += " " + std::to_string(hist[b] * 100 / deals);
            // Cards left at a share of the deals (the deals that end with at most that many).
            auto pct = [&](int p) { return left[std::min(left.size() - 1, left.size() * p / 100)]; };
            std::printf("%5d %5d %5d %6.1f %6.1f %6.1f %6.1f %6.1f %4d %4d %4d %4d %s\n", L, layout_cards[P], talon,
                        100.0 * won / deals, 100.0 * star[3] / deals, 100.0 * star[2] / deals, 100.0 * star[1] / deals,
                        mean, pct(20), pct(50), pct(85), pct(90), h.c_str());
            if (list) {
                std::printf("  left:");
                for (int c : left) std::printf(" %d", c);
                std::printf("\n");
            }
            std::fflush(stdout);
        }
    } catch (const GameError& e) {
        std::fprintf(stderr, "balance: %s\n", e.what());
        platform_shutdown();
        return 1;
    }
    if (!scratch.empty()) fs::remove_all(scratch);
    platform_shutdown();
    return 0;
}
