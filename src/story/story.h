// The story book before the first level (eight scenes over painted plates, ending in the title
// card, then level 1) and the happy ending after the last level (three scenes with the credits,
// ending in the main menu).
#pragma once

constexpr int STORY_SCENES = 8;
constexpr int OUTRO_SCENES = 3;

// ---------------------------------------------------------------------------------------------
// The story.

extern int story_scene;   // 1..8
extern int story_time;    // frames since the scene started
extern int story_done;    // 1 once the story has handed over to level 1

// Frames a scene lasts (scenes 1..8; 0 for any other number).
int story_scene_length(int scene);
// Left edge of a panorama's first half at frame t of a pan lasting `pan` frames on a screen
// `screen_width` wide; the second half is drawn 1921 px further right.
int story_panorama_x(int t, int screen_width, int pan);
// Brightness of the scene's picture and alpha of its caption at frame t of a scene of length L:
// both fade in at the start (the caption from frame 20) and out over the last 40 frames.
float story_picture_fade(int t, int L);
float story_caption_alpha(int t, int L);
// One frame of the story's clock: a frame, three while the mouse button is held; past the
// scene's end the next scene starts (true is returned), after the last one endstory runs.
// Stands still while the game is paused or once the story is done.
bool story_tick(bool held);

void inststory(int param);
void showstory();
// Level 1 is opened and chosen, the story marked as seen, and the fade to level 1 begins.
void endstory();
void loadstory();
void unloadstory();

// ---------------------------------------------------------------------------------------------
// The outro.

extern int outro_scene;   // 1..3
extern int outro_frame;   // frames since the scene began

int outro_scene_length(int scene);
// One frame of the outro's clock (stands still while paused): at a scene's end the next begins
// (true is returned); after the third the fade to the main menu starts.
bool outro_tick();

void instoutro(int param);
void showoutro();
void loadoutrostuff_dynamic();
void deleteoutrostuff_dynamic();

// ---------------------------------------------------------------------------------------------

// Puts the story and outro screens into the screen table.
void story_register();
// Their state names for scripts (story_scene, story_time, story_done, outro_scene, outro_frame,
// story_state[P][i]).
void story_register_state();
