// The story and the outro in the screen table and the state registry.
#include "app/app.h"
#include "harness/harness.h"
#include "profiles/profiles.h"
#include "story/story.h"

void story_register() {
    register_screen(STATE_STORY, inststory, showstory);
    register_screen(STATE_OUTRO, instoutro, showoutro);
}

void story_register_state() {
    registry_int("story_scene", &story_scene);
    registry_int("story_time", &story_time);
    registry_int("story_done", &story_done);
    registry_int("outro_scene", &outro_scene);
    registry_int("outro_frame", &outro_frame);
    registry_table("story_state", &story_state[0][0], 17, 31);
}
