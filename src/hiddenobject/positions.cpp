// positions.txt of a hidden-things scene: for objects 1..30, three lines each (x, y, angle), 90
// lines in all, CR LF. The object editor of developer mode rewrites it while F1 is held.
#include <algorithm>
#include <array>
#include <string>

#include "app/state.h"
#include "hiddenobject/scene.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {

// Where an object stands that the file does not place: a row across the middle of the scene, in
// sight and apart from its neighbours.
void fallback_place(int i, float& x, float& y) {
    x = 240.0f + 120.0f * ((i - 1) % 13);
    y = 420.0f + 120.0f * ((i - 1) / 13);
}

}  // namespace

std::string ho_positions_path(int scene) { return "data\\hiddenobject\\" + std::to_string(scene) + "\\positions.txt"; }

void loadpositions() {
    const std::string path = ho_positions_path(ho_scene);
    std::array<int, HO_POSITION_LINES> v{};
    int lines = 0, bad = 0;
    Stream in = ReadFile(path);
    const bool found = static_cast<bool>(in);
    if (found) {
        for (; lines < HO_POSITION_LINES && !Eof(in); ++lines) {
            bool clean = true;
            v[lines] = line_number(ReadLine(in), &clean);
            bad += clean ? 0 : 1;
        }
        CloseFile(in);
    }
    const int count = ho_scene == 2 ? 14 : 12;
    if (!found) Print("hiddenobject: " + path + " is missing; the objects stand in a row across the scene");
    else if (lines < HO_POSITION_LINES)
        Print("hiddenobject: " + path + " has " + std::to_string(lines) + " of 90 lines; objects it does not place " +
              "stand in a row across the scene");
    if (bad > 0) Print("hiddenobject: " + path + ": " + std::to_string(bad) + " line(s) are not plain numbers");
    int pulled = 0;
    for (int i = 1; i <= HO_SLOTS; ++i) {
        const int at = 3 * (i - 1);
        float x = static_cast<float>(v[at]), y = static_cast<float>(v[at + 1]);
        const float angle = static_cast<float>(v[at + 2]);
        if (i <= count && at + 1 >= lines) {
            fallback_place(i, x, y);
        } else if (i <= count && (x < 20 || x > 1900 || y < 110 || y > 960)) {
            // Off the scene, under the bars or at its very edge it could hardly be found: it is
            // pulled in.
            x = std::clamp(x, 40.0f, 1880.0f);
            y = std::clamp(y, 130.0f, 920.0f);
            ++pulled;
        }
        ho_x[i] = x;
        ho_y[i] = y;
        ho_angle[i] = angle;
    }
    if (pulled > 0) Print("hiddenobject: " + path + ": " + std::to_string(pulled) + " object(s) lay off the scene or at its edge and were pulled in");
}

bool savepositions() {
    const std::string path = ho_positions_path(ho_scene), tmp = path + ".tmp";
    Stream out = WriteFile(tmp);
    if (!out) {
        Print("hiddenobject: cannot write " + tmp);
        return false;
    }
    for (int i = 1; i <= HO_SLOTS; ++i)
        for (float v : {ho_x[i], ho_y[i], ho_angle[i]}) WriteLine(out, std::to_string(static_cast<int>(v)));
    CloseFile(out);
    if (out.failed() || !RenameFile(tmp, path)) {
        Print("hiddenobject: writing " + path + " failed");
        DeleteFile(tmp);
        return false;
    }
    return true;
}

void ho_editor(int i, bool under) {
    if (developer_mode != 1 || screen_w != 1920) {
        ho_editing = 0;
        return;
    }
    if (i == 1 && KeyDown(KEY_F1)) savepositions();
    if (mouse_down1 == 0) {
        if (ho_editing == i) ho_editing = 0;
        return;
    }
    if (ho_editing == 0 && under) {
        ho_editing = i;
        ho_grab_dx = mouse_x - static_cast<int>(ho_x[i] + ho_xoff());
        ho_grab_dy = mouse_y - static_cast<int>(ho_y[i]);
    }
    if (ho_editing != i) return;
    drawtext("edit object " + std::to_string(i), 100, 400, ALIGN_LEFT, 1);
    ho_x[i] = static_cast<float>(mouse_x - ho_grab_dx) - ho_xoff();
    ho_y[i] = static_cast<float>(mouse_y - ho_grab_dy);
    if (KeyDown(KEY_LEFT)) ho_angle[i] -= 1;
    if (KeyDown(KEY_RIGHT)) ho_angle[i] += 1;
}
