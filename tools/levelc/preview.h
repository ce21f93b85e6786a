#pragma once

#include <string>

#include "levelfile.h"

namespace levelc {

// Draws a level as the game lays it out at the given screen width into a PNG.
bool render_preview(const Record& r, int level, int screen_w, const std::string& png_path, std::string& error);

}  // namespace levelc
