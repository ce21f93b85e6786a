#include "procedural.h"

namespace bake {

std::vector<ProcGroup> procedural_groups()
{
    return {
        ui_pictures(),
        text_pictures(),
        widget_pictures(),
        scene_pictures(),
    };
}

}  // namespace bake
