// Helpers the solitaire's own files share: the current player's slot, index checks, and the
// cache of which layout cards overlap which.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// The current player's slot, -1 when none is chosen (every routine then does nothing).
int table_player();
inline bool table_pile_ok(int pile) { return pile >= 1 && pile <= 200; }
inline bool table_card_ok(int i) { return i >= 1 && i <= 52; }
inline float deg2rad(float d) { return d * 0.017453292519943295f; }

// The player's card back in a size (nullptr when it is not loaded).
const Image* table_back(int size);

// Whether the stored tables of the current player hold together (indexes in range).
bool table_consistent();

// Overlaps between layout cards at their home positions, computed once per layout with the
// pixel test and then read as bit masks: the per-frame free test stays cheap.
void table_forget_overlaps();
std::uint64_t table_overlaps(int i);   // bit k set: card k overlaps card i
// A new deal tests every pair anyway while it builds the piles: it hands the results over here
// (begin, record each overlapping pair, finish) instead of having them tested twice.
void table_begin_overlaps();
void table_record_overlap(int i, int k);
void table_finish_overlaps(int P);

// A card lying on the table (not cleared, not flying).
bool table_on_table(int P, int i);

// Puts the solitaire's popup (507, stuck with helpers in hand) into the popup table.
void solitaire_register_popups();
