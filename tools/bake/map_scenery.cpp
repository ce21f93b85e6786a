/*
 * Gathers the map's props and no-go boxes, and takes an offered prop only if its box stays gap_
 * clear of every block and of every prop that is not also ground cover. fix and block skip that
 * test. Props are returned sorted by foot for painting.
 */
#include "map_scenery.h"

#include <algorithm>

namespace bake::map {

bool Box::meets(const Box& o, double gap) const
{
    // The comparison is strict, so with gap 0, boxes that only share an edge do not meet.
    return x0 < o.x1 + gap && o.x0 < x1 + gap && y0 < o.y1 + gap && o.y0 < y1 + gap;
}

void Layout::fix(const Prop& p) { props_.push_back(p); }

void Layout::block(const Box& b) { blocked_.push_back(b); }

bool Layout::room_for(const Box& b, bool cover) const
{
    for (const Box& k : blocked_)
        if (b.meets(k, gap_)) return false;
    for (const Prop& p : props_) {
        if (cover && p.cover()) continue;
        if (b.meets(p.box, gap_)) return false;
    }
    return true;
}

bool Layout::offer(const Prop& p)
{
    if (!room_for(p.box, p.cover())) return false;
    props_.push_back(p);
    return true;
}

std::vector<Prop> Layout::back_to_front() const
{
    std::vector<Prop> out = props_;
    std::stable_sort(out.begin(), out.end(), [](const Prop& a, const Prop& b) { return a.foot < b.foot; });
    return out;
}

}  // namespace bake::map
