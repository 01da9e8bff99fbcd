/*
 * Checks a string map with case-sensitive keys through single operations and then through a larger
 * run of inserts and removals. The larger test applies the same changes to a std::map and compares
 * the two after a full iteration, which makes no assumption about the order of entries.
 */
#include "platform/text/CMapStringToString.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(CMapStringToString, LookupInsertReplaceRemove) {
    CMapStringToString map;
    EXPECT_TRUE(map.IsEmpty());
    CString value = "untouched";
    // A failed lookup must leave the caller's value as it was.
    EXPECT_FALSE(map.Lookup("X", value));
    EXPECT_EQ(value, "untouched");

    map.SetAt("X", "CHRISTMAS");
    map.SetAt("x", "lower");
    map.SetAt("X", "CHRISTMAS!");
    EXPECT_EQ(map.GetCount(), 2);
    ASSERT_TRUE(map.Lookup("X", value));
    EXPECT_EQ(value, "CHRISTMAS!");
    ASSERT_TRUE(map.Lookup("x", value));  // keys are case-sensitive
    EXPECT_EQ(value, "lower");

    // The subscript creates a missing entry with an empty value and returns a reference to it, so
    // the append lands in the map.
    map["NEW"] += "made";
    ASSERT_TRUE(map.Lookup("NEW", value));
    EXPECT_EQ(value, "made");

    EXPECT_TRUE(map.RemoveKey("x"));
    EXPECT_FALSE(map.RemoveKey("x"));
    EXPECT_FALSE(map.Lookup("x", value));
    EXPECT_TRUE(map.Lookup("X", value));
    EXPECT_TRUE(map.Lookup("NEW", value));
    map.RemoveAll();
    EXPECT_EQ(map.GetCount(), 0);
    EXPECT_FALSE(map.Lookup("X", value));
}

TEST(CMapStringToString, GrowsAndIteratesEveryEntryOnce) {
    CMapStringToString map;
    std::map<std::string, std::string> expected;
    for (int i = 0; i < 1000; ++i) {
        const std::string key = std::string("K").append(std::to_string(i));
        map.SetAt(key.c_str(), std::to_string(i * 7).c_str());
        expected[key] = std::to_string(i * 7);
    }
    // Removes 334 of the 1000 keys, leaving 666 and gaps throughout the map.
    for (int i = 0; i < 1000; i += 3) {
        const std::string key = std::string("K").append(std::to_string(i));
        EXPECT_TRUE(map.RemoveKey(key.c_str()));
        expected.erase(key);
    }
    EXPECT_EQ(map.GetCount(), static_cast<int>(expected.size()));
    std::map<std::string, std::string> seen;
    for (POSITION pos = map.GetStartPosition(); pos != nullptr;) {
        CString key, value;
        // Moves the position on and sets it to null after the last entry, which ends the loop.
        map.GetNextAssoc(pos, key, value);
        // Insertion fails for a key already seen, which catches an entry visited twice.
        EXPECT_TRUE(seen.emplace(key.Str(), value.Str()).second);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(CMapStringToString().GetStartPosition(), nullptr);
}

}  // namespace
