/*
 * Gathers every area's picture table into the one list the baker walks.
 */
#include "procedural.h"

namespace bake {

std::vector<ProcGroup> procedural_groups()
{
    // Each call builds its area's group afresh. The order here is the fixed order that
    // procedural_groups() promises, and a new area's function must be listed here to be baked.
    return {
        ui_pictures(),
        text_pictures(),
        widget_pictures(),
        scene_pictures(),
        effects_pictures(),
        obstacle::obstacle_fragment_pictures(),
        card_pictures(),
        card_screen_pictures(),
        shop_pictures(),
        story_pictures(),
        sticker_pictures(),
        map_pictures(),
        help_pictures(),
        match3_pictures(),
        fairy_pictures(),
        timemanagement_pictures(),
        hidden_pictures(),
        hidden_cellar_pictures(),
        tilepuzzle_pictures(),
        adventure_study_pictures(),
        adventure_hall_pictures(),
        adventure_kitchen_pictures(),
    };
}

}  // namespace bake
