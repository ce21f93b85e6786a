// The asset baker: stamps, sheets, determinism, and the pictures the game relies on.
#include "bake.h"
#include "image.h"
#include "svg.h"
#include "synth_bake.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Owns a fresh, uniquely named folder under the system temp directory for the life of the object,
// and removes it with everything in it on destruction.
class TempDir {
public:
    TempDir()
    {
        // mkdtemp rewrites the trailing six X characters in place, so the template is kept in a
        // writable std::string and its data() buffer is passed; path_ is then taken from the
        // rewritten string.
        std::string tmpl = (fs::temp_directory_path() / "vlm-bake-test-XXXXXX").string();
        // On failure mkdtemp returns null; throwing here means no TempDir ever exists without its
        // folder.
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~TempDir()
    {
        // The error_code overload keeps the destructor from throwing; a folder that cannot be
        // removed is simply left behind.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // Copying is deleted because two copies would each remove_all the same folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Parent folders are created first, so a test can write a nested path such as
// assets/ui/tex/dots.svg into an empty tree. An existing file is truncated and replaced, and
// binary mode keeps the bytes exactly as given.
void write(const fs::path& p, const std::string& text)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Reads the whole file as raw bytes; a file that cannot be opened comes back as an empty string.
std::string read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Wraps body in an SVG root that declares both the SVG and xlink namespaces, with width, height
// and viewBox all taken from w and h, which default to 40 by 40.
std::string svg(const std::string& body, int w = 40, int h = 40)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " +
           std::to_string(h) + "\">" + body + "</svg>\n";
}

// A frame painted in a colour that says which frame it is, so the sheet order can
// be read back.
void paint_frame_index(cairo_t* cr, const bake::Frame& f)
{
    // Red is (index + 1) / 16, so even frame 0 is not black and every frame differs from an empty
    // cell; green is count / 16. For frame 4 of 7, red reads back as lround(5/16*255) = 80 and
    // green as lround(7/16*255) = 112.
    cairo_set_source_rgb(cr, (f.index + 1) / 16.0, f.count / 16.0, 0.5);
    cairo_paint(cr);
}

// Left half see-through amber, right half solid blue.
void paint_glass(cairo_t* cr, const bake::Frame& f)
{
    // At alpha 0.3 cairo stores this premultiplied as about 77 alpha, 77 red and 38 green, which
    // the encoder test reads back.
    cairo_set_source_rgba(cr, 1, 0.5, 0, 0.3);
    cairo_rectangle(cr, 0, 0, f.w / 2, f.h);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0.2, 1);
    // The right half starts at w/2 and spans w - w/2 columns, so an odd width is fully covered: 33
    // splits into 16 and 17.
    cairo_rectangle(cr, f.w / 2, 0, f.w - f.w / 2, f.h);
    cairo_fill(cr);
}

// One group of code-drawn pictures keyed by this file's path: a 7-frame sheet in 3 columns, a
// single see-through picture, and the same painting sent to a JPEG. The vector is a function-local
// static, so every call returns the same object.
const std::vector<bake::ProcGroup>& test_groups()
{
    static const std::vector<bake::ProcGroup> groups{
        {__FILE__,
         {
             {.output = "fx/index.png", .w = 10, .h = 8, .draw = paint_frame_index, .frames = 7, .cols = 3},
             {.output = "fx/glass.png", .w = 33, .h = 17, .draw = paint_glass},
             {.output = "back/glass.jpg", .w = 64, .h = 48, .draw = paint_glass},
         }},
    };
    return groups;
}

// A small but complete assets folder: single pictures, a sheet, a JPEG, a shared
// texture referenced by one SVG, and the two icon drawings.
struct Project {
    // dir must stay the first member: members are initialised in declaration order, and the three
    // paths below call dir.path() while being built.
    TempDir dir;
    fs::path assets = dir.path() / "assets";
    fs::path out = dir.path() / "data";
    fs::path root = dir.path() / "root";

    Project()
    {
        // Six manifest lines, each giving output, source, width, height and optional key=value
        // settings; text after '#' is a comment. The output name Patterned.png need not match its
        // source's spelling.
        write(assets / "pictures.txt",
              "# test pictures\n"
              "ui/dot.png       ui/dot.svg      24 24\n"
              "ui/Patterned.png ui/patterned.svg 32 32   # uses the shared texture\n"
              "fx/lamp.png      fx/lamp.svg     40 40 frames=4 cols=2\n"
              "back/sky.jpg     back/sky.svg    80 45 quality=85\n"
              "fx/spin.png      fx/spin.svg     20 20 frames=4 hook=spin\n"
              "fx/fade.png      fx/fade.svg     20 20 frames=4 hook=fade\n");
        write(assets / "ui/dot.svg", svg("<circle cx='20' cy='20' r='15' fill='#D9A441'/>"));
        write(assets / "ui/patterned.svg",
              svg("<defs><pattern id='p' width='40' height='40' patternUnits='userSpaceOnUse'>"
                  "<image href='tex/dots.svg' width='40' height='40'/></pattern></defs>"
                  "<rect width='40' height='40' fill='url(#p)'/>"));
        write(assets / "ui/tex/dots.svg", svg("<circle cx='10' cy='10' r='6' fill='#6B4C7A'/>"));
        // Four groups named frame0 to frame3, one coloured dot per corner on a dark background;
        // the sheet test expects each frame to show only its own dot, whatever the group's display
        // style.
        write(assets / "fx/lamp.svg",
              svg("<rect width='40' height='40' fill='#1B1F3B'/>"
                  "<g id='frame0' style='display:inline'><circle cx='10' cy='10' r='6' fill='#FF0000'/></g>"
                  "<g id='frame1'><circle cx='30' cy='10' r='6' fill='#00FF00'/></g>"
                  "<g id='frame2'><circle cx='10' cy='30' r='6' fill='#0000FF'/></g>"
                  // hidden while the artist worked on another frame: still baked
                  "<g id='frame3' style='display:none'><circle cx='30' cy='30' r='6' fill='#FFFF00'/></g>"));
        // a bar lying flat through the middle, turned by the spin hook
        write(assets / "fx/spin.svg", svg("<g transform='translate(10 10)'>"
                                          "<rect id='spin' x='-9' y='-2' width='18' height='4' fill='#FFC15E'/></g>",
                                          20, 20));
        write(assets / "fx/fade.svg", svg("<rect id='fade' width='20' height='20' fill='#FFC15E'/>", 20, 20));
        write(assets / "back/sky.svg", svg("<rect width='40' height='40' fill='#12403C'/>"));
        write(assets / "icon/emblem.svg", svg("<rect x='4' y='4' width='32' height='32' rx='6' fill='#1B1F3B'/>"));
        write(assets / "icon/emblem-small.svg", svg("<rect width='40' height='40' fill='#FFC15E'/>"));
    }

    // root receives outputs that live outside the data folder, such as root/icon32.ico.
    bake::Options options(int jobs = 2, bool force = false) const
    {
        bake::Options o;
        o.assets = assets;
        o.out = out;
        o.root = root;
        o.jobs = jobs;
        o.force = force;
        return o;
    }

    // Collects the manifest, test-group and icon recipes, then bakes them; any collection error or
    // any text on the error stream fails the calling test. The message after << is only built when
    // the check fails, so front() is never reached on an empty list.
    bake::Summary bake(int jobs = 2, bool force = false) const
    {
        std::vector<std::string> errors;
        const auto recipes = bake::collect_recipes(options(jobs, force), test_groups(), errors);
        EXPECT_TRUE(errors.empty()) << errors.front();
        std::ostringstream err;
        const bake::Summary s = bake::bake_recipes(options(jobs, force), recipes, err);
        EXPECT_EQ(err.str(), "");
        return s;
    }
};

// 6 + 3 + 1 = 10 outputs per Project bake; the built and up-to-date counts in the tests below are
// measured against this.
constexpr int kProjectOutputs = 6 + 3 + 1;  // manifest lines, test group, window icon

// Every file under `dir`, by relative path, with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& dir)
{
    // Keys are relative paths with forward slashes, and std::map keeps them sorted, so two
    // snapshots compare equal only when they hold the same names with the same bytes.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files[e.path().lexically_relative(dir).generic_string()] = read(e.path());
    return files;
}

std::uint32_t pixel(cairo_surface_t* s, int x, int y)
{
    // Rows are found through the stride rather than width times four, because cairo may pad each
    // row. A word of an ARGB32 surface holds premultiplied alpha in the top byte, then red, green
    // and blue; x and y are not checked against the surface size.
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                             static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s));
    return row[x];
}

int alpha(cairo_surface_t* s, int x, int y)
{
    // The top byte of the pixel word: 0 is clear and 255 is solid.
    return static_cast<int>(pixel(s, x, y) >> 24);
}

}  // namespace

// ---------------------------------------------------------------------------
// Incremental builds

TEST(BakeStamps, SecondRunBuildsNothing)
{
    Project p;
    const auto first = p.bake();
    // A fresh project has no stamps, so all ten outputs build and none fail.
    EXPECT_EQ(first.built, kProjectOutputs);
    EXPECT_EQ(first.failed, 0);
    const auto second = p.bake();
    // Nothing changed in between, so every stamp must match and nothing is rebuilt.
    EXPECT_EQ(second.built, 0);
    EXPECT_EQ(second.up_to_date, kProjectOutputs);
}

TEST(BakeStamps, ChangedInputRebuildsOnlyWhatUsesIt)
{
    // One edit to one source file, and the outputs expected to change because of it.
    struct Case {
        const char* file;  // under assets
        std::string new_text;
        std::vector<std::string> rebuilt;  // outputs, relative to data/ or "@root/..."
    };
    const std::vector<Case> cases{
        {"ui/dot.svg", svg("<circle cx='20' cy='20' r='12' fill='#D9A441'/>"), {"ui/dot.png"}},
        // a texture pulled in by href: only the SVG that uses it re-bakes
        {"ui/tex/dots.svg", svg("<circle cx='20' cy='20' r='9' fill='#6B4C7A'/>"), {"ui/Patterned.png"}},
        {"icon/emblem.svg", svg("<circle cx='20' cy='20' r='19' fill='#12403C'/>"), {"@root/icon32.ico"}},
        // same bytes written again: a new file time is not a change
        {"ui/dot.svg", svg("<circle cx='20' cy='20' r='15' fill='#D9A441'/>"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A fresh project per case, so every edit starts from the same fully baked tree.
        Project p;
        p.bake();
        const auto before = snapshot(p.dir.path());
        write(p.assets / c.file, c.new_text);
        const auto s = p.bake();
        // built must equal the listed outputs exactly; in the last case that is zero, so the
        // stamps must compare file contents rather than modification times.
        EXPECT_EQ(s.built, static_cast<int>(c.rebuilt.size()));
        EXPECT_EQ(s.up_to_date, kProjectOutputs - static_cast<int>(c.rebuilt.size()));
        const auto after = snapshot(p.dir.path());
        for (const std::string& out : c.rebuilt) {
            // rfind at position 0 is a starts-with test. "@root/icon32.ico" maps to
            // "root/icon32.ico" by dropping the six characters of "@root/"; anything else is
            // looked up under "data/".
            const std::string key = out.rfind("@root/", 0) == 0 ? "root/" + out.substr(6) : "data/" + out;
            // at() throws if the output is missing from either snapshot, which also fails the
            // test.
            EXPECT_NE(before.at(key), after.at(key)) << key;
        }
    }
}

TEST(BakeStamps, MissingOrAlteredOutputIsRebuilt)
{
    Project p;
    p.bake();
    // One output is deleted and another is replaced with junk; the second bake must notice both,
    // even though no source changed.
    fs::remove(p.out / "ui/dot.png");
    write(p.out / "fx/lamp.png", "not a picture");
    const auto s = p.bake();
    EXPECT_EQ(s.built, 2);
    // The rebuilt sheet decodes as a picture again.
    EXPECT_NO_THROW(bake::load_picture(p.out / "fx/lamp.png"));
    EXPECT_TRUE(fs::exists(p.out / "ui/dot.png"));
}

TEST(BakeStamps, ForceRebuildsEverythingToTheSameBytes)
{
    Project p;
    p.bake();
    const auto before = snapshot(p.dir.path());
    // force = true rebuilds all ten outputs. Comparing the whole project folder before and after
    // shows that the bake writes identical bytes each time, including any files it keeps besides
    // the outputs.
    const auto s = p.bake(2, true);
    EXPECT_EQ(s.built, kProjectOutputs);
    EXPECT_EQ(snapshot(p.dir.path()), before);
}

namespace {

// The game's own recipes, a few of them: the first picture of every group of pictures drawn
// in code, and the first track and the first effect, with their code read from `sources`.
// Each writes its own name instead of its picture or sound (only the stamps are under test)
// and adds it to `made` when it runs.
std::vector<bake::Recipe> code_recipes(const fs::path& sources, std::vector<std::string>& made)
{
    // Each group is cut to its first picture, so the test bakes a handful of recipes instead of
    // every picture.
    std::vector<bake::ProcGroup> groups = bake::procedural_groups();
    for (bake::ProcGroup& g : groups) g.pictures.resize(1);
    std::vector<std::string> errors;
    std::vector<bake::Recipe> recipes = bake::procedural_recipes(groups, errors, sources);
    // The assets folder is found from this source file's own location, one level above the tests
    // folder.
    const fs::path assets = fs::path(__FILE__).parent_path().parent_path() / "assets";
    // sound_recipes is called once per folder prefix, and only the first recipe whose output
    // starts with that prefix is kept. This gives one music recipe and one sound recipe.
    for (const char* folder : {"music/", "sound/"})
        for (bake::Recipe& r : bake::sound_recipes(assets, errors, sources))
            if (r.output.rfind(folder, 0) == 0) {
                recipes.push_back(std::move(r));
                break;
            }
    // As in Project::bake, the streamed message is only evaluated when errors is non-empty.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The real painter is swapped for one that returns the output name as bytes and records the
    // call. made is captured by reference, so it must outlive every bake of these recipes; the
    // output name is copied into each lambda.
    for (bake::Recipe& r : recipes)
        r.make = [&made, out = r.output] {
            made.push_back(out);
            return bake::Bytes(out.begin(), out.end());
        };
    return recipes;
}

// What made a code recipe: the file of its group of pictures, or "sounds".
std::string code_of(const bake::Recipe& r)
{
    // Strips the six-character "cairo:" prefix, so a source of "cairo:pictures_map.cpp" gives
    // "pictures_map.cpp"; every other source counts as the sounds.
    return r.source.rfind("cairo:", 0) == 0 ? r.source.substr(6) : "sounds";
}

}  // namespace

TEST(BakeStamps, EditedBakerCodeRebuildsOnlyWhatItPaints)
{
    // The baker's real source folder, tools/bake beside the tests folder. It is only read here;
    // the edits below go to copies.
    const fs::path real = fs::path(__FILE__).parent_path().parent_path() / "tools/bake";
    std::vector<std::string> made;
    const auto in_place = code_recipes(real, made);
    // Every picture source file among the trimmed recipes, used as the expected answer for edits
    // that every picture depends on.
    std::set<std::string> every_picture_file;
    for (const bake::Recipe& r : in_place)
        if (code_of(r) != "sounds") every_picture_file.insert(code_of(r));
    // Guards the broad cases below: with only a few files, a match against every_picture_file
    // would prove little.
    ASSERT_GE(every_picture_file.size(), 10u);

    struct Case {
        const char* file;  // under tools/bake
        std::set<std::string> rebuilt;  // code_of() of the recipes that bake again
    };
    const std::vector<Case> cases{
        // a shared helper: the recipe files that include its header, and only those
        {"scene_noise.cpp",
         {"pictures_scenes.cpp", "pictures_story.cpp", "pictures_match3.cpp", "pictures_fairies.cpp",
          "pictures_timemanagement.cpp", "pictures_hidden.cpp", "pictures_tilepuzzle.cpp",
          "pictures_hidden_cellar.cpp", "pictures_adventure_study.cpp",
          "pictures_adventure_kitchen.cpp",
          "pictures_adventure_hall.cpp"}},
        {"scene_noise.h",
         {"pictures_scenes.cpp", "pictures_story.cpp", "pictures_match3.cpp", "pictures_fairies.cpp",
          "pictures_timemanagement.cpp", "pictures_hidden.cpp", "pictures_tilepuzzle.cpp",
          "pictures_hidden_cellar.cpp", "pictures_adventure_study.cpp",
          "pictures_adventure_kitchen.cpp",
          "pictures_adventure_hall.cpp"}},
        // ... and through another helper that includes it
        {"pixel_field.cpp",
         {"pictures_match3.cpp", "pictures_fairies.cpp", "pictures_timemanagement.cpp", "pictures_hidden.cpp",
          "pictures_hidden_cellar.cpp",
          "pictures_adventure_hall.cpp"}},
        // the painting kit of the figures and small objects
        {"figure.cpp",
         {"pictures_timemanagement.cpp", "pictures_hidden.cpp", "pictures_hidden_cellar.cpp", "pictures_tilepuzzle.cpp",
          "pictures_scenes.cpp", "pictures_adventure_study.cpp",
          "pictures_adventure_kitchen.cpp",
          "pictures_adventure_hall.cpp"}},
        {"figure.h",
         {"pictures_timemanagement.cpp", "pictures_hidden.cpp", "pictures_hidden_cellar.cpp", "pictures_tilepuzzle.cpp",
          "pictures_scenes.cpp", "pictures_adventure_study.cpp",
          "pictures_adventure_kitchen.cpp",
          "pictures_adventure_hall.cpp"}},
        // the canvas kit of the painted rooms and scenes
        {"canvas_kit.cpp",
         {"pictures_scenes.cpp", "pictures_hidden.cpp", "pictures_hidden_cellar.cpp",
          "pictures_adventure_study.cpp", "pictures_adventure_kitchen.cpp", "pictures_adventure_hall.cpp"}},
        {"canvas_kit.h",
         {"pictures_scenes.cpp", "pictures_hidden.cpp", "pictures_hidden_cellar.cpp",
          "pictures_adventure_study.cpp", "pictures_adventure_kitchen.cpp", "pictures_adventure_hall.cpp"}},
        {"card_art.cpp", {"pictures_cards.cpp", "pictures_cards_screen.cpp"}},
        // drawings shared by the card faces and the fragments cut from them
        {"obstacle_art.cpp", {"obstacle_art.cpp", "pictures_cards.cpp"}},
        // everything drawn in code paints with these, and no sound does
        {"paint.cpp", every_picture_file},
        {"image.h", every_picture_file},
        {"pictures_map.cpp", {"pictures_map.cpp"}},
        // the synthesizer's building blocks, headers too
        {"synth_fx.h", {"sounds"}},
        {"synth.cpp", {"sounds"}},
        // the engine: kBakeVersion says when it changes the bytes
        {"bake.cpp", {}},
    };
    // Each case works on its own copy of the sources and its own output folder, so an edit never
    // leaks into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempDir d;
        const fs::path sources = d.path() / "bake";
        fs::copy(real, sources, fs::copy_options::recursive);
        bake::Options o;
        o.out = d.path() / "data";
        o.jobs = 1;
        std::ostringstream err;
        std::vector<std::string> first_made;
        const auto recipes = code_recipes(sources, first_made);
        const bake::Summary first = bake::bake_recipes(o, recipes, err);
        // A fresh output folder means every recipe must run the first time.
        ASSERT_EQ(first.built, static_cast<int>(recipes.size())) << err.str();
        // The stamps name the files by their place in the source folder, not where it lies.
        ASSERT_EQ(recipes.size(), in_place.size());
        // Stamps made from the copy must equal those from the real folder, recipe by recipe in the
        // same order, so moving the sources elsewhere changes no stamp.
        for (std::size_t i = 0; i < recipes.size(); ++i)
            EXPECT_EQ(bake::stamp_of(recipes[i]), bake::stamp_of(in_place[i])) << recipes[i].output;

        ASSERT_TRUE(fs::is_regular_file(sources / c.file));
        // Appending a comment changes the file's bytes without changing anything it draws or
        // plays, so whatever rebuilds does so only because its stamp covers this file.
        std::ofstream(sources / c.file, std::ios::app) << "\n// edited\n";
        std::vector<std::string> again;
        // The recipes are collected again from the edited copy so that their stamps see the new
        // bytes; again records which of them ran.
        const bake::Summary second = bake::bake_recipes(o, code_recipes(sources, again), err);
        std::set<std::string> rebuilt;
        // Each recipe that ran is turned back into the file that made it, so the cases list source
        // files rather than outputs.
        for (const bake::Recipe& r : recipes)
            if (std::find(again.begin(), again.end(), r.output) != again.end()) rebuilt.insert(code_of(r));
        EXPECT_EQ(rebuilt, c.rebuilt);
        // The summary must agree with what actually ran. err is shared by both bakes, so the final
        // check on it covers both.
        EXPECT_EQ(second.built, static_cast<int>(again.size()));
        EXPECT_EQ(second.up_to_date, static_cast<int>(recipes.size() - again.size()));
        EXPECT_EQ(err.str(), "");
    }
}

TEST(BakeOutput, SameBytesWhateverTheNumberOfJobs)
{
    // Two separate projects, baked with one worker and with four.
    Project one, many;
    one.bake(1);
    many.bake(4);
    const auto a = snapshot(one.dir.path() / "data"), b = snapshot(many.dir.path() / "data");
    // The data folders must hold the same names with the same bytes, whatever order the workers
    // finished in.
    EXPECT_EQ(a, b);
    EXPECT_EQ(read(one.root / "icon32.ico"), read(many.root / "icon32.ico"));
    // No name containing .tmp may be left in the data folder after a bake.
    for (const auto& [name, bytes] : a) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

TEST(BakeOutput, BrokenSourceFailsAloneAndLeavesNoFile)
{
    Project p;
    // The document is cut off mid-element, so this one source cannot be parsed.
    write(p.assets / "ui/dot.svg", "<svg xmlns='http://www.w3.org/2000/svg'><circle r='3'");
    std::ostringstream out, err;
    // run returns 1 when a recipe fails and names the failed output on err. It still builds the
    // other nine outputs, and its summary on out reports them as "9 built".
    EXPECT_EQ(bake::run(p.options(), test_groups(), out, err), 1);
    EXPECT_NE(err.str().find("ui/dot.png"), std::string::npos) << err.str();
    EXPECT_NE(out.str().find(std::to_string(kProjectOutputs - 1) + " built"), std::string::npos) << out.str();
    EXPECT_FALSE(fs::exists(p.out / "ui/dot.png"));
    // Only Patterned.png may remain in data/ui: no dot.png and no temporary file beside it.
    for (const auto& e : fs::directory_iterator(p.out / "ui")) EXPECT_EQ(e.path().filename(), "Patterned.png");
}

// ---------------------------------------------------------------------------
// The manifest

TEST(BakeManifest, BadLinesAreReportedWithTheirLineAndGoodOnesStillBake)
{
    struct Case {
        std::string line;
        std::string error;
    };
    // Each bad line is paired with a fragment of its expected message. 9000 px wide in 2 columns
    // is 18000 px across, and 9000 px tall in 2 rows is 18000 px down; both are past the largest
    // sheet side.
    const std::vector<Case> cases{
        {"a.png ui/dot.svg 24", "expected <output>"},
        {"a.png ui/dot.svg 24 x", "whole numbers"},
        {"a.png ui/dot.svg 0 24", "positive"},
        {"../a.png ui/dot.svg 24 24", "'..'"},
        {"/abs.png ui/dot.svg 24 24", "relative"},
        {".bake/a.png ui/dot.svg 24 24", ".bake"},
        {"a.png ui/none.svg 24 24", "no such source"},
        {"a.png ui/dot.svg 24 24 frames=3 hook=wobble", "unknown hook"},
        {"a.png ui/dot.svg 24 24 speed=3", "unknown option"},
        {"a.png ui/dot.svg 24 24 quality=80", "JPEG outputs only"},
        {"a.jpg ui/dot.svg 24 24 quality=101", "1 to 100"},
        {"a.png ui/dot.svg 9000 10 frames=2 cols=2", "wide"},
        {"a.png ui/dot.svg 10 9000 frames=2 cols=1", "tall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Project p;
        write(p.assets / "pictures.txt", "# first line\nok.png ui/dot.svg 8 8\n\n" + c.line + "\n");
        std::vector<std::string> errors;
        const auto recipes = bake::manifest_recipes(p.assets, errors);
        ASSERT_EQ(errors.size(), 1u);
        // The message must begin with the manifest name and the line number.
        EXPECT_EQ(errors[0].rfind("pictures.txt:4: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        ASSERT_EQ(recipes.size(), 1u);
        EXPECT_EQ(recipes[0].output, "ok.png");
    }
}

TEST(BakeManifest, NamesThatDifferOnlyInCaseAreOneFile)
{
    Project p;
    // The two outputs differ only in letter case, so on a file system that ignores case they would
    // be the same file.
    write(p.assets / "pictures.txt", "ui/Dot.png ui/dot.svg 8 8\nUI/dot.PNG ui/dot.svg 16 16\n");
    std::vector<std::string> errors;
    const auto recipes = bake::collect_recipes(p.options(), test_groups(), errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("made twice"), std::string::npos) << errors[0];
    // There is exactly one error, and the first spelling is kept exactly once.
    EXPECT_EQ(std::count_if(recipes.begin(), recipes.end(), [](const bake::Recipe& r) { return r.output == "ui/Dot.png"; }), 1);
}

// ---------------------------------------------------------------------------
// Sheets

TEST(BakeSheets, LayoutFitsTheWidestAllowedSheet)
{
    struct Case {
        int w, h, frames, cols;
        int want_cols, want_rows;  // 0, 0: must be refused
    };
    // cols 0 lets make_layout choose. For 200 frames of 100 px, one row would be 20000 px, so it
    // wraps at 16384 / 100 = 163 columns and leaves 37 frames for a second row. Frames of 8192 px
    // fit two to a row, so 3 frames take 2 rows. An explicit 2 columns of 8193 px is 16386 px wide
    // and is refused rather than narrowed.
    const std::vector<Case> cases{
        {64, 64, 10, 4, 4, 3},
        {64, 64, 3, 8, 3, 1},          // more columns than frames: the sheet is no wider than needed
        {100, 10, 200, 0, 163, 2},     // one row, wrapped at 16384 px
        {8192, 10, 3, 0, 2, 2},
        {16384, 16384, 1, 0, 1, 1},
        {16385, 10, 1, 0, 0, 0},
        {8193, 10, 2, 2, 0, 0},
        {4000, 5000, 8, 2, 0, 0},      // 4 rows of 5000 px
        {10, 10, 0, 0, 0, 0},
        {10, 10, 2, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " frames " + std::to_string(c.frames) +
                     " cols " + std::to_string(c.cols));
        // A refused layout must throw std::invalid_argument rather than return anything.
        if (c.want_cols == 0) {
            EXPECT_THROW(bake::make_layout(c.w, c.h, c.frames, c.cols), std::invalid_argument);
            continue;
        }
        const bake::Layout l = bake::make_layout(c.w, c.h, c.frames, c.cols);
        EXPECT_EQ(l.cols, c.want_cols);
        EXPECT_EQ(l.rows(), c.want_rows);
        // Every accepted layout fits within the largest sheet side in both directions.
        EXPECT_LE(l.sheet_w(), bake::kMaxSheetSide);
        EXPECT_LE(l.sheet_h(), bake::kMaxSheetSide);
    }
}

TEST(BakeSheets, ProceduralFramesRunLeftToRightThenDown)
{
    Project p;
    p.bake();
    // Seven 10 by 8 frames in 3 columns make 3 rows, so two cells of the last row have no frame.
    bake::Surface s = bake::load_picture(p.out / "fx/index.png");
    ASSERT_EQ(cairo_image_surface_get_width(s.get()), 30);   // 3 columns of 10
    ASSERT_EQ(cairo_image_surface_get_height(s.get()), 24);  // 3 rows of 8
    for (int f = 0; f < 9; ++f) {
        // This samples the centre of cell f, at column f % 3 and row f / 3; frame 4, for example,
        // is sampled at (15, 12).
        const int x = (f % 3) * 10 + 5, y = (f / 3) * 8 + 4;
        const std::uint32_t px = pixel(s.get(), x, y);
        if (f < 7) {
            EXPECT_EQ(px >> 24, 255u) << "frame " << f;
            // Red carries the frame index, e.g. lround(5/16*255) = 80 for frame 4, and green
            // carries the count of 7 in every frame.
            EXPECT_EQ(static_cast<int>((px >> 16) & 255), static_cast<int>(std::lround((f + 1) / 16.0 * 255)))
                << "frame " << f;
            EXPECT_EQ(static_cast<int>((px >> 8) & 255), static_cast<int>(std::lround(7 / 16.0 * 255)));
        } else {
            EXPECT_EQ(px, 0u) << "cell " << f << " of the last row has no frame and stays clear";
        }
    }
}

TEST(BakeSheets, LayersHookShowsOnlyTheFramesOwnGroup)
{
    Project p;
    p.bake();
    // Four 40 px frames in 2 columns give an 80 by 80 sheet.
    bake::Surface s = bake::load_picture(p.out / "fx/lamp.png");
    ASSERT_EQ(cairo_image_surface_get_width(s.get()), 80);
    ASSERT_EQ(cairo_image_surface_get_height(s.get()), 80);
    // The four dot colours as ARGB words with full alpha, in group order.
    const std::uint32_t colours[4] = {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xffffff00u};
    const int spot[4][2] = {{10, 10}, {30, 10}, {10, 30}, {30, 30}};
    for (int frame = 0; frame < 4; ++frame)
        for (int g = 0; g < 4; ++g) {
            // Frame f lies at ((f % 2) * 40, (f / 2) * 40). Its own dot must be there, and every
            // other spot must show only the #1B1F3B background. So the hidden frame3 is still
            // drawn in its own frame, and the inline frame0 appears in no other frame.
            const int x = (frame % 2) * 40 + spot[g][0], y = (frame / 2) * 40 + spot[g][1];
            if (g == frame)
                EXPECT_EQ(pixel(s.get(), x, y), colours[g]) << "frame " << frame;
            else
                EXPECT_EQ(pixel(s.get(), x, y), 0xff1b1f3bu) << "frame " << frame << " shows group " << g;
        }
}

TEST(BakeSheets, SpinAndFadeHooksChangeEachFrame)
{
    Project p;
    p.bake();
    // Four 20 px frames in one row make a sheet 80 px wide.
    bake::Surface spin = bake::load_picture(p.out / "fx/spin.png");
    ASSERT_EQ(cairo_image_surface_get_width(spin.get()), 80);
    // A quarter turn a frame: flat, upright, flat, upright. A sampled point at the
    // bar's end and one above the centre tell which.
    for (int f = 0; f < 4; ++f) {
        const bool flat = f % 2 == 0;
        // The bar spans x 1 to 19 and y 8 to 12 in its cell. So (2, 10) is on the bar only while
        // it lies flat, and (10, 2) only when it is turned upright.
        EXPECT_EQ(alpha(spin.get(), f * 20 + 2, 10), flat ? 255 : 0) << "frame " << f;
        EXPECT_EQ(alpha(spin.get(), f * 20 + 10, 2), flat ? 0 : 255) << "frame " << f;
    }
    // Fading in and out again, so the loop joins: clear, half, solid, half.
    bake::Surface fade = bake::load_picture(p.out / "fx/fade.png");
    // Sampled at each cell's centre; 128 is half of 255 rounded, and one step of slack is allowed
    // either way.
    const int want[4] = {0, 128, 255, 128};
    for (int f = 0; f < 4; ++f) EXPECT_NEAR(alpha(fade.get(), f * 20 + 10, 10), want[f], 1) << "frame " << f;
}

// ---------------------------------------------------------------------------
// Encoders

TEST(BakeEncoders, PngKeepsStraightAlphaAndJpegIsOpaque)
{
    Project p;
    p.bake();
    // PNG holds straight colour: a see-through amber must come back amber, not
    // darkened by its alpha twice.
    bake::Surface png = bake::load_picture(p.out / "fx/glass.png");
    // The odd width of 33 is kept as drawn.
    EXPECT_EQ(cairo_image_surface_get_width(png.get()), 33);
    const std::uint32_t glass = pixel(png.get(), 3, 3);  // cairo hands it back premultiplied
    // 0.3 * 255 = 76.5, so alpha is 77 give or take one. Premultiplied red is 1 * 77 = 77 and
    // green is 0.5 * 77, about 38.
    EXPECT_NEAR(static_cast<int>(glass >> 24), 77, 1);
    EXPECT_NEAR(static_cast<int>((glass >> 16) & 255), 77, 1);
    EXPECT_NEAR(static_cast<int>((glass >> 8) & 255), 38, 1);
    // The solid blue half: green is 0.2 * 255 = 51, or 0x33, with full blue and full alpha.
    EXPECT_EQ(pixel(png.get(), 30, 3), 0xff0033ffu);
    bake::Surface jpg = bake::load_picture(p.out / "back/glass.jpg");
    EXPECT_EQ(cairo_image_surface_get_width(jpg.get()), 64);
    // A JPEG comes back with no alpha channel.
    EXPECT_EQ(cairo_image_surface_get_format(jpg.get()), CAIRO_FORMAT_RGB24);
    const std::string head = read(p.out / "back/sky.jpg").substr(0, 3);
    // A JPEG file starts with the start-of-image marker FF D8, followed by the FF that opens the
    // next marker.
    EXPECT_EQ(head, std::string("\xff\xd8\xff"));
}

TEST(BakeEncoders, SvgDependenciesFollowNestedFilesButNotFragmentsOrSchemes)
{
    TempDir d;
    // a.svg mixes a local fragment, a nested file reached through xlink:href with spaces around
    // the equals sign, a url(#...) fragment, a data: URI and an https: link. Only img/b.svg is a
    // file dependency.
    write(d.path() / "a.svg", svg("<use href='#local'/><image xlink:href = \"img/b.svg\"/>"
                                  "<rect fill=\"url(#grad)\"/><image href='data:image/png;base64,AAAA'/>"
                                  "<image href='https://example.invalid/x.png'/>"));
    // b.svg names tex.svg#p inside a quoted, spaced url() in a style, and it points back to a.svg.
    // The fragment is dropped, the path is resolved from b.svg's own folder, and the loop back to
    // the starting file adds nothing.
    write(d.path() / "img/b.svg", svg("<rect style=\"fill: url( 'tex.svg#p' )\"/><image href='../a.svg'/>"));
    write(d.path() / "img/tex.svg", svg(""));
    const auto deps = bake::svg_dependencies(d.path() / "a.svg");
    // Exactly two paths, normalised, in the order they were found.
    ASSERT_EQ(deps.size(), 2u);
    EXPECT_EQ(deps[0], (d.path() / "img/b.svg").lexically_normal());
    EXPECT_EQ(deps[1], (d.path() / "img/tex.svg").lexically_normal());
}

// ---------------------------------------------------------------------------
// The game's own pictures

class GamePictures : public ::testing::Test {
protected:
    // The pictures as this build baked them, when there is such a folder (the same recipes give
    // the same bytes, so baking them all again here would only cost time); otherwise a bake into
    // a temporary folder.
    static void SetUpTestSuite()
    {
        // The assets folder is again found from this file's location; o.root is set only in the
        // temporary-bake path below.
        bake::Options o;
        o.assets = fs::path(__FILE__).parent_path().parent_path() / "assets";
        std::string built;
        // VELLUMOOR_DATA_DIR from the environment takes precedence over the compiled-in folder,
        // and an empty variable counts as unset.
        if (const char* d = std::getenv("VELLUMOOR_DATA_DIR"); d && *d) built = d;
#ifdef VELLUMOOR_BUILD_DATA_DIR
        if (built.empty()) built = VELLUMOOR_BUILD_DATA_DIR;
#endif
        // With an existing baked folder, the recipes are only collected, which checks the manifest
        // and the picture groups for errors without baking. The window icon is then looked for in
        // the folder above data.
        if (!built.empty() && fs::is_directory(built)) {
            data_ = built;
            root_ = fs::path(built).parent_path();
            o.out = data_;
            std::vector<std::string> errors;
            const auto groups = bake::procedural_groups();
            bake::collect_recipes(o, groups, errors);
            status_ = errors.empty() ? 0 : 1;
            for (const auto& e : errors) log_ += e + "\n";
            return;
        }
        // Otherwise everything is baked from scratch into a temporary folder that lives until
        // TearDownTestSuite.
        dir_ = std::make_unique<TempDir>();
        data_ = dir_->path() / "data";
        root_ = dir_->path() / "root";
        o.out = data_;
        o.root = root_;
        std::ostringstream out, err;
        // status_ holds run's return value and log_ holds everything it printed; BakeCleanly shows
        // both.
        status_ = bake::run(o, bake::procedural_groups(), out, err);
        log_ = out.str() + err.str();
    }
    static void TearDownTestSuite() { dir_.reset(); }
    static fs::path data() { return data_; }
    static fs::path root() { return root_; }

    // These are static, so all tests of the suite share one bake. dir_ is set only when a
    // temporary folder was used, and status_ stays -1 if set-up never ran.
    static inline std::unique_ptr<TempDir> dir_;
    static inline fs::path data_, root_;
    static inline int status_ = -1;
    static inline std::string log_;
};

TEST_F(GamePictures, BakeCleanly)
{
    EXPECT_EQ(status_, 0) << log_;
}

TEST_F(GamePictures, PointerProbesAreHardEdgedCentredDiscs)
{
    struct Case {
        const char* file;
        int diameter;
        int pixels;  // pixels whose centre lies in the disc
    };
    // A pixel counts when its centre lies inside the disc. For diameter 4, the corner pixel
    // centres, 0.5 in from each edge, lie about 2.12 from the centre (2, 2), beyond radius 2, so
    // 16 - 4 = 12 pixels are solid.
    for (const Case& c : {Case{"ui/coll.png", 4, 12}, Case{"ui/coll2.png", 6, 32}, Case{"ui/coll3.png", 10, 80}}) {
        SCOPED_TRACE(c.file);
        bake::Surface s = bake::load_picture(data() / c.file);
        ASSERT_EQ(cairo_image_surface_get_width(s.get()), c.diameter);
        ASSERT_EQ(cairo_image_surface_get_height(s.get()), c.diameter);
        int count = 0;
        for (int y = 0; y < c.diameter; ++y)
            for (int x = 0; x < c.diameter; ++x) {
                const int a = alpha(s.get(), x, y);
                // Only fully clear or fully solid pixels are allowed, so there is no anti-aliased
                // edge.
                ASSERT_TRUE(a == 0 || a == 255) << x << "," << y << " alpha " << a;
                count += a == 255;
                // symmetric about the centre both ways
                EXPECT_EQ(a, alpha(s.get(), c.diameter - 1 - x, y));
                EXPECT_EQ(a, alpha(s.get(), x, c.diameter - 1 - y));
            }
        EXPECT_EQ(count, c.pixels);
        EXPECT_EQ(alpha(s.get(), 0, 0), 0);
        EXPECT_EQ(alpha(s.get(), c.diameter / 2, 0), 255);  // touches the edge: the full diameter is used
    }
}

TEST_F(GamePictures, CursorTipIsTheTopLeftPixel)
{
    bake::Surface s = bake::load_picture(data() / "UI/cursor.png");
    const int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
    ASSERT_EQ(w, 48);
    ASSERT_EQ(h, 56);
    // The click point is (0, 0): the nearest solid pixel of the hand is at most a
    // pixel or two away, diagonally.
    int nearest = w + h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (alpha(s.get(), x, y) >= 200) nearest = std::min(nearest, x + y);
    EXPECT_LE(nearest, 2);
    // ... and it is the finger, not the whole edge: the top row is clear past the tip.
    for (int x = 12; x < w; ++x) EXPECT_LT(alpha(s.get(), x, 0), 40) << "x " << x;
}

TEST_F(GamePictures, PausePanelKeepsItsTitleBandClear)
{
    bake::Surface s = bake::load_picture(data() / "ui/popupsmall2.png");
    ASSERT_EQ(cairo_image_surface_get_width(s.get()), 760);
    ASSERT_EQ(cairo_image_surface_get_height(s.get()), 680);
    EXPECT_EQ(alpha(s.get(), 0, 0), 0);  // rounded corner
    // Where the title goes there is only night sky: opaque, dark enough for the white title with
    // its shadow, and even (no star, rule or flourish behind the letters).
    int darkest = 255, lightest = 0;
    // The title band is sampled every second row from 60 to 120 and every fourth column from 200
    // to 560.
    for (int y = 60; y <= 120; y += 2)
        for (int x = 200; x <= 560; x += 4) {
            const std::uint32_t px = pixel(s.get(), x, y);
            ASSERT_EQ(px >> 24, 255u) << x << "," << y;
            // Brightness weights red, green and blue by 3, 6 and 1 tenths. For 0x20, 0x30, 0x40
            // that is (96 + 288 + 64) / 10 = 44, using integer division.
            const int lum = (static_cast<int>((px >> 16) & 255) * 3 + static_cast<int>((px >> 8) & 255) * 6 +
                             static_cast<int>(px & 255)) / 10;
            ASSERT_LT(lum, 90) << x << "," << y;
            darkest = std::min(darkest, lum);
            lightest = std::max(lightest, lum);
        }
    // The brightest and darkest samples must differ by less than 30, so the band looks even.
    EXPECT_LT(lightest - darkest, 30);
}

TEST_F(GamePictures, WindowIconIsAnIcoOfPngEntries)
{
    const std::string ico = read(root() / "icon32.ico");
    // The 6-byte header plus four 16-byte directory entries must fit in the file before anything
    // is read.
    ASSERT_GE(ico.size(), 6u + 4 * 16);
    // Bytes go through unsigned char first, so values of 0x80 and up are not sign-extended. u16
    // and u32 read little-endian, as ICO stores them; be32 reads big-endian, as PNG does.
    auto u8 = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(ico[i])); };
    auto u16 = [&](std::size_t i) { return u8(i) | u8(i + 1) << 8; };
    auto u32 = [&](std::size_t i) { return u16(i) | u16(i + 2) << 16; };
    auto be32 = [&](std::size_t i) { return u8(i) << 24 | u8(i + 1) << 16 | u8(i + 2) << 8 | u8(i + 3); };
    // ICO header: a reserved 0, type 1 for an icon, then the image count, which must be 4.
    EXPECT_EQ(u16(0), 0u);
    EXPECT_EQ(u16(2), 1u);
    ASSERT_EQ(u16(4), 4u);
    // Images are expected packed back to back straight after the directory, the first at byte 6 +
    // 64 = 70.
    std::size_t expected_offset = 6 + 4 * 16;
    const unsigned sizes[4] = {16, 32, 48, 256};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(sizes[i]);
        // Entry i starts at byte 6 + 16 * i.
        const std::size_t e = 6 + 16 * i;
        EXPECT_EQ(u8(e), sizes[i] % 256);  // 256 is written as 0
        EXPECT_EQ(u8(e + 1), sizes[i] % 256);
        // One colour plane and 32 bits per pixel.
        EXPECT_EQ(u16(e + 4), 1u);
        EXPECT_EQ(u16(e + 6), 32u);
        // The image's byte length and its offset; each image must start exactly where the previous
        // one ended.
        const std::size_t size = u32(e + 8), offset = u32(e + 12);
        EXPECT_EQ(offset, expected_offset);
        ASSERT_LE(offset + size, ico.size());
        // Each entry holds a PNG, recognised by its 8-byte signature. Its IHDR chunk puts the
        // width at offset + 16 and the height at offset + 20.
        EXPECT_EQ(ico.substr(offset, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        EXPECT_EQ(be32(offset + 16), sizes[i]);  // IHDR width
        EXPECT_EQ(be32(offset + 20), sizes[i]);  // IHDR height
        expected_offset = offset + size;
    }
    // The last image must end exactly at the end of the file.
    EXPECT_EQ(expected_offset, ico.size());
    // The two single PNG icons in the data folder must also decode.
    for (const char* name : {"icon32.png", "icon256.png"}) EXPECT_NO_THROW(bake::load_picture(data() / name)) << name;
}
