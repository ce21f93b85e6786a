// The help popups of the level screen. Every page shows its title and text from the menu texts
// on the big panel and, under them, a little scene that plays itself (the card help, the match
// help, the one-page helps) with the pointer moving through it, a tenth of the way per frame.
// The scenes loop on the page clock and fade in and out with it.
#include "help/help.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/state.h"
#include "audio/audio.h"
#include "app/autoplay.h"
#include "levels/levels.h"
#include "profiles/profiles.h"
#include "pictures/pictures.h"
#include "solitaire/solitaire.h"
#include "solitaire/table.h"
#include "text/text.h"
#include "ui/ui.h"

int help_clock = 0;
float help_alpha = 0;

namespace {

constexpr int kLoop = 500;          // the played scenes
constexpr int kStillLoop = 30000;   // the still page of the card help
constexpr float kAlphaStep = 0.05f;
constexpr int kLine = 34;           // line spacing of the text boxes (style 3)
constexpr int kSoundStable = 28;    // a card lands on the open pile
constexpr float kCardScale = 0.8f;
constexpr int kTitleRoom = 560;   // the title banner of the big panel

float cx() { return static_cast<float>(screen_cx); }
float cy() { return static_cast<float>(screen_cy); }
bool escape_now() { return key_esc == 1 && esc_cooldown == 30; }

// ---------------------------------------------------------------------------------------------
// Pictures.

struct Pictures {
    bool loaded = false;
    Image pointer, gems, board, arrow, tiles, things, treats, zombie, magnifier, wildbar;
    // The match board's own pictures: pieces, bombs, obstacles, a treasure and a fairy's order.
    std::array<Image, 7> pieces;
    Image bomb4, bomb5, cascade, sand, sand2, lava, lavaglow, oil, chain, stone, treasure, bubble, fairy, pof;
    std::map<std::string, Image> cards;   // our own card pictures, when the table's are not loaded
} pics;

Image centred(Image img) {
    if (img) MidHandleImage(img);
    return img;
}

void load_pictures() {
    if (pics.loaded) return;
    pics.loaded = true;
    pics.pointer = loadimg_handle("data\\UI\\cursor.png", 0, 0);
    pics.gems = centred(loadanim("data\\help/gems.png", 80, 80, 6));
    pics.board = centred(loadimg("data\\help/board.png"));
    pics.arrow = centred(loadimg("data\\help/arrow.png"));
    pics.tiles = centred(loadanim("data\\help/tiles.png", 130, 130, 4));
    pics.things = centred(loadanim("data\\help/things.png", 100, 100, 6));
    // The feast's page shows the game's own treats and its first zombie.
    pics.treats = centred(loadanim("data\\timemanagement/items.png", 72, 72, 6));
    pics.zombie = centred(loadimg("data\\timemanagement/zombie1.png"));
    pics.magnifier = centred(loadimg("data\\help/magnifier.png"));
    pics.wildbar = centred(loadimg("data\\game/wildcardbar.png"));
    for (int k = 1; k <= 6; ++k) pics.pieces[k] = centred(loadimg("data\\match3/piece" + std::to_string(k) + ".png"));
    const std::pair<Image*, const char*> board_pictures[] = {
        {&pics.bomb4, "match3/bomb4"},     {&pics.bomb5, "match3/bomb5"},       {&pics.cascade, "match3/bombcascade"},
        {&pics.sand, "match3/sand"},       {&pics.sand2, "match3/sand2"},       {&pics.lava, "match3/lava"},
        {&pics.lavaglow, "match3/lavaglow"}, {&pics.oil, "match3/oil"},         {&pics.chain, "match3/chain1"},
        {&pics.stone, "match3/stone"},     {&pics.treasure, "match3/collect1"}, {&pics.bubble, "match3fairies/orderbubble1"},
        {&pics.fairy, "match3fairies/avatar2"}, {&pics.pof, "match3fairies/pofbubble"}};
    for (const auto& [img, name] : board_pictures) *img = centred(loadimg(std::string("data\\") + name + ".png"));
}

// A small card picture: the table's own while the solitaire has them loaded, otherwise a copy
// of ours, loaded the first time it is asked for.
const Image* card_picture(const std::string& name, const Image* table) {
    if (table && *table) return table;
    auto it = pics.cards.find(name);
    if (it == pics.cards.end())
        it = pics.cards.emplace(name, centred(loadimg("data\\solitaire/small/" + name + ".png"))).first;
    return it->second ? &it->second : nullptr;
}

const Image* face_of(int code) {
    if (code >= 1 && code <= 52) {
        const std::string name = std::string(1, "abcd"[(code - 1) / 13]) + std::to_string((code - 1) % 13 + 1);
        return card_picture(name, &card_face[code - 1][1]);
    }
    if (code >= 126 && code <= 133) return card_picture("wc" + std::to_string(code - 124), &card_wild[code - 124][1]);
    switch (code) {
        case 201: return card_picture("antiice", &pic_antiice[1]);
        case 301: return card_picture("anticlouds", &pic_anticlouds[1]);
        case 401: return card_picture("antistone", &pic_antistone[1]);
        default: return nullptr;
    }
}

const Image* back_picture() {
    const int P = current_player;
    const int b = P >= 0 && P <= 16 && card_back[P] >= 1 && card_back[P] <= 4 ? card_back[P] : 1;
    return card_picture("back" + std::to_string(b), table_back(1));
}

void draw_card(const Image* img, float x, float y, float scale = kCardScale, float angle = 0) {
    if (img && *img) drawimg_ex(*img, x, y, angle, scale, scale, 0);
}

// ---------------------------------------------------------------------------------------------
// The pointer of the scenes.

struct Pointer {
    float x = 0, y = 0, tx = 0, ty = 0;
    void place(float px, float py) { x = tx = px, y = ty = py; }
    void aim(float px, float py) { tx = px, ty = py; }
    void step() {
        x += (tx - x) * 0.1f;
        y += (ty - y) * 0.1f;
    }
    void draw() const {
        if (pics.pointer) DrawImage(pics.pointer, x, y, 0);
    }
};

// ---------------------------------------------------------------------------------------------
// The card help's scenes: three columns of three cards, the draw pile, the open pile beside it
// and, on the wild-card pages, the fan of wild cards.

constexpr int card(int suit, int rank) { return (suit - 1) * 13 + rank; }
constexpr int kWild5 = 129;

enum Act { REST, TALON, COLUMN, FAN };
struct Step {
    int t;
    Act act;
    int column;
};
struct CardPage {
    std::array<std::array<int, 3>, 3> columns;   // deepest card first; the last one lies open
    int stable;
    std::vector<int> talon;                      // drawn from the back
    int fan;                                     // a wild card waiting in the fan (0 none)
    std::vector<Step> steps;
};

// Every play below follows the real rule: one rank up or down, Ace and King neighbours, a wild
// card N on the open pile counting as N - 1.
const std::array<CardPage, 9>& card_pages() {
    static const std::array<CardPage, 9> pages = {{
        {},
        // 1: a draw from the pile.
        {{{{card(2, 4), card(3, 10), card(1, 13)}, {card(1, 6), card(4, 8), card(2, 3)}, {card(3, 2), card(2, 9), card(4, 11)}}},
         card(3, 9), {card(2, 5), card(4, 6), card(3, 1), card(1, 12), card(2, 7)}, 0,
         {{70, TALON, 0}, {260, REST, 0}}},
        // 2: a card from the table.
        {{{{card(2, 4), card(3, 10), card(2, 13)}, {card(1, 6), card(1, 5), card(3, 8)}, {card(3, 2), card(2, 9), card(4, 2)}}},
         card(1, 7), {card(2, 5), card(4, 6), card(3, 1)}, 0,
         {{70, COLUMN, 1}, {260, REST, 0}}},
        // 3: a chain of three.
        {{{{card(2, 4), card(4, 12), card(2, 9)}, {card(1, 6), card(1, 10), card(3, 8)}, {card(3, 2), card(2, 12), card(4, 4)}}},
         card(1, 7), {card(2, 5), card(4, 6)}, 0,
         {{50, COLUMN, 1}, {150, COLUMN, 0}, {250, COLUMN, 1}, {370, REST, 0}}},
        // 4: nothing fits, so a second draw, and then a play.
        {{{{card(2, 4), card(4, 12), card(2, 13)}, {card(1, 6), card(1, 10), card(3, 3)}, {card(3, 2), card(2, 6), card(4, 11)}}},
         card(1, 7), {card(2, 5), card(4, 6), card(2, 4)}, 0,
         {{40, REST, 0}, {90, TALON, 0}, {220, COLUMN, 1}, {360, REST, 0}}},
        // 5: a long chain clears two columns.
        {{{{card(2, 7), card(3, 6), card(1, 5)}, {card(1, 9), card(1, 2), card(4, 4)}, {card(3, 12), card(2, 1), card(2, 3)}}},
         card(3, 6), {card(2, 5), card(4, 6)}, 0,
         {{40, COLUMN, 0}, {115, COLUMN, 1}, {190, COLUMN, 2}, {265, COLUMN, 1}, {340, COLUMN, 2}, {420, REST, 0}}},
        // 6: round the corner: King, Ace, King, Queen.
        {{{{card(2, 7), card(3, 13), card(2, 1)}, {card(1, 9), card(4, 2), card(3, 5)}, {card(3, 8), card(1, 6), card(4, 12)}}},
         card(1, 13), {card(2, 5), card(4, 6)}, 0,
         {{60, COLUMN, 0}, {170, COLUMN, 0}, {280, COLUMN, 2}, {400, REST, 0}}},
        // 7: a wild card from the table flies into the fan.
        {{{{card(2, 7), card(3, 13), card(2, 10)}, {card(1, 9), card(4, 2), kWild5}, {card(3, 8), card(1, 6), card(4, 12)}}},
         card(1, 7), {card(2, 5), card(4, 6)}, 0,
         {{60, COLUMN, 1}, {300, REST, 0}}},
        // 8: the wild card from the fan onto the open pile; a 5 fits on it.
        {{{{card(2, 7), card(3, 13), card(2, 5)}, {card(1, 9), card(4, 8), card(3, 2)}, {card(3, 8), card(1, 6), card(4, 9)}}},
         card(1, 11), {card(2, 5), card(4, 6)}, kWild5,
         {{60, FAN, 0}, {220, COLUMN, 0}, {360, REST, 0}}},
    }};
    return pages;
}

struct CardScene {
    std::array<std::vector<int>, 3> columns;
    std::vector<int> talon;
    int stable = 0, fan = 0;
    int fly_code = 0, fly_to = 0;   // 1 the open pile, 2 the fan
    float fly_x = 0, fly_y = 0, fly_angle = 0;
    std::size_t next_step = 0;
    int click_at = -1;   // the frame the pointer presses (45 frames after it set off)
    Step pending{};
    Pointer pointer;
} scene;

float column_x(int c) { return cx() + (c - 1) * 260.0f; }
float column_y(int k) { return cy() - 120 + 45.0f * k; }
float talon_x() { return cx(); }
float talon_y() { return cy() + 200; }
float stable_x() { return cx() + 170; }
float fan_x() { return cx() + 345; }   // the fan's bar (0.5 of its 524 px) ends inside the panel
float fan_y() { return cy() + 205; }
float fan_card_y() { return fan_y() - 30; }
float rest_x() { return cx() + 330; }
float rest_y() { return cy() + 60; }

void reset_card_scene(int page) {
    const CardPage& p = card_pages()[std::clamp(page, 1, 8)];
    scene = CardScene{};
    for (int c = 0; c < 3; ++c) scene.columns[c].assign(p.columns[c].begin(), p.columns[c].end());
    scene.talon = p.talon;
    scene.stable = p.stable;
    scene.fan = p.fan;
    scene.pointer.place(rest_x(), rest_y());
}

void fly(int code, float x, float y, int to) {
    scene.fly_code = code;
    scene.fly_x = x;
    scene.fly_y = y;
    scene.fly_to = to;
    scene.fly_angle = to == 1 ? 0 : -8;
}

void card_click(const Step& s) {
    switch (s.act) {
        case TALON:
            if (scene.talon.empty()) return;
            fly(scene.talon.back(), talon_x(), talon_y(), 1);
            scene.talon.pop_back();
            playsound(kSoundStable, static_cast<int>(talon_x()));
            break;
        case COLUMN: {
            auto& col = scene.columns[s.column];
            if (col.empty()) return;
            const int code = col.back();
            fly(code, column_x(s.column), column_y(static_cast<int>(col.size()) - 1), code >= 126 && code <= 133 ? 2 : 1);
            col.pop_back();
            break;
        }
        case FAN:
            if (!scene.fan) return;
            fly(scene.fan, fan_x(), fan_card_y(), 1);
            scene.fan = 0;
            break;
        case REST: break;
    }
}

void step_card_scene(int page, int t) {
    const CardPage& p = card_pages()[std::clamp(page, 1, 8)];
    if (scene.next_step < p.steps.size() && p.steps[scene.next_step].t == t) {
        const Step& s = p.steps[scene.next_step++];
        switch (s.act) {
            case REST: scene.pointer.aim(rest_x(), rest_y()); break;
            case TALON: scene.pointer.aim(talon_x() + 10, talon_y() + 10); break;
            case COLUMN:
                scene.pointer.aim(column_x(s.column) + 10,
                                  column_y(std::max(static_cast<int>(scene.columns[s.column].size()) - 1, 0)) + 30);
                break;
            case FAN: scene.pointer.aim(fan_x() + 10, fan_card_y() + 10); break;
        }
        if (s.act != REST) {
            scene.pending = s;
            scene.click_at = t + 45;
        }
    }
    if (t == scene.click_at) card_click(scene.pending);
    scene.pointer.step();
    if (scene.fly_code) {
        const float tx = scene.fly_to == 1 ? stable_x() : fan_x();
        const float ty = scene.fly_to == 1 ? talon_y() : fan_card_y();
        scene.fly_x += (tx - scene.fly_x) * 0.15f;
        scene.fly_y += (ty - scene.fly_y) * 0.15f;
        if (std::fabs(tx - scene.fly_x) < 2 && std::fabs(ty - scene.fly_y) < 2) {
            if (scene.fly_to == 1) scene.stable = scene.fly_code;
            else scene.fan = scene.fly_code;
            scene.fly_code = 0;
        }
    }
}

void draw_card_scene(int page) {
    if (page >= 7) {
        if (pics.wildbar) drawimg_ex(pics.wildbar, fan_x(), fan_y(), 0, 0.5f, 0.5f, 0);
        if (scene.fan) draw_card(face_of(scene.fan), fan_x(), fan_card_y(), 0.55f, -8);
    }
    for (int c = 0; c < 3; ++c) {
        const auto& col = scene.columns[c];
        for (std::size_t k = 0; k < col.size(); ++k) {
            const bool open = k + 1 == col.size();
            draw_card(open ? face_of(col[k]) : back_picture(), column_x(c), column_y(static_cast<int>(k)));
        }
    }
    const Image* back = back_picture();
    const int n = static_cast<int>(scene.talon.size());
    for (int k = 0; k < n; ++k) draw_card(back, talon_x() - 4.0f * (n - 1 - k), talon_y());
    if (scene.stable) draw_card(face_of(scene.stable), stable_x(), talon_y());
    if (scene.fly_code)
        draw_card(face_of(scene.fly_code), scene.fly_x, scene.fly_y, scene.fly_to == 2 ? 0.65f : kCardScale,
                  scene.fly_to == 2 ? -4.0f : 0.0f);
    scene.pointer.draw();
}

// Page 9: each breaker card, an arrow, and the lock it opens, with a line of text beside them.
void draw_breakers() {
    struct Row {
        int breaker;
        const CardSizes* lock;
        const char* lock_name;
    };
    const Row rows[] = {{201, &pic_ice, "ice"}, {301, &pic_clouds, "clouds"}, {401, &pic_stone2, "stone2"}};
    for (int i = 0; i < 3; ++i) {
        const float y = cy() - 140 + 165.0f * i;
        draw_card(face_of(rows[i].breaker), cx() - 470, y, 0.6f);
        if (pics.arrow) drawimg_ex(pics.arrow, cx() - 345, y, 0, 0.7f, 0.7f, 0);
        draw_card(face_of(card(i + 1, 3 * i + 4)), cx() - 220, y, 0.6f);
        draw_card(card_picture(rows[i].lock_name, &(*rows[i].lock)[1]), cx() - 220, y, 0.6f);
    }
    for (int i = 0; i < 3; ++i)
        drawtextwrapped(menutxt(30, 3 + i), cx() - 100, cy() - 140 + 165.0f * i - kLine, 600, kLine, ALIGN_LEFT, 3);
}

// ---------------------------------------------------------------------------------------------
// The match help's little board: a swap completes a line in the middle row, the line vanishes
// and the gems above drop into its place. The longer lines come on the pages about bombs.

constexpr int kRow = 2;
int line_length(int page) { return page == 2 ? 4 : (page == 3 || page == 4) ? 5 : 3; }
int line_first(int page) { return (5 - line_length(page)) / 2; }
constexpr int kSwapColumn = 2;
int line_kind(int page) { return page % 6; }

bool in_line(int page, int c) { return c >= line_first(page) && c < line_first(page) + line_length(page); }

// The board before the swap: the line waits with its middle gem one row too low; no other three
// of a kind stand in a row.
std::array<std::array<int, 5>, 5> board_before(int page) {
    const int K = line_kind(page);
    std::array<std::array<int, 5>, 5> b{};   // [row][column]
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const bool line = r == kRow && in_line(page, c) && c != kSwapColumn;
            if (line || (r == kRow + 1 && c == kSwapColumn)) {
                b[r][c] = K;
                continue;
            }
            int k = (c + 2 * r + page) % 6;
            while (k == K || (c > 0 && b[r][c - 1] == k) || (r > 0 && b[r - 1][c] == k)) k = (k + 1) % 6;
            b[r][c] = k;
        }
    return b;
}

float cell_x(int c) { return cx() + 80.0f * c - 162; }
float cell_y(float r) { return cy() + 40 + 80.0f * r - 162; }
float ease(float v) { return v <= 0 ? 0 : v >= 1 ? 1 : v * v * (3 - 2 * v); }

Pointer board_pointer;

void draw_gem(int kind, float x, float y, float scale, float alpha) {
    if (alpha <= 0) return;
    const float a = GetAlpha();
    SetAlpha(a * alpha);
    const Image& piece = pics.pieces[kind % 6 + 1];
    if (piece) drawimg_ex(piece, x, y, 0, scale, scale, 0);
    else if (pics.gems) drawimg_ex(pics.gems, x, y, 0, scale, scale, kind);
    SetAlpha(a);
}

void draw_at(const Image& img, float x, float y, float scale = 80.0f / 72, float alpha = 1) {
    if (!img || alpha <= 0) return;
    const float a = GetAlpha();
    SetAlpha(a * alpha);
    drawimg_ex(img, x, y, 0, scale, scale, 0);
    SetAlpha(a);
}

// What lies under and around the line on the pages about bombs, obstacles and orders: the bomb
// the line leaves, sand (double in the middle), lava and oil, a chain, a stone and a treasure,
// and a fairy who wants the line's colour.
void draw_board_extras(int page, int t, bool under) {
    const float vanish = std::clamp((t - 130) / 30.0f, 0.0f, 1.0f);
    const int first = line_first(page), last = first + line_length(page) - 1;
    if (under) {
        for (int c = first; c <= last; ++c) {
            const float x = cell_x(c), y = cell_y(kRow);
            if (page == 5) {
                if (c == kSwapColumn) {
                    draw_at(t < 130 ? pics.sand2 : pics.sand, x, y);
                } else {
                    draw_at(pics.sand, x, y, 80.0f / 72, 1 - vanish);
                }
            } else if (page == 6) {
                draw_at(c == kSwapColumn ? pics.oil : pics.lava, x, y, 80.0f / 72, 1 - vanish);
            }
        }
        if (page == 6) draw_at(pics.oil, cell_x(kSwapColumn), cell_y(kRow - 1), 80.0f / 72, 1 - vanish);
        return;
    }
    if (page >= 2 && page <= 4 && t >= 130) {
        const Image& bomb = page == 2 ? pics.bomb4 : page == 3 ? pics.bomb5 : pics.cascade;
        const float grow = ease((t - 130) / 20.0f);
        draw_at(bomb, cell_x(kSwapColumn), cell_y(kRow), grow, 1);
    }
    if (page == 7) {
        // A chain on the line's first gem and a stone beside the line go with the match; the
        // treasure on the bottom row is collected.
        if (t < 130) draw_at(pics.chain, cell_x(first), cell_y(kRow), 1);
        if (last + 1 < 5) draw_at(pics.stone, cell_x(last + 1), cell_y(kRow), 1, 1 - vanish);
        const float taken = std::clamp((t - 160) / 30.0f, 0.0f, 1.0f);
        draw_at(pics.treasure, cell_x(4), cell_y(4) - 40 * taken, 1 + 0.3f * taken, 1 - taken);
    }
    if (page == 8) {
        // The fairy wants the line's colour; a gem flies into her bubble and the order is served.
        const float bx = cx() + 320, by = cy() - 100;
        const float fly = ease((t - 130) / 50.0f);
        draw_at(pics.bubble, bx, by, 0.9f, t < 200 ? 1 : std::max(0.0f, 1 - (t - 200) / 20.0f));
        draw_at(pics.fairy, bx, by - 4, 0.75f, t < 200 ? 1 : std::max(0.0f, 1 - (t - 200) / 20.0f));
        if (t < 180) {
            draw_at(pics.pof, bx, by - 95, 1);
            draw_gem(line_kind(page), bx, by - 95, 0.6f, 1);
        }
        if (t >= 130 && t < 180) {
            const float sx = cell_x(kSwapColumn), sy = cell_y(kRow);
            draw_gem(line_kind(page), sx + (bx - sx) * fly, sy + (by - 95 - sy) * fly - 60 * std::sin(fly * 3.14159f), 0.8f, 1);
        }
    }
}

void step_board(int t) {
    if (t == 0) board_pointer.place(cx() + 330, cy() + 60);
    if (t == 40) board_pointer.aim(cell_x(kSwapColumn) + 8, cell_y(kRow + 1) + 8);
    if (t == 100) board_pointer.aim(cell_x(kSwapColumn) + 8, cell_y(kRow) + 8);
    if (t == 160) board_pointer.aim(cx() + 330, cy() + 60);
    board_pointer.step();
}

void draw_board(int page, int t) {
    if (pics.board) drawimg(pics.board, cx(), cy() + 40);
    draw_board_extras(page, t, true);
    const auto b = board_before(page);
    const float swap = ease((t - 100) / 30.0f);
    const float vanish = std::clamp((t - 130) / 30.0f, 0.0f, 1.0f);
    const float fall = ease((t - 160) / 40.0f);
    for (int c = 0; c < 5; ++c) {
        const bool line = in_line(page, c);
        for (int r = 0; r < 5; ++r) {
            int kind = b[r][c];
            float y = static_cast<float>(r);
            if (c == kSwapColumn && r == kRow) {
                y = kRow + swap;   // the gem that makes way goes down
            } else if (c == kSwapColumn && r == kRow + 1) {
                y = kRow + 1 - swap;   // the missing gem goes up into the line
                if (t >= 130) continue;   // from here on it is part of the line, drawn below
            }
            if (line && r == kRow && c != kSwapColumn && t >= 130) continue;
            // On the page about blocks and treasures a stone and a treasure stand in two cells.
            if (page == 7 && ((r == kRow && c == line_first(page) + line_length(page)) || (r == 4 && c == 4)))
                continue;
            if (line && r < kRow) y += fall;
            draw_gem(kind, cell_x(c), cell_y(y), 1, 1);
        }
        if (line) {
            // The line itself while it vanishes, then a new gem dropping in at the top.
            if (t >= 130 && t < 160) draw_gem(line_kind(page), cell_x(c), cell_y(kRow), 1 - 0.6f * vanish, 1 - vanish);
            const bool bomb_left = page >= 2 && page <= 4 && c == kSwapColumn;
            if (t >= 160 && !bomb_left) draw_gem((c * 5 + page + 1) % 6, cell_x(c), cell_y(0.5f * fall - 0.5f), 1, fall);
        }
    }
    draw_board_extras(page, t, false);
    board_pointer.draw();
}

// ---------------------------------------------------------------------------------------------
// The paging buttons and the page clock, shared by every help.

int clamp_page(int popup) {
    popup_page = std::clamp(popup_page, 1, help_page_count(popup));
    return popup_page;
}

// Start of a help's frame: a freshly opened help starts its clock and its fade from nothing.
void begin_frame() {
    if (popup_phase == 1 && popup_state == 2) {
        help_clock = 0;
        help_alpha = 0;
    }
    load_pictures();
}

// The clock after the frame's scene; returns the scene's alpha for this frame.
float scene_alpha(int loop) {
    return std::min(help_alpha, std::max(0, loop - help_clock) * kAlphaStep);
}

void tick(int loop) {
    if (++help_clock >= loop) {
        help_clock = 0;
        help_alpha = 0;
    }
    help_alpha = std::min(help_alpha + kAlphaStep, 1.0f);
}

void close_help() { popup_phase = 2; }

// Back, next and close under the panel.
void paging(int popup) {
    const int page = popup_page;
    const bool by_level = help_by_level != 0;
    const bool back = help_back_open(popup, page, current_level, by_level);
    const bool next = help_next_open(popup, page, current_level, by_level);
    const int y = screen_cy + 380;
    if (button(screen_cx - 300, y, 3, back ? 2 : -1, menutxt(21, 1)) == 3 && back && popup_phase == 1) {
        --popup_page;
        help_clock = 0;
        help_alpha = 0;
    }
    if (button(screen_cx + 300, y, 3, next ? 2 : -1, menutxt(21, 2)) == 3 && next && popup_phase == 1) {
        if (page >= 5 && page <= 7) help_alpha = 0;
        ++popup_page;
        help_clock = 0;
    }
    if (button(screen_cx, y, 3, 2, menutxt(21, 3)) == 3 || escape_now()) close_help();
}

void end_frame() {
    // The test harness's built-in player reads a help for a second, then closes it.
    static int shown = 0;
    shown = popup_phase == 1 && popup_state >= 16 ? shown + 1 : 0;
    if (autoplay_on() && shown > 50) close_help();
    if (popup_phase == 2 && popup_state <= 1) help_release();
}

// The big panel with its title, scaled down where a long title would run off the banner.
void panel(const std::string& title) {
    popuppanel_big(cx(), cy(), "");
    std::string t = upper_latin1(title);
    const auto b = t.find_first_not_of(' '), e = t.find_last_not_of(' ');
    t = b == std::string::npos ? std::string() : t.substr(b, e - b + 1);
    const int w = textwidth_style(t, 9);
    const float scale = w > kTitleRoom ? static_cast<float>(kTitleRoom) / static_cast<float>(w) : 1.0f;
    drawtextscaled(t, cx(), cy() - 380 + (1 - scale) * 22, ALIGN_CENTRE, 9, scale);
}

void text_box(const std::string& text, float y) { drawtextwrapped(text, cx(), y, 1000, kLine, ALIGN_CENTRE, 3); }

// Draws the scene part of a page at the scene's alpha.
template <typename F>
void with_scene_alpha(float alpha, F draw) {
    const float a = GetAlpha();
    SetAlpha(a * alpha);
    draw();
    SetAlpha(a);
}

// ---------------------------------------------------------------------------------------------
// The popups.

void popup_card_help() {
    begin_frame();
    const int page = clamp_page(102);
    const int loop = page == 9 ? kStillLoop : kLoop;
    if (page <= 8) {
        if (help_clock == 0) reset_card_scene(page);
        step_card_scene(page, help_clock);
    }
    panel(menutxt(21 + page, 1));
    text_box(menutxt(21 + page, 2), cy() - 330);
    with_scene_alpha(scene_alpha(loop), [page] {
        if (page <= 8) draw_card_scene(page);
        else draw_breakers();
    });
    tick(loop);
    paging(102);
    end_frame();
}

void popup_match_help() {
    begin_frame();
    const int page = clamp_page(505);
    step_board(help_clock);
    panel(menutxt(30 + page, 1));
    text_box(menutxt(30 + page, 2), cy() - 330);
    const int t = help_clock;
    with_scene_alpha(scene_alpha(kLoop), [page, t] { draw_board(page, t); });
    tick(kLoop);
    paging(505);
    end_frame();
}

Pointer still_pointer;

// A pointer that visits the given places in turn, each for `stay` frames.
void visit(const std::vector<std::pair<float, float>>& places, int stay) {
    if (help_clock == 0) still_pointer.place(cx() + 330, cy() + 300);
    const int k = help_clock / stay;
    if (help_clock % stay == 0 && k < static_cast<int>(places.size())) still_pointer.aim(places[k].first, places[k].second);
    if (help_clock == stay * static_cast<int>(places.size())) still_pointer.aim(cx() + 330, cy() + 300);
    still_pointer.step();
}

// The adventure room help: the running number of the room decides which room is explained.
void popup_room_help() {
    begin_frame();
    popup_page = 1;
    int room = current_level >= 0 && current_level <= 200 ? level_typeindex[current_level] : 1;
    if (room < 1 || room > 3) room = 1;
    panel(menutxt(41, 1) + " - " + menutxt(41, room * 3 - 1));
    text_box(menutxt(41, room * 3), cy() - 330);
    text_box(menutxt(41, room * 3 + 1), cy() + 170);
    // A key is picked up, carried to the chest and used there.
    const float kx = cx() - 300, ky = cy() - 40, chx = cx() + 300;
    visit({{kx + 10, ky + 10}, {chx + 10, ky + 10}}, 90);
    const bool carried = help_clock >= 60 && help_clock < 170;
    const bool used = help_clock >= 170;
    with_scene_alpha(scene_alpha(kLoop), [&] {
        if (!carried && !used) drawimg_ex(pics.things, kx, ky, 0, 1, 1, 0);
        if (pics.arrow) drawimg(pics.arrow, cx(), ky);
        drawimg_ex(pics.things, chx, ky, 0, used ? 1.15f : 1.0f, used ? 1.15f : 1.0f, 5);
        if (carried) drawimg_ex(pics.things, still_pointer.x + 30, still_pointer.y + 40, 0, 0.8f, 0.8f, 0);
        still_pointer.draw();
    });
    tick(kLoop);
    if (button(screen_cx, screen_cy + 380, 3, 2, menutxt(21, 3)) == 3 || escape_now()) close_help();
    end_frame();
}

// The tile puzzle help: six short texts in two columns over a jumbled and a finished picture.
void popup_tile_help() {
    begin_frame();
    popup_page = 1;
    panel(menutxt(43, 1));
    for (int i = 0; i < 6; ++i)
        drawtextwrapped(menutxt(43, 2 + i), cx() + (i % 2 ? 290.0f : -290.0f), cy() - 330 + 120.0f * (i / 2), 500, kLine,
                        ALIGN_CENTRE, 3);
    const float left = cx() - 260, right = cx() + 260, y = cy() + 190;
    auto tile_at = [](float x0, float y0, int slot) {
        return std::pair<float, float>{x0 + (slot % 2 ? 65.0f : -65.0f), y0 + (slot / 2 ? 65.0f : -65.0f)};
    };
    // The jumbled picture: tiles 3 and 0 swapped, tile 1 turned a quarter.
    static const int jumble[4] = {3, 1, 2, 0};
    static const float turn[4] = {0, 90, 0, 0};
    const auto a0 = tile_at(left, y, 0), a3 = tile_at(left, y, 3), a1 = tile_at(left, y, 1);
    visit({{a0.first, a0.second}, {a3.first, a3.second}, {a1.first, a1.second}}, 80);
    with_scene_alpha(scene_alpha(kLoop), [&] {
        for (int s = 0; s < 4; ++s) {
            const auto [x, yy] = tile_at(left, y, s);
            const bool lifted = help_clock / 80 == (s == 0 ? 0 : s == 3 ? 1 : s == 1 ? 2 : 9);
            const float sc = lifted ? 1.08f : 1.0f;
            drawimg_ex(pics.tiles, x, yy - (lifted ? 6.0f : 0.0f), turn[s], sc, sc, jumble[s]);
        }
        if (pics.arrow) drawimg(pics.arrow, cx(), y);
        for (int s = 0; s < 4; ++s) {
            const auto [x, yy] = tile_at(right, y, s);
            drawimg_ex(pics.tiles, x, yy, 0, 1, 1, s);
        }
        still_pointer.draw();
    });
    tick(kLoop);
    if (button(screen_cx, screen_cy + 380, 3, 2, menutxt(43, 8)) == 3 || escape_now()) close_help();
    end_frame();
}

// The zombie feast help: the treats are clicked in the wished order, then the zombie.
void popup_feast_help() {
    begin_frame();
    popup_page = 1;
    panel(menutxt(44, 1));
    for (int i = 0; i < 4; ++i) text_box(menutxt(44, 2 + i), cy() - 330 + 85.0f * i);
    const float y = cy() + 200, zx = cx() + 260;
    std::vector<std::pair<float, float>> places;
    for (int k = 0; k < 3; ++k) places.push_back({cx() - 440 + 110.0f * k + 8, y + 8});
    places.push_back({zx + 10, y});
    visit(places, 70);
    const int served = std::min(help_clock / 70, 4);   // treats in the tray so far (4: the zombie is served)
    with_scene_alpha(scene_alpha(kLoop), [&] {
        for (int k = 0; k < 3; ++k) {
            drawimg_ex(pics.treats, cx() - 440 + 110.0f * k, y, 0, 1, 1, k);
            // The tray under the pile: what has been picked so far.
            if (served > k && served < 4) drawimg_ex(pics.treats, cx() - 440 + 110.0f * k, y + 95, 0, 0.5f, 0.5f, k);
        }
        if (pics.arrow) drawimg(pics.arrow, cx() - 30, y);
        const float bob = served >= 4 ? 6.0f * std::sin(help_clock * 0.3f) : 0.0f;
        drawimg(pics.zombie, zx, y - 20 + bob);
        // The wish over its head, until it is served.
        if (served < 4)
            for (int k = 0; k < 3; ++k) drawimg_ex(pics.treats, zx + 110 + 50.0f * k, y - 130, 0, 0.5f, 0.5f, k);
        still_pointer.draw();
    });
    tick(kLoop);
    if (button(screen_cx, screen_cy + 380, 3, 2, menutxt(44, 6)) == 3 || escape_now()) close_help();
    end_frame();
}

// The hidden things help, one page per scene: a magnifying glass searches a row of lost things.
void popup_hidden_help() {
    begin_frame();
    popup_page = 1;
    int scene_no = current_level >= 0 && current_level <= 200 ? level_typeindex[current_level] : 1;
    if (scene_no < 1 || scene_no > 3) scene_no = 1;
    const int s = 44 + scene_no;
    panel(menutxt(s, 1));
    text_box(menutxt(s, 2), cy() + 130);
    text_box(menutxt(s, 3), cy() + 230);
    std::vector<std::pair<float, float>> places;
    for (int k = 0; k < 5; ++k) places.push_back({cx() - 360 + 180.0f * k - 30, cy() - 110 - 30});
    visit(places, 80);
    const int found = std::min(help_clock / 80, 5);
    with_scene_alpha(scene_alpha(kLoop), [&] {
        for (int k = 0; k < 5; ++k) {
            const float x = cx() - 360 + 180.0f * k;
            const float sc = k < found ? 1.5f : 1.3f;
            drawimg_ex(pics.things, x, cy() - 110, 0, sc, sc, k);
        }
        // The glass searches just below the thing it points at, so the thing itself stays in view.
        if (pics.magnifier) drawimg(pics.magnifier, still_pointer.x + 85, still_pointer.y + 95);
    });
    tick(kLoop);
    // The button stands inside the panel like every help's, not over the scene's skip button.
    if (button(screen_cx, screen_cy + 380, 3, 2, menutxt(s, 5)) == 3 || escape_now()) close_help();
    end_frame();
}

}  // namespace

int help_page_count(int popup) { return popup == POPUP_CARD_HELP ? 9 : popup == POPUP_MATCH3_HELP ? 8 : 1; }

bool help_back_open(int popup, int page, int level, bool by_level) {
    if (page <= 1) return false;
    if (!by_level) return true;
    if (popup == POPUP_CARD_HELP) return !((level == 3 && page == 6) || (level == 4 && page == 7) || (level == 5 && page == 9));
    if (popup == POPUP_MATCH3_HELP) return !(level == 23 && page == 6);
    return true;
}

bool help_next_open(int popup, int page, int level, bool by_level) {
    if (page >= help_page_count(popup)) return false;
    if (!by_level) return true;
    if (popup == POPUP_CARD_HELP)
        return !((level == 2 && page == 5) || (level == 3 && page == 6) || (level == 4 && page == 8) ||
                 (level == 5 && page == 9));
    if (popup == POPUP_MATCH3_HELP) return !(level == 8 && page == 5);
    return true;
}

void help_release() { pics = Pictures{}; }

void help_register() {
    register_popup(POPUP_CARD_HELP, popup_card_help);
    register_popup(POPUP_MATCH3_HELP, popup_match_help);
    register_popup(POPUP_ROOM_HELP, popup_room_help);
    register_popup(POPUP_TILE_HELP, popup_tile_help);
    register_popup(POPUP_TIME_MANAGEMENT_HELP, popup_feast_help);
    register_popup(POPUP_HIDDEN_HELP, popup_hidden_help);
}
