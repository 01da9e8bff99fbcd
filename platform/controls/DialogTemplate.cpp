/*
 * Turns dialog units into pixels, with one rounding helper behind both axes so that they round
 * alike.
 */
#include "platform/controls/DialogTemplate.h"

#include <cstdint>
#include <limits>

namespace vantrell {

int MulDivRounded(int a, int b, int c) {
    if (c == 0)
        return 0;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t divisor = c;
    const bool negative = (product < 0) != (divisor < 0);
    const std::int64_t magnitude = product < 0 ? -product : product;
    const std::int64_t d = divisor < 0 ? -divisor : divisor;
    // Half the divisor is added to the magnitude and the sign put back afterwards, so halves move
    // away from zero: -5 * 1 / 2 gives (5 + 1) / 2 = 3, then -3.
    std::int64_t q = (magnitude + d / 2) / d;
    if (negative)
        q = -q;
    if (q > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (q < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(q);
}

DialogBaseUnits DialogBaseUnits::FromFontMetrics(int widthOf52Letters, int lineHeight) {
    // 26 is half of 52, so the division rounds: a width of 338 gives 364 / 52 = 7.
    return DialogBaseUnits{(widthOf52Letters + 26) / 52, lineHeight};
}

int DialogBaseUnits::ToPixelsX(int dluX) const {
    return MulDivRounded(dluX, cx, 4);
}
int DialogBaseUnits::ToPixelsY(int dluY) const {
    return MulDivRounded(dluY, cy, 8);
}

CRect DialogBaseUnits::MapRect(int x, int y, int width, int height) const {
    return CRect(CPoint(ToPixelsX(x), ToPixelsY(y)), CSize(ToPixelsX(width), ToPixelsY(height)));
}

}  // namespace vantrell
