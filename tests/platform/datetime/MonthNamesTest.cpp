#include "platform/datetime/MonthNames.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace vantrell;

// A month is its whole name or its first three letters, in any case; a word that only begins
// like a name, or that runs past it, is none.
TEST(MonthNames, WholeNamesAndAbbreviations) {
    struct Case {
        std::string_view word;
        int month;
    };
    const Case cases[] = {
        {"JANUARY", 1},    {"jan", 1},
        {"February", 2},   {"FeB", 2},
        {"march", 3},      {"MAR", 3},
        {"APRIL", 4},      {"may", 5},
        {"JUNE", 6},       {"jun", 6},
        {"July", 7},       {"JUL", 7},
        {"august", 8},     {"SEPTEMBER", 9},
        {"sep", 9},        {"OCT", 10},
        {"november", 11},  {"DEC", 12},
        {"December", 12},  {"MARCHES", 0},
        {"MAYBE", 0},      {"JUNK", 0},
        {"SEPT", 0},       {"AUGUSTA", 0},
        {"SEPTEMBERS", 0}, {"MA", 0},
        {"", 0},           {"DECEMBEr", 12},
        {"DECEMBE", 0},    {"J4N", 0},
        {"MINUTES", 0},    {"   ", 0},
        {"      ", 0},     {std::string_view("\0\0\0\0", 4), 0},
        {"jan\x80", 0},    {"J\xc1N", 0},
        {"MON", 0},        {"AM", 0},
        {"PM", 0},         {"OCTOBER", 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonthOfName(c.word), c.month) << c.word;
}
