#pragma once
// A Qt line edit that understands plain English dates and times.
//
//     auto* due = new vantrell::NaturalDateEdit(vantrell::Mode::Date, form);
//     connect(due, &vantrell::NaturalDateEdit::dateChanged, this, &Form::updateDue);
//
// The user types "christmas", "2 weeks from now" or "noon"; when the field loses the focus or
// Enter is pressed, a text that parses is rewritten in the display format ("12/25/2026",
// "12:00 PM"). A text that does not parse stays exactly as typed and the field marks it as not
// understood (a tinted background and a tooltip). While the user types, a small preview under
// the field shows what the text will become. In date mode a button inside the field, Alt+Down
// or F4 drops down a month calendar.

#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QTime>
#include <functional>
#include <optional>

#include "vantrell/vantrell.h"

class QAction;
class QTimer;

namespace vantrell {

namespace qt_internal {
class CalendarPopup;
class PreviewPopup;
}  // namespace qt_internal

class NaturalDateEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)
    Q_PROPERTY(QTime time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat)
    Q_PROPERTY(bool calendarButton READ hasCalendarButton WRITE setCalendarButton)
    Q_PROPERTY(bool previewEnabled READ isPreviewEnabled WRITE setPreviewEnabled)

public:
    // The moment relative phrases are read from, as local time.
    using ReferenceClock = std::function<QDateTime()>;

    // A date field (Mode::Date, "%m/%d/%Y", with the calendar button), a time field
    // (Mode::Time, "%I:%M %p") or a field for both ("%m/%d/%Y %I:%M %p", with the button).
    explicit NaturalDateEdit(QWidget* parent = nullptr);
    explicit NaturalDateEdit(Mode mode, QWidget* parent = nullptr);
    ~NaturalDateEdit() override;

    Mode mode() const { return m_mode; }
    // Also resets the display format and the calendar button to the mode's defaults.
    void setMode(Mode mode);

    // strftime-style codes as vantrell::format reads them (%Y %m %d %H %I %M %S %p %a %A ...).
    // The current text is left as it is; the next rewrite uses the new format.
    QString displayFormat() const { return m_format; }
    void setDisplayFormat(const QString& format);

    Grammar grammar() const { return m_options.grammar; }
    void setGrammar(Grammar grammar) { m_options.grammar = grammar; }
    HourRule hourRule() const { return m_options.hour_rule; }
    void setHourRule(HourRule rule) { m_options.hour_rule = rule; }
    int morningStart() const { return m_options.morning_start; }
    // 1 to 11 (for HourRule::Custom); other values are ignored.
    void setMorningStart(int hour);

    // An empty clock reads the system's; tests and demonstrations set a fixed or shifted one.
    void setReferenceClock(ReferenceClock clock);
    QDateTime referenceNow() const;

    // The value the text stands for: what the field last wrote while the text is unchanged
    // since, otherwise the text read now. Invalid while the text does not parse; date() is
    // invalid in time mode (the field holds no date), time() in date mode.
    QDate date() const;
    QTime time() const;
    QDateTime dateTime() const;
    bool isValid() const;

    // Write the value in the display format; an invalid value empties the field. setDate keeps
    // the time of day of a field for both; setTime keeps its date (today when it has none).
    // Ignored by a field that holds no such part (setDate in time mode, setTime in date mode).
    void setDate(QDate date);
    void setTime(QTime time);
    void setDateTime(const QDateTime& value);

    // Whether the text, as it stands, parses (false for an empty field).
    bool isUnderstood() const;

    bool hasCalendarButton() const { return m_calendarButton; }
    // The button inside the field, Alt+Down and F4; only for a field that holds a date.
    void setCalendarButton(bool on);
    bool isCalendarOpen() const;

    bool isPreviewEnabled() const { return m_previewEnabled; }
    void setPreviewEnabled(bool on);
    // The pause after the last key press before the preview shows; 300 ms by default.
    int previewDelay() const;
    void setPreviewDelay(int milliseconds);
    bool isPreviewVisible() const;
    QString previewText() const;

public slots:
    void showCalendar();
    void hideCalendar();
    // Reads the text and rewrites it as on focus loss.
    void commit();

signals:
    // Only when the value really changes, from an edit, a pick or a setter.
    void dateChanged(QDate date);
    void timeChanged(QTime time);
    // After every reading of the text (focus loss, Enter, a pick), with the text the field
    // holds afterwards: the value in the display format, or the text as typed.
    void committed(const QString& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Value {
        bool valid = false;
        DateTime moment;
    };

    Result parseText(const QString& text) const;
    Value valueOf(const Result& result) const;
    QString formatValue(const DateTime& moment) const;
    Value currentValue() const;
    void writeValue(const Value& value);
    void setValue(const Value& value, const QString& text);
    void showUnderstood(bool understood);
    void onTextEdited();
    void onTextChanged();
    void showPreview();
    void hidePreview();
    void pickFromCalendar(QDate day);
    void updateButton();
    QDate today() const;

    Mode m_mode = Mode::Date;
    Options m_options;
    QString m_format;
    ReferenceClock m_clock;
    // What the field last wrote, and the value it wrote it for.
    QString m_writtenText;
    Value m_value;
    bool m_writing = false;
    bool m_notUnderstoodShown = false;
    bool m_calendarButton = true;
    bool m_previewEnabled = true;
    QAction* m_button = nullptr;
    QTimer* m_previewTimer = nullptr;
    // Children of the field, made on first use and kept for the next.
    qt_internal::CalendarPopup* m_calendar = nullptr;
    qt_internal::PreviewPopup* m_preview = nullptr;
    // What the program had set before the field marked a text as not understood.
    QString m_ownToolTip;
    std::optional<QPalette> m_ownPalette;
};

}  // namespace vantrell
