#pragma once
// The month calendar a date field drops down: a Qt popup window holding a QCalendarWidget.
// A click on a day or Enter picks it (through onPick), Escape or a click outside closes.

#include <QDate>
#include <QFrame>
#include <QRect>
#include <functional>

class QCalendarWidget;

namespace vantrell::qt_internal {

class CalendarPopup : public QFrame {
public:
    explicit CalendarPopup(QWidget* owner);

    // Shows the popup under `field` (global coordinates), kept inside the screen. `selected`
    // is framed and shown; an invalid one selects today. A press on `button` while open only
    // closes the popup, so that the button toggles it.
    void open(QDate selected, QDate today, const QRect& field, const QRect& button);

    QCalendarWidget* calendar() const { return m_calendar; }

    std::function<void(QDate)> onPick;
    std::function<void()> onClosed;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void pick(QDate day);

    QCalendarWidget* m_calendar;
    QRect m_button;
    QDate m_today;
};

}  // namespace vantrell::qt_internal
