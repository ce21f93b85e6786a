// Small helpers shared by the unit tests.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"

// The baked data folder the tests of real game data look at: VELLUMOOR_DATA_DIR, or this
// build's own data folder.
inline std::string test_data_dir() {
    if (const char* d = std::getenv("VELLUMOOR_DATA_DIR"); d && *d) return d;
#ifdef VELLUMOOR_BUILD_DATA_DIR
    return VELLUMOOR_BUILD_DATA_DIR;
#else
    return {};
#endif
}

// The platform layer with the headless back end, reading game data from data_dir (empty: the
// data folder beside the test program).
inline void start_headless(const std::string& data_dir = {}) {
    PlatformConfig pc;
    pc.backend = BackendKind::Headless;
    pc.data_dir = data_dir;
    platform_init(pc, "tests");
}

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("VELLUMOOR_TEST_TMP");
        std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
        static int counter = 0;
        path_ = root / ("ut-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string str() const { return path_.string(); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void write_bytes(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A line of a game text file: the label padded to 13 characters, the text, CR LF.
inline std::string text_line(const std::string& label, const std::string& text) {
    std::string l = label;
    l.resize(13, ' ');
    return l + text + "\r\n";
}

// prices.txt with the given prices as lines 1.1, 1.2, ... of its section 1.
inline std::string prices_file(const std::vector<int>& prices) {
    std::string s = text_line("---001---", "");
    for (std::size_t i = 0; i < prices.size(); ++i)
        s += text_line("price 1." + std::to_string(i + 1), std::to_string(prices[i]));
    return s;
}

inline std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A PNG from a pattern: rows of characters, '#' opaque, '.' transparent; cells left to right.
inline void write_mask_png(const std::string& path, const std::vector<std::string>& rows, bool with_alpha = true) {
    int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool on = rows[y][x] == '#';
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            // Without alpha, "transparent" is pure black, as masked pictures expect.
            p[0] = on ? 200 : 0;
            p[1] = on ? 150 : 0;
            p[2] = on ? 100 : 0;
            p[3] = with_alpha ? (on ? 255 : 0) : 255;
        }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    write_png_file(path, px.data(), w, h, with_alpha);
}
