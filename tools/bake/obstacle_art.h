// The solitaire obstacles and the bare card, drawn once and shared: the obstacle
// pictures laid over a blocked card, and the fragments that fly off when an
// obstacle (or a knocked-out card) breaks, are cut from these same drawings, so a
// break looks like the very thing the player saw flying apart.
//
// Every drawing is made for the small card (136 x 200 px) around the origin of the
// context: translate to the card's centre first, scale for the big card. None of
// them casts a shadow; the outline functions give the silhouette for the house
// drop shadow (paint.h) where a picture wants one.
//
// Fragments: each obstacle is split into pieces around fixed anchor points (the
// offset of the piece's centre from the card's centre, which the game uses to place
// the piece). A piece is its region of the whole drawing, cropped to a box centred
// on its anchor, transparent elsewhere; together the pieces give back the whole.
#pragma once

#include "image.h"
#include "procedural.h"

#include <cairo.h>

#include <span>
#include <string_view>

namespace bake::obstacle {

inline constexpr int kCardW = 136;
inline constexpr int kCardH = 200;

// The canvas the fragments are cut from: the card with room for what overhangs it,
// the card's centre at its middle.
inline constexpr int kCanvasW = 168;
inline constexpr int kCanvasH = 232;

// Silhouettes (paths only, around the origin).
void card_outline(cairo_t* cr);
void ice_outline(cairo_t* cr);
void clouds_outline(cairo_t* cr);
void stone_outline(cairo_t* cr);      // the single stone: the lower block
void stone_top_outline(cairo_t* cr);  // the upper block a double stone adds

// The drawings.
void draw_card_blank(cairo_t* cr);  // cream face, gold frame line, ink rim; no rank or suit
void draw_ice(cairo_t* cr);         // a translucent block of ice over the whole card
void draw_clouds(cairo_t* cr);      // a bank of cloud covering the card
void draw_stone(cairo_t* cr);       // stone: a block over the lower part of the card
void draw_stone_top(cairo_t* cr);   // only the upper block of the double stone
void draw_double_stone(cairo_t* cr);

// Where a piece sits: its centre's offset from the card's centre, in px of the
// upright small card.
struct Anchor {
    int dx = 0;
    int dy = 0;
};

// A series of fragment pictures cut from one drawing.
struct FragmentSet {
    std::string_view name;  // file stem, e.g. "solitaire/icepart"
    int first = 1;          // number of the first piece in its file name
    std::span<const Anchor> anchors;
    void (*whole)(cairo_t*);
};

// The four series: ice (icepart1..8), clouds (cloudpart1..6), stone (stonepart1..7
// from the single stone and 8..12 from the upper block) and card (cardpart1..4).
enum class Set { ice, clouds, stone, stone_top, card };
const FragmentSet& fragment_set(Set s);

// The whole drawing on a kCanvasW x kCanvasH canvas, the card's centre in its middle.
Surface draw_whole(Set s);

// Piece `index` (0-based within the set), cropped to its box; its size is even and
// its middle is the anchor.
Surface cut_piece(Set s, int index);

// The size of that piece's picture.
struct Size {
    int w = 0;
    int h = 0;
};
Size piece_size(Set s, int index);

// The fragment pictures for the baker.
ProcGroup obstacle_fragment_pictures();

}  // namespace bake::obstacle
