#include <string>

#include "platform/datetime/COleDateTime.h"
#include "vantrell/vantrell.h"

namespace vantrell {

std::string format(const Result& result, std::string_view strftime_format) {
    if (result.status != ParseStatus::Valid)
        return {};
    const DateTime& v = result.value;
    const COleDateTime value(v.year, v.month, v.day, v.hour, v.minute, v.second);
    if (value.GetStatus() != COleDateTime::valid)
        return {};
    // The formatter reads NUL-terminated codes: format the pieces between NULs one by one, so
    // that a NUL in the format is copied like any other character instead of ending it.
    std::string out;
    std::string piece;
    for (std::size_t start = 0;;) {
        const std::size_t nul = strftime_format.find('\0', start);
        piece.assign(strftime_format.substr(start, nul - start));
        out += value.Format(piece.c_str()).View();
        if (nul == std::string_view::npos)
            break;
        out += '\0';
        start = nul + 1;
    }
    return out;
}

}  // namespace vantrell
