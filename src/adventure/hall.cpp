// Room 2, the Hall of Lamps. The way through: three firesticks lie about the dark hall; each is
// kept at the bottom left once found and taken in hand from there, one at a time, to light a
// lamp. With all three lamps burning (in any order) a ramp rises, from which the two buttons high
// on the wall can be pressed; the great door sinks into the floor slice by slice and shows the
// moon pearl, which belongs in the hollow above the door. Then moonlight floods the hall.
#include <algorithm>

#include "adventure/room.h"
#include "app/state.h"
#include "audio/audio.h"
#include "pictures/pictures.h"

int r2_bgchange = 0;
std::array<int, 4> r2_stickfound{}, r2_stickpicked{}, r2_stickused{};
int r2_stickinhand = 0;
std::array<int, 4> r2_lamplit{};
int r2_ramp = 0;
std::array<int, 3> r2_button{};
int r2_door = 0;

namespace {

constexpr int kDoorSlices = 112, kDoorW = 218, kDoorH = 2;
constexpr int kStickX[4] = {0, 332, -574, -167}, kStickY[4] = {0, 218, 772, 513};
constexpr int kLampX[4] = {0, -347, -116, 145}, kLampY[4] = {0, 833, 831, 832};
constexpr int kButtonX[3] = {0, -311, 270};
// Lines of the hall's texts the rooms' frame adds to its own: a second stick while one is in
// hand, and the great door before the buttons have opened it.
constexpr int kMsgOneStick = 13, kMsgDoorShut = 14;

struct Pictures {
    Image bg, bg2, pearl, door, path, floor, button1, button2, plant;
    std::array<Image, 4> stick, stickbig, lamp, lamplight;
};
Pictures pics;

int inventory_x(int i) { return 30 + 30 * i; }
int inventory_y() { return screen_h - 200; }

}  // namespace

int hall_stick_x(int i) { return screen_cx + kStickX[std::clamp(i, 1, 3)]; }
int hall_stick_y(int i) { return kStickY[std::clamp(i, 1, 3)]; }
int hall_lamp_x(int i) { return screen_cx + kLampX[std::clamp(i, 1, 3)]; }
int hall_lamp_y(int i) { return kLampY[std::clamp(i, 1, 3)]; }
int hall_button_x(int i) { return screen_cx + kButtonX[std::clamp(i, 1, 2)]; }

void hall_load() {
    pics.bg = loadimg("data\\adventure/2/bg.jpg");
    if (pics.bg) MidHandleImage(pics.bg);
    pics.bg2 = loadimg("data\\adventure/2/bg2.png");
    if (pics.bg2) MidHandleImage(pics.bg2);
    pics.pearl = adv_picture(2, "pearl.png");
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        pics.stick[i] = adv_picture(2, "stick" + n + ".png");
        pics.stickbig[i] = adv_picture(2, "stick" + n + "big.png");
        pics.lamp[i] = adv_picture(2, "lamp" + n + ".png");
        pics.lamplight[i] = adv_picture(2, "lamp" + n + "light.png");
    }
    pics.door = adv_strip(2, "door.png", kDoorW, kDoorH, kDoorSlices);
    // The ramp is placed by the middle of its top edge.
    pics.path = loadimg("data\\adventure/2/path.png");
    if (pics.path) SetImageHandle(pics.path, ImageWidth(pics.path) / 2.0f, 0);
    pics.floor = adv_picture(2, "floor.png");
    pics.button1 = adv_picture(2, "button1.png");
    pics.button2 = adv_picture(2, "button2.png");
    pics.plant = adv_picture(2, "plant.png");
}

void hall_release() { pics = Pictures{}; }

void hall_frame(const RoomFrame& f) {
    const int W2 = screen_cx, H = screen_h;
    bool click = f.click;
    auto hit = [&](int l, int t, int r, int b) { return click && adv_inside(f.mx, f.my, l, t, r, b); };

    // The hall, and the moonlit hall fading in over it once the pearl is home.
    if (r_pearl_mounted >= 20 && r2_bgchange == 0) {
        r2_bgchange = 1;
        playsound(SND_HALL_BGCHANGE, W2);
    } else if (f.live) {
        r2_bgchange = adv_step(r2_bgchange, 100);
        if (r2_bgchange == 30) adv_say(11, 0, W2);
    }
    if (r2_bgchange < 100 && pics.bg) DrawImage(pics.bg, static_cast<float>(screen_cx), static_cast<float>(screen_cy), 0);
    if (r2_bgchange >= 100 && pics.bg) pics.bg.reset();
    if (r2_bgchange > 0 && pics.bg2) {
        SetAlpha(std::min(1.0f, 0.01f * r2_bgchange));
        DrawImage(pics.bg2, static_cast<float>(screen_cx), static_cast<float>(screen_cy), 0);
        SetAlpha(1);
    }
    if (r2_bgchange >= 100 && adv_input == 1 && adv_win == 0) adv_win = 1;

    // The moon pearl: behind the door, in hand, then in its hollow above the door.
    if (f.live) {
        r_pearl_taken = adv_step(r_pearl_taken, 20);
        r_pearl_mounted = adv_step(r_pearl_mounted, 20);
    }
    adv_draw(pics.pearl, W2 - 110, 511, 1 - 0.05f * r_pearl_taken);
    adv_draw(pics.pearl, W2 - 116, 8, 0.05f * r_pearl_mounted);
    if (r_pearl_taken == 0 && hit(W2 - 110, 511, W2 + 114, 735)) {
        click = false;
        if (r2_door > 19) {
            r_pearl_taken = 1;
            adv_say(10, SND_HALL_PEARL_TAKEN, f.mx);
        } else if (r2_door == 0) {
            adv_wrong(kMsgDoorShut);
        }
    }
    if (r_pearl_mounted == 0 && hit(W2 - 34, 86, W2 + 24, 144)) {
        click = false;
        if (r_pearl_taken >= 20) {
            r_pearl_mounted = 1;
            playsound(SND_HALL_PEARL_SET, f.mx);
        } else {
            adv_wrong(12);
        }
    }

    // The great door sinks into the floor, a slice a frame.
    if (f.live) r2_door = adv_step(r2_door, kDoorSlices + 1);
    if (pics.door)
        for (int i = 0; i <= std::min(kDoorSlices - 1, kDoorSlices - r2_door); ++i)
            DrawImage(pics.door, static_cast<float>(W2 - 104), static_cast<float>(544 + 2 * i + 2 * r2_door), i);

    // The ramp rising out of the floor.
    if (f.live) r2_ramp = adv_step(r2_ramp, 100);
    // The moonlit hall has its own risen ramp and floor: the dark ones fade with the dark hall.
    const float dark = 1 - 0.01f * r2_bgchange;
    adv_draw(pics.path, W2, H / 2 + 470 - r2_ramp, dark);
    adv_draw(pics.floor, W2 - 150, H - 200, dark);

    // The lamps, lit with a firestick each.
    for (int i = 1; i <= 3; ++i) {
        if (f.live) r2_lamplit[i] = adv_step(r2_lamplit[i], 20);
        const int x = hall_lamp_x(i), y = hall_lamp_y(i);
        adv_draw(pics.lamp[i], x, y, 1);
        adv_draw(pics.lamplight[i], x, y, 0.05f * r2_lamplit[i]);
        if (!hit(x, y, x + 200, y + 200)) continue;
        click = false;
        if (r2_lamplit[i] > 0) {
            adv_wrong(4);
        } else if (r2_stickinhand == 0) {
            adv_wrong(3);
        } else {
            r2_lamplit[i] = 1;
            r2_stickused[r2_stickinhand] = 1;
            r2_stickinhand = 0;
            playsound(SND_HALL_LAMP, f.mx);
            if (r2_lamplit[1] > 0 && r2_lamplit[2] > 0 && r2_lamplit[3] > 0 && r2_ramp == 0) {
                r2_ramp = 1;
                adv_say(6, SND_HALL_RAMP, W2);
            }
        }
    }

    // The two buttons, within reach from the ramp.
    for (int i = 1; i <= 2; ++i) {
        if (f.live) r2_button[i] = adv_step(r2_button[i], 10);
        const int x = hall_button_x(i), y = HALL_BUTTON_Y;
        adv_draw(pics.button1, x, y, 1);
        adv_draw(pics.button2, x, y, 0.1f * r2_button[i]);
        if (r2_button[i] != 0 || !hit(x - 5, y - 5, x + 50, y + 40)) continue;
        click = false;
        if (r2_ramp < 100) {
            adv_wrong(8);
        } else {
            r2_button[i] = 1;
            playsound(SND_HALL_BUTTON, f.mx);
        }
    }
    if (r2_button[1] >= 10 && r2_button[2] >= 10 && r2_door == 0) {
        r2_door = 1;
        adv_say(9, SND_HALL_DOOR, W2);
    }

    // The sticks lying about, the plant in front of one of them, and the sticks kept at the
    // bottom left until one is taken in hand.
    for (int i = 1; i <= 3; ++i) {
        if (f.live) {
            r2_stickfound[i] = adv_step(r2_stickfound[i], 20);
            r2_stickpicked[i] = adv_step(r2_stickpicked[i], 20);
            r2_stickused[i] = adv_step(r2_stickused[i], 20);
        }
        const int x = hall_stick_x(i), y = hall_stick_y(i);
        adv_draw(pics.stick[i], x, y, 1 - 0.05f * r2_stickfound[i]);
        if (r2_stickfound[i] == 0 && hit(x - 30, y - 30, x + 30, y + 30)) {
            click = false;
            r2_stickfound[i] = 1;
            adv_say(5, SND_HALL_STICK_FOUND, f.mx);
        }
    }
    adv_draw(pics.plant, W2 - 636, 766, 1);
    for (int i = 1; i <= 3; ++i) {
        if (r2_stickfound[i] == 0 || r2_stickused[i] > 0) continue;
        const int x = inventory_x(i), y = inventory_y();
        adv_draw(pics.stickbig[i], x, y, r2_stickpicked[i] == 0 ? 0.05f * r2_stickfound[i] : 1 - 0.05f * r2_stickpicked[i]);
        if (r2_stickpicked[i] != 0 || !hit(x - 5, y, x + 25, y + 102)) continue;
        click = false;
        if (r2_stickinhand != 0) {
            adv_wrong(kMsgOneStick);
        } else {
            r2_stickpicked[i] = 1;
            r2_stickinhand = i;
            playsound(SND_HALL_STICK_PICKED, f.mx);
        }
    }
    for (int i = 1; i <= 3; ++i) {
        if (r2_stickpicked[i] == 0 || r2_stickused[i] >= 20) continue;
        const float a = r2_stickused[i] == 0 ? 0.05f * r2_stickpicked[i] : 1 - 0.05f * r2_stickused[i];
        adv_draw(pics.stickbig[i], f.mx + 50, f.my - 30, a);
    }

    // The pearl in hand, over everything.
    if (r_pearl_taken > 0)
        adv_draw(pics.pearl, f.mx - 90, f.my - 120, r_pearl_mounted == 0 ? 0.05f * r_pearl_taken : 1 - 0.05f * r_pearl_mounted);
}
