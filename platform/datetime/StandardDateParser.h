#pragma once
// The standard parser of the numeric and month-name notations, with its answer told apart:
// a text that is no notation, and one that is a notation of a moment that does not exist
// ("2/30/2002", "february 30", "13/45/2002"). COleDateTime::ParseDateTime is this parser with
// the clock as the source of the current year.

#include <cstdint>
#include <string_view>

#include "platform/base/WinTypes.h"
#include "platform/datetime/COleDateTime.h"

namespace vantrell {

enum class NotationResult : std::uint8_t {
    Read,          // out holds the moment, valid
    NoNotation,    // the text is none of the notations
    NoSuchMoment,  // a notation whose date or time does not exist
};

// The year that a month and day without a year take; asked only for such a text.
struct CurrentYearSource {
    int (*year)(void* context);
    void* context;
};

// out is invalid unless the result is Read.
NotationResult ParseStandardNotation(std::string_view text, DWORD flags,
                                     CurrentYearSource currentYear, COleDateTime& out);

}  // namespace vantrell
