// The small painting kit of the figure and object recipes (the zombies, the hidden things, the
// cellar): points, simple paths, strokes and fills in a colour, three-tone bodies lit from the
// upper left, a sheen and a glint. Recipes that paint with it include this header, so editing
// it rebakes only them.
#pragma once

#include <initializer_list>
#include <span>

#include "paint.h"

namespace bake {

// Light, body and shade of one material.
struct Tone {
    Rgb light, base, dark;  // the lit side, the body, the shade
};

Pt operator+(Pt a, Pt b);
Pt operator-(Pt a, Pt b);
Pt operator*(Pt a, double k);
// The point t of the way from a to b.
Pt between(Pt a, Pt b, double t);
// The unit vector at an angle (radians).
Pt toward(double angle);
// An ellipse as its own sub-path.
void oval(cairo_t* cr, double x, double y, double rx, double ry);
// A rod from a to b, round at both ends, ra wide (half) at a and rb at b.
void capsule(cairo_t* cr, Pt a, Pt b, double ra, double rb);
// A closed polygon as its own sub-path.
void poly(cairo_t* cr, std::initializer_list<Pt> pts);
// An open smooth curve through the points.
// (move false: joins it to the current path with a line)
void smooth_open(cairo_t* cr, std::span<const Pt> p, bool move = true);
// A straight segment (not stroked).
void line(cairo_t* cr, Pt a, Pt b);
// Strokes the current path in a colour, round joins and caps.
void stroke_in(cairo_t* cr, double width, Rgb c, double alpha = 1.0);
// Fills the current path in a colour.
void fill_in(cairo_t* cr, Rgb c, double alpha = 1.0);
// A tone from one colour: lifted toward white for the lit side, sunk toward ink for the shade.
Tone tone_of(Rgb c, double lift = 0.4, double sink = 0.5);
// Fills `shape` with its tone, lit from the upper left around (cx, cy) with radius r.
void lit(cairo_t* cr, const PathFn& shape, const Tone& t, double cx, double cy, double r);
// A soft sheen (white unless said) at (x, y) inside `shape`.
void sheen(cairo_t* cr, const PathFn& shape, double x, double y, double r, double alpha, Rgb c = Rgb{1, 1, 1});
// A four-pointed glint of light.
void glint(cairo_t* cr, double x, double y, double r, double alpha = 0.95);

}  // namespace bake
