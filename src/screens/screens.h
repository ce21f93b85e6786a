// The front-end screens: intro and loading, the main menu and its popups, the player popups.
#pragma once

#include <array>
#include <string>

#include "pictures/pictures.h"
#include "platform/platform.h"

// ---------------------------------------------------------------------------------------------
// Intro, splash and loading screens.

extern std::array<std::string, 7> splash_file;
extern std::array<int, 7> splash_time, splash_skip, splash_kind;
extern std::array<Image, 7> splash_image;
extern int splash_count;
extern Image pub_bg, pub_logo;
extern int intro_page, intro_timer;
extern int load_timer, load_progress;
extern float bar_y;
extern Image loadbar, loadfill, loadhand;
extern int loadfill_frames;
extern Image logo_image;   // the game's logo, 40 frames of 630 x 220
extern int logo_frame;
extern float logo_x, logo_y;

// Puts the front-end screens into the screen table (idempotent).
void registerscreens();
// Start-up loading of the common pictures, fonts and texts (once, from instmain).
void loadmaingraphics();
void readintrosettings();
void instintro(int page);
void showintro();
void deleteintrostuff_dynamic();
void instload();
void showload();
void loadloadstuff_dynamic();
void deleteloadstuff_dynamic();
void drawlogo();

// ---------------------------------------------------------------------------------------------
// Main menu.

extern int menu_frame;
extern std::array<float, 5> menu_btn_y, menu_btn_target;
extern int first_player;
extern Image menu_coll, menu_tooltip, coin_image, star_empty, star_full, checkbox_image, tick_image, options_track,
    options_symbol1, options_symbol2;
extern Image scores_image, scoresbar_image, bar_image, playermenu_image;

void loadmenustuff();
void releasemenustuff();
void loadmenustuff_dynamic();
void deletemenustuff_dynamic();
void instmenu(int param = 0);
void showmenu();
void menugreeting(int x, int y);
void newfirstplayer();
// The popups that belong to the menu and to the players are plugged into the popup table.
void registermenupopups();
void registerplayerpopups();
