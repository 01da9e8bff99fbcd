/*
 * Turns a line edit into a field for plain-English dates and times: typed text is parsed,
 * rewritten in the display format and reported by signals. Typing starts the preview timer, while
 * focus loss, Enter, opening the calendar or a program's setText() leads to commit(). That stores
 * the outcome through setValue(), which pairs m_value with m_writtenText, the text standing for
 * it. While the field shows that text, currentValue() answers from the stored value; other text is
 * parsed afresh. The date and time setters and the calendar pick reach setValue() through
 * writeValue().
 */
#include "vantrell/qt/NaturalDateEdit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTimer>

#include "qt/CalendarPopup.h"
#include "qt/PreviewPopup.h"
#include "qt/QtDateConversions.h"

namespace vantrell {

using qt_internal::OnZeroDate;
using qt_internal::ToDateTime;
using qt_internal::ToQDate;
using qt_internal::ToQTime;

namespace {

constexpr int kDefaultPreviewDelayMs = 300;

QString DefaultFormat(Mode mode) {
    switch (mode) {
        case Mode::Date:
            return QStringLiteral("%m/%d/%Y");
        case Mode::Time:
            return QStringLiteral("%I:%M %p");
        case Mode::Both:
            break;
    }
    return QStringLiteral("%m/%d/%Y %I:%M %p");
}

bool HoldsDate(Mode mode) {
    return mode != Mode::Time;
}
bool HoldsTime(Mode mode) {
    return mode != Mode::Date;
}

// A small downward triangle in the text colour, drawn rather than taken from an icon theme so
// that the button looks alike on every desktop.
QIcon DropArrowIcon(const QColor& ink) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const QPointF corners[] = {{3.5, 6.0}, {12.5, 6.0}, {8.0, 11.0}};
    painter.drawPolygon(corners, 3);
    return QIcon(pixmap);
}

// The field's background when its text was not understood: the usual one, tinted red.
QColor NotUnderstoodTint(const QColor& base) {
    const QColor red(220, 40, 40);
    // The share of red in the mix. On a white base the red channel becomes 0.82 + 0.18 * 220/255,
    // about 0.98, and green and blue 0.82 + 0.18 * 40/255, about 0.85: a light pink that leaves
    // dark text readable.
    constexpr float kShare = 0.18f;
    return QColor::fromRgbF(base.redF() * (1 - kShare) + red.redF() * kShare,
                            base.greenF() * (1 - kShare) + red.greenF() * kShare,
                            base.blueF() * (1 - kShare) + red.blueF() * kShare);
}

QString FormatMoment(const DateTime& moment, const QString& codes) {
    // format() takes a parser result, so the moment is wrapped in one marked valid. The UTF-8
    // bytes need a name of their own because the view passed on points into them.
    Result result;
    result.status = ParseStatus::Valid;
    result.value = moment;
    const QByteArray bytes = codes.toUtf8();
    return QString::fromStdString(format(
        result, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

}  // namespace

NaturalDateEdit::NaturalDateEdit(QWidget* parent) : NaturalDateEdit(Mode::Date, parent) {}

NaturalDateEdit::NaturalDateEdit(Mode mode, QWidget* parent)
    : QLineEdit(parent), m_previewTimer(new QTimer(this)) {
    m_previewTimer->setSingleShot(true);
    m_previewTimer->setInterval(kDefaultPreviewDelayMs);
    connect(m_previewTimer, &QTimer::timeout, this, &NaturalDateEdit::showPreview);
    connect(this, &QLineEdit::textEdited, this, &NaturalDateEdit::onTextEdited);
    connect(this, &QLineEdit::textChanged, this, &NaturalDateEdit::onTextChanged);
    // Set by hand at the start because showUnderstood() returns early while nothing changes, and a
    // style sheet should find the property from the beginning.
    setProperty("understood", true);
    setMode(mode);
}

NaturalDateEdit::~NaturalDateEdit() = default;

void NaturalDateEdit::setMode(Mode mode) {
    m_mode = mode;
    m_options.mode = mode;
    // What the field wrote was written for the old mode; the text is read again in the new one.
    m_writtenText.clear();
    // Cleared together with m_writtenText: the empty text then matches an empty field alone, for
    // which a blank value is right. No signal is emitted here.
    m_value = {};
    // The format and the button go back to the defaults of the mode, so a caller who wants others
    // sets them after the mode.
    m_format = DefaultFormat(mode);
    m_calendarButton = HoldsDate(mode);
    if (!m_calendarButton)
        hideCalendar();
    updateButton();
}

// Text already in the field stays as it is; the new format shows from the next value that is
// written.
void NaturalDateEdit::setDisplayFormat(const QString& format) {
    m_format = format;
}

void NaturalDateEdit::setMorningStart(int hour) {
    if (hour >= 1 && hour <= 11)
        m_options.morning_start = hour;
}

void NaturalDateEdit::setReferenceClock(ReferenceClock clock) {
    m_clock = std::move(clock);
}

QDateTime NaturalDateEdit::referenceNow() const {
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

QDate NaturalDateEdit::today() const {
    return referenceNow().date();
}

Result NaturalDateEdit::parseText(const QString& text) const {
    // Works on a copy, so that the moment from the reference clock is taken anew for each parse
    // and m_options keeps none. Without a clock, now is left as m_options has it.
    Options options = m_options;
    if (m_clock)
        options.now = ToDateTime(m_clock());
    // The parser reads single-byte Latin-1 text; anything beyond it cannot be a phrase.
    const QByteArray bytes = text.toLatin1();
    // toLatin1() puts a substitute for characters it cannot hold, so a text that does not survive
    // the round trip had some and is not given to the parser.
    if (QString::fromLatin1(bytes) != text)
        return {};
    return parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                 options);
}

NaturalDateEdit::Value NaturalDateEdit::valueOf(const Result& result) const {
    Value value;
    if (!result)
        return value;
    value.valid = true;
    value.moment = result.value;
    switch (m_mode) {
        case Mode::Date:
            value.moment.hour = value.moment.minute = value.moment.second = 0;
            break;
        case Mode::Time:
            // The same fixed day that setTime() uses, so equal times make equal moments whatever
            // day they were typed on.
            value.moment = ToDateTime(QDate(1899, 12, 30), ToQTime(result.value));
            break;
        case Mode::Both:
            // "noon" in a field for both means noon today.
            if (OnZeroDate(value.moment))
                value.moment = ToDateTime(today(), ToQTime(result.value));
            break;
    }
    return value;
}

QString NaturalDateEdit::formatValue(const DateTime& moment) const {
    return FormatMoment(moment, m_format);
}

// Reading does not commit: uncommitted text is parsed on each call, with m_value untouched and no
// signal sent. The answer to a relative phrase such as "2 weeks from now" therefore moves with the
// clock until commit() fixes it.
NaturalDateEdit::Value NaturalDateEdit::currentValue() const {
    const QString now = text();
    if (now == m_writtenText)
        return m_value;
    return valueOf(parseText(now));
}

QDate NaturalDateEdit::date() const {
    const Value v = currentValue();
    return v.valid && HoldsDate(m_mode) ? ToQDate(v.moment) : QDate();
}

QTime NaturalDateEdit::time() const {
    const Value v = currentValue();
    return v.valid && HoldsTime(m_mode) ? ToQTime(v.moment) : QTime();
}

QDateTime NaturalDateEdit::dateTime() const {
    const Value v = currentValue();
    return v.valid ? QDateTime(ToQDate(v.moment), ToQTime(v.moment)) : QDateTime();
}

bool NaturalDateEdit::isValid() const {
    return currentValue().valid;
}

bool NaturalDateEdit::isUnderstood() const {
    return isValid();
}

void NaturalDateEdit::setDate(QDate date) {
    if (!HoldsDate(m_mode))
        return;
    if (!date.isValid()) {
        writeValue({});
        return;
    }
    const Value now = currentValue();
    // In both mode the clock time is kept: a field reading 2:30 PM still reads 2:30 PM on the new
    // day, while one without a valid value gets midnight.
    const QTime clock = m_mode == Mode::Both && now.valid ? ToQTime(now.moment) : QTime(0, 0);
    writeValue({true, ToDateTime(date, clock)});
}

void NaturalDateEdit::setTime(QTime time) {
    if (!HoldsTime(m_mode))
        return;
    if (!time.isValid()) {
        writeValue({});
        return;
    }
    QDate day(1899, 12, 30);
    if (m_mode == Mode::Both) {
        const Value now = currentValue();
        // The counterpart of setDate(): the day is kept if there is one, and otherwise the time
        // lands on the reference clock's today.
        day = now.valid ? ToQDate(now.moment) : today();
    }
    writeValue({true, ToDateTime(day, time)});
}

void NaturalDateEdit::setDateTime(const QDateTime& value) {
    if (!value.isValid()) {
        writeValue({});
        return;
    }
    switch (m_mode) {
        case Mode::Date:
            setDate(value.date());
            return;
        case Mode::Time:
            setTime(value.time());
            return;
        case Mode::Both:
            writeValue({true, ToDateTime(value)});
            return;
    }
}

// The path for values that did not come from typing. An invalid value empties the field, and since
// an empty field is no error the red tint goes in either case. committed is not emitted here.
void NaturalDateEdit::writeValue(const Value& value) {
    hidePreview();
    setValue(value, value.valid ? formatValue(value.moment) : QString());
    showUnderstood(true);
}

void NaturalDateEdit::commit() {
    const QString typed = text();
    Value value = m_value;
    QString shown = typed;
    // A text the field wrote itself keeps the value it was written for: a display format need
    // not read back as the same moment ("%A" alone, a year left out).
    if (typed != m_writtenText) {
        value = valueOf(parseText(typed));
        if (value.valid)
            shown = formatValue(value.moment);
    }
    hidePreview();
    // Text that was not understood is stored too, paired with an invalid value, so another
    // commit() of the same text does not parse it again.
    setValue(value, shown);
    showUnderstood(value.valid || shown.trimmed().isEmpty());
    // Sent last, when value, text and tint agree, and also when the commit changed nothing.
    emit committed(shown);
}

void NaturalDateEdit::setValue(const Value& value, const QString& shown) {
    const Value before = m_value;
    // Both members are set before setText(), which emits textChanged: a handler that calls date()
    // at that moment already gets the new value instead of a fresh parse of the formatted text.
    m_value = value;
    m_writtenText = shown;
    if (text() != shown) {
        // Makes onTextChanged() ignore the field's own writing, so it does not queue another
        // commit.
        m_writing = true;
        setText(shown);
        m_writing = false;
    }
    const auto dateOf = [this](const Value& v) {
        return v.valid && HoldsDate(m_mode) ? ToQDate(v.moment) : QDate();
    };
    const auto timeOf = [this](const Value& v) {
        return v.valid && HoldsTime(m_mode) ? ToQTime(v.moment) : QTime();
    };
    // Each part is compared on its own: in both mode, moving from 2 PM to 3 PM on the same day
    // emits timeChanged alone. An invalid value counts as a null date and time, so clearing a
    // filled field is reported as well.
    if (HoldsDate(m_mode) && dateOf(before) != dateOf(value))
        emit dateChanged(dateOf(value));
    if (HoldsTime(m_mode) && timeOf(before) != timeOf(value))
        emit timeChanged(timeOf(value));
}

void NaturalDateEdit::showUnderstood(bool understood) {
    // The early return also protects the saved look: a second call with false would store the
    // tinted palette and the "not understood" tip as the field's own, and the tint could never be
    // undone.
    if (understood == !m_notUnderstoodShown)
        return;
    m_notUnderstoodShown = !understood;
    setProperty("understood", understood);
    if (!understood) {
        m_ownToolTip = toolTip();
        m_ownPalette =
            testAttribute(Qt::WA_SetPalette) ? std::optional<QPalette>(palette()) : std::nullopt;
        QPalette tinted = palette();
        tinted.setColor(QPalette::Base, NotUnderstoodTint(tinted.color(QPalette::Base)));
        setPalette(tinted);
        setToolTip(tr("Not understood: the text is kept as typed."));
    } else {
        // A palette the program gave the field comes back; otherwise an empty one makes the
        // field inherit its parent's again.
        setPalette(m_ownPalette.value_or(QPalette()));
        setToolTip(m_ownToolTip);
    }
    // Style sheets can match [understood="false"].
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void NaturalDateEdit::onTextEdited() {
    hidePreview();
    // hidePreview() has stopped the timer, so each keystroke starts the wait again and the preview
    // comes after a pause in typing.
    if (m_previewEnabled && hasFocus())
        m_previewTimer->start();
}

void NaturalDateEdit::onTextChanged() {
    // A program that sets the text of a field it does not have the focus of gets it read and
    // rewritten, one pass of the event loop later; what the user types waits for focus loss.
    if (m_writing || isModified() || hasFocus())
        return;
    QTimer::singleShot(0, this, [this] {
        // Checked again because things may have changed since the call was queued. After several
        // setText() calls in a row the first pass commits the last text, and the others find it
        // already written.
        if (!hasFocus() && text() != m_writtenText)
            commit();
    });
}

QString NaturalDateEdit::previewText() const {
    const Value value = currentValue();
    if (!value.valid)
        return tr("not understood");
    QString shown = formatValue(value.moment);
    // The weekday tells at a glance whether "next friday" is the Friday meant.
    if (HoldsDate(m_mode) && !m_format.contains(QLatin1String("%a")) &&
        !m_format.contains(QLatin1String("%A"))) {
        shown = FormatMoment(value.moment, QStringLiteral("%a ")) + shown;
    }
    return shown;
}

void NaturalDateEdit::showPreview() {
    // The timer may fire after the focus has gone or the calendar has opened, so the conditions
    // are tested at this point and not just when it starts.
    if (!m_previewEnabled || !hasFocus() || isCalendarOpen() || text().trimmed().isEmpty()) {
        hidePreview();
        return;
    }
    if (m_preview == nullptr)
        m_preview = new qt_internal::PreviewPopup(this);
    m_preview->showUnder(QRect(mapToGlobal(QPoint(0, 0)), size()), previewText(), isValid());
}

void NaturalDateEdit::hidePreview() {
    // Stopping the timer matters as much as hiding: a preview still waiting would otherwise appear
    // after the commit.
    m_previewTimer->stop();
    if (m_preview != nullptr)
        m_preview->hide();
}

bool NaturalDateEdit::isPreviewVisible() const {
    return m_preview != nullptr && m_preview->isVisible();
}

void NaturalDateEdit::setPreviewEnabled(bool on) {
    m_previewEnabled = on;
    if (!on)
        hidePreview();
}

int NaturalDateEdit::previewDelay() const {
    return m_previewTimer->interval();
}

void NaturalDateEdit::setPreviewDelay(int milliseconds) {
    if (milliseconds >= 0)
        m_previewTimer->setInterval(milliseconds);
}

void NaturalDateEdit::setCalendarButton(bool on) {
    // A field for times alone has no day to pick, so a request to turn the button on has no effect
    // there.
    m_calendarButton = on && HoldsDate(m_mode);
    if (!m_calendarButton)
        hideCalendar();
    updateButton();
}

void NaturalDateEdit::updateButton() {
    if (!m_calendarButton) {
        delete m_button;
        // The null pointer is what lets a later call create the button again; while one exists it
        // is kept, so the trigger is not connected twice.
        m_button = nullptr;
        return;
    }
    if (m_button != nullptr)
        return;
    m_button =
        addAction(DropArrowIcon(palette().color(QPalette::Text)), QLineEdit::TrailingPosition);
    m_button->setObjectName(QStringLiteral("vantrell_calendar_button"));
    m_button->setToolTip(tr("Calendar (Alt+Down)"));
    connect(m_button, &QAction::triggered, this, &NaturalDateEdit::showCalendar);
}

bool NaturalDateEdit::isCalendarOpen() const {
    return m_calendar != nullptr && m_calendar->isVisible();
}

void NaturalDateEdit::showCalendar() {
    if (!m_calendarButton || isCalendarOpen() || !isVisible() || !isEnabled() || isReadOnly())
        return;
    // The calendar shows what the text means now, so the text is read first.
    commit();
    if (m_calendar == nullptr) {
        m_calendar = new qt_internal::CalendarPopup(this);
        m_calendar->onPick = [this](QDate day) { pickFromCalendar(day); };
    }
    const QRect field(mapToGlobal(QPoint(0, 0)), size());
    // The button sits inside the field: a press anywhere on the field's right end toggles.
    const QRect buttonArea(field.right() - height(), field.top(), height(), field.height());
    // An empty or unreadable field gives a null date here, and open() then shows today.
    m_calendar->open(date(), today(), field, buttonArea);
}

void NaturalDateEdit::hideCalendar() {
    if (m_calendar != nullptr)
        m_calendar->hide();
}

void NaturalDateEdit::pickFromCalendar(QDate day) {
    // The focus returns to the field before the value is written. setDate() keeps the time of day
    // in both mode but does not emit committed, so that follows by hand.
    setFocus(Qt::PopupFocusReason);
    setDate(day);
    emit committed(text());
}

void NaturalDateEdit::focusOutEvent(QFocusEvent* event) {
    hidePreview();
    // A popup of our own (the calendar, the context menu) does not end the editing.
    if (event->reason() != Qt::PopupFocusReason)
        commit();
    // The base class comes last because it emits editingFinished, whose handlers should find the
    // text already rewritten.
    QLineEdit::focusOutEvent(event);
}

void NaturalDateEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Keys on the keypad, and arrow keys on some platforms, carry an extra modifier that would
    // make the exact comparisons below fail.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (m_calendarButton &&
        ((key == Qt::Key_Down && mods == Qt::AltModifier) || (key == Qt::Key_F4 && mods == 0))) {
        event->accept();
        showCalendar();
        return;
    }
    // Escape is consumed just while a preview shows; otherwise it goes on, so a dialog around the
    // field can still close with it.
    if (key == Qt::Key_Escape && isPreviewVisible()) {
        event->accept();
        hidePreview();
        return;
    }
    // Committed before the base class handles the key and emits returnPressed, so handlers see the
    // final text.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        commit();
    QLineEdit::keyPressEvent(event);
}

// The preview and the calendar are popups of their own, so they are closed along with the field.
void NaturalDateEdit::hideEvent(QHideEvent* event) {
    hidePreview();
    hideCalendar();
    QLineEdit::hideEvent(event);
}

}  // namespace vantrell
