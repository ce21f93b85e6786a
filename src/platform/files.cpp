// Files and paths. Game paths are written the way the game stores them ("data\sound\" +
// "menu/click.ogg", "data\/texts/ZOV.otf"): both separators, doubled ones, and relative to the
// executable's folder. On a case-sensitive file system a name that does not exist as written is
// looked up letter-case-insensitively, folder by folder, so "data\UI\cursor.png" and
// "data\ui\coll.png" both find the one "ui" folder.
#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <strings.h>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {
// Folder of the executable with no trailing slash, "/" for the root, or "." before files_init or
// when it cannot be found.
std::string g_exe_dir = ".";
// files_init strips trailing slashes from it.
std::string g_data_dir;   // absolute; empty = <exe dir>/data

// Turns backslashes into slashes and merges runs of separators, e.g. "data\\/texts//a.otf" becomes
// "data/texts/a.otf"; a leading or trailing separator stays.
std::string normalise(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        char d = (c == '\\') ? '/' : c;
        if (d == '/' && !out.empty() && out.back() == '/') continue;   // doubled separator
        out.push_back(d);
    }
    return out;
}

// True for anything at p, file or folder; stat follows symbolic links.
bool exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

// Puts the working folder in front of a relative path; if getcwd fails the path comes back
// unchanged and still relative.
std::string absolute(const std::string& p) {
    if (!p.empty() && p[0] == '/') return p;
    char buf[PATH_MAX];
    if (::getcwd(buf, sizeof buf)) return std::string(buf) + "/" + p;
    return p;
}

// Finds each component of an absolute path case-insensitively where the exact name is missing.
std::string resolve_case(const std::string& abs) {
    // When the exact spelling exists no folder is scanned.
    if (exists(abs)) return abs;
    std::string done;     // resolved prefix, without trailing '/'
    size_t pos = 1;       // skip the leading '/'
    // One path component per pass; for "/a/b" the parts are "a" and then "b", and pos passing the
    // end stops the loop.
    while (pos <= abs.size()) {
        size_t next = abs.find('/', pos);
        if (next == std::string::npos) next = abs.size();
        std::string part = abs.substr(pos, next - pos);
        pos = next + 1;
        // Empty parts and "." are dropped, so "/a/./b" resolves like "/a/b".
        if (part.empty() || part == ".") continue;
        std::string candidate = done + "/" + part;
        // ".." is kept as written, and a folder is scanned only for a component missing under its
        // exact spelling.
        if (part != ".." && !exists(candidate)) {
            if (DIR* d = ::opendir(done.empty() ? "/" : done.c_str())) {
                std::string found;
                // Looks for a name that matches ignoring case; an exact match ends the scan,
                // otherwise the last match in readdir order wins.
                while (dirent* e = ::readdir(d)) {
                    if (::strcasecmp(e->d_name, part.c_str()) == 0) {
                        found = e->d_name;
                        if (found == part) break;
                    }
                }
                ::closedir(d);
                // With no match the name stays as written, so the rest of the path is still built
                // and a later open or stat fails on it.
                if (!found.empty()) candidate = done + "/" + found;
            }
        }
        // Later components are looked up under the resolved prefix, so "/x/Data/UI" finds
        // "/x/data/ui" one folder at a time.
        done = candidate;
    }
    // The input "/" leaves done empty.
    return done.empty() ? "/" : done;
}
}  // namespace

// Finds the executable's folder through /proc/self/exe, falling back to argv0 made absolute, and
// stores the optional separate data folder. Until it runs, relative game paths resolve against
// ".".
void files_init(const char* argv0, const std::string& data_dir) {
    char buf[PATH_MAX];
    // readlink writes no terminator, so one byte is kept free for the one set below.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string exe;
    if (n > 0) {
        buf[n] = 0;
        exe = buf;
    } else if (argv0) {
        exe = absolute(argv0);
    }
    size_t slash = exe.rfind('/');
    // e.g. "/opt/game/bin/run" gives "/opt/game/bin"; a name with no slash gives ".".
    g_exe_dir = (slash == std::string::npos) ? "." : exe.substr(0, slash);
    // An executable directly in the root leaves an empty prefix, which becomes "/".
    if (g_exe_dir.empty()) g_exe_dir = "/";
    // Trailing slashes go so that appending the rest of a path, which begins with '/', gives
    // single separators: "/srv/d/" plus "/sound/x.ogg" becomes "/srv/d/sound/x.ogg".
    g_data_dir = data_dir.empty() ? std::string() : absolute(normalise(data_dir));
    while (g_data_dir.size() > 1 && g_data_dir.back() == '/') g_data_dir.pop_back();
}

std::string ExecutableDir() { return g_exe_dir; }

// Turns a game path into an absolute path with its letter case resolved; empty input comes back
// empty.
std::string ResolvePath(const std::string& path) {
    std::string p = normalise(path);
    if (p.empty()) return p;
    if (p[0] != '/') {
        // The data folder may live elsewhere (--data); everything else is beside the executable.
        bool in_data = p.size() >= 4 && ::strncasecmp(p.c_str(), "data", 4) == 0 && (p.size() == 4 || p[4] == '/');
        // "data" counts only as the whole first component in any case: "DATA/sound/x.ogg" with
        // data folder "/srv/d" becomes "/srv/d/sound/x.ogg", while "database/x" stays beside the
        // executable.
        if (in_data && !g_data_dir.empty())
            p = g_data_dir + p.substr(4);
        else
            p = g_exe_dir + "/" + p;
    }
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return resolve_case(p);
}

// ---------------------------------------------------------------------------------------------

Stream& Stream::operator=(Stream&& o) noexcept {
    // Without this guard close() would shut the very file being moved in.
    if (this != &o) {
        // A file already held here is flushed and closed first, which may set failed_ before o's
        // flag replaces it.
        close();
        f_ = o.f_;
        writing_ = o.writing_;
        failed_ = o.failed_;
        // o is left without a file, so its destructor does not close the one now held here.
        o.f_ = nullptr;
    }
    return *this;
}

Stream::~Stream() { close(); }

// Closes at most once; for a write stream a failed flush, a pending stream error or a failed
// fclose sets failed_, so errors that only show at close are still reported. Read streams never
// fail here.
void Stream::close() {
    if (f_) {
        if (writing_ && (std::fflush(f_) != 0 || std::ferror(f_))) failed_ = true;
        if (std::fclose(f_) != 0 && writing_) failed_ = true;
        f_ = nullptr;
    }
}

// Only regular files are opened; a missing path or a folder gives a default Stream.
Stream ReadFile(const std::string& path) {
    std::string real = ResolvePath(path);
    struct stat st;
    if (::stat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Stream();
    std::FILE* f = std::fopen(real.c_str(), "rb");
    return Stream(f, false);
}

// Opens for binary writing, creating the file or truncating an existing one; the folder has to
// exist already (see CreateDir).
Stream WriteFile(const std::string& path) {
    std::FILE* f = std::fopen(ResolvePath(path).c_str(), "wb");
    return Stream(f, true);
}

void CloseFile(Stream& s) { s.close(); }

// Reads up to a line feed or NUL byte, which are consumed but not returned, and drops every
// carriage return, so "ab\r\ncd" yields "ab" and then "cd". At end of file it returns what it has,
// possibly empty, so Eof tells an empty line from the end.
std::string ReadLine(Stream& s) {
    std::string line;
    if (!s) return line;
    int c;
    while ((c = std::fgetc(s.file())) != EOF) {
        if (c == 10 || c == 0) break;
        if (c == 13) continue;
        line.push_back(static_cast<char>(c));
    }
    return line;
}

// Lines end in CR LF, and ReadLine reads them back without the CR.
void WriteLine(Stream& s, const std::string& text) {
    WriteString(s, text);
    WriteString(s, "\r\n");
}

// Reads a little-endian 32-bit value, e.g. bytes 01 02 00 00 give 513; missing bytes count as
// zero, and a closed stream gives 0.
int ReadInt(Stream& s) {
    unsigned char b[4] = {0, 0, 0, 0};
    if (s) {
        size_t got = std::fread(b, 1, 4, s.file());
        if (got < 4) std::memset(b + got, 0, 4 - got);
    }
    uint32_t v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
                 (static_cast<uint32_t>(b[3]) << 24);
    // Values of 0x80000000 and above become negative, e.g. FF FF FF FF gives -1.
    return static_cast<int>(v);
}

// Writes v as four little-endian bytes, the layout ReadInt reads; e.g. -1 gives FF FF FF FF. A
// short write marks the stream failed.
void WriteInt(Stream& s, int v) {
    uint32_t u = static_cast<uint32_t>(v);
    unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                          static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
    if (s && std::fwrite(b, 1, 4, s.file()) != 4) s.mark_failed();
}

// Reads up to n raw bytes; the result is shorter at end of file and empty for n <= 0 or a closed
// stream.
std::string ReadString(Stream& s, int n) {
    std::string out;
    if (!s || n <= 0) return out;
    out.resize(static_cast<size_t>(n));
    size_t got = std::fread(out.data(), 1, out.size(), s.file());
    out.resize(got);
    return out;
}

// Writes the bytes as they are, with no terminator or length.
void WriteString(Stream& s, const std::string& text) {
    if (s && !text.empty() && std::fwrite(text.data(), 1, text.size(), s.file()) != text.size()) s.mark_failed();
}

// Peeks one byte and pushes it back, so no input is consumed; a closed stream counts as ended.
int Eof(Stream& s) {
    if (!s) return 1;
    int c = std::fgetc(s.file());
    if (c == EOF) return 1;
    std::ungetc(c, s.file());
    return 0;
}

// 0 when missing, 2 for a folder, 1 for anything else, devices and sockets included.
int FileType(const std::string& path) {
    struct stat st;
    if (::stat(ResolvePath(path).c_str(), &st) != 0) return 0;
    if (S_ISDIR(st.st_mode)) return 2;
    return 1;
}

// Without recurse an existing path of any kind counts as success through EEXIST. With recurse each
// prefix ending at a slash is made in turn, e.g. "/a/b/c" tries "/a", "/a/b", "/a/b/c", and the
// result must then be a folder.
bool CreateDir(const std::string& path, bool recurse) {
    std::string real = ResolvePath(path);
    if (!recurse) return ::mkdir(real.c_str(), 0755) == 0 || errno == EEXIST;
    // Starting at 1 keeps the root "/" itself from being passed to mkdir.
    for (size_t i = 1; i <= real.size(); ++i) {
        if (i == real.size() || real[i] == '/') {
            std::string part = real.substr(0, i);
            if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    return FileType(real) == 2;
}

// On POSIX std::remove also deletes an empty folder.
bool DeleteFile(const std::string& path) { return std::remove(ResolvePath(path).c_str()) == 0; }

// Both names are resolved separately; the missing part of a new destination keeps its spelling as
// written.
bool RenameFile(const std::string& from, const std::string& to) {
    return std::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}
