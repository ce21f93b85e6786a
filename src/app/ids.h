// The numbers the game's parts share by name: the level type codes of the level catalogue and
// the popup numbers of the popup table. The values are those stored in the level file and used
// by the test scripts (`expect popup_id = 550`), so they never change.
#pragma once

// Level type codes (the catalogue's `level_type` of a level).
enum LevelTypeCode : int {
    LEVEL_NONE = 0,
    LEVEL_SOLITAIRE = 1,
    LEVEL_MATCH3 = 2,
    LEVEL_ROOM = 3,              // a point-and-click room
    LEVEL_STORY = 4,
    LEVEL_TIME_MANAGEMENT = 6,
    LEVEL_TILE_PUZZLE = 7,
    LEVEL_HIDDEN_OBJECT = 8,
    LEVEL_TYPE_FIRST = 1,        // the codes a level may carry
    LEVEL_TYPE_LAST = 8,
};

// Popup numbers.
enum PopupId : int {
    POPUP_NONE = 0,
    POPUP_QUIT = 99,
    POPUP_OPTIONS = 100,
    POPUP_INFORMATION = 101,
    POPUP_CARD_HELP = 102,         // the solitaire's help pages
    POPUP_PLAYERS = 103,
    POPUP_NAME_ENTRY = 105,
    POPUP_DELETE_PLAYER = 106,
    POPUP_CONTINUE = 107,          // continue or start the campaign again
    POPUP_SHOP_TUTORIAL = 112,
    POPUP_INGAME_MENU = 298,
    POPUP_NAME_IN_USE = 398,
    POPUP_RESTART_LEVEL = 399,
    POPUP_RESTART_CAMPAIGN = 432,
    POPUP_MATCH3_MOVES = 502,      // limited or unlimited moves
    POPUP_START_CHOICE = 504,
    POPUP_MATCH3_HELP = 505,
    POPUP_ROOM_HELP = 506,
    POPUP_STUCK = 507,             // the solitaire is stuck with helpers in hand
    POPUP_ALBUM = 508,
    POPUP_TILE_HELP = 509,
    POPUP_TIME_MANAGEMENT_HELP = 510,
    POPUP_HIDDEN_HELP = 511,
    POPUP_SKIP_LEVEL = 550,
};
