#include "platform/datetime/MonthNames.h"

namespace vantrell {

int MonthOfName(std::string_view word) {
    // The names run from three to nine letters.
    if (word.size() < 3 || word.size() > 9)
        return 0;
    // No two months share their first three letters: those choose the one month the word can
    // be, and only a longer word is compared with its whole name.
    const int month = MonthOfAbbreviation(word.data());
    if (month == 0)
        return 0;
    return word.size() == 3 || EqualsUpper(word, kMonthNames[month - 1]) ? month : 0;
}

}  // namespace vantrell
