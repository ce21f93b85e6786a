// The story before level 1 and the outro after level 100: where their ends lead, when each
// scene starts (also with the button held), how far the panoramas pan, and that both run from
// start to end without any of their pictures.
#include <gtest/gtest.h>

#include <vector>

#include "app/app.h"
#include "fresh_game.h"
#include "game/level.h"
#include "profiles/profiles.h"
#include "story/story.h"
#include "test_util.h"
#include "ui/ui.h"

namespace {

class Story : public ::testing::Test {
protected:
    void SetUp() override {
        start_fresh_game(dir / "data", dir.str());   // an empty data folder: no pictures, no texts
        choose_player(P);
        story_register();
    }
    void TearDown() override { end_fresh_game(); }
    // Frames of showstory from the story's start until its end hands over (or `limit`).
    int run_story(bool held, std::vector<int>* scene_starts = nullptr, int limit = 5000) {
        inststory(0);
        if (scene_starts) scene_starts->assign(1, 0);
        for (int frame = 1; frame <= limit; ++frame) {
            const int before = story_scene;
            mouse_down1 = held ? 1 : 0;
            showstory();
            if (scene_starts && story_scene != before) scene_starts->push_back(frame);
            if (story_done) return frame;
        }
        return -1;
    }
    static constexpr int P = 4;
    TempDir dir;
};

TEST_F(Story, LevelOneOpensOnlyWhenTheStoryEnds) {
    level_reached[P] = 0;
    level_selected[P] = 9;
    startlevel(1);
    EXPECT_EQ(fade_target, STATE_STORY);
    EXPECT_EQ(level_done[P][1], 0) << "the story itself marks level 1";

    inststory(0);
    EXPECT_EQ(screen_state, STATE_STORY);
    EXPECT_EQ(story_scene, 1);
    EXPECT_EQ(story_done, 0);
    endstory();
    EXPECT_EQ(story_done, 1);
    EXPECT_EQ(level_done[P][1], 101);
    EXPECT_EQ(story_state[P][0], 250);
    EXPECT_EQ(level_reached[P], 1);
    EXPECT_EQ(level_selected[P], 1);
    EXPECT_EQ(current_level, 1);
    EXPECT_EQ(map_level_chosen, 1);
    EXPECT_EQ(fade_mode, 2);
    EXPECT_EQ(fade_target, STATE_LEVEL);
    EXPECT_EQ(fade_param, 1);

    // A second end (the skip button pressed as the last scene runs out) does not restart the fade.
    fade_level = 96;
    endstory();
    EXPECT_EQ(fade_level, 96);

    // Seen again later in the campaign, the story keeps the player's progress.
    level_reached[P] = 37;
    inststory(0);
    endstory();
    EXPECT_EQ(level_reached[P], 37);
    EXPECT_EQ(level_selected[P], 1);
}

TEST_F(Story, ScenesStartOnTimeAndHoldingTheButtonTriplesTheSpeed) {
    std::vector<int> starts;
    EXPECT_EQ(run_story(false, &starts), 2640);
    EXPECT_EQ(starts, (std::vector<int>{0, 350, 700, 1050, 1400, 1740, 1990, 2340}));
    EXPECT_EQ(fade_target, STATE_LEVEL);

    // Steps of three overshoot a scene's end; the next scene still starts at its own frame 0.
    EXPECT_EQ(run_story(true, &starts), 883);
    EXPECT_EQ(starts, (std::vector<int>{0, 117, 234, 351, 468, 582, 666, 783}));
    EXPECT_EQ(fade_target, STATE_LEVEL);
}

TEST_F(Story, ThePauseStopsTheStoryClock) {
    inststory(0);
    for (int i = 0; i < 100; ++i) showstory();
    paused = 1;
    for (int i = 0; i < 500; ++i) story_tick(true);
    EXPECT_EQ(story_scene, 1);
    EXPECT_EQ(story_time, 100);
    paused = -1;
    story_tick(false);
    EXPECT_EQ(story_time, 101);
}

TEST_F(Story, PanoramasPanLeftAndNeverShowTheirEnd) {
    struct Case {
        int w, t, x;
    };
    const Case cases[] = {{1440, 0, -200},  {1440, 1, -203},   {1440, 349, -1297}, {1920, 1, -202},
                          {1920, 100, -446}, {1920, 349, -1058}, {1800, 175, -660}};
    for (const auto& c : cases) EXPECT_EQ(story_panorama_x(c.t, c.w, 350), c.x) << c.w << " wide, frame " << c.t;
    for (const int w : {1440, 1728, 1800, 1920})
        for (int t = 0; t <= 350; ++t) {
            const int x = story_panorama_x(t, w, 350);
            ASSERT_LE(x, 0) << w << " " << t;
            ASSERT_GE(x + 2 * 1921, w) << "the panorama's right end shows at " << w << ", frame " << t;
        }
}

TEST_F(Story, PicturesAndCaptionsFadeInAndOut) {
    struct Case {
        int t;
        float picture, caption;
    };
    const int L = 350;
    const Case cases[] = {{0, 0, 0},          {20, 0.5f, 0},  {40, 1, 0.5f}, {60, 1, 1},
                          {310, 1, 1},        {330, 0.5f, 0.5f}, {340, 0.25f, 0.25f}, {350, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(story_picture_fade(c.t, L), c.picture) << "frame " << c.t;
        EXPECT_FLOAT_EQ(story_caption_alpha(c.t, L), c.caption) << "frame " << c.t;
    }
}

TEST_F(Story, TheOutroPlaysItsThreeScenesThenGoesToTheMenu) {
    instoutro(0);
    EXPECT_EQ(screen_state, STATE_OUTRO);
    std::vector<std::pair<int, int>> changes{{0, outro_scene}};
    int ended = -1;
    for (int frame = 1; frame <= 2000 && ended < 0; ++frame) {
        const int before = outro_scene;
        if (frame == 400) paused = 1;   // a focus loss holds the scene where it is
        if (frame == 450) paused = -1;
        showoutro();
        if (outro_scene != before) changes.emplace_back(frame, outro_scene);
        if (fade_mode == 2) ended = frame;
    }
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 1}, {300, 2}, {650, 3}}));
    EXPECT_EQ(ended, 1300);
    EXPECT_EQ(fade_target, STATE_MENU);

    // The fade keeps running to the menu: the frames after it do not start it again.
    fade_level = 128;
    for (int i = 0; i < 700; ++i) showoutro();
    EXPECT_EQ(fade_level, 128);
    EXPECT_EQ(fade_target, STATE_MENU);
}

}  // namespace
