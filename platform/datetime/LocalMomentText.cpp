/*
 * Reads the text by fixed character positions, checking only separators and digits, then leaves
 * all calendar and clock ranges to a trial COleDateTime before returning the fields.
 */
#include "platform/datetime/LocalMomentText.h"

#include "platform/datetime/COleDateTime.h"

namespace vantrell {
namespace {

// Demands exactly count ASCII digits, so a sign, blank or short field is refused; callers ask for
// at most four, which keeps value far from overflow.
std::optional<int> Digits(std::string_view text, std::size_t count) {
    if (text.size() != count)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<LocalDateTime> ParseLocalMoment(std::string_view text) {
    // The length test must come first: it keeps the indexing and the substr calls below within the
    // text.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto y = Digits(text.substr(0, 4), 4);
    const auto mo = Digits(text.substr(5, 2), 2);
    const auto d = Digits(text.substr(8, 2), 2);
    if (!y || !mo || !d)
        return std::nullopt;
    LocalDateTime moment{*y, *mo, *d, 0, 0, 0, 0};
    const std::string_view rest = text.substr(10);
    if (!rest.empty()) {
        // Six characters are "T09:30", nine "T09:30:15"; testing the size first makes rest[3] and
        // rest[6] exist.
        if ((rest[0] != ' ' && rest[0] != 'T') || (rest.size() != 6 && rest.size() != 9) ||
            rest[3] != ':' || (rest.size() == 9 && rest[6] != ':'))
            return std::nullopt;
        const auto h = Digits(rest.substr(1, 2), 2);
        const auto mi = Digits(rest.substr(4, 2), 2);
        const auto s = rest.size() == 9 ? Digits(rest.substr(7, 2), 2) : std::optional(0);
        if (!h || !mi || !s)
            return std::nullopt;
        moment.hour = *h;
        moment.minute = *mi;
        moment.second = *s;
    }
    // The moment must be one the date value can hold.
    COleDateTime check;
    // Digits alone let month 13 or hour 25 get this far; a nonzero status refuses them.
    if (check.SetDateTime(moment.year, moment.month, moment.day, moment.hour, moment.minute,
                          moment.second) != 0)
        return std::nullopt;
    return moment;
}

}  // namespace vantrell
