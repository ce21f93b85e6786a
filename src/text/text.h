// The language and the four text tables: every visible text is line k of section s of one of
// them, and every configurable number a line of the prices.
#pragma once

#include <array>
#include <string>

extern std::array<std::string, 1001> menutext;
extern std::array<int, 101> menusection;
extern std::array<std::string, 301> gametext;
extern std::array<int, 101> gamesection;
extern std::array<std::string, 401> advtext;
extern std::array<int, 101> advsection;
extern std::array<std::string, 401> pricetext;
extern std::array<int, 101> pricesection;

void readlanguage();
void setlanguage(const std::string& code);
void loadmenutexts();
void loadgametexts();
void loadadventuretexts();
void loadprices();
void reloadtexts();   // F7: the three language files again (not the prices, not the language)

// Line k of section s; empty when that would fall outside the table.
const std::string& menutxt(int s, int k);
const std::string& gametxt(int s, int k);
const std::string& advtxt(int s, int k);
const std::string& pricetxt(int s, int k);
// A prices line as a number (text that is not a number gives 0).
int priceval(int s, int k);
// Latin-1 upper case (buttons draw their labels so).
std::string upper_latin1(const std::string& text);

// A whole number on a line of a plain text file (map points, object positions): blanks around it
// are allowed, anything after its digits is ignored, an empty line reads as 0, and the value is
// held within the range of an int. `clean` tells whether the line was nothing but the number.
int line_number(const std::string& line, bool* clean = nullptr);
