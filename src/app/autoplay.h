// The built-in player's hand. The parts of the game know how their screens are played and decide
// the built-in player's clicks where they draw; the test harness turns the player on from a script
// and turns the clicks into input. So the game never calls the harness: both meet here.
#pragma once

#include <vector>

// Whether a script has turned the built-in player on.
bool autoplay_on();
// Whether a click of the built-in player is still being made (wait for it before the next).
bool autoplay_busy();
// A click at virtual screen pixels: pressed at the end of this frame, seen by the next frame's
// input poll, let go after that frame.
void autoplay_click(int x, int y);
// The same with the right button.
void autoplay_right_click(int x, int y);
// The pointer to virtual screen pixels.
void autoplay_move(int x, int y);

// For the harness.
struct AutoplayAction {
    bool click = false;   // false: a move only
    int x = 0, y = 0;
    int button = 1;       // 1 left, 2 right
};
void autoplay_set_on(bool on);
// The actions asked for since the last call, in order.
std::vector<AutoplayAction> autoplay_take();
// Whether the harness still holds a click down.
void autoplay_set_pressed(bool pressed);
