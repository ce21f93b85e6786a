// Room 1, Hobb's study. The way through: the garden scissors behind the fern; the three layers of
// ivy over the little side door cut one after the other; the pearl behind the potted plant set
// into the stone owl's empty eye, which opens the drawer of its cabinet; the brass key from the
// drawer opens the side door; and then Hobb's map, behind the window, can be reached. The front
// door never opens.
#include <algorithm>

#include "adventure/room.h"
#include "app/state.h"
#include "audio/audio.h"
#include "pictures/pictures.h"

int r1_scissors = 0;
std::array<int, 4> r1_ivy{20, 0, 0, 0};
int r1_drawer = 0, r1_key = 0, r1_sidedoor = 0, r1_map = 0;
int r_pearl_taken = 0, r_pearl_mounted = 0;

namespace {

constexpr int kIvyW = 348, kIvyH = 326;
constexpr int kDrawerOut = 40;   // frames the drawer slides, 2 px each

struct Pictures {
    Image bg, statue, drawer, key, key2, pearl, plant1, plant2, dooropen, scissors, map, window;
    std::array<Image, 4> ivy;
};
Pictures pics;

}  // namespace

void study_load() {
    pics.bg = loadimg("data\\adventure/1/bg.jpg");
    if (pics.bg) MidHandleImage(pics.bg);
    pics.statue = adv_picture(1, "statue.png");
    pics.drawer = adv_picture(1, "drawer.png");
    pics.key = adv_picture(1, "key.png");
    pics.key2 = adv_picture(1, "key2.png");
    pics.pearl = adv_picture(1, "pearl.png");
    pics.plant1 = adv_picture(1, "plant1.png");
    pics.plant2 = adv_picture(1, "plant2.png");
    pics.dooropen = adv_picture(1, "dooropen.png");
    for (int i = 1; i <= 3; ++i) pics.ivy[i] = adv_picture(1, "ivy" + std::to_string(i) + ".png");
    pics.scissors = adv_picture(1, "scissors.png");
    pics.map = adv_picture(1, "map.png");
    pics.window = adv_picture(1, "window.png");
}

void study_release() { pics = Pictures{}; }

int study_drawer_x() { return screen_cx + 408 + std::min(2 * r1_drawer, 80); }

void study_frame(const RoomFrame& f) {
    const int W2 = screen_cx;
    bool click = f.click;   // taken by the first thing that answers it
    auto hit = [&](int l, int t, int r, int b) { return click && adv_inside(f.mx, f.my, l, t, r, b); };

    if (pics.bg) DrawImage(pics.bg, static_cast<float>(screen_cx), static_cast<float>(screen_cy), 0);

    // The front door: locked, and the key is not its key.
    if (hit(W2 - 286, 488, W2 - 142, 712)) {
        click = false;
        if (r1_key > 0) adv_wrong(4, SND_STUDY_DOOR);
        else adv_wrong(3);
    }

    // Hobb's map behind the window: within reach once the side door stands open.
    if (f.live) r1_map = adv_step(r1_map, 20);
    adv_draw(pics.map, W2 - 45, 540, 1 - 0.05f * r1_map);
    adv_draw(pics.window, W2 - 76, 527, 1);
    if (r1_map == 0 && hit(W2 - 45, 0, W2 + 91, 632)) {
        click = false;
        if (r1_sidedoor >= 20) {
            r1_map = 1;
            adv_say(13, SND_STUDY_MAP, f.mx);
            adv_win = 1;
        } else {
            adv_wrong(12);
        }
    }

    // The side door, once the ivy is off it.
    if (f.live) r1_sidedoor = adv_step(r1_sidedoor, 20);
    adv_draw(pics.dooropen, W2 - 608, 492, 0.05f * r1_sidedoor);
    if (r1_ivy[3] > 19 && r1_sidedoor == 0 && hit(W2 - 608, 492, W2 - 506, 732)) {
        click = false;
        if (r1_key > 0) {
            r1_sidedoor = 1;
            adv_say(14, SND_STUDY_SIDEDOOR, f.mx);
        } else {
            adv_wrong(15, SND_STUDY_DOOR);
        }
    }

    // The ivy: one layer at a time, the next fading in as the one above it is cut.
    for (int i = 1; i <= 3; ++i) {
        if (f.live) r1_ivy[i] = adv_step(r1_ivy[i], 20);
        if (r1_ivy[i - 1] <= 0) continue;
        const float a = r1_ivy[i] == 0 ? 0.05f * r1_ivy[i - 1] : 1 - 0.05f * r1_ivy[i];
        adv_draw(pics.ivy[i], W2 - 716, 410, a);
        if (r1_ivy[i] == 0 && r1_ivy[i - 1] > 19 && hit(W2 - 716, 410, W2 - 716 + kIvyW, 410 + kIvyH)) {
            click = false;
            if (r1_scissors == 0) {
                adv_wrong(9);
            } else {
                r1_ivy[i] = 1;
                adv_say(i == 1 ? 10 : i == 3 ? 11 : 0, SND_STUDY_SNIP, f.mx);
            }
        }
    }

    // The stone owl with its empty eye, the drawer that opens when the pearl is in, and the key.
    if (f.live) {
        r_pearl_mounted = adv_step(r_pearl_mounted, 20);
        r1_drawer = adv_step(r1_drawer, kDrawerOut);
        r1_key = adv_step(r1_key, 20);
    }
    adv_draw(pics.statue, W2 + 328, 400, 1);
    adv_draw(pics.pearl, W2 + 339, 436, 0.05f * r_pearl_mounted);
    if (r1_drawer == 0 && r_pearl_mounted == 0 && hit(W2 + 308, 420, W2 + 393, 500)) {
        click = false;
        if (r_pearl_taken > 0) {
            r_pearl_mounted = 1;
            adv_say(7, SND_STUDY_PEARL_SET, f.mx);
        } else {
            adv_wrong(6);
        }
    }
    if (click && r_pearl_mounted == 0 && pics.statue && adv_pointer_mask() &&
        ImagesCollide(pics.statue, W2 + 328, 400, 0, adv_pointer_mask(), f.mx, f.my, 0)) {
        click = false;
        adv_wrong(16);
    }
    if (r_pearl_mounted >= 20 && r1_drawer == 0) {
        r1_drawer = 1;
        playsound(SND_STUDY_DRAWER, W2 + 200);
    }
    const int dx = study_drawer_x();
    adv_draw(pics.drawer, dx, 770, 1);
    // The key lies in the drawer: seen (and taken) once the drawer is out of the cabinet.
    if (r1_drawer > 0 && r1_key < 20) adv_draw(pics.key2, dx + 28, 774, std::min(1.0f, r1_drawer / 10.0f) - 0.05f * r1_key);
    if (r1_drawer > 0 && r1_key == 0 && hit(dx, 770, dx + 80, 810)) {
        click = false;
        r1_key = 1;
        adv_say(8, SND_STUDY_KEY, f.mx);
    }

    // The pearl behind the plant.
    if (f.live) r_pearl_taken = adv_step(r_pearl_taken, 20);
    adv_draw(pics.pearl, W2 - 720, 796, 1 - 0.05f * r_pearl_taken);
    adv_draw(pics.plant1, W2 - 770, 718, 1);
    if (r_pearl_taken == 0 && hit(W2 - 720, 796, W2 - 678, 838)) {
        click = false;
        r_pearl_taken = 1;
        playsound(SND_STUDY_PEARL_TAKEN, f.mx);
    }
    if (r_pearl_taken > 0)
        adv_draw(pics.pearl, f.mx + 50, f.my, r_pearl_mounted == 0 ? 0.05f * r_pearl_taken : 1 - 0.05f * r_pearl_mounted);

    // The key in hand, until the side door has taken it.
    if (r1_key > 0) adv_draw(pics.key, f.mx + 50, f.my, r1_sidedoor == 0 ? 0.5f * r1_key : 1 - 0.05f * r1_sidedoor);

    // The garden scissors behind the fern, and in hand until the last ivy is cut.
    if (f.live) r1_scissors = adv_step(r1_scissors, 20);
    adv_draw(pics.scissors, W2 + 70, 820, 1 - 0.05f * r1_scissors);
    if (r1_scissors == 0 && hit(W2 + 70, 820, W2 + 162, 940)) {
        click = false;
        r1_scissors = 1;
        adv_say(5, SND_STUDY_SCISSORS_TAKEN, f.mx);
    }
    adv_draw(pics.plant2, W2 - 46, 832, 1);
    if (r1_scissors > 0 && pics.scissors) {
        const float a = r1_ivy[3] > 0 ? 1 - 0.05f * r1_ivy[3] : 0.05f * r1_scissors;
        if (a > 0) {
            SetAlpha(std::min(a, 1.0f));
            drawimg_ex(pics.scissors, f.mx + 20, f.my - 60, 90, 1, 1, 0);
            SetAlpha(1);
        }
    }
}
