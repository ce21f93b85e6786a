// The rooms' pictures as the game draws them (at 1920 x 1080, each by its top-left corner): every
// thing the player clicks shows where its click rectangle is, and does not show mostly outside it;
// what is drawn over it (the plants, the door post, the other flower) leaves it visible; the ivy
// hides the side door; the painted parts of a room that take clicks (the doors, the owl's socket
// in the hall, the fire pit, the river) stand out from what is around them; the river's mask lies
// on the painted water; and the strips cut into slices have their sizes. Read from this build's
// baked data folder.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "baked_picture.h"

namespace {

struct Rect {
    int l, t, r, b;
};

struct Placed {
    std::string file;
    int x, y;
};

// A thing the player clicks: its picture where it is drawn, its click rectangle, the pictures
// drawn over it, how much of the rectangle it must cover (visible) and how much of it must lie
// inside the rectangle.
struct Thing {
    const char* what;
    Placed pic;
    Rect hot;
    std::vector<Placed> over;
    double min_cover, min_inside;
};

std::string room(int r, const std::string& f) { return "adventure/" + std::to_string(r) + "/" + f; }

const std::vector<Thing>& things() {
    static const std::vector<Thing> t = {
        {"study: scissors behind the fern", {room(1, "scissors.png"), 1030, 820}, {1030, 820, 1122, 940},
         {{room(1, "plant2.png"), 914, 832}}, 0.2, 0.9},
        {"study: pearl behind the plant", {room(1, "pearl.png"), 240, 796}, {240, 796, 282, 838},
         {{room(1, "plant1.png"), 190, 718}}, 0.25, 0.9},
        {"study: the owl's empty eye", {room(1, "statue.png"), 1288, 400}, {1268, 420, 1353, 500}, {}, 0.4, 0},
        {"study: the drawer, open", {room(1, "drawer.png"), 1448, 770}, {1448, 770, 1528, 810}, {}, 0.5, 0.9},
        {"study: the key in the open drawer", {room(1, "key2.png"), 1476, 774}, {1448, 770, 1528, 810}, {}, 0.1, 0.9},
        {"study: the map behind the window", {room(1, "map.png"), 915, 540}, {915, 0, 1051, 632}, {}, 0.1, 0.95},
        {"study: ivy 1 over the side door", {room(1, "ivy1.png"), 244, 410}, {352, 492, 454, 732}, {}, 0.8, 0},
        {"study: ivy 2 over the side door", {room(1, "ivy2.png"), 244, 410}, {352, 492, 454, 732}, {}, 0.5, 0},
        {"study: ivy 3 over the side door", {room(1, "ivy3.png"), 244, 410}, {352, 492, 454, 732}, {}, 0.3, 0},
        {"study: the side door open", {room(1, "dooropen.png"), 352, 492}, {352, 492, 454, 732}, {}, 0.6, 0.9},
        {"hall: stick 1", {room(2, "stick1.png"), 1292, 218}, {1262, 188, 1322, 248}, {}, 0.04, 0.8},
        {"hall: stick 2 by the plant", {room(2, "stick2.png"), 386, 772}, {356, 742, 416, 802},
         {{room(2, "plant.png"), 324, 766}}, 0.03, 0.8},
        {"hall: stick 3", {room(2, "stick3.png"), 793, 513}, {763, 483, 823, 543}, {}, 0.04, 0.8},
        {"hall: stick 1 kept", {room(2, "stick1big.png"), 60, 880}, {55, 880, 85, 982}, {}, 0.2, 0.9},
        {"hall: stick 2 kept", {room(2, "stick2big.png"), 90, 880}, {85, 880, 115, 982}, {}, 0.2, 0.9},
        {"hall: stick 3 kept", {room(2, "stick3big.png"), 120, 880}, {115, 880, 145, 982}, {}, 0.2, 0.9},
        {"hall: lamp 1", {room(2, "lamp1.png"), 613, 833}, {613, 833, 813, 1033}, {}, 0.3, 1},
        {"hall: lamp 2", {room(2, "lamp2.png"), 844, 831}, {844, 831, 1044, 1031}, {}, 0.3, 1},
        {"hall: lamp 3", {room(2, "lamp3.png"), 1105, 832}, {1105, 832, 1305, 1032}, {}, 0.3, 1},
        {"hall: left button", {room(2, "button1.png"), 649, 282}, {644, 277, 699, 322}, {}, 0.4, 0.95},
        {"hall: right button", {room(2, "button1.png"), 1230, 282}, {1225, 277, 1280, 322}, {}, 0.4, 0.95},
        {"hall: the moon pearl behind the door", {room(2, "pearl.png"), 850, 511}, {850, 511, 1074, 735}, {}, 0.05, 0.9},
        {"kitchen: mushroom", {room(3, "mushroom.png"), 562, 880}, {562, 880, 634, 946}, {}, 0.4, 0.95},
        {"kitchen: apple 1", {room(3, "apple1.png"), 1135, 600}, {1115, 580, 1155, 620}, {}, 0.2, 0.6},
        {"kitchen: apple 2", {room(3, "apple2.png"), 1185, 529}, {1165, 509, 1205, 549}, {}, 0.2, 0.6},
        {"kitchen: apple 3", {room(3, "apple3.png"), 1660, 244}, {1640, 224, 1680, 264}, {}, 0.2, 0.6},
        {"kitchen: apple 4", {room(3, "apple4.png"), 1737, 316}, {1717, 296, 1757, 336}, {}, 0.2, 0.6},
        {"kitchen: the raven", {room(3, "bird1.png"), 540, 524}, {540, 524, 590, 564}, {}, 0.3, 0.9},
        {"kitchen: matchstick", {room(3, "matchstick.png"), 533, 545}, {533, 540, 577, 565}, {}, 0.15, 0.9},
        {"kitchen: bucket behind the door post", {room(3, "bucket1.png"), 1474, 810}, {1474, 810, 1536, 890},
         {{room(3, "housepart.png"), 1400, 780}}, 0.3, 0.9},
        {"kitchen: flower 1", {room(3, "flower1.png"), 578, 632}, {578, 632, 688, 722}, {}, 0.3, 0.95},
        {"kitchen: flower 2", {room(3, "flower2.png"), 1326, 595}, {1326, 595, 1436, 685},
         {{room(3, "flower3.png"), 1354, 645}}, 0.25, 0.95},
        {"kitchen: flower 3", {room(3, "flower3.png"), 1354, 645}, {1354, 645, 1464, 735}, {}, 0.3, 0.95},
        {"kitchen: flower 4", {room(3, "flower4.png"), 1032, 884}, {1032, 884, 1142, 974}, {}, 0.3, 0.95},
        {"kitchen: flower 5", {room(3, "flower5.png"), 1290, 844}, {1290, 844, 1400, 934}, {}, 0.3, 0.95},
        {"kitchen: the cauldron's pot", {room(3, "cauldron.png"), 838, 368}, {938, 638, 1058, 748}, {}, 0.6, 0},
        {"kitchen: the fire", {room(3, "fire.png"), 894, 652}, {914, 734, 1086, 837}, {}, 0.2, 0},
    };
    return t;
}

bool opaque_at(const Picture& p, const Placed& at, int x, int y) {
    const int px = x - at.x, py = y - at.y;
    return px >= 0 && py >= 0 && px < p.w && py < p.h && p.solid(px, py);
}

TEST(AdventurePictures, EveryThingShowsInItsClickRectangle) {
    for (const Thing& t : things()) {
        const Picture pic = load(t.pic.file);
        ASSERT_GT(pic.w, 0) << t.pic.file;
        std::vector<Picture> over;
        for (const Placed& o : t.over) over.push_back(load(o.file));
        // Only the inside of the rectangle counts, as the game's test is open on every side.
        const Rect& h = t.hot;
        int area = 0, visible = 0;
        for (int y = h.t + 1; y < h.b; ++y)
            for (int x = h.l + 1; x < h.r; ++x) {
                ++area;
                if (!opaque_at(pic, t.pic, x, y)) continue;
                bool hidden = false;
                for (size_t k = 0; k < over.size() && !hidden; ++k) hidden = opaque_at(over[k], t.over[k], x, y);
                visible += !hidden;
            }
        int solid = 0, inside = 0;
        for (int y = 0; y < pic.h; ++y)
            for (int x = 0; x < pic.w; ++x) {
                if (!pic.solid(x, y)) continue;
                ++solid;
                const int sx = t.pic.x + x, sy = t.pic.y + y;
                inside += sx > h.l && sx < h.r && sy > h.t && sy < h.b;
            }
        ASSERT_GT(solid, 0) << t.what;
        EXPECT_GE(static_cast<double>(visible) / area, t.min_cover) << t.what << ": shows on " << visible << " of " << area;
        EXPECT_GE(static_cast<double>(inside) / solid, t.min_inside) << t.what << ": " << inside << " of " << solid
                                                                    << " painted pixels inside";
    }
}

// Mean colour of a picture over the pixels where `keep` holds.
template <typename Keep>
std::array<double, 3> mean(const Picture& p, Keep keep) {
    std::array<double, 3> sum{};
    double n = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (keep(x, y)) {
                for (int c = 0; c < 3; ++c) sum[c] += p.at(x, y)[c];
                ++n;
            }
    for (double& s : sum) s /= std::max(n, 1.0);
    return sum;
}

double distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

TEST(AdventurePictures, PaintedPlacesThatTakeClicksStandOutFromAroundThem) {
    struct Feature {
        const char* what;
        std::string background;
        Rect hot;
    };
    const Feature features[] = {
        {"study: the front door", room(1, "bg.jpg"), {674, 488, 818, 712}},
        {"study: the side door", room(1, "bg.jpg"), {352, 492, 454, 732}},
        {"hall: the hollow above the door", room(2, "bg.jpg"), {926, 86, 984, 144}},
        {"hall in moonlight: the hollow", room(2, "bg2.png"), {926, 86, 984, 144}},
        {"kitchen: the fire pit", room(3, "bg.jpg"), {954, 734, 1086, 837}},
    };
    constexpr int kBand = 30;
    for (const Feature& f : features) {
        const Picture bg = load(f.background);
        ASSERT_EQ(bg.w, 1920) << f.what;
        ASSERT_EQ(bg.h, 1080) << f.what;
        const Rect& h = f.hot;
        const auto in = mean(bg, [&](int x, int y) { return x > h.l && x < h.r && y > h.t && y < h.b; });
        const auto around = mean(bg, [&](int x, int y) {
            const bool near = x > h.l - kBand && x < h.r + kBand && y > h.t - kBand && y < h.b + kBand;
            return near && !(x > h.l && x < h.r && y > h.t && y < h.b);
        });
        EXPECT_GE(distance(in, around), 24.0) << f.what;
    }
}

TEST(AdventurePictures, TheRiversMaskLiesOnThePaintedWater) {
    const Picture bg = load(room(3, "bg.jpg")), river = load(room(3, "river.png"));
    constexpr int kX = 472, kY = 798;
    ASSERT_EQ(river.w, 400);
    ASSERT_EQ(river.h, 90);
    auto wet = [&](int x, int y) {
        const int rx = x - kX, ry = y - kY;
        return rx >= 0 && ry >= 0 && rx < river.w && ry < river.h && river.solid(rx, ry);
    };
    int water = 0;
    for (int y = 0; y < river.h; ++y)
        for (int x = 0; x < river.w; ++x) water += river.solid(x, y);
    EXPECT_GT(water, river.w * river.h / 4) << "the river is wide enough to dip a bucket";
    // The water is painted where the mask is, and the bank around it is not water.
    const auto painted = mean(bg, wet);
    const auto bank = mean(bg, [&](int x, int y) {
        return x >= kX - 30 && x < kX + river.w + 30 && y >= kY - 30 && y < kY + river.h + 30 && !wet(x, y);
    });
    const auto mask = mean(river, [&](int x, int y) { return river.solid(x, y); });
    EXPECT_GE(distance(painted, bank), 24.0);
    EXPECT_LE(distance(painted, mask), 24.0) << "the mask is the painted water's own picture";
    // The mushroom on the bank is not in the water.
    int drowned = 0;
    for (int y = 880; y < 946; ++y)
        for (int x = 562; x < 634; ++x) drowned += wet(x, y);
    EXPECT_LT(drowned, 72 * 66 / 10);
}

TEST(AdventurePictures, StripsAndBackgroundsHaveTheirSizes) {
    struct Size {
        std::string file;
        int w, h;
    };
    const Size sizes[] = {
        {room(2, "door.png"), 218, 112 * 2}, {room(3, "fire.png"), 198, 69 * 2}, {room(3, "flame.png"), 10, 34},
        {room(1, "bg.jpg"), 1920, 1080},     {room(2, "bg.jpg"), 1920, 1080},    {room(2, "bg2.png"), 1920, 1080},
        {room(3, "bg.jpg"), 1920, 1080},     {room(3, "caul0.png"), 82, 24},     {room(3, "caul4.png"), 82, 38},
    };
    for (const Size& s : sizes) {
        const Picture p = load(s.file);
        EXPECT_EQ(p.w, s.w) << s.file;
        EXPECT_EQ(p.h, s.h) << s.file;
    }
    // The door is solid from its top slice to its bottom one: it hides the pearl until it sinks.
    const Picture door = load(room(2, "door.png"));
    for (int slice : {20, 56, 110}) {
        int solid = 0;
        for (int x = 0; x < door.w; ++x) solid += door.solid(x, 2 * slice);
        EXPECT_GT(solid, door.w / 2) << "slice " << slice;
    }
}

}  // namespace
