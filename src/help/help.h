// The help pages of the level screen: the card help (popup 102, nine pages with little played
// scenes), the match help (505, eight pages with a small board), and the one-page helps of the
// adventure rooms (506), the tile puzzle (509), the zombie feast (510) and the hidden things (511).
#pragma once

// The page clock (frames since the page or its loop began) and the scene's fade, 0..1.
extern int help_clock;
extern float help_alpha;

// Puts the six help popups into the popup table.
void help_register();

// The pages a help popup has (1 for the one-page helps).
int help_page_count(int popup);
// Whether the back and next buttons of a help popup may be used on a page: not past the first
// or last page, and, when the level opened the help, not out of the pages it introduces.
bool help_back_open(int popup, int page, int level, bool by_level);
bool help_next_open(int popup, int page, int level, bool by_level);

// The help's own pictures (loaded when a help opens, released when it closes).
void help_release();
