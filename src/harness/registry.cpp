// Names of the game's state for scripts.
#include <algorithm>
#include <cmath>
#include <map>

#include "app/app.h"
#include "harness/harness.h"
#include "levels/levels.h"
#include "profiles/profiles.h"
#include "game/level.h"
#include "shop/shop.h"
#include "map/map.h"
#include "stickers/stickers.h"
#include "story/story.h"
#include "solitaire/solitaire.h"
#include "screens/screens.h"
#include "text/text.h"
#include "ui/ui.h"
#include "audio/audio.h"
#include "platform/backend.h"

namespace {
struct Entry {
    int* i = nullptr;
    float* f = nullptr;
    int (*get)() = nullptr;
    int dims[3] = {0, 0, 0};
    std::array<int, 17>* slot_table = nullptr;   // a per-player field: the current player's entry
};
std::map<std::string, Entry>& table() {
    static std::map<std::string, Entry> t;
    return t;
}

// Parses "name", "name[3]", "name[2][5]" into the name and its indexes.
bool split(const std::string& expr, std::string& name, std::vector<int>& idx, std::string& error) {
    size_t b = expr.find('[');
    name = expr.substr(0, b);
    idx.clear();
    while (b != std::string::npos) {
        size_t e = expr.find(']', b);
        if (e == std::string::npos) {
            error = "missing ] in " + expr;
            return false;
        }
        std::string num = expr.substr(b + 1, e - b - 1);
        char* end = nullptr;
        long v = std::strtol(num.c_str(), &end, 10);
        if (num.empty() || *end) {
            error = "bad index in " + expr;
            return false;
        }
        idx.push_back(static_cast<int>(v));
        b = (e + 1 < expr.size()) ? e + 1 : std::string::npos;
        if (b != std::string::npos && expr[b] != '[') {
            error = "bad name " + expr;
            return false;
        }
    }
    return true;
}

bool locate(const std::string& expr, Entry*& entry, int*& slot, std::string& error, bool name_only = false) {
    std::string name;
    std::vector<int> idx;
    if (!split(expr, name, idx, error)) return false;
    auto it = table().find(name);
    if (it == table().end()) {
        error = "unknown state name " + name;
        return false;
    }
    entry = &it->second;
    slot = nullptr;
    int ndims = (entry->dims[0] > 0) + (entry->dims[1] > 0) + (entry->dims[2] > 0);
    if (static_cast<int>(idx.size()) != ndims) {
        error = name + " takes " + std::to_string(ndims) + " index(es)";
        return false;
    }
    if (entry->slot_table) {
        int P = idx.empty() ? current_player : idx[0];
        if (idx.size() > 1) {
            error = name + " takes at most one index (the player slot)";
            return false;
        }
        if (name_only && idx.empty()) return true;   // which player counts is decided when it is read
        if (P < 0 || P > 16) {
            error = idx.empty() ? name + ": no player is chosen" : "index out of range in " + expr;
            return false;
        }
        slot = &(*entry->slot_table)[P];
        return true;
    }
    if (ndims == 0) {
        slot = entry->i;
        return true;
    }
    long off = 0;
    for (int d = 0; d < ndims; ++d) {
        if (idx[d] < 0 || idx[d] >= entry->dims[d]) {
            error = "index out of range in " + expr;
            return false;
        }
        off = off * entry->dims[d] + idx[d];
    }
    slot = entry->i + off;
    return true;
}
}  // namespace

void registry_int(const std::string& name, int* value) { table()[name] = Entry{value, nullptr, nullptr, {0, 0, 0}}; }
void registry_float(const std::string& name, float* value) { table()[name] = Entry{nullptr, value, nullptr, {0, 0, 0}}; }
void registry_table(const std::string& name, int* base, int dim0, int dim1, int dim2) {
    table()[name] = Entry{base, nullptr, nullptr, {dim0, dim1, dim2}};
}
void registry_getter(const std::string& name, int (*get)()) { table()[name] = Entry{nullptr, nullptr, get, {0, 0, 0}}; }

void registry_current(const std::string& name, std::array<int, 17>* per_slot) {
    Entry e;
    e.slot_table = per_slot;
    table()[name] = e;
}

bool registry_read(const std::string& expr, double& out, bool& is_float, std::string& error) {
    Entry* e = nullptr;
    int* slot = nullptr;
    if (!locate(expr, e, slot, error)) return false;
    is_float = e->f != nullptr;
    if (e->f) out = *e->f;
    else if (e->get) out = e->get();
    else out = *slot;
    return true;
}

bool registry_check(const std::string& expr, std::string& error) {
    Entry* e = nullptr;
    int* slot = nullptr;
    return locate(expr, e, slot, error, true);
}

bool registry_write(const std::string& expr, double value, std::string& error) {
    Entry* e = nullptr;
    int* slot = nullptr;
    if (!locate(expr, e, slot, error)) return false;
    if (e->get) {
        error = expr + " cannot be set";
        return false;
    }
    if (e->f) *e->f = static_cast<float>(value);
    else *slot = static_cast<int>(value);
    return true;
}

std::vector<std::string> registry_names() {
    std::vector<std::string> names;
    for (const auto& [k, v] : table()) names.push_back(k);
    return names;
}

void registry_add_frame_state() {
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
    for (const auto& [n, p] : ints) registry_int(n, p);
    registry_float("dim", &dim);
    registry_float("scale_x", &scale_x);
    registry_float("scale_y", &scale_y);
    registry_table("stat_history", stat_history.data(), 11);
    registry_table("mode_w", mode_w.data(), 11);
    registry_table("mode_h", mode_h.data(), 11);
    registry_table("mode_ok", mode_ok.data(), 11);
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
    registry_table("splash_time", splash_time.data(), 7);
    registry_table("splash_skip", splash_skip.data(), 7);
    registry_table("splash_kind", splash_kind.data(), 7);
    registry_table("hint_timer", hint_timer.data(), 31);
    registry_table("played_flag", played_flag.data(), 201);
    registry_float("bar_y", &bar_y);
    registry_getter("music_playing", [] { return ChannelPlaying(music_channel); });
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
    for (const auto& [n, t] : fields) registry_current(n, t);
    registry_table("level_stars", &level_stars[0][0], 17, 301);
    registry_table("level_done", &level_done[0][0], 17, 301);
    registry_table("wc_stock", &wc_stock[0][0], 17, 11);
    registry_table("player_ranking", player_ranking.data(), 17);
    registry_getter("player_name_length", [] {
        return (current_player >= 0 && current_player <= 16) ? static_cast<int>(player_name[current_player].size()) : -1;
    });
    registry_getter("draw_calls", [] { return draw_calls_last_frame(); });
    // Scripts are checked before the screens exist, so every part's names are known from the start.
    levels_register_state();
    level_register_state();
    solitaire_register_state();
    shop_register_state();
    map_register_state();
    stickers_register_state();
    story_register_state();
}
