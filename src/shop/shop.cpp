// Pip's wagon: the shop screen between the map and a card level.
#include "shop/shop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "game/level.h"
#include "app/autoplay.h"
#include "app/registry.h"
#include "profiles/profiles.h"
#include "pictures/pictures.h"
#include "text/text.h"
#include "ui/ui.h"

// These prices come from section 1 of the price texts and are read again each time the shop is
// entered.
int price_wildcard = 0, price_zombieslap = 0, price_shotgun = 0, price_zombieblaster = 0, price_joker = 0;

// shop_message is 1..8, where 1 and 2 are purchase refusals. shop_message_frame runs from 1 until
// 100 clears the message. shop_message_price is appended to message 3.
int shop_message = 0, shop_message_frame = 0, shop_message_price = 0;
int shop_frame = 0;
// This caches shop_firstfree() and is refreshed after every change and every frame.
int shop_freeslot = 1;
int shop_level = 0;
// These are countdowns in frames, decreased while their flash is drawn.
int shop_flash_socket = 0, shop_flash_set = 0;
std::array<int, 5> shop_flash_item{};
std::array<int, 4> shop_flash_slot{};

namespace {

constexpr int kSndHint = 82, kSndCash = 83, kSndPlenty = 84, kSndSell = 85;
constexpr int kSetFlashFrames = 30, kSlotFlashFrames = 30, kHoverFlashFrames = 10;

Image shop_bg, fire_bg, bar_left, bar_right, socket_left, socket_right, probe;
// Indexed by card 2..9; slots 0 and 1 stay empty.
std::array<Image, 10> wild_small;    // wild cards 2..9
std::array<Image, 5> goods_small;    // goods 1..4
std::array<Image, 5> tut_image;      // tutorial pages 1..4

constexpr const char* kGoodsNames[5] = {"", "zombieslap", "shotgun", "zombieblaster", "joker"};

// This accepts any slot from 0 to 16.
bool have_player() { return current_player >= 0 && current_player <= 16; }

double sin_deg(double a) { return std::sin(a * 3.14159265358979323846 / 180.0); }
double cos_deg(double a) { return std::cos(a * 3.14159265358979323846 / 180.0); }

// The handle is centred only when the picture loaded, so a missing file gives an empty image and
// no call on it.
Image loadmid(const std::string& path) {
    Image img = loadimg(path);
    if (img) MidHandleImage(img);
    return img;
}

// The three pockets sit at x 111, 255 and 399.
int slot_x(int slot) { return 111 + 144 * (slot - 1); }
int slot_y() { return screen_h - 100; }
// Goods 1..4 sit at screen_cx −375, −125, +125 and +375.
int goods_x(int item) { return static_cast<int>(std::trunc(250.0 * item + screen_cx - 625)); }
constexpr int kGoodsY = 360;

// The pointer over a card picture standing upright at (x, y): the picture's own pixels against
// the pointer's probe; a plain card-sized box when either picture is missing.
bool pointer_on(const Image& pic, int x, int y) {
    // Without either picture, the hit test falls back to a 136×200 box around (x, y).
    if (!pic || !probe) return std::abs(mouse_x - x) < 68 && std::abs(mouse_y - y) < 100;
    const float rot = GetRotation();
    // The pixel test runs with rotation 0, and the drawing rotation is put back afterwards.
    SetRotation(0);
    const int hit = ImagesCollide(pic, x, y, 0, probe, mouse_x, mouse_y, 0);
    SetRotation(rot);
    return hit != 0;
}

// Adds a picture once more over itself, lit: the flash of a hovered or bought thing.
void flash(const Image& img, float x, float y, float alpha, float rotation = 0) {
    // An empty picture or an alpha of zero or less draws nothing. Alpha above 1 is cut to 1.
    if (!img || alpha <= 0) return;
    const float a = GetAlpha();
    SetBlend(BLEND_LIGHT);
    SetAlpha(a * std::min(alpha, 1.0f));
    drawimg_ex(img, x, y, rotation, 1, 1, 0);
    SetAlpha(a);
    SetBlend(BLEND_ALPHA);
}

void shade(float k) {
    // k scales the faded brightness; 0.3 dims the wild cards the player does not own.
    const int c = static_cast<int>(fade_level * dim * k);
    SetColor(c, c, c);
}

// ---------------------------------------------------------------------------------------------
// Pictures.

void loadshopstuff() {
    shop_bg = loadmid("data\\shop\\shopbg.jpg");
    fire_bg = loadmid("data\\shop\\firebg.jpg");
    // The handles anchor the bar pieces at the top corners and the sockets at the bottom corners.
    bar_left = loadimg_handle("data\\shop\\uiupleft.png", 0, 0);
    bar_right = loadimg_handle("data\\shop\\uiupright.png", 960, 0);
    socket_left = loadimg_handle("data\\shop\\socketleft.png", 0, 170);
    socket_right = loadimg_handle("data\\shop\\socketright.png", 524, 170);
    for (int n = 2; n <= 9; ++n) wild_small[n] = loadmid("data\\solitaire/small/wc" + std::to_string(n) + ".png");
    for (int i = 1; i <= 4; ++i) goods_small[i] = loadmid(std::string("data\\solitaire/small/") + kGoodsNames[i] + ".png");
    probe = loadmid("data\\ui\\coll2.png");
}

}  // namespace

// The shop's pictures go when another screen is entered (the two painted rooms alone are two full
// screens).
void deleteshopstuff_dynamic() {
    for (Image* img : {&shop_bg, &fire_bg, &bar_left, &bar_right, &socket_left, &socket_right, &probe}) img->reset();
    for (auto& img : wild_small) img.reset();
    for (auto& img : goods_small) img.reset();
    for (auto& img : tut_image) img.reset();
}

namespace {

// ---------------------------------------------------------------------------------------------
// The frame, piece by piece.

void draw_room() {
    shade(1);
    SetBlend(BLEND_ALPHA);
    SetAlpha(1);
    drawimg(shop_bg, static_cast<float>(screen_cx), static_cast<float>(screen_cy));
    const double f = frame_counter;
    // Four sines at different rates give an irregular flicker. The fire picture is added only
    // while the product is positive, with that product as its alpha.
    const double fire = sin_deg(50 * f) * sin_deg(0.5 * f) * sin_deg(0.3 * f) * sin_deg(0.1 * f);
    if (fire > 0) {
        SetAlpha(static_cast<float>(fire));
        drawimg(fire_bg, static_cast<float>(screen_cx), static_cast<float>(screen_cy));
        SetAlpha(1);
    }
}

void draw_topbar() {
    struct Layout {
        int w;
        float scale;
        int title_y, gold_y;
    };
    // Only these four screen widths have a bar layout. At any other width no bar is drawn, and the
    // title and gold are written at y 0.
    static constexpr Layout layouts[] = {{1920, 1.0f, 24, 107}, {1440, 0.75f, 11, 77}, {1800, 0.9375f, 19, 102}, {1728, 0.9f, 19, 102}};
    int title_y = 0, gold_y = 0;
    for (const auto& l : layouts) {
        if (l.w != screen_w) continue;
        drawimg_ex(bar_left, 0, 0, 0, l.scale, l.scale, 0);
        drawimg_ex(bar_right, static_cast<float>(screen_w), 0, 0, l.scale, l.scale, 0);
        title_y = l.title_y;
        gold_y = l.gold_y;
    }
    drawtext(gametxt(10, 1), static_cast<float>(screen_cx), static_cast<float>(title_y), ALIGN_CENTRE, 9);
    const int gold = have_player() ? player_gold[current_player] : 0;
    drawtext(std::to_string(gold), static_cast<float>(screen_cx), static_cast<float>(gold_y), ALIGN_LEFT, 1);
    drawimg(socket_left, 0, static_cast<float>(screen_h));
}

// Hovering and clicking count only with no popup, no pause and fade_mode 1.
bool shop_input_open() { return popup_state == 0 && paused == -1 && fade_mode == 1; }

// A buy button with its price written on it.
bool buy_button(int x, int y, int price) {
    // Every buy button uses picture 9, with its price written on it 8 px right and 16 px up.
    const bool pressed = button(x, y, 9, 1, "") == 3;
    drawtext(std::to_string(price), static_cast<float>(x + 8), static_cast<float>(y - 16), ALIGN_CENTRE, 1);
    return pressed;
}

void draw_wildcards() {
    const int P = current_player;
    drawimg(socket_right, static_cast<float>(screen_w), static_cast<float>(screen_h));
    // Pointing anywhere in the socket's 524×300 corner shows message 4 and keeps the flash topped
    // up at 10 frames.
    if (shop_input_open() && mouse_x > screen_w - 524 && mouse_x <= screen_w && mouse_y > screen_h - 300 &&
        mouse_y <= screen_h) {
        shopmessage(4);
        shop_flash_socket = kHoverFlashFrames;
    }
    if (shop_flash_socket > 0) {
        // The flash fades by 0.03 alpha per remaining frame, starting from 0.3.
        flash(socket_right, static_cast<float>(screen_w), static_cast<float>(screen_h), shop_flash_socket * 0.03f);
        --shop_flash_socket;
    }
    for (int n = 2; n <= 9; ++n) {
        // The cards fan from −21° (card 2) to +21° (card 9) on a 400 px circle centred at
        // (screen_w−250, 1300). Card 2 lands near (screen_w−393, 927), tilted by its own angle.
        const double a = 6.0 * n - 33;
        const float x = static_cast<float>(screen_w - 250 + 400 * cos_deg(a - 90));
        const float y = static_cast<float>(1300 + 400 * sin_deg(a - 90));
        shade(wc_stock[P][n] == 1 ? 1.0f : 0.3f);
        drawimg_ex(wild_small[n], x, y, static_cast<float>(a), 1, 1, 0);
        shade(1);
        if (shop_flash_set > 0)
            flash(wild_small[n], x, y, static_cast<float>(sin_deg(6.0 * shop_flash_set)), static_cast<float>(a));
    }
    if (shop_flash_set > 0) --shop_flash_set;
    // The price covers only the missing cards, so a full set costs 0.
    if (buy_button(screen_w - 250, 1040, shop_setprice())) shop_buyset();
}

void draw_slots() {
    const int P = current_player;
    for (int s = 1; s <= 3; ++s) {
        const int type = extra_slot[P][s];
        const int x = slot_x(s), y = slot_y();
        int item = 0;
        // The pocket's type is matched against the four goods, and the last match wins. Types
        // found in none leave item 0 and draw nothing.
        for (int i = 1; i <= 4; ++i)
            if (shop_item_type[i] == type) item = i;
        if (item > 0) {
            drawimg(goods_small[item], static_cast<float>(x), static_cast<float>(y));
            // Every pocket is hit-tested against goods 4's outline.
            if (shop_input_open() && pointer_on(goods_small[4], x, y)) {
                shop_message_price = shop_typeprice(type);
                shopmessage(3);
                flash(goods_small[item], static_cast<float>(x), static_cast<float>(y), 0.3f);
                if (mouse_hit1 == 1) {
                    mouse_hit1 = 0;
                    shop_sell(s);
                }
            }
        }
        if (shop_flash_slot[s] > 0) {
            if (extra_slot[P][s] != 0)
                flash(goods_small[item], static_cast<float>(x), static_cast<float>(y),
                      static_cast<float>(sin_deg(6.0 * shop_flash_slot[s])));
            --shop_flash_slot[s];
        }
    }
    shop_freeslot = shop_firstfree();
}

void draw_goods() {
    for (int i = 1; i <= 4; ++i) {
        const int x = goods_x(i);
        drawimg(goods_small[i], static_cast<float>(x), kGoodsY);
        bool buy = false;
        // Every good is hit-tested against goods 1's outline. A click on the picture buys it just
        // like the price button does.
        if (shop_input_open() && pointer_on(goods_small[1], x, kGoodsY)) {
            shopmessage(4 + i);
            shop_flash_item[i] = kHoverFlashFrames;
            if (mouse_hit1 == 1) {
                mouse_hit1 = 0;
                buy = true;
            }
        }
        if (shop_flash_item[i] > 0) {
            flash(goods_small[i], static_cast<float>(x), kGoodsY, shop_flash_item[i] * 0.03f);
            --shop_flash_item[i];
        }
        if (buy_button(x, 475, shop_typeprice(shop_item_type[i]))) buy = true;
        if (buy) shop_buyitem(i);
    }
}

void draw_message() {
    if (shop_message <= 0) return;
    static constexpr int first_line[9] = {0, 2, 4, 6, 10, 12, 14, 16, 18};
    const int L = first_line[std::clamp(shop_message, 1, 8)];
    std::string second = gametxt(10, L + 1);
    if (shop_message == 3) second += " " + std::to_string(shop_message_price) + " " + gametxt(10, 8);
    const float a = GetAlpha();
    SetAlpha(a * std::clamp(shop_messagealpha(), 0.0f, 1.0f));
    drawtext(gametxt(10, L), static_cast<float>(screen_cx), static_cast<float>(screen_cy + 50), ALIGN_CENTRE, 9);
    drawtext(second, static_cast<float>(screen_cx), static_cast<float>(screen_cy + 110), ALIGN_CENTRE, 9);
    SetAlpha(a);
    // The message is ticked after drawing, so its first drawn frame uses the value shopmessage
    // set.
    shop_tickmessage();
}

void leave_to_map() {
    if (have_player()) saveplayer(current_player);
    // With a map screen registered, the shop leaves for the map at the selected level; without one
    // it returns to the menu.
    if (find_screen(STATE_MAP)) startfade(STATE_MAP, have_player() ? level_selected[current_player] : 0, 0);
    else startfade(STATE_MENU, 0, 0);
}

void go_to_level() {
    if (have_player()) saveplayer(current_player);
    // The level number is also stored as the map's choice before the fade starts.
    map_level_chosen = shop_level;
    startfade(STATE_LEVEL, shop_level, 0);
}

void draw_buttons() {
    int x[3], y[3];
    // At width 1440 the three buttons stand in one column, 100 px apart. Elsewhere the first two
    // sit side by side with the third under them.
    if (screen_w == 1440) {
        for (int k = 0; k < 3; ++k) {
            x[k] = screen_cx;
            y[k] = screen_cy + 300 + 100 * k;
        }
    } else {
        x[0] = screen_cx - 200, y[0] = screen_cy + 360;
        x[1] = screen_cx + 200, y[1] = screen_cy + 360;
        x[2] = screen_cx, y[2] = screen_cy + 480;
    }
    if (button(x[0], y[0], 10, 1, gametxt(10, 20)) == 3) leave_to_map();
    if (button(x[1], y[1], 10, 1, gametxt(10, 21)) == 3) go_to_level();
    if (button(x[2], y[2], 10, 1, gametxt(10, 22)) == 3) openpopup(POPUP_SHOP_TUTORIAL);
}

// ---------------------------------------------------------------------------------------------
// The tutorial page.

void popup_shoptutorial() {
    for (int n = 1; n <= 4; ++n)
        if (!tut_image[n]) tut_image[n] = loadmid("data\\shop/tut" + std::to_string(n) + ".png");
    const float cx = static_cast<float>(screen_cx), cy = static_cast<float>(screen_cy);
    const bool narrow = screen_w == 1440;
    constexpr int kLine = 32;
    // This counts how many lines a text wraps to at the given width in style 3.
    auto lines = [](int k, int width) { return static_cast<float>(wraplines(menutxt(42, k), width, 3).size()); };
    // The notes are pinned so that all of each lies on the screen: the big sheet under the title,
    // the goods note over its foot, the pockets at the bottom left and the play note at the bottom.
    drawtext(upper_latin1(menutxt(42, 1)), cx, cy - 520, ALIGN_CENTRE, 9);
    drawimg_ex(tut_image[3], narrow ? cx + 150 : cx + 170, cy - 100, 0, narrow ? 0.95f : 1.0f, 1, 0);
    const float sheet_top = cy - 480;
    drawtextwrapped(menutxt(42, 2), cx, sheet_top + 40, 600, kLine, ALIGN_CENTRE, 3);
    // The wild-card text starts under the welcome however many lines that took.
    const float below = sheet_top + 40 + kLine * lines(2, 600) + 12;
    drawtextwrapped(menutxt(42, 3), cx, below, 600, kLine, ALIGN_CENTRE, 3);
    // A note's text stands in the middle of the note below its pin, however many lines it takes.
    const float goods_y = cy + 85;
    drawimg(tut_image[2], cx, goods_y);
    // Half the text's height is taken off so it centres on the note. Four lines start 52 px above
    // goods_y.
    drawtextwrapped(menutxt(42, 4), cx, goods_y + 12 - kLine * lines(4, 400) / 2, 400, kLine, ALIGN_CENTRE, 3);
    const float pockets_y = static_cast<float>(screen_h) - 240;
    drawimg(tut_image[4], 275, pockets_y);
    drawtextwrapped(menutxt(42, 5), 265, pockets_y - 190, 400, kLine, ALIGN_CENTRE, 3);
    const float play_y = static_cast<float>(screen_h) - 190;
    const float play_x = narrow ? cx + 60 : cx + 80;
    drawimg(tut_image[1], play_x, play_y);
    drawtextwrapped(menutxt(42, 6), play_x, play_y - 135, 300, kLine, ALIGN_CENTRE, 3);
    // Esc closes the page only while esc_cooldown is 30.
    if (button(screen_w - 160, 50, 3, 2, menutxt(42, 7)) == 3 || (key_esc == 1 && esc_cooldown == 30)) popup_phase = 2;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The rules.

void shop_readprices() {
    price_wildcard = priceval(1, 1);
    price_zombieslap = priceval(1, 2);
    price_shotgun = priceval(1, 3);
    price_zombieblaster = priceval(1, 4);
    price_joker = priceval(1, 5);
}

int shop_typeprice(int type) {
    // Only types 1, 2, 3 and 7 have prices. Any other type is bought and sold for 0.
    switch (type) {
        case 1: return price_zombieslap;
        case 2: return price_shotgun;
        case 3: return price_zombieblaster;
        case 7: return price_joker;
        default: return 0;
    }
}

// With no player the price is 0. With a price of 50 and three cards missing, the set costs 150.
int shop_setprice() {
    if (!have_player()) return 0;
    int missing = 0;
    for (int n = 2; n <= 9; ++n)
        if (wc_stock[current_player][n] != 1) ++missing;
    return price_wildcard * missing;
}

// SHOP_SLOTS_FULL comes back both with no player and with all three pockets taken.
int shop_firstfree() {
    if (!have_player()) return SHOP_SLOTS_FULL;
    for (int s = 1; s <= 3; ++s)
        if (extra_slot[current_player][s] == 0) return s;
    return SHOP_SLOTS_FULL;
}

bool shop_buyset() {
    if (!have_player()) return false;
    const int P = current_player;
    const int price = shop_setprice();
    // Not enough gold plays the refusal sound, shows message 1 and leaves the cards unchanged.
    if (player_gold[P] < price) {
        playsound(kSndPlenty, screen_w - 250);
        shopmessage(1);
        return false;
    }
    player_gold[P] -= price;
    for (int n = 2; n <= 9; ++n) wc_stock[P][n] = 1;
    playsound(kSndCash, screen_w - 250);
    shop_flash_set = kSetFlashFrames;
    return true;
}

// Gold is checked before pockets, so a player short of gold with full pockets sees message 1, not
// 2. The return value is the filled pocket 1..3, or 0.
int shop_buyitem(int item) {
    if (!have_player() || item < 1 || item > 4) return 0;
    const int P = current_player;
    const int price = shop_typeprice(shop_item_type[item]);
    const int x = goods_x(item);
    if (player_gold[P] < price) {
        playsound(kSndPlenty, x);
        shopmessage(1);
        return 0;
    }
    const int slot = shop_firstfree();
    if (slot == SHOP_SLOTS_FULL) {
        playsound(kSndPlenty, x);
        shopmessage(2);
        return 0;
    }
    player_gold[P] -= price;
    extra_slot[P][slot] = shop_item_type[item];
    playsound(kSndCash, x);
    shop_flash_slot[slot] = kSlotFlashFrames;
    shop_freeslot = shop_firstfree();
    return slot;
}

// Selling refunds the type's full price and empties the pocket. It returns that price, or 0 for an
// empty pocket or bad slot.
int shop_sell(int slot) {
    if (!have_player() || slot < 1 || slot > 3) return 0;
    const int P = current_player;
    const int type = extra_slot[P][slot];
    if (type == 0) return 0;
    const int price = shop_typeprice(type);
    playsound(kSndSell, slot_x(slot));
    player_gold[P] += price;
    extra_slot[P][slot] = 0;
    // 40 glow particles scatter over the card's 136×200 area.
    for (int k = 0; k < 40; ++k) spawnglow(slot_x(slot) + Rand(-68, 68), slot_y() + Rand(-100, 100), 100 + Rand(1, 100), 1);
    shop_freeslot = shop_firstfree();
    return price;
}

void shopmessage(int m) {
    if (m < 1 || m > 8) return;
    const bool refusal_showing = shop_message == 1 || shop_message == 2;
    const bool refusal = m == 1 || m == 2;
    // A pointer hint never hides why a purchase was refused.
    if (refusal_showing && !refusal) return;
    // Asking again for the message already showing sets its frame to 20. That keeps it at full
    // alpha until frame 80.
    if (m == shop_message) {
        shop_message_frame = 20;
        return;
    }
    shop_message = m;
    shop_message_frame = 1;
    playsound(kSndHint, screen_cx);
}

void shop_tickmessage() {
    if (shop_message == 0) return;
    // The message clears when the frame count reaches 100, about 99 ticks after it started.
    if (++shop_message_frame >= 100) {
        shop_message = 0;
        shop_message_frame = 0;
    }
}

float shop_messagealpha() {
    if (shop_message == 0) return 0;
    // The alpha rises 0.1 per frame, reaching 1 at frame 10; draw_message clamps values above
    // that. It then falls from frame 81, for example 0.5 at frame 90.
    return shop_message_frame <= 80 ? 0.1f * shop_message_frame : (100 - shop_message_frame) * 0.05f;
}

// ---------------------------------------------------------------------------------------------
// The screen.

void instshop(int level) {
    previous_state = screen_state;
    screen_state = STATE_SHOP;
    // A level of 0 or less falls back to the level chosen on the map.
    shop_level = level > 0 ? level : map_level_chosen;
    loadshopstuff();
    shop_readprices();
    screen_begins();
    clearglow();
    clearmapglow();
    // Messages, flashes and the frame count restart on every visit.
    shop_message = shop_message_frame = shop_message_price = 0;
    shop_frame = 0;
    shop_flash_socket = shop_flash_set = 0;
    shop_flash_item.fill(0);
    shop_flash_slot.fill(0);
    shop_freeslot = shop_firstfree();
    playmusic("shop.ogg", 1);
    fadein();
}

void showshop() {
    draw_room();
    active_layer = popup_state > 0 ? 2 : 1;
    // The frame counter stands still while the game is paused.
    if (paused == -1) ++shop_frame;
    // The tutorial opens by itself once, at frame 50, but only when the selected level is 3 and no
    // popup is open.
    if (shop_frame == 50 && have_player() && level_selected[current_player] == 3 && popup_state == 0) openpopup(POPUP_SHOP_TUTORIAL);
    if (!have_player()) {
        // Nothing to sell to: straight on.
        if (fade_mode == 1) go_to_level();
        return;
    }
    draw_topbar();
    draw_wildcards();
    draw_slots();
    draw_goods();
    draw_message();
    draw_buttons();
    SetAlpha(1);
    shade(1);
    drawglow(1);
    drawpopup();
    shop_autoplay();
}

// The test harness's built-in player in the shop buys nothing: it reads the tutorial for a moment,
// closes it and goes on to the level.
void shop_autoplay() {
    // The automatic player waits 80 frames, and does nothing while an earlier action is still
    // busy.
    if (!autoplay_on() || autoplay_busy() || shop_frame < 80) return;
    if (popup_id == POPUP_SHOP_TUTORIAL && popup_state >= 16 && popup_phase == 1) {
        // This is the position of the tutorial's close button.
        autoplay_click(screen_w - 160, 50);
    } else if (popup_state == 0 && fade_mode != 2) {
        // These coordinates are draw_buttons' second button, the one that goes on to the level,
        // for either layout.
        autoplay_click(screen_w == 1440 ? screen_cx : screen_cx + 200, screen_w == 1440 ? screen_cy + 400 : screen_cy + 360);
    }
}

void shop_register_state() {
    registry_int("shop_message", &shop_message);
    registry_int("shop_message_frame", &shop_message_frame);
    registry_int("shop_frame", &shop_frame);
    registry_int("shop_freeslot", &shop_freeslot);
    registry_int("shop_level", &shop_level);
    registry_getter("shop_setprice", [] { return shop_setprice(); });
    // The pocket table is exposed whole, as 17 rows of 11.
    registry_table("extra_slot", &extra_slot[0][0], 17, 11);
}

void shop_register() {
    register_screen(STATE_SHOP, instshop, showshop, deleteshopstuff_dynamic);
    register_popup(POPUP_SHOP_TUTORIAL, popup_shoptutorial);
}
