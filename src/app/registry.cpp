// The state registry: names of the game's globals for scripts.
#include "app/registry.h"

#include "app/state.h"

#include <cstdlib>
#include <map>

namespace {
// The kind of a name follows from which member is set: reads test f first, then get, then the int
// pointer i or slot_table; dims holds the count of each index, 0 where unused.
struct Entry {
    int* i = nullptr;
    float* f = nullptr;
    int (*get)() = nullptr;
    int dims[3] = {0, 0, 0};
    std::array<int, 17>* slot_table = nullptr;   // a per-player field: the current player's entry
};
// A function-local static, so the map exists on the first registration whatever the order of
// static start-up; being a sorted map, it also gives registry_names its alphabetical order.
std::map<std::string, Entry>& table() {
    static std::map<std::string, Entry> t;
    return t;
}

// Parses "name", "name[3]", "name[2][5]" into the name and its indexes.
bool split(const std::string& expr, std::string& name, std::vector<int>& idx, std::string& error) {
    // For "level_stars[2][5]" this gives the name "level_stars" and the indexes {2, 5}; with no
    // '[' the whole text is the name and the loop is skipped.
    size_t b = expr.find('[');
    name = expr.substr(0, b);
    idx.clear();
    while (b != std::string::npos) {
        size_t e = expr.find(']', b);
        if (e == std::string::npos) {
            error = "missing ] in " + expr;
            return false;
        }
        std::string num = expr.substr(b + 1, e - b - 1);
        char* end = nullptr;
        long v = std::strtol(num.c_str(), &end, 10);
        // An empty "[]" or trailing text such as "[3x]" fails here; strtol accepts a sign, so
        // "[-1]" parses and is refused later by the range check.
        if (num.empty() || *end) {
            error = "bad index in " + expr;
            return false;
        }
        idx.push_back(static_cast<int>(v));
        // After each ']' only the end of the text or another '[' may follow, so "a[1]b" is
        // refused.
        b = (e + 1 < expr.size()) ? e + 1 : std::string::npos;
        if (b != std::string::npos && expr[b] != '[') {
            error = "bad name " + expr;
            return false;
        }
    }
    return true;
}

// On success entry points at the registered entry and slot at the int to use; slot stays null for
// float and getter entries, and for a per-player name given alone when name_only is set.
bool locate(const std::string& expr, Entry*& entry, int*& slot, std::string& error, bool name_only = false) {
    std::string name;
    std::vector<int> idx;
    if (!split(expr, name, idx, error)) return false;
    auto it = table().find(name);
    if (it == table().end()) {
        error = "unknown state name " + name;
        return false;
    }
    entry = &it->second;
    slot = nullptr;
    // Only the number of nonzero dims counts, so a plain int, float, getter or per-player entry
    // takes no index.
    int ndims = (entry->dims[0] > 0) + (entry->dims[1] > 0) + (entry->dims[2] > 0);
    if (static_cast<int>(idx.size()) != ndims) {
        error = name + " takes " + std::to_string(ndims) + " index(es)";
        return false;
    }
    if (entry->slot_table) {
        // Without an index the current player is used; -1, the settings' default when no player is
        // chosen, fails the range check below.
        int P = idx.empty() ? current_player : idx[0];
        if (idx.size() > 1) {
            error = name + " takes at most one index (the player slot)";
            return false;
        }
        if (name_only && idx.empty()) return true;   // which player counts is decided when it is read
        if (P < 0 || P > 16) {
            error = idx.empty() ? name + ": no player is chosen" : "index out of range in " + expr;
            return false;
        }
        slot = &(*entry->slot_table)[P];
        return true;
    }
    if (ndims == 0) {
        slot = entry->i;
        return true;
    }
    // Row-major offset: with dims {3, 8} the expression [2][5] gives 2*8 + 5 = 21 ints past the
    // base.
    long off = 0;
    for (int d = 0; d < ndims; ++d) {
        if (idx[d] < 0 || idx[d] >= entry->dims[d]) {
            error = "index out of range in " + expr;
            return false;
        }
        off = off * entry->dims[d] + idx[d];
    }
    slot = entry->i + off;
    return true;
}
}  // namespace

// Registering a name again replaces its earlier entry.
void registry_int(const std::string& name, int* value) { table()[name] = Entry{value, nullptr, nullptr, {0, 0, 0}}; }
void registry_float(const std::string& name, float* value) { table()[name] = Entry{nullptr, value, nullptr, {0, 0, 0}}; }
void registry_table(const std::string& name, int* base, int dim0, int dim1, int dim2) {
    table()[name] = Entry{base, nullptr, nullptr, {dim0, dim1, dim2}};
}
void registry_getter(const std::string& name, int (*get)()) { table()[name] = Entry{nullptr, nullptr, get, {0, 0, 0}}; }

void registry_current(const std::string& name, std::array<int, 17>* per_slot) {
    Entry e;
    e.slot_table = per_slot;
    table()[name] = e;
}

bool registry_read(const std::string& expr, double& out, bool& is_float, std::string& error) {
    Entry* e = nullptr;
    int* slot = nullptr;
    if (!locate(expr, e, slot, error)) return false;
    // Only float entries report is_float; a getter runs anew on every read.
    is_float = e->f != nullptr;
    if (e->f) out = *e->f;
    else if (e->get) out = e->get();
    else out = *slot;
    return true;
}

bool registry_check(const std::string& expr, std::string& error) {
    Entry* e = nullptr;
    int* slot = nullptr;
    // name_only lets a per-player name stand alone even before any player is chosen.
    return locate(expr, e, slot, error, true);
}

bool registry_write(const std::string& expr, double value, std::string& error) {
    Entry* e = nullptr;
    int* slot = nullptr;
    if (!locate(expr, e, slot, error)) return false;
    if (e->get) {
        error = expr + " cannot be set";
        return false;
    }
    if (e->f) *e->f = static_cast<float>(value);
    else *slot = static_cast<int>(value);
    return true;
}

std::vector<std::string> registry_names() {
    std::vector<std::string> names;
    for (const auto& [k, v] : table()) names.push_back(k);
    return names;
}

