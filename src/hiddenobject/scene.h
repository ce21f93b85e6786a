// Hidden things: a painted scene of up to four layers hides 12 or 14 small objects; a click on an
// object sends it flying into the bar at the bottom, a hint bubble recharges and points at one
// still hidden, and when every object is in the bar the scene is won.
//
// The object table, the scene's state and its routines. The frame is in scene.cpp, positions.txt
// and the object editor in positions.cpp, the top bar in bar.cpp, the built-in player in
// autoplay.cpp, the level-screen seam in register.cpp.
#pragma once

#include <array>
#include <string>

#include "platform/platform.h"

constexpr int HO_SLOTS = 30;
constexpr int HO_FLIGHT = 100;   // frames of a found object's flight
constexpr int HO_ARRIVED = 999;
constexpr int HO_FLASH = 30;
constexpr int HO_READY_AFTER = 150;   // frames of the level screen before a click counts
constexpr int HO_POSITION_LINES = 90;

template <typename T>
using HoTable = std::array<T, HO_SLOTS + 1>;

extern HoTable<int> ho_active, ho_slot_dx, ho_slot_dy, ho_flash;
extern HoTable<float> ho_x, ho_y, ho_angle, ho_tx, ho_ty, ho_alpha;

extern int ho_scene, ho_count, ho_finish, ho_panel;
extern int ho_hint_charge, ho_hint_bubble, ho_hint_hover, ho_hint_target, ho_hint_anim;
extern int ho_found_now, ho_hint_now;
extern int ho_grab_dx, ho_grab_dy, ho_editing;
extern int ho_in_bar;          // objects drawn in the bar this frame
extern int ho_held_points, ho_held_gold;   // an interrupted level's carried score and gold
extern int ho_misses;       // clicks that found nothing (each plays the miss sound)

// The current player's found state of object i (0 hidden, 1..99 flying, 999 arrived); a spare
// row when there is no player.
int& ho_found_of(int i);

void loadho();
void unloadho();
void prepareho();
void showho();
void hobar();
void howinreset();

// positions.txt of the current scene: read into the object table's start places, written from it.
void loadpositions();
bool savepositions();
std::string ho_positions_path(int scene);
// The editor (developer mode at width 1920): grab, drag, turn; F1 writes the file.
void ho_editor(int i, bool under);

// Parts of the frame, for the built-in player and the tests.
const Image& ho_picture(int i);   // the object's still picture
bool ho_under_pointer(int i);     // its picture overlaps the pointer's mask, pixel by pixel
float ho_xoff();                  // scene x to screen x
float ho_hint_x();
float ho_hint_y();
bool ho_hint_ready();
// A point where the object shows through everything drawn above it (false: none).
bool ho_visible_point(int i, int& x, int& y);
void ho_release_bar();
void ho_autoplay();
