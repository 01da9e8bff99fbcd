#pragma once
// The small window under a field that tells, while the user types, what the text will become.
// It never takes the focus or the mouse.

#include <QLabel>
#include <QRect>

namespace vantrell::qt_internal {

class PreviewPopup : public QLabel {
public:
    explicit PreviewPopup(QWidget* owner);

    // Under `field` (global coordinates), above it when there is no room below. A text that
    // was not understood is drawn in the palette's disabled (grey) colour.
    void showUnder(const QRect& field, const QString& text, bool understood);
};

}  // namespace vantrell::qt_internal
