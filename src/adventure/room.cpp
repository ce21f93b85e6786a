// The frame every room runs in: loading, the introduction, the dim, the win, the message and the
// menu button. The rooms themselves are in study.cpp, hall.cpp and kitchen.cpp.
#include <algorithm>

#include "adventure/room.h"
#include "app/state.h"
#include "audio/audio.h"
#include "game/level.h"
#include "levels/levels.h"
#include "pictures/pictures.h"
#include "profiles/profiles.h"
#include "text/text.h"
#include "ui/ui.h"

// adv_room picks the frame showadventure runs (2 the hall, 3 the kitchen, any other value the
// study); adv_frames counts only unpaused frames with no popup open; adv_win is 0 until a room is
// won, then counts up each frame.
int adv_room = 1, adv_frames = 0, adv_input = 0, adv_dim_in = 0, adv_dim_out = 0, adv_win = 0, adv_done = 0;
int msg_text = 0, msg_time = 0, msg_length = 0, msg_x = 0, msg_y = 0;
int adv_wrong_clicks = 0;

namespace {

// loadadventure compares against this and returns early, so a room started again keeps its
// pictures.
int loaded_room = 0;   // the room whose pictures are loaded (0: none)
Image pointer_mask;

// current_level is clamped to 0..200 before it indexes level_typeindex; any entry outside 1..3 is
// logged and played as room 1.
int room_of_level() {
    const int L = std::clamp(current_level, 0, 200);
    const int r = level_typeindex[L];
    if (r >= 1 && r <= 3) return r;
    Print("adventure: level " + std::to_string(current_level) + " names room " + std::to_string(r) +
          ", which does not exist; playing room 1");
    return 1;
}

// The message: fades in over 20 frames, stays, and fades out over its last 20.
void drawmessage(float d) {
    if (msg_text <= 0) return;
    // The message's clock runs only while unpaused, so it stays on screen, frozen, during a pause.
    if (paused == -1) ++msg_time;
    if (msg_time >= msg_length) {
        msg_text = 0;
        return;
    }
    float a = std::min(1.0f, 0.05f * msg_time);
    // For example, with msg_length 100 and msg_time 90, a = min(1, 0.05 * 10) = 0.5; by msg_time
    // 100 the text is gone.
    if (msg_time > msg_length - 20) a = std::min(a, 0.05f * (msg_length - msg_time));
    // The text is drawn at the full fade level, undimmed; the dimmed colour is put back afterwards
    // for whatever draws next.
    const float c = std::clamp(fade_level * 1.0f, 0.0f, 255.0f);
    SetColor(c, c, c);
    SetAlpha(std::clamp(a, 0.0f, 1.0f));
    drawtextwrapped(advtxt(adv_room, msg_text), static_cast<float>(msg_x), static_cast<float>(msg_y),
                    ADV_MESSAGE_WIDTH, 40, ALIGN_CENTRE, 9);
    SetAlpha(1);
    const float back = std::clamp(fade_level * d, 0.0f, 255.0f);
    SetColor(back, back, back);
}

}  // namespace

const Image& adv_pointer_mask() { return pointer_mask; }

Image adv_picture(int room, const std::string& name) {
    Image img = loadimg("data\\adventure/" + std::to_string(room) + "/" + name);
    // Room pictures are placed by their top-left corner; rooms that need a centre handle load with
    // loadimg and set it themselves.
    if (img) SetImageHandle(img, 0, 0);
    return img;
}

Image adv_strip(int room, const std::string& name, int w, int h, int frames) {
    Image img = loadanim("data\\adventure/" + std::to_string(room) + "/" + name, w, h, frames);
    if (img) SetImageHandle(img, 0, 0);
    return img;
}

void adv_draw(const Image& img, float x, float y, float alpha, int frame) {
    // Nothing is drawn at alpha zero or below, and the negated test also skips NaN; alpha goes
    // back to 1 so later draws are unaffected.
    if (!img || !(alpha > 0.0f)) return;
    SetAlpha(std::min(alpha, 1.0f));
    DrawImage(img, x, y, frame);
    SetAlpha(1);
}

void loadadventure() {
    const int room = room_of_level();
    if (loaded_room == room) return;
    // Every room's pictures are released first, so only one room's pictures are held at a time.
    unloadadventure();
    pointer_mask = loadimg("data\\ui\\coll2.png");
    if (pointer_mask) MidHandleImage(pointer_mask);
    switch (room) {
        case 2: hall_load(); break;
        case 3: kitchen_load(); break;
        default: study_load(); break;
    }
    loaded_room = room;
}

void unloadadventure() {
    study_release();
    hall_release();
    kitchen_release();
    pointer_mask.reset();
    // The kitchen's fire and cauldron loop until the room is left.
    if (loaded_room == 3) {
        stop_endlesschannel1();
        stop_endlesschannel2();
    }
    loaded_room = 0;
}

void prepareleveladventure() {
    adv_room = room_of_level();
    Print("prepareleveladventure() - level=" + std::to_string(adv_room));
    loadadventure();
    // A room started again from its own menu: the kitchen's fire and cauldron go quiet with it.
    stop_endlesschannel1();
    stop_endlesschannel2();
    adv_frames = adv_input = adv_dim_in = adv_dim_out = adv_win = adv_done = 0;
    msg_text = msg_time = msg_length = msg_x = msg_y = 0;
    adv_wrong_clicks = 0;

    // Every room's state is reset, not only the room being played, so no state from one room is
    // left over in the next.
    r1_scissors = r1_drawer = r1_key = r1_sidedoor = r1_map = 0;
    // r1_ivy[0] starts at 20, so the first ivy passes the same "previous one above 19" test
    // (r1_ivy[i - 1] > 19) that each later ivy waits on.
    r1_ivy = {20, 0, 0, 0};
    r_pearl_taken = r_pearl_mounted = 0;

    r2_bgchange = r2_stickinhand = r2_ramp = r2_door = 0;
    r2_stickfound.fill(0);
    r2_stickpicked.fill(0);
    r2_stickused.fill(0);
    r2_lamplit.fill(0);
    r2_button.fill(0);

    r3_mushroom = r3_bird = r3_match = r3_match_time = r3_fire = 0;
    r3_bucket = r3_filled = r3_water = r3_inhand = r3_picked = r3_last_colour = 0;
    r3_steam_a = r3_steam_b = r3_boiling = r3_crackling = 0;
    r3_apple.fill(0);
    r3_flower.fill(0);
    r3_flower_used.fill(0);
    r3_brew.fill(0);
}

void reset_player_data_for_new_level_adventure() {
    // The index is checked against 0..16 before level_time is written.
    if (current_player >= 0 && current_player <= 16) level_time[current_player] = 0;
}

void showmessage(int n, int length, int x, int y) {
    msg_text = n;
    msg_length = length;
    msg_time = 0;
    msg_x = x;
    msg_y = y;
}

void adv_say(int message, int sound, int sound_x) {
    // A message or sound of 0 is skipped; messages sit centred near the bottom of the screen.
    if (message > 0) showmessage(message, ADV_MESSAGE_FRAMES, screen_cx, screen_h - 125);
    if (sound > 0) playsound(sound, sound_x);
}

void adv_wrong(int message, int sound) {
    // The built-in player reads this count to make its two deliberate wrong clicks (it checks for
    // fewer than 1, then fewer than 2).
    ++adv_wrong_clicks;
    adv_say(message, sound, mouse_x);
}

void showadventure() {
    // The dim of the introduction.
    float d = 1;
    if (adv_dim_in > 0) {
        if (paused == -1) ++adv_dim_in;
        // The dim falls by 0.03 a frame down to 0.3, reached after about 24 frames; the brighten
        // below is checked later, so once it starts it overrides the dim.
        d = std::max(0.3f, 1.0f - 0.03f * adv_dim_in);
    }
    if (adv_dim_out > 0) {
        if (paused == -1) ++adv_dim_out;
        d = std::min(1.0f, 0.3f + 0.03f * adv_dim_out);
    }
    const float c = std::clamp(fade_level * d, 0.0f, 255.0f);
    SetColor(c, c, c);
    SetAlpha(1);
    // The introduction waits while a popup (the room's help) is open.
    const bool popup = popup_state != 0;
    if (!popup && paused == -1) ++adv_frames;

    // adv_frames changes only under these same conditions, so repeating them here keeps each intro
    // step from firing again on frames where the count is frozen at that value.
    if (adv_frames == ADV_INTRO_DIM && !popup && paused == -1) {
        showmessage(1, ADV_MESSAGE_FRAMES, screen_cx, screen_h - 125);
        adv_dim_in = 1;
    }
    if (adv_frames == ADV_INTRO_SECOND && !popup && paused == -1)
        showmessage(2, ADV_MESSAGE_FRAMES, screen_cx, screen_h - 125);
    if (adv_frames == ADV_INTRO_BRIGHTEN && !popup && paused == -1) adv_dim_out = 1;
    adv_input = adv_frames > ADV_INTRO_BRIGHTEN ? 1 : 0;
    if (paused != -1 || popup) adv_input = 0;

    RoomFrame f;
    f.live = paused == -1;
    f.click = adv_input == 1 && mouse_hit1 == 1 && adv_win == 0;
    f.mx = mouse_x;
    f.my = mouse_y;
    f.d = d;
    switch (adv_room) {
        case 2: hall_frame(f); break;
        case 3: kitchen_frame(f); break;
        default: study_frame(f); break;
    }
    // A room frame may leave its own colour or alpha set; the room colour is put back before the
    // win and the message.
    SetColor(c, c, c);
    SetAlpha(1);

    // The count passes ADV_WIN_BOOKED once, stopping the loops and booking the win, and reaches
    // ADV_WIN_LEAVES once, where adv_done stops it and the fade to the map starts.
    if (paused == -1 && adv_win > 0 && adv_done == 0) {
        ++adv_win;
        if (adv_win == ADV_WIN_BOOKED) {
            stop_endlesschannel1();
            stop_endlesschannel2();
            playsound(SND_ADV_FINISH, screen_cx);
            winreset();
        }
        if (adv_win >= ADV_WIN_LEAVES) {
            adv_done = 1;
            startfade(STATE_MAP, 0, 0);
        }
    }
    drawmessage(d);
    SetColor(c, c, c);
}

void adventurebutton() {
    const bool open = popup_state == 0 && paused == -1 && adv_win == 0;
    const float a = GetAlpha();
    SetAlpha(1);
    // The button is drawn disabled while a popup is open, while paused or after a win, and a click
    // opens the menu only when it is enabled; the caller's alpha is restored afterwards.
    if (button(150, screen_h - 50, 3, open ? 1 : -1, menutxt(1, 16)) == 3 && open) openpopup(POPUP_INGAME_MENU);
    SetAlpha(a);
}
