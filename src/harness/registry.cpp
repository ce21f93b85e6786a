// Every part's state names for scripts, registered in one place before a script is read.
#include "app/app.h"
#include "harness/harness.h"
#include "levels/levels.h"
#include "profiles/profiles.h"
#include "game/level.h"
#include "shop/shop.h"
#include "map/map.h"
#include "stickers/stickers.h"
#include "story/story.h"
#include "match3/match3.h"
#include "timemanagement/timemanagement.h"
#include "tilepuzzle/tilepuzzle.h"
#include "hiddenobject/hiddenobject.h"
#include "adventure/adventure.h"
#include "solitaire/solitaire.h"
#include "screens/screens.h"
#include "text/text.h"
#include "ui/ui.h"
#include "audio/audio.h"
#include "platform/backend.h"

// Registers the frame's globals, the front end's, the per-player fields and tables, and then each
// game part's names, so a script can be checked against every name before any screen has run.
void registry_add_frame_state() {
    // Each pair binds a script name to the address of a global int. The address is passed rather
    // than a value, so the registry can reach the global itself whenever a script reads it.
    static const std::pair<const char*, int*> ints[] = {
        {"screen_state", &screen_state}, {"previous_state", &previous_state}, {"screen_w", &screen_w},
        {"screen_h", &screen_h}, {"screen_cx", &screen_cx}, {"screen_cy", &screen_cy}, {"xoff1920", &xoff1920},
        {"xoff1440", &xoff1440}, {"frame_counter", &frame_counter}, {"fade_level", &fade_level},
        {"fade_mode", &fade_mode}, {"fade_target", &fade_target}, {"fade_param", &fade_param},
        {"fade_param2", &fade_param2}, {"quit_flag", &quit_flag}, {"paused", &paused},
        {"app_suspended", &app_suspended}, {"mouse_x", &mouse_x}, {"mouse_y", &mouse_y},
        {"mouse_prev_x", &mouse_prev_x}, {"mouse_prev_y", &mouse_prev_y}, {"mouse_moved", &mouse_moved},
        {"mouse_hit1", &mouse_hit1}, {"mouse_hit2", &mouse_hit2}, {"mouse_down1", &mouse_down1},
        {"mouse_down2", &mouse_down2}, {"mouse_down1_frames", &mouse_down1_frames},
        {"mouse_down2_frames", &mouse_down2_frames}, {"key_enter", &key_enter}, {"key_esc", &key_esc},
        {"key_space", &key_space}, {"esc_cooldown", &esc_cooldown}, {"input_enabled", &input_enabled},
        {"frame_timer", &frame_timer}, {"stat_timer", &stat_timer}, {"level_timer", &level_timer},
        {"stat_frames", &stat_frames}, {"stat_seconds", &stat_seconds}, {"stat_last_tick", &stat_last_tick},
        {"fps", &fps}, {"current_player", &current_player}, {"current_level", &current_level},
        {"developer_mode", &developer_mode}, {"firstrun", &firstrun}, {"fullscreen", &fullscreen},
        {"display_mode", &display_mode}, {"music_volume", &music_volume}, {"sound_volume", &sound_volume},
        {"cursor_mode", &cursor_mode}, {"setting7", &setting7}, {"effects_option", &effects_option},
        {"setting9", &setting9}, {"music_level", &music_level}, {"desktop_w", &desktop_w},
        {"desktop_h", &desktop_h}, {"best_mode", &best_mode}, {"real_w", &real_w}, {"real_h", &real_h},
    };
    // One registry_int call per entry, reading the name and the pointer out of each pair.
    for (const auto& [n, p] : ints) registry_int(n, p);
    registry_float("dim", &dim);
    registry_float("scale_x", &scale_x);
    registry_float("scale_y", &scale_y);
    // Only the data pointer and a count are passed, so each count must stay within the array's
    // real size. Here the tables are read from index 0 up to 10.
    registry_table("stat_history", stat_history.data(), 11);
    registry_table("mode_w", mode_w.data(), 11);
    registry_table("mode_h", mode_h.data(), 11);
    registry_table("mode_ok", mode_ok.data(), 11);
    // A getter is computed when it is asked for. tick_ms therefore gives the clock at the moment
    // of the `expect` or `print`, not a stored value.
    registry_getter("tick_ms", [] { return MilliSecs(); });
    // Front end.
    static const std::pair<const char*, int*> front[] = {
        {"intro_page", &intro_page}, {"intro_timer", &intro_timer}, {"splash_count", &splash_count},
        {"load_timer", &load_timer}, {"load_progress", &load_progress}, {"logo_frame", &logo_frame},
        {"menu_frame", &menu_frame}, {"first_player", &first_player}, {"popup_state", &popup_state},
        {"popup_phase", &popup_phase}, {"popup_id", &popup_id}, {"active_layer", &active_layer},
        {"button_hover", &button_hover}, {"drag_music", &drag_music}, {"drag_sound", &drag_sound},
        {"sound_enabled", &sound_enabled},
    };
    for (const auto& [n, p] : front) registry_int(n, p);
    // These are seven-entry tables, indexed 0 to 6, under the same rule as above: the count must
    // not pass the array's end.
    registry_table("splash_time", splash_time.data(), 7);
    registry_table("splash_skip", splash_skip.data(), 7);
    registry_table("splash_kind", splash_kind.data(), 7);
    registry_table("hint_timer", hint_timer.data(), 31);
    registry_table("played_flag", played_flag.data(), 201);
    registry_table("sound_requests", sound_requests.data(), 201);
    registry_float("bar_y", &bar_y);
    // This is asked of the channel on every read, so it follows the music even when no global
    // tracks it.
    registry_getter("music_playing", [] { return ChannelPlaying(music_channel); });
    // Counts the filled entries of `sound` at read time. If three bank entries hold a sound and
    // the rest are empty, this gives 3.
    registry_getter("sounds_loaded", [] {
        int n = 0;
        for (const auto& snd : sound) n += snd ? 1 : 0;
        return n;
    });
    // Players: a field by itself means the current player's; with an index, that slot's.
    static const std::pair<const char*, SlotInts*> fields[] = {
        {"undo_count", &undo_count}, {"level_selected", &level_selected}, {"m3_mode", &m3_mode},
        {"savegame_active", &savegame_active}, {"player_id", &player_id}, {"level_time", &level_time},
        {"player_score", &player_score}, {"player_gold", &player_gold}, {"level_reached", &level_reached},
        {"total_stars", &total_stars}, {"card_back", &card_back}, {"best_streak", &best_streak},
        {"start_choice", &start_choice}, {"sticker_flag", &sticker_flag}, {"tm_flag", &tm_flag},
    };
    // The whole SlotInts is passed, so the slot can be chosen at the moment the name is read
    // rather than when it is registered.
    for (const auto& [n, t] : fields) registry_current(n, t);
    // These are built-in two-dimensional arrays passed as a pointer to their first element with
    // both extents. Element [p][l] lies p*301+l entries on, so level_done[2][5] is entry 607.
    registry_table("level_stars", &level_stars[0][0], 17, 301);
    registry_table("level_done", &level_done[0][0], 17, 301);
    registry_table("wc_stock", &wc_stock[0][0], 17, 11);
    registry_table("player_ranking", player_ranking.data(), 17);
    // Outside slots 0 to 16 this gives -1 instead of indexing player_name, so a script can tell a
    // missing player from an empty name.
    registry_getter("player_name_length", [] {
        return (current_player >= 0 && current_player <= 16) ? static_cast<int>(player_name[current_player].size()) : -1;
    });
    registry_getter("draw_calls", [] { return draw_calls_last_frame(); });
    registry_getter("images_live", [] { return images_live(); });
    // Scripts are checked before the screens exist, so every part's names are known from the start.
    levels_register_state();
    level_register_state();
    solitaire_register_state();
    match3_register_state();
    timemanagement_register_state();
    tilepuzzle_register_state();
    hiddenobject_register_state();
    adventure_register_state();
    shop_register_state();
    map_register_state();
    stickers_register_state();
    story_register_state();
}
