/*
 * Builds output files from recipes and skips each one whose recorded stamp still matches.
 * collect_recipes gathers recipes from the manifest, the code-drawn groups, the icon, the optional
 * sounds, the copied texts and the fonts, and drops any whose destination clashes with an earlier
 * one when letter case is ignored. bake_recipes first makes every folder, then runs workers that
 * take recipe indexes from one shared atomic counter. For each recipe, bake_one hashes the inputs,
 * compares the result with the stamp file, calls make, and writes the output and then the stamp
 * atomically. run ties these together and also handles --list, the contact sheets and the summary
 * line.
 */
#include "bake.h"
#include "hash.h"
#include "synth_bake.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace bake {

namespace fs = std::filesystem;

namespace {

// Reads the whole file. ok is false only when the file cannot be opened, and the result is then
// empty, so the caller must look at ok to tell a missing file from an empty one.
std::string read_bytes(const fs::path& p, bool& ok)
{
    std::ifstream in(p, std::ios::binary);
    ok = static_cast<bool>(in);
    if (!ok) return {};
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Lower-cases byte by byte through unsigned char, because std::tolower on a negative char is
// undefined; only the bytes tolower knows change.
std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Outputs marked in_root go under Options::root and all others under the data folder.
fs::path destination(const Options& options, const Recipe& r)
{
    return (r.in_root ? options.root : options.out) / r.output;
}

// Stamps live under <out>/.bake, mirroring the output path; root outputs get an "@root/" prefix,
// so a root icon32.ico has its stamp at .bake/@root/icon32.ico.stamp and cannot share a stamp with
// a data file of the same name.
fs::path stamp_path(const Options& options, const Recipe& r)
{
    return options.out / ".bake" / ((r.in_root ? "@root/" : "") + r.output + ".stamp");
}

// The stamp file holds the hash and the size of the output it was written for, so
// an output that was deleted or replaced by hand is noticed too.
std::string stamp_text(const std::string& stamp, std::uintmax_t size)
{
    return stamp + " " + std::to_string(size) + "\n";
}

// Up to date only when the output exists and the stamp file's text is exactly "<hash> <current
// size>\n"; for hash ab12 and a 300 byte output it must read "ab12 300\n", so a missing output, a
// resized output or a missing stamp all mean a rebake.
bool is_up_to_date(const Options& options, const Recipe& r, const std::string& stamp)
{
    std::error_code ec;
    const auto size = fs::file_size(destination(options, r), ec);
    if (ec) return false;
    bool ok = false;
    const std::string recorded = read_bytes(stamp_path(options, r), ok);
    return ok && recorded == stamp_text(stamp, size);
}

// skipped is for root outputs when no --root was given; they count neither as built nor as failed.
enum class Outcome { built, up_to_date, failed, skipped };

struct Result {
    // A default Result counts as failed, so a slot in the results vector that was never filled
    // would be reported as a failure.
    Outcome outcome = Outcome::failed;
    std::string message;
};

// Never throws: any exception from stamp_of, make or the writes becomes a failed Result whose
// message names the output and its source.
Result bake_one(const Options& options, const Recipe& r)
{
    if (r.in_root && options.root.empty()) return {Outcome::skipped, {}};
    try {
        const std::string stamp = stamp_of(r);
        // With --force the check is skipped, but the stamp is still computed so that a fresh one
        // is written.
        if (!options.force && is_up_to_date(options, r, stamp)) return {Outcome::up_to_date, {}};
        const Bytes bytes = r.make();
        // The output is written before its stamp, so a stamp never describes bytes that failed to
        // be written; if the stamp write fails, the next run sees no matching stamp and rebakes.
        write_file_atomically(destination(options, r), bytes);
        // The size recorded is bytes.size(), which is the value fs::file_size gives for the
        // written file in is_up_to_date.
        const std::string text = stamp_text(stamp, bytes.size());
        write_file_atomically(stamp_path(options, r), Bytes(text.begin(), text.end()));
        return {Outcome::built, {}};
    } catch (const std::exception& e) {
        return {Outcome::failed, r.output + " (from " + r.source + "): " + e.what()};
    }
}

}  // namespace

void write_file_atomically(const fs::path& path, const Bytes& bytes)
{
    // The temporary name carries the process id, so two bakes of the same folder
    // cannot write into one temporary file.
    fs::path tmp = path;
    tmp += ".tmp" + std::to_string(static_cast<long>(::getpid()));
    {
        // The inner scope closes the stream before the rename, so every byte has been handed to
        // the file first.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + tmp.string());
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Checking after close catches errors that only show up when the buffer is flushed; the
        // temporary file is removed so that no .tmp file is left behind.
        if (!out) {
            std::error_code ignored;
            fs::remove(tmp, ignored);
            throw std::runtime_error("cannot write " + tmp.string());
        }
    }
    std::error_code ec;
    // fs::rename replaces an existing destination, so readers see either the old file or the new
    // one; on failure the temporary file is removed and the error is thrown.
    fs::rename(tmp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        throw std::runtime_error("cannot rename into " + path.string() + ": " + ec.message());
    }
}

// The hash takes, in this order, the bake version, the output path, in_root, the params text, and
// then for each input its name, whether it could be read, and its bytes. Changing, reordering or
// renaming any of these changes the stamp. Input paths are not hashed, and a missing input (ok 0,
// no bytes) hashes differently from an empty one.
std::string stamp_of(const Recipe& r)
{
    Hasher h;
    h.add(std::int64_t{kBakeVersion});
    h.add(r.output);
    h.add(std::int64_t{r.in_root});
    h.add(r.params);
    for (const Input& in : r.inputs) {
        h.add(in.name);
        bool ok = false;
        const std::string bytes = read_bytes(in.path, ok);
        h.add(std::int64_t{ok});
        h.add(bytes);
    }
    return h.hex();
}

std::vector<Recipe> procedural_recipes(std::span<const ProcGroup> groups, std::vector<std::string>& errors,
                                       const fs::path& sources)
{
    std::vector<Recipe> recipes;
    for (const ProcGroup& group : groups) {
        const fs::path group_file(group.source_file);
        // The code that paints the group's pictures: its file and the helpers it reaches.
        const std::vector<Input> code =
            code_inputs(sources.empty() ? group_file.parent_path() : sources, group_file.filename().string());
        for (const ProcPicture& pic : group.pictures) {
            const std::string output(pic.output);
            const std::string where = group_file.filename().string() + ": " + output + ": ";
            // A bad path or a missing draw function is recorded as "file: output: reason" and only
            // that picture is skipped; the rest of the group still gives recipes.
            if (auto bad = check_relative_path(output); !bad.empty()) {
                errors.push_back(where + bad);
                continue;
            }
            if (!pic.draw) {
                errors.push_back(where + "no draw function");
                continue;
            }
            Layout layout;
            try {
                // make_layout reports bad sizes, frame counts or column counts as
                // std::invalid_argument, which becomes an error for this picture alone.
                layout = make_layout(pic.w, pic.h, pic.frames, pic.cols);
            } catch (const std::invalid_argument& e) {
                errors.push_back(where + e.what());
                continue;
            }
            // The name alone chooses JPEG. That choice turns off the sheet's alpha (render_sheet
            // gets !jpeg), picks the encoder at quality 90, and appears in params, so switching
            // formats rebakes.
            const bool jpeg = is_jpeg_name(output);
            Recipe r;
            r.output = output;
            r.source = "cairo:" + group_file.filename().string();
            // If the sources are not there (an installed baker), the version number alone decides.
            r.inputs = code;
            // With layout 64 by 64, 4 frames, 2 columns, version 3 and a .png name, the text is
            // "cairo 64x64 frames 4 cols 2 version 3"; a JPEG adds " jpeg 90" and a variant of 2
            // adds " variant 2", while variant 0 adds nothing.
            std::ostringstream params;
            params << "cairo " << layout.w << 'x' << layout.h << " frames " << layout.frames << " cols "
                   << layout.cols << " version " << pic.version << (jpeg ? " jpeg 90" : "");
            if (pic.variant != 0) params << " variant " << pic.variant;
            r.params = params.str();
            // make captures copies of the layout, the draw function, the variant and the format
            // flag, so it does not depend on the loop variable when a worker runs it later.
            const DrawFn draw = pic.draw;
            const int variant = pic.variant;
            r.make = [layout, draw, variant, jpeg]() {
                // The inner lambda captures by reference, which holds only because render_sheet
                // calls it before make returns.
                Surface sheet = render_sheet(layout, !jpeg, [&](cairo_t* cr, int frame) {
                    draw(cr, Frame{frame, layout.frames, layout.w, layout.h, variant});
                });
                return jpeg ? encode_jpeg(sheet.get(), 90) : encode_png(sheet.get());
            };
            recipes.push_back(std::move(r));
        }
    }
    return recipes;
}

std::vector<Recipe> collect_recipes(const Options& options, std::span<const ProcGroup> groups,
                                    std::vector<std::string>& errors)
{
    // The gathering order matters: when two recipes clash, the one gathered first is kept and the
    // later one is reported.
    std::vector<Recipe> all = manifest_recipes(options.assets, errors);
    for (auto& r : procedural_recipes(groups, errors, options.sources)) all.push_back(std::move(r));
    for (auto& r : icon_recipes(options.assets, errors)) all.push_back(std::move(r));
    if (options.audio)
        for (auto& r : sound_recipes(options.assets, errors, options.sources)) all.push_back(std::move(r));
    for (auto& r : copy_recipes(options.assets, errors)) all.push_back(std::move(r));
    for (auto& r : font_recipes(options.assets, errors)) all.push_back(std::move(r));

    // The key keeps the "@root/" prefix, so a root file and a data file may share a name;
    // "Game/A.png" and "game/a.png" share the key "game/a.png", and the second is rejected.
    std::map<std::string, std::string> seen;  // lower-case destination -> who makes it
    std::vector<Recipe> unique;
    for (auto& r : all) {
        const std::string key = lower((r.in_root ? "@root/" : "") + r.output);
        auto [it, fresh] = seen.emplace(key, r.source);
        if (!fresh) {
            errors.push_back(r.output + " is made twice (" + it->second + " and " + r.source +
                             "); names differing only in case count as the same");
            continue;
        }
        unique.push_back(std::move(r));
    }
    return unique;
}

Summary bake_recipes(const Options& options, const std::vector<Recipe>& recipes, std::ostream& err)
{
    const auto start = std::chrono::steady_clock::now();

    // Folders are made up front, so no two workers race to create the same one.
    std::set<fs::path> folders;
    // Root recipes that will be skipped get no folders.
    for (const Recipe& r : recipes) {
        if (r.in_root && options.root.empty()) continue;
        folders.insert(destination(options, r).parent_path());
        folders.insert(stamp_path(options, r).parent_path());
    }
    // create_directories throws on failure; run catches that and exits with 1.
    for (const fs::path& f : folders) fs::create_directories(f);

    // Each index is written by exactly one worker, into its own slot, so the vector needs no lock.
    std::vector<Result> results(recipes.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&]() {
        // next++ is an atomic fetch-and-add, so each recipe index goes to exactly one thread; a
        // worker stops at the first index past the end.
        for (std::size_t i = next++; i < recipes.size(); i = next++) results[i] = bake_one(options, recipes[i]);
    };
    // hardware_concurrency may report 0, and the clamp then raises it to 1. The upper bound is the
    // recipe count but never below 1, so an empty list still runs one worker.
    int jobs = options.jobs > 0 ? options.jobs : static_cast<int>(std::thread::hardware_concurrency());
    jobs = std::clamp(jobs, 1, std::max(1, static_cast<int>(recipes.size())));
    {
        std::vector<std::jthread> pool;
        // The calling thread is itself one of the workers. The jthreads join when the pool leaves
        // scope, so every result is in place before counting starts.
        for (int j = 1; j < jobs; ++j) pool.emplace_back(worker);
        worker();
    }

    Summary s;
    // Counting walks the results in recipe order, so failure messages appear in that order
    // whichever thread baked them.
    for (const Result& res : results) {
        switch (res.outcome) {
            case Outcome::built: ++s.built; break;
            case Outcome::up_to_date: ++s.up_to_date; break;
            case Outcome::failed:
                ++s.failed;
                err << "bake: " << res.message << '\n';
                break;
            case Outcome::skipped: break;
        }
    }
    s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return s;
}

int run(const Options& options, std::span<const ProcGroup> groups, std::ostream& out, std::ostream& err)
{
    if (!fs::is_directory(options.assets)) {
        err << "bake: no assets folder at " << options.assets << '\n';
        return 1;
    }
    std::vector<std::string> errors;
    const std::vector<Recipe> recipes = collect_recipes(options, groups, errors);
    // Collection errors are printed, but baking goes on with the recipes that were valid; the exit
    // status is still 1.
    for (const auto& e : errors) err << "bake: " << e << '\n';

    if (options.list) {
        for (const Recipe& r : recipes) {
            // Listing computes every stamp, which reads all inputs, but writes nothing.
            const char* state = (r.in_root && options.root.empty()) ? "no --root  "
                                : is_up_to_date(options, r, stamp_of(r)) ? "up to date "
                                                                          : "to bake    ";
            out << state << (r.in_root ? "@root/" : "") << r.output << "  <-  " << r.source << "  [" << r.params
                << "]\n";
        }
        return errors.empty() ? 0 : 1;
    }

    Summary s;
    try {
        s = bake_recipes(options, recipes, err);
        // Contact sheets are made only after baking and only when a contact folder was given; they
        // are passed every recipe, not just the ones built this run.
        if (!options.contact.empty()) write_contact_sheets(options.contact, options.out, recipes, err);
    } catch (const std::exception& e) {  // a folder that cannot be made, a full disk
        err << "bake: " << e.what() << '\n';
        return 1;
    }
    out << "bake: " << s.built << " built, " << s.up_to_date << " up to date";
    if (s.failed) out << ", " << s.failed << " FAILED";
    out << ", " << std::fixed << std::setprecision(2) << s.seconds << " s\n";
    // Exit status 0 needs both no collection errors and no failed bakes.
    return (errors.empty() && s.failed == 0) ? 0 : 1;
}

}  // namespace bake
