// The solitaire card set, shared by the card pictures and the level-screen pictures
// that show little cards: the four suits, the corner lettering, the card bodies of
// the special cards, and the silhouette every card picture shares.
//
// Everything is drawn for the small card (136 x 200 px) around the origin of the
// context; the big card (272 x 400) is the same drawing scaled by two.
#pragma once

#include "paint.h"

#include <cairo.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace bake::cards {

inline constexpr int kSmallW = 136;
inline constexpr int kSmallH = 200;
inline constexpr double kCornerRadius = 11;  // the same corners as the obstacle drawings

// The four suits of the kingdom, in file-letter order a..d: two red, two dark.
enum class Suit { heart, moon, flame, leaf };
Suit suit_of_letter(int index);  // 0..3 for a..d
bool is_red(Suit s);
Rgb suit_colour(Suit s);

// A suit symbol's path, centred on (cx, cy), `size` px tall; `flip` turns it upside
// down (the pips of a card's lower half).
void suit_path(cairo_t* cr, Suit s, double cx, double cy, double size, bool flip = false);

// A suit symbol painted: its colour with a touch of light from the upper left and
// a fine ink edge.
void paint_suit(cairo_t* cr, Suit s, double cx, double cy, double size, bool flip = false);

// Lettering from the game's serif (Vollkorn Black, lining figures): the text's path
// with its capitals centred on (cx, cy) and `cap` px tall.
void text_path(cairo_t* cr, std::string_view text, double cx, double cy, double cap);
double text_width(std::string_view text, double cap);

// The card's outline, around the origin.
void card_outline(cairo_t* cr);

// A card body for the special cards: enamel of colours `top`/`bottom` inside a gold
// frame, ink rim, light from the upper left. `seed` varies the grain.
void special_body(cairo_t* cr, Rgb top, Rgb bottom, std::uint32_t seed);

// Fill the current path with burnished gold lit from the upper left over the box
// (x, y, w, h), keep the path, and stroke it in ink `width` wide.
void gild_path(cairo_t* cr, double x, double y, double w, double h, double ink_width);

// A cloud of round puffs: one ink outline round the whole, filled with a gradient
// from `light` (upper left) to `dark`; the puffs' inner edges do not show.
struct Puff {
    double x, y, r;
};
void puff_cloud(cairo_t* cr, std::span<const Puff> puffs, Rgb light, Rgb dark, double ink_width);

}  // namespace bake::cards
