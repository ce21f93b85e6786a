// Pieces of the platform layer that its files share with each other (not for game code).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void files_init(const char* argv0, const std::string& data_dir);
void random_init(bool seeded, uint32_t seed);
void timing_init();
void images_release_textures();
void release_texture(uint32_t tex);   // safe after the layer has shut down
void fonts_release();
void draw_state_reset_viewport(int w, int h);
// Back to the start values of the drawing state and the image loader (each platform_init).
void draw_state_reset();
void input_frame_boundary();
void input_reset();

// Writes RGBA pixels as a PNG (as RGB when with_alpha is false), through a temporary file.
bool write_png_file(const std::string& path, const uint8_t* rgba, int w, int h, bool with_alpha = true);
// Decodes a PNG or JPEG file into straight RGBA. has_alpha tells whether the file carried an
// alpha channel (pictures without one are masked: pure black becomes transparent).
bool decode_picture_file(const std::string& real_path, std::vector<uint8_t>& rgba, int& w, int& h, bool& has_alpha);
bool decode_picture_memory(const uint8_t* data, size_t size, std::vector<uint8_t>& rgba, int& w, int& h, bool& has_alpha);
// The largest picture of an ICO file (PNG entries, or 32-bit BMP entries).
bool decode_icon_file(const std::string& real_path, std::vector<uint8_t>& rgba, int& w, int& h);

// The fixed part of an image draw: used by DrawImage and by the glyph drawing of fonts.
struct TexRegion {
    uint32_t tex;
    float u0, v0, u1, v1;
};
// Draws the region over the local rectangle (lx0, ly0)-(lx1, ly1), given relative to the anchor
// (x, y), with the current scale and rotation applied about the anchor and the current colour,
// alpha and blend mode. Clipping is the back end's scissor.
void draw_region(const TexRegion& reg, float lx0, float ly0, float lx1, float ly1, float x, float y);
void record_draw(const std::string& what, int frame, float x, float y);
