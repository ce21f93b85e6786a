// Start-up, the main loop and everything it does once per frame. This is the top of the game: it
// knows every part and registers their screens, popups and level types.
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "adventure/adventure.h"
#include "app/app.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "game/level.h"
#include "harness/harness.h"
#include "help/help.h"
#include "hiddenobject/hiddenobject.h"
#include "levels/levels.h"
#include "map/map.h"
#include "match3/match3.h"
#include "profiles/profiles.h"
#include "screens/screens.h"
#include "shop/shop.h"
#include "solitaire/solitaire.h"
#include "stickers/stickers.h"
#include "story/story.h"
#include "text/text.h"
#include "tilepuzzle/tilepuzzle.h"
#include "timemanagement/timemanagement.h"
#include "ui/ui.h"

void loadall() {
    // On the first run the default settings are written before they are read back; loadplayers is
    // given 9999 then instead of 0.
    if (firstrun == 1) savesettings(0);
    loadsettings();
    loadplayers(firstrun == 1 ? 9999 : 0);
}

void instmain() {
    paused = -1;
    frame_counter = 0;
    input_enabled = 0;
    SeedRnd(MilliSecs());
    // Starting from the current tick keeps the time spent loading from counting as a finished
    // second in stattime.
    stat_last_tick = TimerTicks(stat_timer);
    fade_level = 0;
    esc_cooldown = 0;
    mouse_moved = 0;
    screen_state = STATE_STARTUP;
    AutoMidHandle(true);
    // Every screen, popup and level type must be registered before instintro, which enters the
    // first screen through the screen table.
    registerscreens();
    register_level_screen();
    // The level types, each from its own folder.
    solitaire_register();
    match3_register();
    adventure_register();
    timemanagement_register();
    tilepuzzle_register();
    hiddenobject_register();
    shop_register();
    map_register();
    stickers_register();
    story_register();
    help_register();
    loadmaingraphics();
    // Loaded only if not already present, so a second call keeps the existing panel.
    if (!pause_panel) pause_panel = LoadImage("data\\ui\\popupsmall2.png");
    instintro(1);
}

void readinput() {
    // 1.
    mouse_hit1 = mouse_hit2 = mouse_down1 = mouse_down2 = 0;
    key_enter = key_esc = key_space = 0;
    mouse_moved = 0;
    // 2.
    if (mouse_prev_x != mouse_x || mouse_prev_y != mouse_y) mouse_moved = 1;
    // 3.
    if (input_enabled == 1) {
        mouse_prev_x = mouse_x;
        mouse_prev_y = mouse_y;
        // Platform pointer pixels are divided by the display scale to give virtual screen pixels;
        // a scale of 0 or less takes the raw position.
        mouse_x = scale_x > 0 ? static_cast<int>(MouseXf() / scale_x) : MouseX();
        mouse_y = scale_y > 0 ? static_cast<int>(MouseYf() / scale_y) : MouseY();
        mouse_hit1 = MouseHit(1) > 0 ? 1 : 0;
        mouse_hit2 = MouseHit(2) > 0 ? 1 : 0;
        mouse_down1 = MouseDown(1);
        mouse_down2 = MouseDown(2);
        // Counts consecutive frames a button is held; a frame without it resets the count to 0.
        mouse_down1_frames = mouse_down1 ? mouse_down1_frames + 1 : 0;
        mouse_down2_frames = mouse_down2 ? mouse_down2_frames + 1 : 0;
    }
    // 4.
    key_enter = KeyDown(KEY_ENTER);
    if (esc_cooldown > 0) --esc_cooldown;
    key_esc = KeyDown(KEY_ESCAPE);
    // While Esc is held the cooldown is set to 30, counts down, and is set again on the frame it
    // reaches 0, i.e. every 30 frames.
    if (key_esc == 1 && esc_cooldown == 0) esc_cooldown = 30;
    key_space = KeyDown(KEY_SPACE);
    // 5.
    if (KeyDown(KEY_F7)) reloadtexts();
    // Developer mode: held F12 on the intro or loading screen turns it on; then D, E, F load the
    // texts of a language and F8, F9 switch the display.
    if ((screen_state == STATE_INTRO || screen_state == STATE_LOADING) && KeyDown(KEY_F12)) developer_mode = 1;
    if (developer_mode == 1) {
        if (KeyHit(KEY_D)) setlanguage("DE");
        if (KeyHit(KEY_E)) setlanguage("EN");
        if (KeyHit(KEY_F)) setlanguage("FR");
        if (KeyHit(KEY_F8)) togglescreensize(display_mode, fullscreen == 1 ? 0 : 1);
        if (KeyHit(KEY_F9)) {
            int next = display_mode + 1;
            // F9 steps up through the display modes, wraps from past 5 to best_mode, and always
            // goes fullscreen; F8 keeps the mode and flips fullscreen.
            if (next > 5) next = best_mode;
            togglescreensize(next, 1);
        }
    }
    // 6.
    if (AppTerminate()) {
        openpopup(POPUP_QUIT);
    }
    // 7.
    while (PeekEvent()) {
        int id = PollEvent();
        if (id == EVENT_SUSPEND) app_suspended = 1;
        else if (id == EVENT_RESUME) app_suspended = 0;
    }
    // 8.
    if (app_suspended == 1 && paused == -1) {
        // Moving from 1 to 2 makes the save, minimise and sound pause happen once per suspension,
        // and only if the game was not already paused. After resume the game stays paused until a
        // click on the overlay.
        app_suspended = 2;
        paused = 1;
        if (current_player >= 0 && (screen_state == STATE_GAME || screen_state <= 0)) saveplayer(current_player);
        savesettings(0);
        MinimiseWindow();
        pausesoundloops();
    }
}

void doall() {
    // 1.
    screen_cx = screen_w / 2;
    screen_cy = screen_h / 2;
    xoff1920 = static_cast<int>((screen_w - 1920) * 0.5);
    xoff1440 = screen_w - 1440;
    // On a solitaire level the right-hand offset is halved and moved 5 px, e.g. 480 at 1920 wide
    // becomes 245.
    if (screen_state == STATE_GAME && level_type_of(current_level) == LEVEL_SOLITAIRE)
        xoff1440 = static_cast<int>(xoff1440 * 0.5 + 5);
    clearbuttonhover();
    // 2.
    SetViewport(0, 0, screen_w, screen_h);
    // 3., 4., 5.
    stattime();
    frame_counter += 1;
    // The fade runs before the screen is drawn, so a screen entered on the fade's last frame
    // already draws in that frame.
    updatefade();
    // 6.
    if (const ScreenEntry* s = find_screen(screen_state); s && s->show) s->show();
    // 7.
    if (frame_counter > 30) updatemusic();
    // 8.
    drawhints();
    // 9.
    pauseoverlay();
    // 10.
    drawpointer();
}

void pauseoverlay() {
    if (!(app_suspended == 0 && paused == 1 && screen_state != STATE_LOADING && screen_state != STATE_INTRO)) return;
    dim = 0.5f;
    SetScale(1, 1);
    SetRotation(0);
    SetAlpha(1);
    if (pause_panel) DrawImage(pause_panel, static_cast<float>(screen_cx), static_cast<float>(screen_cy));
    drawtext(menutxt(10, 1), static_cast<float>(screen_cx), static_cast<float>(screen_cy - 260), ALIGN_CENTRE, 9);
    drawtext(menutxt(10, 2), static_cast<float>(screen_cx), static_cast<float>(screen_cy + 20), ALIGN_CENTRE, 8);
    // A click anywhere ends the pause; it is only seen when input is enabled.
    if (mouse_hit1 == 1) paused = -1;
}

void drawpointer() {
    if (!cursor_image) return;
    SetAlpha(1);
    if (screen_state == STATE_MENU && previous_state == STATE_LOADING && menu_frame < 20) {
        // Fading the pointer in at the bottom of the screen right after the loading screen.
        SetAlpha(static_cast<float>(menu_frame * 0.05));
        mouse_x = screen_cx;
        mouse_y = screen_h - 100;
        MoveMouse(static_cast<int>(mouse_x * scale_x), static_cast<int>(mouse_y * scale_y));
    }
    if (cursor_mode == 1 && screen_state != STATE_LOADING && screen_state != STATE_INTRO) {
        SetScale(1, 1);
        SetRotation(0);
        DrawImage(cursor_image, static_cast<float>(mouse_x), static_cast<float>(mouse_y));
    }
}

void startup_sequence() {
    // 3. Tables and globals at their start values, and the three timers.
    reset_frame_globals();
    // The 50 Hz timer paces the main loop through WaitTimer; the two 1 Hz timers drive the frame
    // statistics and the level time.
    frame_timer = CreateTimer(50);
    stat_timer = CreateTimer(1);
    level_timer = CreateTimer(1);
    // 4. - 7.
    makepath();
    loadall();
    checkvideo();
    instgraphic();
    initsound();
}

int root(int argc, char** argv) {
    HarnessOptions opt;
    int parsed = harness_parse_command_line(argc, argv, opt);
    // A value of 0 or more means the program ends here with that status.
    if (parsed >= 0) return parsed;   // --help, --version or a bad command line

    try {
        PlatformConfig pc;
        pc.backend = opt.headless ? BackendKind::Headless : BackendKind::Gl;
        pc.data_dir = opt.data_dir;
        pc.seeded = opt.seeded;
        pc.seed = opt.seed;
        // Playing a single sound or piece of music runs headless with a sound device and returns
        // without any window or game loop.
        if (opt.play_sound >= 0 || !opt.play_music.empty()) {
            pc.backend = BackendKind::Headless;
            pc.sound_device = true;
            platform_init(pc, argv[0]);
            int status = harness_audition(opt);
            platform_shutdown();
            return status;
        }
        // Set before singleinstance, whose lock name is derived from the user folder.
        user_dir_override = opt.user_dir;
        fullscreen_override = opt.fullscreen_override;
        developer_mode = opt.developer ? 1 : 0;
        // The layer starts without a window (the display opens in instgraphic).
        platform_init(pc, argv[0]);
        // 1., 2.
        AppTitle("Vellumoor");
        if (!singleinstance("VLM")) {
            // A copy already running on the same user folder makes this one exit with status 0.
            platform_shutdown();
            return 0;
        }
        if (!harness_load_script(opt)) {
            platform_shutdown();
            return 2;
        }
        startup_sequence();
        instmain();
        if (opt.text_page) harness_open_textpage();
        if (opt.effects_gallery) open_effects_gallery();
        // 9.
        while (quit_flag == 0) {
            Cls();
            harness_begin_frame();
            readinput();
            doall();
            harness_end_frame();
            try {
                Flip(1);
            } catch (const PresentError& e) {
                Print(std::string("present: ") + e.what());
                quit_flag = 1;
            }
            UpdateAudio();
            WaitTimer(frame_timer);
        }
        int status = harness_exit_status();
        harness_release_textpage();
        release_effects_gallery();
        releaseeffects();
        // The shared pictures and fonts are dropped before platform_shutdown.
        cursor_image.reset();
        pause_panel.reset();
        logo_image.reset();
        for (auto& f : font) f.reset();
        for (auto& e : efftext_image) e.reset();
        bignumbers_image.reset();
        platform_shutdown();
        return status;
    } catch (const GameError& e) {
        std::cerr << e.what() << std::endl;
        return 1;
    }
}
