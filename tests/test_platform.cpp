// The platform layer's sharp edges: random ranges, line reading, binary integers, paths, pixel
// collision, animation cells and masked loading, polled input counts.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/backend.h"
#include "platform/platform.h"
#include "test_util.h"

namespace {
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_headless(dir / "data");
    }
    void TearDown() override { platform_shutdown(); }
    TempDir dir;
};
}  // namespace

TEST_F(PlatformTest, RandIsInclusiveAndAcceptsReversedBounds) {
    struct Case {
        int lo, hi;
        std::set<int> want;
    };
    const Case cases[] = {{5, 5, {5}}, {3, 1, {1, 2, 3}}, {1, 3, {1, 2, 3}}, {-2, 0, {-2, -1, 0}}, {0, 1, {0, 1}}};
    for (const auto& c : cases) {
        std::set<int> seen;
        SeedRnd(1234);
        for (int i = 0; i < 2000; ++i) seen.insert(Rand(c.lo, c.hi));
        EXPECT_EQ(seen, c.want) << "Rand(" << c.lo << ", " << c.hi << ")";
    }
    // A range wider than int must neither overflow nor leave it.
    for (int i = 0; i < 1000; ++i) {
        int v = Rand(INT_MIN / 2 - 10, INT_MAX / 2 + 10);
        EXPECT_GE(v, INT_MIN / 2 - 10);
        EXPECT_LE(v, INT_MAX / 2 + 10);
    }
    for (int i = 0; i < 1000; ++i) {
        double r = Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST_F(PlatformTest, SeededRunsIgnoreTheClockSeed) {
    PlatformConfig pc;
    pc.backend = BackendKind::Headless;
    pc.seeded = true;
    pc.seed = 42;
    platform_shutdown();
    platform_init(pc, "tests");
    SeedRnd(111);
    int a = Rand(1, 1000000);
    platform_shutdown();
    platform_init(pc, "tests");
    SeedRnd(999);   // another clock value: same first seed of the run, same numbers
    EXPECT_EQ(Rand(1, 1000000), a);
}

TEST_F(PlatformTest, ReadLineSplitsAtLineFeedZeroAndEndAndDropsCarriageReturns) {
    write_bytes(dir / "lines.txt", std::string("one\r\ntw\ro\nthree\0four\n\nlast", 26));
    Stream f = ReadFile(dir / "lines.txt");
    ASSERT_TRUE(f);
    const char* want[] = {"one", "two", "three", "four", "", "last"};
    for (const char* w : want) {
        ASSERT_FALSE(Eof(f)) << w;
        EXPECT_EQ(ReadLine(f), w);
    }
    EXPECT_TRUE(Eof(f));
    EXPECT_EQ(ReadLine(f), "");   // reading past the end stays harmless
    // Bytes above 127 come through as they are.
    write_bytes(dir / "latin1.txt", "Gr\xFC\xDF" "e\r\n");
    Stream g = ReadFile(dir / "latin1.txt");
    EXPECT_EQ(ReadLine(g), "Gr\xFC\xDF" "e");
}

TEST_F(PlatformTest, WriteLineEndsInCrLfAndIntsAreLittleEndian) {
    {
        Stream f = WriteFile(dir / "out.bin");
        ASSERT_TRUE(f);
        WriteLine(f, "ab");
        WriteInt(f, -2);
        WriteInt(f, 0x01020304);
        WriteString(f, "xyz");
    }
    EXPECT_EQ(read_bytes(dir / "out.bin"), std::string("ab\r\n\xFE\xFF\xFF\xFF\x04\x03\x02\x01xyz", 15));
    Stream f = ReadFile(dir / "out.bin");
    EXPECT_EQ(ReadLine(f), "ab");
    EXPECT_EQ(ReadInt(f), -2);
    EXPECT_EQ(ReadInt(f), 0x01020304);
    EXPECT_EQ(ReadString(f, 10), "xyz");   // short read: what is there
    EXPECT_EQ(ReadInt(f), 0);              // past the end: zero, no crash
}

TEST_F(PlatformTest, PathsMixSeparatorsDoubleThemAndIgnoreLetterCase) {
    write_bytes(dir / "data/ui/coll.png", "x");
    write_bytes(dir / "data/texts/EN/menutexts.txt", "x");
    struct Case {
        const char* path;
        int type;
    };
    const Case cases[] = {
        {"data\\ui\\coll.png", 1},        {"data\\UI\\coll.png", 1},   {"data\\/texts/EN/menutexts.txt", 1},
        {"data\\\\texts\\\\en\\menutexts.txt", 1}, {"DATA/Texts", 2},  {"data/ui/missing.png", 0},
        {"data/nowhere/coll.png", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FileType(c.path), c.type) << c.path;
    // Folders are created with their parents; writing into a case-resolved folder finds it.
    ASSERT_TRUE(CreateDir(dir / "a/b/c", true));
    EXPECT_EQ(FileType(dir / "a/b/c"), 2);
    Stream f = WriteFile("data\\UI\\new.txt");
    ASSERT_TRUE(f);
    f.close();
    EXPECT_EQ(FileType(dir / "data/ui/new.txt"), 1);
}

TEST_F(PlatformTest, MissingOrBrokenPicturesGiveNoImage) {
    write_bytes(dir / "data/broken.png", "\x89PNG\r\n\x1a\n garbage");
    write_bytes(dir / "data/broken.jpg", "\xFF\xD8\xFF garbage");
    EXPECT_EQ(LoadImage("data/nothing.png"), nullptr);
    EXPECT_EQ(LoadImage("data/broken.png"), nullptr);
    EXPECT_EQ(LoadImage("data/broken.jpg"), nullptr);
    EXPECT_EQ(LoadAnimImage("data/nothing.png", 8, 8, 0, 4), nullptr);
    EXPECT_EQ(LoadSound("data/nothing.ogg", 0), nullptr);
}

TEST_F(PlatformTest, ImagesCollideIsPixelExactAndHonoursHandles) {
    // A hollow ring and a one-pixel probe.
    write_mask_png(dir / "data/ring.png", {"#####", "#...#", "#...#", "#...#", "#####"});
    write_mask_png(dir / "data/dot.png", {"#"});
    Image ring = LoadImage("data/ring.png");
    Image dot = LoadImage("data/dot.png");
    ASSERT_TRUE(ring && dot);
    struct Case {
        int x, y, want;
    };
    // Ring drawn with its top-left handle at (10, 10).
    const Case corner[] = {{10, 10, 1}, {12, 12, 0}, {14, 12, 1}, {15, 12, 0}, {9, 10, 0}, {14, 14, 1}, {14, 15, 0}};
    for (const auto& c : corner) EXPECT_EQ(ImagesCollide(ring, 10, 10, 0, dot, c.x, c.y, 0), c.want) << c.x << "," << c.y;
    // With a centred handle (2.5 truncates to 2) the same pixels sit two to the left and up.
    MidHandleImage(ring);
    EXPECT_EQ(ImagesCollide(ring, 12, 12, 0, dot, 10, 10, 0), 1);
    EXPECT_EQ(ImagesCollide(ring, 12, 12, 0, dot, 12, 12, 0), 0);
    EXPECT_EQ(ImagesCollide(ring, 12, 12, 0, dot, 7, 12, 0), 0);
    // Order of the two pictures does not matter.
    EXPECT_EQ(ImagesCollide(dot, 10, 10, 0, ring, 12, 12, 0), 1);
}

TEST_F(PlatformTest, AnimationCellsRunLeftToRightThenDownAndMaskBlackWithoutAlpha) {
    // Three cells across, two down, each 2 x 2. Opaque pixels: cell 0 (0,0); cell 1 (1,0) and
    // (1,1); cell 2 (0,0); cell 3 (0,1); cell 4 (1,1); cell 5 (1,1).
    std::vector<std::string> rows = {"#..##.", "...#..", "......", "#..#.#"};
    write_mask_png(dir / "data/sheet.png", rows, false);   // no alpha: black must turn transparent
    AutoMidHandle(false);
    Image sheet = LoadAnimImage("data/sheet.png", 2, 2, 0, 6);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(ImageWidth(sheet), 2);
    EXPECT_EQ(ImageHeight(sheet), 2);
    EXPECT_EQ(ImageFrames(sheet), 6);
    Image dot = nullptr;
    write_mask_png(dir / "data/dot.png", {"#"});
    dot = LoadImage("data/dot.png");
    auto opaque = [&](int frame, int x, int y) { return ImagesCollide(sheet, 0, 0, frame, dot, x, y, 0); };
    EXPECT_EQ(opaque(0, 0, 0), 1);
    EXPECT_EQ(opaque(0, 1, 0), 0);
    EXPECT_EQ(opaque(1, 1, 0), 1);
    EXPECT_EQ(opaque(1, 1, 1), 1);
    EXPECT_EQ(opaque(3, 0, 1), 1);
    EXPECT_EQ(opaque(3, 0, 0), 0);
    EXPECT_EQ(opaque(4, 1, 1), 1);
    EXPECT_EQ(opaque(5, 1, 1), 1);
    EXPECT_EQ(opaque(5, 0, 0), 0);
    // More frames than cells: no picture.
    EXPECT_EQ(LoadAnimImage("data/sheet.png", 2, 2, 0, 7), nullptr);
    // Auto mid-handle applies to pictures loaded while it is on.
    AutoMidHandle(true);
    Image mid = LoadAnimImage("data/sheet.png", 2, 2, 0, 6);
    EXPECT_FLOAT_EQ(ImageHandleX(mid), 1.0f);
    AutoMidHandle(false);
}

TEST_F(PlatformTest, HitCountsAreReadOnceAndFlushForgetsThem) {
    input_feed::mouse_button(1, true);
    input_feed::mouse_button(1, false);
    input_feed::mouse_button(1, true);
    EXPECT_EQ(MouseHit(1), 2);
    EXPECT_EQ(MouseHit(1), 0);
    EXPECT_EQ(MouseDown(1), 1);
    input_feed::key(KEY_ESCAPE, true);
    EXPECT_EQ(KeyDown(KEY_ESCAPE), 1);
    FlushKeys();
    EXPECT_EQ(KeyDown(KEY_ESCAPE), 0);
    EXPECT_EQ(KeyHit(KEY_ESCAPE), 0);
    EXPECT_EQ(MouseDown(1), 0);
    input_feed::text("h\xE9");
    input_feed::key(KEY_BACKSPACE, true);
    EXPECT_EQ(GetKey(), 'h');
    EXPECT_EQ(GetKey(), 0xE9);
    EXPECT_EQ(GetKey(), 8);
    EXPECT_EQ(GetKey(), 0);
}

TEST_F(PlatformTest, TimersTickOnVirtualTimeInHeadlessRuns) {
    int t = CreateTimer(50);
    int start = MilliSecs();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(WaitTimer(t), 1);
    EXPECT_EQ(MilliSecs() - start, 200);
    EXPECT_EQ(TimerTicks(t), 10);
    int slow = CreateTimer(1);
    for (int i = 0; i < 49; ++i) WaitTimer(t);
    EXPECT_EQ(TimerTicks(slow), 0);
    WaitTimer(t);
    EXPECT_EQ(TimerTicks(slow), 1);
}

TEST_F(PlatformTest, TextIsDrawnWithTheDrawingState) {
    draw_record_enable(true);
    SetColor(255, 0, 0);
    SetAlpha(0.5f);
    DrawText("Moor", 10, 20);
    Flip(1);
    const auto& rec = draw_record_last_frame();
    ASSERT_EQ(rec.size(), 1u);
    EXPECT_EQ(rec[0].what, "text:Moor");
    EXPECT_EQ(rec[0].r, 255);
    EXPECT_EQ(rec[0].g, 0);
    EXPECT_FLOAT_EQ(rec[0].alpha, 0.5f);
    EXPECT_GT(TextWidth("Moor"), TextWidth("M"));
    EXPECT_EQ(TextWidth(""), 0);
    draw_record_enable(false);
    SetColor(255, 255, 255);
    SetAlpha(1);
}
