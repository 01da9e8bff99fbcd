/*
 * Builds a tooltip-styled label that stays out of focus and mouse handling, and on each showUnder
 * call sets text and ink, then fits the size, then places and shows it.
 */
#include "qt/PreviewPopup.h"

#include <QGuiApplication>
#include <QScreen>

#include "qt/PopupPlacement.h"

namespace vantrell::qt_internal {

PreviewPopup::PreviewPopup(QWidget* owner)
    : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("vantrell_preview"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(2);
    setTextFormat(Qt::PlainText);
}

void PreviewPopup::showUnder(const QRect& field, const QString& text, bool understood) {
    setText(text);
    QPalette colours = palette();
    // The ink comes from the application palette, because the label's own may still be grey from
    // an earlier call.
    const QColor ink =
        understood ? QGuiApplication::palette().color(QPalette::ToolTipText)
                   : QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    colours.setColor(QPalette::ToolTipText, ink);
    colours.setColor(QPalette::WindowText, ink);
    setPalette(colours);
    // Must come after setText and before move: DropDownPosition works from size().
    adjustSize();
    const QScreen* screen = QGuiApplication::screenAt(field.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all, the field's own rectangle stands in as the area.
    const QRect area = screen != nullptr ? screen->availableGeometry() : field;
    move(DropDownPosition(field, size(), area));
    show();
}

}  // namespace vantrell::qt_internal
