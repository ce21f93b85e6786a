// Laying out the props of the adventure map (cottages, trees, bushes, stones) so that
// none stands in another: each prop is a box on the map (its whole picture, roof,
// crown, chimney and all), a new prop is only taken where its box keeps clear of
// every box taken before, and the props are then painted back to front, the ones
// whose foot is higher on the map (further away) first.
#pragma once

#include <cstdint>
#include <vector>

namespace bake::map {

// An upright rectangle in map pixels, x0 < x1, y0 < y1.
struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Do the two boxes come closer than `gap` (touching counts as meeting when gap > 0)?
    bool meets(const Box& o, double gap = 0) const;
};

enum class PropKind : std::uint8_t {
    cottage,
    oak,
    birch,
    pine,
    bush,     // a round leafy shrub
    heather,  // a low heather mound: ground cover
    stone,    // a small standing stone
    lamp,     // a lantern on a post by the road
    toadstools,
};

struct Prop {
    PropKind kind = PropKind::oak;
    double x = 0, foot = 0;  // where it stands: its middle and the y of its foot
    double size = 1;         // height or scale, as its painter reads it
    std::uint32_t seed = 0;  // picks its shape and colours
    Box box;                 // everything it paints
    // Ground cover may grow into other ground cover (heather lies in drifts), but
    // never into anything else.
    bool cover() const { return kind == PropKind::heather || kind == PropKind::toadstools; }
};

class Layout {
public:
    explicit Layout(double gap = 4) : gap_(gap) {}
    // Takes the prop whatever stands there (set pieces laid out by hand), or a box
    // nothing may enter (the hut, the tower's rock, the castle).
    void fix(const Prop& p);
    void block(const Box& b);
    // Takes the prop if its box keeps clear of every box taken so far; says whether it did.
    bool offer(const Prop& p);
    // Would `b` keep clear of everything taken (as a prop that is, or is not, ground cover)?
    bool room_for(const Box& b, bool cover) const;
    // The taken props in painting order: by the y of their foot, the earliest taken
    // first among equals.
    std::vector<Prop> back_to_front() const;
    const std::vector<Prop>& props() const { return props_; }

private:
    double gap_;
    std::vector<Prop> props_;
    std::vector<Box> blocked_;
};

}  // namespace bake::map
