// The state registry: names of the game's integer and float globals, and tables with up to
// three indexes (`level_stars[2][5]`), for the scripts' `expect`, `waitfor`, `print` and `set`.
// Each part names its own state; floats are printed with three decimals and compared within
// 0.001.
#pragma once

#include <array>
#include <string>
#include <vector>

void registry_int(const std::string& name, int* value);
void registry_float(const std::string& name, float* value);
// A table of ints: element [i][j][k] lives at base + i*stride0 + j*stride1 + k; dims give the
// count of each index (0 for unused ones).
void registry_table(const std::string& name, int* base, int dim0, int dim1 = 0, int dim2 = 0);
// A value computed on demand.
void registry_getter(const std::string& name, int (*get)());
// A per-player field: the name alone reads the current player's entry.
void registry_current(const std::string& name, std::array<int, 17>* per_slot);
bool registry_read(const std::string& expr, double& out, bool& is_float, std::string& error);
// Whether a script may name this (the name and its indexes exist).
bool registry_check(const std::string& expr, std::string& error);
bool registry_write(const std::string& expr, double value, std::string& error);
std::vector<std::string> registry_names();
