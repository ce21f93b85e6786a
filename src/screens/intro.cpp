// The intro, splash and loading screens, and the common loading before them.
#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "levels/levels.h"
#include "screens/screens.h"
#include "text/text.h"
#include "ui/ui.h"

std::array<std::string, 7> splash_file;
std::array<int, 7> splash_time{}, splash_skip{}, splash_kind{};
std::array<Image, 7> splash_image;
int splash_count = 0;
Image pub_bg, pub_logo;
int intro_page = 0, intro_timer = 0;
int load_timer = 0, load_progress = 0;
float bar_y = 0;
Image loadbar, loadfill, loadhand;
int loadfill_frames = 189;
Image logo_image;
int logo_frame = 0;
float logo_x = 0, logo_y = 350;

// Each front-end screen is registered with three callbacks: one that enters it, one that draws it
// every frame, and one that frees its pictures when another screen is entered.
void registerscreens() {
    register_screen(STATE_INTRO, instintro, showintro, deleteintrostuff_dynamic);
    // The screen table hands the entry callback a page number, which the loading screen has no use
    // for, so the lambda drops it.
    register_screen(STATE_LOADING, [](int) { instload(); }, showload, deleteloadstuff_dynamic);
    // The background picture is the menu's; the loading and level screens load theirs into the
    // same place, so it goes whenever a screen but the menu is entered.
    register_screen(STATE_MENU, instmenu, showmenu, [] {
        deletemenustuff_dynamic();
        deletegamebg_dynamic();
    });
}

void loadmaingraphics() {
    cursor_image = loadimg("data\\UI\\cursor.png");
    // The handle is put at the picture's top-left corner, so the cursor is drawn with its corner
    // on the pointer position.
    SetImageHandle(cursor_image, 0, 0);
    // The logo is loaded as a 40-frame strip; drawlogo picks the frame.
    logo_image = loadanim("data\\loadscreen/logo.png", 630, 220, 40);
    loadmenustuff();
    loadlevels();
    loadtextimages();
    loadfonts();
    readlanguage();
    setlanguage(language);
    loadeffects();
}

// Each config line is split into a four-character key and a value that starts after a fifth
// character, so "time 120" gives key "time" and value "120". A line of ";---" starts the next
// page. At most 29 lines are read.
void readintrosettings() {
    Stream f = ReadFile("data\\/branding/splashconfig.txt");
    if (!f) {
        splash_count = 0;
        return;
    }
    // Keys before the first separator fill page 1, and each separator moves on one page, so p ends
    // as the last page number seen.
    int p = 1;
    for (int n = 0; n < 29 && !Eof(f); ++n) {
        std::string line = ReadLine(f);
        std::string key = line.substr(0, 4);
        // A line of five characters or fewer gives an empty value.
        std::string value = line.size() > 5 ? line.substr(5) : std::string();
        if (key == ";---") {
            ++p;
            continue;
        }
        if (p > 6) continue;   // the tables hold six pages: more are not read
        if (key == "file") {
            splash_file[p] = value;
        } else if (key == "time") {
            size_t i = 0;
            int v = 0;
            while (i < value.size() && value[i] >= '0' && value[i] <= '9' && v < 1000000) v = v * 10 + (value[i++] - '0');
            splash_time[p] = v;
        } else if (key == "skip") {
            // Only the exact value "true" makes a page skippable.
            splash_skip[p] = value == "true" ? 1 : 0;
        }
    }
    CloseFile(f);
    // Extra separators push p past the six table slots, so it is pulled back before the counting
    // loop indexes the tables with it.
    if (p > 6) {
        Print("splashconfig.txt: more than six pages, the rest are left out");
        p = 6;
    }
    splash_count = 0;
    for (int i = 1; i <= p; ++i) {
        // A page with no file (a separator at the end) is no page.
        if (splash_file[i] == "none" || splash_file[i].empty()) continue;
        ++splash_count;
        // showintro ends a page only on a skip or when its timer equals the page's time, so a page
        // with no time and no skip would stay forever.
        if (splash_time[i] <= 0 && splash_skip[i] != 1) {
            Print("splashconfig.txt: page " + std::to_string(i) + " would never end; it lasts one frame");
            splash_time[i] = 1;
        }
    }
}

void deleteintrostuff_dynamic() {
    for (auto& img : splash_image) img.reset();
    pub_bg.reset();
    pub_logo.reset();
}

// The settings are read again for every page, but pictures are loaded only on page 1, and later
// pages draw what was loaded then.
void instintro(int page) {
    readintrosettings();
    HideMouse();
    if (page == 1) {
        for (int i = 1; i <= splash_count; ++i) {
            if (splash_file[i] == "vopa") {
                splash_kind[i] = 2;
                pub_bg = loadimg("data\\branding\\vopapublish\\bg.jpg");
                pub_logo = loadanim("data\\branding\\vopapublish\\logo.png", 1000, 450, 56);
            } else {
                splash_kind[i] = 1;
                splash_image[i] = loadimg("data\\branding\\" + splash_file[i]);
            }
        }
    }
    previous_state = screen_state;
    screen_state = STATE_INTRO;
    intro_page = page;
    intro_timer = 0;
    // fadein is called after the state and page are set, so the fade opens on the new page.
    fadein();
}

void showintro() {
    ++intro_timer;
    int p = (intro_page >= 1 && intro_page <= 6) ? intro_page : 1;
    // While fade_mode is 2 no new fade is started, so one keypress or the timer cannot start a
    // second fade.
    bool skip = splash_skip[p] == 1 && fade_mode != 2 && (mouse_hit1 == 1 || key_esc == 1 || key_enter == 1 || key_space == 1);
    // The test is for equality rather than "greater or equal", so the end fires on exactly one
    // frame.
    bool over = intro_timer == splash_time[p] && fade_mode != 2;
    if (splash_count == 0 && fade_mode != 2) over = true;   // no pages at all: straight to loading
    if (skip || over) {
        // With splash_count 3, pages 1 and 2 fade to the next page, and page 3 fades to the
        // loading screen.
        if (intro_page < splash_count) startfade(STATE_INTRO, intro_page + 1, 0);
        else startfade(STATE_LOADING, 0, 0);
    }
    if (splash_kind[p] == 1) {
        drawimg(splash_image[p], static_cast<float>(screen_cx), static_cast<float>(screen_cy));
    } else if (splash_kind[p] == 2) {
        drawimg(pub_bg, static_cast<float>(screen_cx), static_cast<float>(screen_cy));
        SetBlend(BLEND_ALPHA);
        // The logo waits 30 frames, plays its sound on frame 31, then steps through frames 1..55
        // one per frame and holds the last.
        if (intro_timer > 30) {
            if (intro_timer == 31) playsound(0, screen_cx);
            drawframe(pub_logo, static_cast<float>(screen_cx + 79), static_cast<float>(screen_cy - 41),
                      std::min(intro_timer - 30, 55), 56);
        }
    }
}

void loadloadstuff_dynamic() {
    // Parameter 0 loads the background used under the loading bar; showmenu draws the same
    // background.
    loadgamebg_dynamic(0);
    loadbar = loadimg("data\\loadscreen\\loadbar.png");
    loadfill_frames = 189;
    loadfill = loadanim("data\\loadscreen\\loadfill.png", 2, 18, 189);
    loadhand = loadimg("data\\loadscreen\\hand.png");
}

void deleteloadstuff_dynamic() {
    loadbar.reset();
    loadfill.reset();
    loadhand.reset();
}

void instload() {
    HideMouse();
    // The bar starts 100 px below the bottom edge so it can slide into view.
    bar_y = static_cast<float>(screen_h + 100);
    load_progress = 0;
    load_timer = 0;
    loadloadstuff_dynamic();
    logo_frame = 0;
    playsound(41, screen_cx);
    previous_state = screen_state;
    screen_state = STATE_LOADING;
    fadein();
}

void showload() {
    SetBlend(BLEND_ALPHA);
    int c = static_cast<int>(fade_level * dim);
    SetColor(c, c, c);
    drawgamebg();
    ++load_timer;
    // For the first 50 frames only the background and logo are drawn.
    if (load_timer > 50) {
        // Progress pauses on frames 61–69, 111–139 and 171–179, 47 frames in all, so the bar moves
        // unevenly. Progress reaches 300 at load_timer 50 + 300 + 47 = 397.
        bool stall = (load_timer >= 61 && load_timer <= 69) || (load_timer >= 111 && load_timer <= 139) ||
                     (load_timer >= 171 && load_timer <= 179);
        if (!stall) ++load_progress;
        // Each frame bar_y moves 10% of its distance toward 1000. Once progress passes 250, a
        // second 17% pull toward 1300 slides the bar back down.
        bar_y -= (bar_y - 1000) * 0.1f;
        if (load_progress > 250) bar_y -= (bar_y - 1300) * 0.17f;
        drawimg(loadbar, static_cast<float>(screen_cx), bar_y);
        drawtext("v-0-0-9", static_cast<float>(screen_cx), bar_y + 50, ALIGN_CENTRE, 2);
        // One 2-px fill segment is drawn for each index below both the progress and 188, so the
        // fill grows by 2 px per step of progress.
        for (int i = 1; i <= loadfill_frames; ++i)
            if (load_progress > i && i < 188) drawframe(loadfill, static_cast<float>(screen_cx - 191 + 2 * i), bar_y - 2, i, loadfill_frames);
        // The hand runs from screen_cx−189 to screen_cx+189 and stops at the right end while
        // progress goes on up to 300.
        int p = std::clamp(load_progress, 0, 189);
        drawimg(loadhand, static_cast<float>(screen_cx - 189 + 2 * p), bar_y);
        SetRotation(0);
        SetScale(1, 1);
        SetBlend(BLEND_ALPHA);
        drawtext(menutxt(11, 1), static_cast<float>(screen_cx), bar_y - 100, ALIGN_CENTRE, 8);
        SetAlpha(1);
    }
    drawlogo();
    // drawlogo runs before this check, and the return skips drawpopup on the frame the menu takes
    // over.
    if (load_progress == 300) {
        instmenu();
        return;
    }
    drawpopup();
}

// While loading, frames are shown only after logo_frame 50, and each frame is held for two calls:
// (logo_frame−50)/2 is clamped to 0..40 and drawn as that value minus one. In the menu, the logo
// holds frame 39 and eases up to y 190 by 5% of the gap per frame.
void drawlogo() {
    if (screen_state == STATE_LOADING) {
        // At logo_frame 52 the first frame appears, so the sound starts with it.
        if (logo_frame == 52) playsound(26, screen_cx);
        logo_x = static_cast<float>(screen_cx);
        logo_y = 350;
        if (logo_frame > 50) {
            int f = std::clamp((logo_frame - 50) / 2, 0, 40);
            drawframe(logo_image, logo_x, logo_y, f - 1, 40);
        }
    } else if (screen_state == STATE_MENU) {
        logo_y -= (logo_y - 190) * 0.05f;
        logo_x = static_cast<float>(screen_cx);
        drawframe(logo_image, logo_x, logo_y, 39, 40);
    }
    ++logo_frame;
}
