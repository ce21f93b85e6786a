// Room 3, Mother Marrow's kitchen. The way through: shoo the raven off the shelf and take the
// long matchstick it sat on; light the fire under the cauldron with it; take the bucket by the
// door, fill it at the river and pour it into the cauldron; then pick the flowers one at a time
// and throw them into the boiling water. Each flower brews its colour (two flowers share each of
// the first two colours); with all three colours brewed the room is won. The apples and the
// mushroom are only there to be picked.
#include <algorithm>
#include <cmath>

#include "adventure/room.h"
#include "app/state.h"
#include "audio/audio.h"
#include "effects/fxmath.h"
#include "pictures/pictures.h"

int r3_mushroom = 0;
std::array<int, 5> r3_apple{};
int r3_bird = 0;
int r3_match = 0, r3_match_time = 0;
int r3_fire = 0;
int r3_bucket = 0, r3_filled = 0, r3_water = 0;
std::array<int, 6> r3_flower{}, r3_flower_used{};
int r3_inhand = 0, r3_picked = 0;
std::array<int, 4> r3_brew{};
int r3_last_colour = 0;
int r3_steam_a = 0, r3_steam_b = 0;
int r3_boiling = 0, r3_crackling = 0;

namespace {

constexpr int kFireSlices = 69, kFlameSlices = 34;
constexpr int kFireMax = 1000000;   // the fire burns on; its counter stops here
constexpr int kAppleX[5] = {0, 175, 225, 700, 777}, kAppleY[5] = {0, 600, 529, 244, 316};
constexpr int kFlowerX[6] = {0, -382, 366, 394, 72, 330}, kFlowerY[6] = {0, 632, 595, 645, 884, 844};
// Lines of the kitchen's texts for the clicks that cannot work yet: a flower before there is
// water, a second flower while one is in hand, cold water without a fire, the cold fire pit,
// and the bubbling cauldron with nothing in hand to throw in.
constexpr int kMsgFlowerTooSoon = 20, kMsgOneFlower = 21, kMsgNoFire = 22, kMsgColdHearth = 23,
              kMsgBrewWaits = 24, kMsgEmpty = 18;

struct Pictures {
    Image bg, cauldron, housepart, river, matchstick, fire, flame, mushroom;
    std::array<Image, 5> apple;
    std::array<Image, 6> flower;
    std::array<Image, 3> bucket, bird;
    std::array<Image, 8> caul;
    std::array<Image, 5> steam;
};
Pictures pics;

// The two plumes of steam: a stretched puff standing on the cauldron's rim.
void draw_plume(const Image& img, int n, int fade_from, float sx) {
    if (!img || n <= 0) return;
    float a = std::min(1.0f, 0.02f * n);
    if (n > fade_from) a = 1.0f - 0.01f * (n - fade_from);
    if (a <= 0) return;
    SetAlpha(std::min(a, 1.0f));
    drawimg_ex(img, static_cast<float>(screen_cx + 40), 663, 0, sx, 0.01f * n, 0);
    SetAlpha(1);
}

}  // namespace

int kitchen_flower_x(int i) { return screen_cx + kFlowerX[std::clamp(i, 1, 5)]; }
int kitchen_flower_y(int i) { return kFlowerY[std::clamp(i, 1, 5)]; }
int kitchen_apple_x(int i) { return screen_cx + kAppleX[std::clamp(i, 1, 4)]; }
int kitchen_apple_y(int i) { return kAppleY[std::clamp(i, 1, 4)]; }
int kitchen_colour_of(int flower) {
    switch (flower) {
        case 1: case 5: return 1;
        case 2: case 4: return 2;
        case 3: return 3;
        default: return 0;
    }
}

bool kitchen_river_point(int& x, int& y) {
    if (!pics.river || !adv_pointer_mask()) return false;
    const int rx = screen_cx - 488, ry = 798, w = ImageWidth(pics.river), h = ImageHeight(pics.river);
    // From the middle outwards, so that the bucket dips into open water rather than at an edge.
    for (int r = 0; r <= std::max(w, h) / 2; r += 4)
        for (int dy = -r; dy <= r; dy += 4)
            for (int dx = -r; dx <= r; dx += 4) {
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                const int px = rx + w / 2 + dx, py = ry + h / 2 + dy;
                if (ImagesCollide(pics.river, rx, ry, 0, adv_pointer_mask(), px, py, 0)) {
                    x = px;
                    y = py;
                    return true;
                }
            }
    return false;
}

void kitchen_load() {
    pics.bg = loadimg("data\\adventure/3/bg.jpg");
    if (pics.bg) MidHandleImage(pics.bg);
    for (int i = 1; i <= 4; ++i) pics.apple[i] = adv_picture(3, "apple" + std::to_string(i) + ".png");
    for (int i = 1; i <= 5; ++i) pics.flower[i] = adv_picture(3, "flower" + std::to_string(i) + ".png");
    for (int i = 1; i <= 2; ++i) {
        pics.bucket[i] = adv_picture(3, "bucket" + std::to_string(i) + ".png");
        pics.bird[i] = adv_picture(3, "bird" + std::to_string(i) + ".png");
    }
    for (int i = 0; i <= 7; ++i) pics.caul[i] = adv_picture(3, "caul" + std::to_string(i) + ".png");
    pics.cauldron = adv_picture(3, "cauldron.png");
    pics.housepart = adv_picture(3, "housepart.png");
    pics.river = adv_picture(3, "river.png");
    pics.matchstick = adv_picture(3, "matchstick.png");
    pics.fire = adv_strip(3, "fire.png", 198, 2, kFireSlices);
    pics.flame = adv_strip(3, "flame.png", 10, 1, kFlameSlices);
    pics.mushroom = adv_picture(3, "mushroom.png");
    // A plume of steam stands on the middle of its bottom edge and is stretched upwards.
    for (int i = 0; i <= 4; ++i) {
        pics.steam[i] = loadimg("data\\adventure/3/caulsteam" + std::to_string(i) + ".png");
        if (pics.steam[i]) SetImageHandle(pics.steam[i], ImageWidth(pics.steam[i]) / 2.0f, static_cast<float>(ImageHeight(pics.steam[i])));
    }
}

void kitchen_release() { pics = Pictures{}; }

void kitchen_frame(const RoomFrame& f) {
    const int W2 = screen_cx;
    bool click = f.click;
    auto hit = [&](int l, int t, int r, int b) { return click && adv_inside(f.mx, f.my, l, t, r, b); };

    if (pics.bg) DrawImage(pics.bg, static_cast<float>(screen_cx), static_cast<float>(screen_cy), 0);

    // The mushroom.
    if (f.live) r3_mushroom = adv_step(r3_mushroom, 20);
    adv_draw(pics.mushroom, W2 - 398, 880, 1 - 0.05f * r3_mushroom);
    if (r3_mushroom == 0 && hit(W2 - 398, 880, W2 - 326, 946)) {
        click = false;
        r3_mushroom = 1;
        adv_say(4, SND_KITCHEN_MUSHROOM, f.mx);
    }

    // The fire under the cauldron.
    if (f.live) {
        if (r3_fire > 0 && r3_fire < kFireMax) ++r3_fire;
        r3_water = adv_step(r3_water, 20);
        for (int k = 1; k <= 3; ++k) r3_brew[k] = adv_step(r3_brew[k], 20);
    }
    if (r3_fire > 0 && r3_crackling == 0) {
        r3_crackling = 1;
        PlayS_endless2(SND_KITCHEN_FIRE_LOOP, W2);
    }
    if (r3_fire > 0 && pics.fire) {
        SetAlpha(std::min(1.0f, 0.05f * r3_fire));
        for (int i = 1; i <= kFireSlices; ++i) {
            const float wobble = fx_sin(10.0f * fx_sin(5.0f * i) * static_cast<float>(r3_fire % 36000)) * 0.02f * i;
            DrawImage(pics.fire, W2 - 66 + wobble, static_cast<float>(790 - 2 * i), kFireSlices - i);
        }
        SetAlpha(1);
    }
    if (r3_fire == 0 && hit(W2 - 46, 734, W2 + 126, 837)) {
        if (r3_match > 0 && r3_match_time >= 20) {
            click = false;
            r3_fire = 1;
            adv_say(r3_water > 0 ? 16 : 12, SND_KITCHEN_FIRE, f.mx);
        } else if (f.my >= 748) {   // the cold hearth under the pot (the pot itself answers above)
            click = false;
            adv_wrong(kMsgColdHearth);
        }
    }

    // The cauldron: water, the brews, and the steam while it boils.
    adv_draw(pics.cauldron, W2 - 122, 368, 1);
    adv_draw(pics.caul[0], W2 - 3, 647, 0.05f * r3_water);
    // Water boils only where there is water.
    if (r3_fire > 0) adv_draw(pics.caul[4], W2 - 3, 633, std::min(0.05f * r3_water, 0.025f * r3_fire));
    if (r3_last_colour >= 1 && r3_last_colour <= 3) {
        const int k = r3_last_colour, c = r3_brew[k];
        adv_draw(pics.caul[k], W2 - 3, 647, 0.05f * c);
        if (r3_fire > 0) adv_draw(pics.caul[k + 4], W2 - 3, 633, c < 20 ? 0.05f * c : 0.025f * r3_fire);
    }
    if (r3_water > 0 && r3_fire > 0) {
        if (r3_boiling == 0) {
            r3_boiling = 1;
            PlayS_endless1(SND_KITCHEN_BOIL, W2);
        }
        if (f.live) {
            if (++r3_steam_a > 599) r3_steam_a = 0;
            if (++r3_steam_b > 799) r3_steam_b = 0;
        }
        draw_plume(pics.steam[0], r3_steam_a, 500, 0.9f + 0.1f * fx_cos(0.5f * r3_steam_a));
        draw_plume(pics.steam[1], r3_steam_b, 700, 0.9f + 0.1f * fx_sin(0.75f * r3_steam_b));
    }
    if (hit(W2 - 22, 638, W2 + 98, 748)) {
        click = false;
        if (r3_bucket > 0 && r3_filled > 0 && r3_water == 0) {
            r3_water = 1;
            adv_say(13, SND_KITCHEN_POUR, f.mx);
        } else if (r3_water > 0 && r3_fire > 19 && r3_inhand > 0) {
            const int k = kitchen_colour_of(r3_inhand);
            r3_brew[k] = 1;
            r3_last_colour = k;
            r3_flower_used[r3_inhand] = 1;
            r3_inhand = 0;
            playsoundvol(SND_KITCHEN_POUR, f.mx, 0.6f);
        } else if (r3_water == 0) {
            adv_wrong(kMsgEmpty);
        } else if (r3_fire <= 19) {
            adv_wrong(kMsgNoFire);
        } else {
            adv_wrong(kMsgBrewWaits);
        }
    }

    // The apples.
    for (int i = 1; i <= 4; ++i) {
        if (f.live) r3_apple[i] = adv_step(r3_apple[i], 20);
        const int x = kitchen_apple_x(i), y = kitchen_apple_y(i);
        adv_draw(pics.apple[i], x, y, 1 - 0.05f * r3_apple[i]);
        if (r3_apple[i] == 0 && hit(x - 20, y - 20, x + 20, y + 20)) {
            click = false;
            r3_apple[i] = 1;
            adv_say(3, SND_KITCHEN_APPLE, f.mx);
        }
    }

    // The flowers, picked one at a time once the cauldron has water.
    for (int i = 1; i <= 5; ++i) {
        if (f.live) {
            r3_flower[i] = adv_step(r3_flower[i], 20);
            r3_flower_used[i] = adv_step(r3_flower_used[i], 20);
        }
        const int x = kitchen_flower_x(i), y = kitchen_flower_y(i);
        adv_draw(pics.flower[i], x, y, 1 - 0.05f * r3_flower[i]);
        if (r3_flower[i] != 0 || !hit(x, y, x + 110, y + 90)) continue;
        click = false;
        if (r3_water == 0) {
            adv_wrong(kMsgFlowerTooSoon);
        } else if (r3_inhand != 0) {
            adv_wrong(kMsgOneFlower);
        } else {
            r3_flower[i] = 1;
            r3_inhand = i;
            adv_say(5 + std::min(r3_picked, 4), SND_KITCHEN_FLOWER, f.mx);
            ++r3_picked;
        }
    }

    // The matchstick the raven sits on.
    if (f.live) r3_match = adv_step(r3_match, 20);
    adv_draw(pics.matchstick, W2 - 427, 545, 1 - 0.05f * r3_match);
    if (r3_match == 0 && r3_bird > 30 && hit(W2 - 427, 540, W2 - 383, 565)) {
        click = false;
        r3_match = 1;
        adv_say(15, SND_KITCHEN_MATCH, f.mx);
    }

    // The raven.
    if (f.live) r3_bird = adv_step(r3_bird, 80);
    adv_draw(pics.bird[1], W2 - 420, 524, 1 - 0.025f * r3_bird);
    if (r3_bird > 0) {
        const float a = r3_bird <= 40 ? 0.025f * r3_bird : 0.025f * (80 - r3_bird);
        adv_draw(pics.bird[2], W2 - 420 - 3 * r3_bird, 524 - 3 * r3_bird, a);
    }
    if (r3_bird == 0 && hit(W2 - 420, 524, W2 - 370, 564)) {
        click = false;
        r3_bird = 1;
        adv_say(14, SND_KITCHEN_BIRD, f.mx);
    }

    // The bucket behind the door post, filled at the river.
    if (f.live) {
        r3_bucket = adv_step(r3_bucket, 20);
        r3_filled = adv_step(r3_filled, 20);
    }
    adv_draw(pics.bucket[1], W2 + 514, 810, 1 - 0.05f * r3_bucket);
    if (r3_bucket < 20) adv_draw(pics.housepart, W2 + 440, 780, 1);
    if (r3_bucket == 0 && hit(W2 + 514, 810, W2 + 576, 890)) {
        click = false;
        r3_bucket = 1;
        adv_say(11, SND_KITCHEN_BUCKET, f.mx);
    }
    if (click && r3_bucket > 0 && r3_filled == 0 && r3_water == 0 && pics.river && adv_pointer_mask() &&
        ImagesCollide(pics.river, W2 - 488, 798, 0, adv_pointer_mask(), f.mx, f.my, 0)) {
        click = false;
        r3_filled = 1;
        adv_say(19, SND_KITCHEN_FILL, f.mx);
    }

    // What is in hand, beside the pointer: a flower, the bucket, the burning matchstick.
    for (int i = 1; i <= 5; ++i)
        if (r3_flower[i] > 0 && r3_flower_used[i] < 20)
            adv_draw(pics.flower[i], f.mx + 30, f.my, r3_flower_used[i] == 0 ? 0.05f * r3_flower[i] : 1 - 0.05f * r3_flower_used[i]);
    if (r3_bucket > 0) {
        const float fade = r3_water > 0 ? 1 - 0.05f * r3_water : 1;
        adv_draw(pics.bucket[1], f.mx + 50, f.my, std::min(0.05f * r3_bucket, fade));
        adv_draw(pics.bucket[2], f.mx + 50, f.my, std::min(0.05f * r3_filled, fade));
    }
    if (r3_match > 0) {
        if (f.live && r3_match_time < kFireMax) ++r3_match_time;
        const float a = std::min(0.05f * r3_match, r3_fire > 0 ? 1 - 0.05f * r3_fire : 1.0f);
        if (a > 0 && pics.matchstick) {
            SetAlpha(std::min(a, 1.0f));
            drawimg_ex(pics.matchstick, f.mx + 10, f.my - 20, 0, -1, 1, 0);
            if (pics.flame) {
                const float t = static_cast<float>(r3_match_time);
                for (int i = 1; i <= kFlameSlices; ++i)
                    DrawImage(pics.flame, f.mx - 33 + fx_sin((20 + 0.3f * i) * t) * 0.02f * i, static_cast<float>(f.my - i - 7),
                              kFlameSlices - i);
            }
            SetAlpha(1);
        }
    }

    // Three colours brewed: the kitchen is done.
    if (r3_brew[1] > 0 && r3_brew[2] > 0 && r3_brew[3] > 0 && adv_win == 0) {
        adv_say(17, 0, W2);
        adv_win = 1;
    }
}
