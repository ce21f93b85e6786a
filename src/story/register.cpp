// The story and the outro in the screen table and the state registry.
#include "app/state.h"
#include "app/registry.h"
#include "profiles/profiles.h"
#include "story/story.h"
#include "game/level.h"

void story_register() {
    register_screen(STATE_STORY, inststory, showstory, unloadstory);
    register_screen(STATE_OUTRO, instoutro, showoutro, deleteoutrostuff_dynamic);
    // A level of the story type shows its background with the story's music; it has no game.
    LevelTypeRoutines story_level;
    story_level.music = "story.ogg";
    register_level_type(LEVEL_STORY, story_level);
}

void story_register_state() {
    registry_int("story_scene", &story_scene);
    registry_int("story_time", &story_time);
    registry_int("story_done", &story_done);
    registry_int("outro_scene", &outro_scene);
    registry_int("outro_frame", &outro_frame);
    registry_table("story_state", &story_state[0][0], 17, 31);
}
