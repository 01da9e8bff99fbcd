/*
 * Lets the user pick a day from a month grid in a popup window and reports the choice through
 * callbacks. open() marks today, selects a day and places the window; a click or an activation
 * goes through pick(), which hides the popup and then calls onPick. Hiding the open popup runs
 * hideEvent(), so onClosed is called before onPick. One popup can be opened many times and keeps
 * its mark for today in between.
 */
#include "qt/CalendarPopup.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "qt/PopupPlacement.h"

namespace vantrell::qt_internal {

CalendarPopup::CalendarPopup(QWidget* owner)
    : QFrame(owner, Qt::Popup), m_calendar(new QCalendarWidget(this)) {
    setFrameShape(QFrame::StyledPanel);
    setObjectName(QStringLiteral("vantrell_calendar_popup"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_calendar);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    QObject::connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate d) { pick(d); });
    QObject::connect(m_calendar, &QCalendarWidget::activated, this, [this](QDate d) { pick(d); });
}

void CalendarPopup::open(QDate selected, QDate today, const QRect& field, const QRect& button) {
    m_button = button;
    // The mark outlasts a closing, so it is redone when the day has changed. Setting a format for
    // the null date clears all date formats, and yesterday's mark with them.
    if (today != m_today) {
        m_calendar->setDateTextFormat(QDate(), QTextCharFormat());
        QTextCharFormat mark;
        mark.setFontWeight(QFont::Bold);
        mark.setFontUnderline(true);
        m_calendar->setDateTextFormat(today, mark);
        m_today = today;
    }
    const QDate shown = selected.isValid() ? selected : today;
    m_calendar->setSelectedDate(shown);
    m_calendar->setCurrentPage(shown.year(), shown.month());

    // The placement below needs the final size, so the layout is settled before the popup is moved
    // and shown.
    adjustSize();
    const QScreen* screen = QGuiApplication::screenAt(field.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : field;
    move(DropDownPosition(field, size(), area));
    show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void CalendarPopup::pick(QDate day) {
    // Closed first: the owner's handler may move the focus or open another window.
    hide();
    if (onPick)
        onPick(day);
}

void CalendarPopup::keyPressEvent(QKeyEvent* event) {
    // F4 is accepted without modifiers alone, as in the field that opens the calendar, so the same
    // key opens and closes it.
    if (event->key() == Qt::Key_Escape || (event->key() == Qt::Key_F4 && event->modifiers() == 0) ||
        (event->key() == Qt::Key_Up && (event->modifiers() & Qt::AltModifier))) {
        event->accept();
        hide();
        return;
    }
    QFrame::keyPressEvent(event);
}

void CalendarPopup::mousePressEvent(QMouseEvent* event) {
    // Qt closes a popup on a press outside it and then hands the press on; on the owner's own
    // button that would open the calendar again at once.
    if (!rect().contains(event->position().toPoint()) &&
        m_button.contains(event->globalPosition().toPoint()))
        setAttribute(Qt::WA_NoMouseReplay);
    QFrame::mousePressEvent(event);
}

void CalendarPopup::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    if (onClosed)
        onClosed();
}

}  // namespace vantrell::qt_internal
