// Backgrounds and the picture routines every screen loads and draws through (a missing picture
// is skipped silently everywhere).
#pragma once

#include <string>

#include "platform/platform.h"

extern Image game_bg;
int background_number(int level);
void loadgamebg_dynamic(int level);
void deletegamebg_dynamic();
void drawgamebg();

Image loadimg(const std::string& path);
Image loadimg_handle(const std::string& path, float hx, float hy);
Image loadanim(const std::string& path, int w, int h, int count);
void drawimg(const Image& img, float x, float y);
void drawimg_onscreen(const Image& img, float x, float y);
void drawimg_ex(const Image& img, float x, float y, float rotation, float sx, float sy, int frame);
void drawframe(const Image& img, float x, float y, int frame, int frames);
void drawframe_ex(const Image& img, float x, float y, int frame, int frames, float rotation, float sx, float sy);
void resetdrawstate();
float min1(float v);
float max0(float v);
void setalpha_clamped(float v);
