// Offsets from an anchor phrase: counted keywords and plus/minus arithmetic.

#include <string>

#include "tests/core/grammar/PhraseTable.h"

namespace vantrell::test {
namespace {

constexpr const char* kWed = "2002-12-18 10:00:00";

TEST(AnchorOffsets, CountedKeywords) {
    const PhraseCase cases[] = {
        {kWed, "3 days after christmas", "2002-12-28 00:00:00"},
        {kWed, "3 days before christmas", "2002-12-22 00:00:00"},
        {kWed, "0 days after christmas", "2002-12-25 00:00:00"},
        {kWed, "-3 days after christmas", "2002-12-22 00:00:00"},
        {kWed, "2 days from today", "2002-12-20 10:00:00"},
        {kWed, "2 days after tomorrow", "2002-12-21 10:00:00"},
        // Day and week offsets keep the anchor's time of day.
        {kWed, "2 weeks from next friday", "2003-01-03 10:00:00"},
        {kWed, "2 weeks before easter", "2003-04-06 00:00:00"},
        {kWed, "1 weeks after new years", "2003-01-08 00:00:00"},
        // Months and years are calendar steps, at midnight.
        {kWed, "1 months before christmas", "2002-11-25 00:00:00"},
        {kWed, "2 months from christmas", "2003-02-25 00:00:00"},
        {kWed, "2 months after tomorrow", "2003-02-19 00:00:00"},
        {kWed, "6 months after 4th thursday in november", "2004-05-27 00:00:00"},
        {kWed, "3 years before christmas", "1999-12-25 00:00:00"},
        {kWed, "1 years from easter 2004", "2005-04-11 00:00:00"},
        {kWed, "10 days before 3rd thursday in november", "2003-11-10 00:00:00"},
        // The compact numeric date serves as an anchor; the standard notations do not.
        {kWed, "3 days from 12252002", "2002-12-28 00:00:00"},
        // A time phrase anchors on the zero date.
        {kWed, "3 days from noon", "1900-01-02 12:00:00"},
        // A hyphenated date splits into subtractions of clock times.
        {kWed, "3 days from 12-25-2002", "1899-11-26 20:02:00"},
    };
    ExpectPhrases(cases);
    ExpectPhrases(cases, 0);
}

TEST(AnchorOffsets, PlusAndMinus) {
    const PhraseCase cases[] = {
        {kWed, "christmas + 3", "2002-12-28 00:00:00"},
        {kWed, "christmas+3", "2002-12-28 00:00:00"},
        {kWed, "christmas +3", "2002-12-28 00:00:00"},
        {kWed, "christmas+ 3", "2002-12-28 00:00:00"},
        {kWed, "3 + christmas", "2002-12-28 00:00:00"},
        {kWed, "christmas plus 3", "2002-12-28 00:00:00"},
        {kWed, "christmas - 3", "2002-12-22 00:00:00"},
        {kWed, "christmas-3", "2002-12-22 00:00:00"},
        {kWed, "christmas minus 3", "2002-12-22 00:00:00"},
        // The side of the number does not change the direction.
        {kWed, "3 - christmas", "2002-12-22 00:00:00"},
        {kWed, "easter -5", "2003-04-15 00:00:00"},
        {kWed, "today + 2 weeks", "2003-01-01 10:00:00"},
        {kWed, "2 weeks + today", "2003-01-01 10:00:00"},
        {kWed, "christmas + 3 days", "2002-12-28 00:00:00"},
        {kWed, "christmas - 2 weeks", "2002-12-11 00:00:00"},
        {kWed, "5 days - next friday", "2002-12-15 10:00:00"},
        {kWed, "1+1+1+today", "2002-12-21 10:00:00"},
        {kWed, "today - -2", "2002-12-20 10:00:00"},
    };
    ExpectPhrases(cases);
    ExpectPhrases(cases, 0);
}

TEST(AnchorOffsets, AnchorsNest) {
    const PhraseCase cases[] = {
        {kWed, "2 days after 3 days before christmas", "2002-12-24 00:00:00"},
        {kWed, "1 weeks after 2 days before next friday", "2002-12-25 10:00:00"},
        {kWed, "3 years before 2 days after christmas", "1999-12-27 00:00:00"},
        {kWed, "3 days after 1 months before christmas", "2002-11-28 00:00:00"},
        {kWed, "christmas - 1 + 3", "2002-12-27 00:00:00"},
        {kWed, "2 days before christmas + 1 weeks", "2002-12-30 00:00:00"},
    };
    ExpectPhrases(cases);

    std::string chain;
    for (int i = 0; i < 19; ++i)
        chain += "1 days after ";
    chain += "today";
    EXPECT_EQ(ParseAt(kWed, chain), "2003-01-06 10:00:00");
}

TEST(AnchorOffsets, HugeOffsetsGiveAnInvalidValue) {
    const PhraseCase cases[] = {
        {kWed, "999999999 years after christmas", "invalid"},
        {kWed, "2147483647 months before christmas", "invalid"},
        {kWed, "2147483647 weeks before today", "invalid"},
        {kWed, "-2147483648 days before today", "invalid"},
        {kWed, "today - 99999999999", "invalid"},
        {kWed, "today + -2147483648", "invalid"},
        {kWed, "christmas + 2147483647 weeks", "invalid"},
        {kWed, "3 days after 799", "invalid"},  // the clock time is itself invalid
    };
    ExpectPhrases(cases);
}

TEST(AnchorOffsets, RejectsWhatCannotBeAnchored) {
    const char* const phrases[] = {
        "1 month before christmas",  // singular units are not keywords
        "1 day after christmas",
        "today + 1 day",  // the unit must be DAYS or WEEKS
        "3 days from 12/25/2002",
        "christmas + tomorrow",
        "3 days from",
        "3 days after someday",
        "christmas +",
        "+",
        "- 3",
    };
    ExpectUnrecognized(kWed, phrases);
}

}  // namespace
}  // namespace vantrell::test
