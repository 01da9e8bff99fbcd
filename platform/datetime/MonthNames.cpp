#include "platform/datetime/MonthNames.h"

#include <bit>

namespace vantrell {

int MonthOfName(std::string_view word) {
    // The names run from three to nine letters.
    if (word.size() < 3 || word.size() > 9)
        return 0;
    for (unsigned months = MonthsBeginningWith(word[0]); months != 0; months &= months - 1) {
        const auto m = static_cast<std::size_t>(std::countr_zero(months));
        if (EqualsUpper(word, kMonthNames[m]) || EqualsUpper(word, kMonthNames[m].substr(0, 3)))
            return static_cast<int>(m) + 1;
    }
    return 0;
}

}  // namespace vantrell
