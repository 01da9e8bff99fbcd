// The Qt field as a person and a program use it, on the offscreen platform, at a fixed
// reference moment: Tuesday 22 December 2026, 10:00.

#include <QApplication>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include "vantrell/qt/NaturalDateEdit.h"

using vantrell::Mode;
using vantrell::NaturalDateEdit;

// Lets a Mode travel through QVariant, which the Mode column of the data table and QFETCH need.
// The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(vantrell::Mode)

namespace {

const QDateTime kNow(QDate(2026, 12, 22), QTime(10, 0));

// A window with the field under test and a second field to move the focus to.
struct Form {
    // Owns the layout and both line edits through Qt's parent links, so they go when the Form
    // goes. The two pointers below are borrowed and must not be deleted.
    QWidget window;
    NaturalDateEdit* field;
    QLineEdit* other;

    explicit Form(Mode mode = Mode::Date) {
        auto* layout = new QVBoxLayout(&window);
        field = new NaturalDateEdit(mode, &window);
        other = new QLineEdit(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        // Set before anything is typed, so that relative phrases count from kNow and not from the
        // real clock.
        field->setReferenceClock([] { return kNow; });
        window.move(100, 100);
        window.show();
        window.activateWindow();
    }
    // Focus and key handling depend on an active window, so a test calls this, and checks the
    // result, before it types.
    bool ready() { return QTest::qWaitForWindowActive(&window); }

    // Replaces the whole content, as a user would, and leaves the focus in the field. Nothing is
    // committed until leave(), Enter or the calendar does it.
    void type(const QString& text) {
        field->setFocus(Qt::MouseFocusReason);
        // Focus gained by mouse does not select the text of a QLineEdit, so the selection is made
        // here. Without it the new text would be inserted into the old.
        field->selectAll();
        // Typing an empty string sends no key at all and would leave the old text standing, so the
        // selection is deleted instead.
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
    }
    // Tab leads to `other`, which was created right after the field, so the field goes through a
    // genuine loss of focus.
    void leave() { QTest::keyClick(field, Qt::Key_Tab); }
};

// Finds the calendar through the popup that is active now, so it gives null when no popup is open
// or the popup holds no calendar. The popup keeps ownership of the result.
QCalendarWidget* OpenCalendar() {
    QWidget* popup = QApplication::activePopupWidget();
    return popup != nullptr ? popup->findChild<QCalendarWidget*>() : nullptr;
}

// The centre of the cell that shows `day` of the calendar's month.
QPoint CellOf(QCalendarWidget* calendar, int day, QTableView** viewOut) {
    // The day grid inside QCalendarWidget is a table view. It is handed back through viewOut
    // because the returned point is in the coordinates of its viewport.
    auto* view = calendar->findChild<QTableView*>();
    *viewOut = view;
    // The grid also shows days of the neighbouring months. In December 2026 the cell for 30
    // November comes before the one for 1 December, so a search for 30 must not stop at the first
    // match. Day names in the header convert to 0 and match no day.
    QAbstractItemModel* model = view->model();
    bool inMonth = false;
    for (int row = 0; row < model->rowCount(); ++row)
        for (int col = 0; col < model->columnCount(); ++col) {
            const int shown = model->data(model->index(row, col)).toInt();
            if (shown == 1 && row <= 1)
                inMonth = true;  // the first of the month starts the month's own cells
            if (inMonth && shown == day)
                return view->visualRect(model->index(row, col)).center();
        }
    // The default point is null, which callers test to learn that the day was not found.
    return {};
}

}  // namespace

namespace {

// The handler that was in place before QuietOffscreen. It stays null until initTestCase stores it,
// so QuietOffscreen must not be installed by any other route.
QtMessageHandler g_qtHandler = nullptr;

// The offscreen platform says at every popup that it cannot grab the keyboard or raise a
// window; it needs neither. Everything else is reported as usual.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support"))
        return;
    // Passing the rest on keeps QTest's own handling of warnings and fatal messages at work.
    g_qtHandler(type, context, message);
}

}  // namespace

// QTest runs the private slots in the order of their declaration and calls a slot once for each
// row of the slot with the same name plus _data. The tests build their own Form, so no field state
// passes from one to the next. New tests should do the same.
class NaturalDateEditTest : public QObject {
    Q_OBJECT

private slots:
    // After QTest has put its own handler in place, so that ours passes messages on to it.
    void initTestCase() { g_qtHandler = qInstallMessageHandler(QuietOffscreen); }

    // Each row gives the mode, the keys typed and the text expected after the field is left. Where
    // the last two are equal, the field must leave the text alone, blanks included.
    void typedTextIsRewrittenOnFocusLoss_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("holiday") << Mode::Date << "christmas"
                                 << "12/25/2026";
        // 22 December plus 14 days is day 36 of a 31-day month, which makes it 5 January of the
        // next year.
        QTest::newRow("offset across the year") << Mode::Date << "2 weeks from now"
                                                << "01/05/2027";
        // The reference day is a Tuesday, so the Sunday before it is two days back, the 20th.
        QTest::newRow("weekday") << Mode::Date << "last sunday"
                                 << "12/20/2026";
        QTest::newRow("numeric date") << Mode::Date << "3/14/2027"
                                      << "03/14/2027";
        QTest::newRow("noon") << Mode::Time << "noon"
                              << "12:00 PM";
        // Seven is the first hour that counts as morning under the default rule;
        // settingsReachTheParser shows that 5 becomes afternoon.
        QTest::newRow("half past") << Mode::Time << "half past 7"
                                   << "07:30 AM";
        // A date without a time is completed with midnight in this mode, while the time alone in
        // the next row takes the reference day.
        QTest::newRow("both") << Mode::Both << "christmas"
                              << "12/25/2026 12:00 AM";
        QTest::newRow("both, time only: today") << Mode::Both << "noon"
                                                << "12/22/2026 12:00 PM";
        QTest::newRow("not understood") << Mode::Date << "blue moon"
                                        << "blue moon";
        QTest::newRow("blanks kept") << Mode::Date << "  blue  moon "
                                     << "  blue  moon ";
        // A phrase that the time field above rewrites counts as not understood here, since the
        // field accepts only what its mode can hold.
        QTest::newRow("time phrase in a date field") << Mode::Date << "half past 7"
                                                     << "half past 7";
        QTest::newRow("empty") << Mode::Date << ""
                               << "";
        QTest::newRow("blanks only") << Mode::Time << "   "
                                     << "   ";
    }
    void typedTextIsRewrittenOnFocusLoss() {
        QFETCH(Mode, mode);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Form form(mode);
        QVERIFY(form.ready());
        form.type(typed);
        QCOMPARE(form.field->text(), typed);  // nothing is rewritten while the user types
        form.leave();
        // Proves that Tab really moved the focus. Otherwise a failure of the next comparison could
        // be a focus problem and not one of rewriting.
        QVERIFY(form.other->hasFocus());
        QCOMPARE(form.field->text(), shown);
    }

    void enterRewritesWithoutLeaving() {
        Form form;
        QVERIFY(form.ready());
        // QLineEdit emits editingFinished for Return as well as for loss of focus. The count of
        // one below shows that the rewrite does not cause a second emission.
        QSignalSpy finished(form.field, &QLineEdit::editingFinished);
        form.type("tomorrow");
        QTest::keyClick(form.field, Qt::Key_Return);
        QVERIFY(form.field->hasFocus());
        QCOMPARE(form.field->text(), QString("12/23/2026"));
        QCOMPARE(finished.count(), 1);
    }

    // Walks the mark through setting and clearing, twice. The second round uses a changed palette,
    // to show that clearing restores what the program set and not just the default look.
    void notUnderstoodIsShownAndCleared() {
        Form form;
        QVERIFY(form.ready());
        form.field->setToolTip("the due date");
        // The unmarked colour has to be read before the first bad text, as it is the reference for
        // all later palette checks.
        const QColor plain = form.field->palette().color(QPalette::Base);
        form.type("blue moon");
        form.leave();
        // A property that did not exist would read as false too; the check for true after
        // "christmas" rules that out.
        QCOMPARE(form.field->property("understood").toBool(), false);
        QVERIFY(form.field->palette().color(QPalette::Base) != plain);
        QVERIFY(form.field->toolTip().contains("Not understood"));
        QVERIFY(!form.field->isValid());
        QVERIFY(!form.field->date().isValid());

        form.type("christmas");
        form.leave();
        QCOMPARE(form.field->property("understood").toBool(), true);
        QCOMPARE(form.field->palette().color(QPalette::Base), plain);
        QCOMPARE(form.field->toolTip(), QString("the due date"));

        // A palette of the program's own survives the mark.
        QPalette own = form.field->palette();
        // Taken while the field is unmarked, so this palette differs from the first one in its
        // text colour only and the base colour must still end up equal to `plain`.
        own.setColor(QPalette::Text, Qt::darkBlue);
        form.field->setPalette(own);
        form.type("blue moon");
        form.leave();
        form.type("christmas");
        form.leave();
        QCOMPARE(form.field->palette().color(QPalette::Text), QColor(Qt::darkBlue));
        QCOMPARE(form.field->palette().color(QPalette::Base), plain);
    }

    void valueFollowsTheText() {
        Form form(Mode::Time);
        QVERIFY(form.ready());
        form.type("15 after 8");
        // Read before the field rewrites anything: the text as it stands.
        QCOMPARE(form.field->time(), QTime(8, 15));
        QVERIFY(form.field->isValid());
        QVERIFY(!form.field->date().isValid());  // a time field holds no date
        form.leave();
        QCOMPARE(form.field->text(), QString("08:15 AM"));
        QCOMPARE(form.field->time(), QTime(8, 15));
        // A time field still has to put some day into dateTime(), and it is this fixed one,
        // although date() stays invalid.
        QCOMPARE(form.field->dateTime(), QDateTime(QDate(1899, 12, 30), QTime(8, 15)));
    }

    void ownTextKeepsItsValue() {
        // A format that does not read back as the same day: the field keeps what it wrote.
        Form form;
        QVERIFY(form.ready());
        // The format writes the weekday alone, and 25 December 2026 is a Friday. The text no
        // longer says which Friday, so the date must come from the stored value.
        form.field->setDisplayFormat("%A");
        QSignalSpy changed(form.field, &NaturalDateEdit::dateChanged);
        form.type("christmas");
        form.leave();
        QCOMPARE(form.field->text(), QString("Friday"));
        QCOMPARE(form.field->date(), QDate(2026, 12, 25));
        // A second visit without typing: leaving again must not parse "Friday" anew. The single
        // dateChanged below confirms that the value never moved.
        form.field->setFocus();
        form.leave();
        QCOMPARE(form.field->text(), QString("Friday"));
        QCOMPARE(form.field->date(), QDate(2026, 12, 25));
        QCOMPARE(changed.count(), 1);
    }

    // Counts emissions over a chain of edits, so each expected number includes those before it. A
    // step added in the middle shifts the later counts.
    void signalsOnlyOnRealChange() {
        Form form;
        QVERIFY(form.ready());
        QSignalSpy changed(form.field, &NaturalDateEdit::dateChanged);
        QSignalSpy timeChanged(form.field, &NaturalDateEdit::timeChanged);
        form.type("christmas");
        form.leave();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toDate(), QDate(2026, 12, 25));

        form.field->setFocus();  // in and out again, and the same day in other words
        form.leave();
        form.type("12/25/2026");
        form.leave();
        // Three days after the 22nd is the 25th once more, so neither this nor setDate with the
        // same day may emit.
        form.type("3 days from now");
        form.leave();
        form.field->setDate(QDate(2026, 12, 25));
        QCOMPARE(changed.count(), 1);

        form.type("blue moon");
        form.leave();
        QCOMPARE(changed.count(), 2);
        // Losing the date is a change as well, and it is announced with an invalid QDate. Going
        // from one text without a date to another is not.
        QVERIFY(!changed.at(1).at(0).toDate().isValid());
        form.type("blue moon!");  // still nothing
        form.leave();
        QCOMPARE(changed.count(), 2);

        form.field->setDate(QDate(2027, 1, 1));
        QCOMPARE(form.field->text(), QString("01/01/2027"));
        QCOMPARE(changed.count(), 3);
        // An invalid date empties the field. This is the fourth change: Christmas, no date, New
        // Year, no date.
        form.field->setDate(QDate());
        QCOMPARE(form.field->text(), QString());
        QCOMPARE(changed.count(), 4);
        QCOMPARE(timeChanged.count(), 0);  // a date field holds no time
    }

    void timeSignals() {
        Form form(Mode::Time);
        QVERIFY(form.ready());
        QSignalSpy changed(form.field, &NaturalDateEdit::timeChanged);
        form.type("noon");
        form.leave();
        // Another wording of the same moment, so the count stays at one.
        form.type("12:00 pm");
        form.leave();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toTime(), QTime(12, 0));
        form.field->setTime(QTime(18, 45));
        QCOMPARE(form.field->text(), QString("06:45 PM"));
        QCOMPARE(changed.count(), 2);
        form.field->setDate(QDate(2027, 1, 1));  // ignored: a time field holds no date
        QCOMPARE(form.field->text(), QString("06:45 PM"));
    }

    void bothModeSettersKeepTheOtherPart() {
        Form form(Mode::Both);
        QVERIFY(form.ready());
        QSignalSpy dates(form.field, &NaturalDateEdit::dateChanged);
        QSignalSpy times(form.field, &NaturalDateEdit::timeChanged);
        form.type("12/25/2026 3:00 PM");
        form.leave();
        QCOMPARE(form.field->text(), QString("12/25/2026 03:00 PM"));
        // Only the day may move here; 3:00 PM has to come through, just as the new day has to
        // survive setTime below.
        form.field->setDate(QDate(2027, 1, 1));
        QCOMPARE(form.field->text(), QString("01/01/2027 03:00 PM"));
        form.field->setTime(QTime(9, 5));
        QCOMPARE(form.field->text(), QString("01/01/2027 09:05 AM"));
        // The typed text changed both parts once, then each setter changed its own part once,
        // which gives two for each signal.
        QCOMPARE(dates.count(), 2);
        QCOMPARE(times.count(), 2);
        // The calendar's pick changes the day only.
        form.field->setFocus();
        form.field->showCalendar();
        QCalendarWidget* calendar = OpenCalendar();
        QVERIFY(calendar != nullptr);
        auto* view = calendar->findChild<QTableView*>();
        // The keys go to the grid, not to the field. Right moves the selection from 1 to 2 January
        // and Return picks it, with 09:05 left as it was.
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(form.field->text(), QString("01/02/2027 09:05 AM"));
        QCOMPARE(times.count(), 2);
    }

    void readOnlyFieldKeepsItsCalendarShut() {
        Form form;
        QVERIFY(form.ready());
        // A valid date is present, so a missing date cannot be the reason why F4 opens nothing.
        form.field->setDate(QDate(2027, 1, 1));
        form.field->setReadOnly(true);
        form.field->setFocus();
        QTest::keyClick(form.field, Qt::Key_F4);
        QVERIFY(!form.field->isCalendarOpen());
    }

    // The same input, "5", is read under three hour rules, so the difference in the result comes
    // from the setting alone. Each rule is set before the text is typed again.
    void settingsReachTheParser() {
        Form form(Mode::Time);
        QVERIFY(form.ready());
        form.type("5");
        form.leave();
        QCOMPARE(form.field->text(), QString("05:00 PM"));  // below 7 is afternoon
        form.field->setHourRule(vantrell::HourRule::Literal);
        form.type("5");
        form.leave();
        QCOMPARE(form.field->text(), QString("05:00 AM"));
        form.field->setHourRule(vantrell::HourRule::Custom);
        form.field->setMorningStart(4);
        // The refused value must leave the earlier 4 in force. With 4 as the start of the morning,
        // 5 lies after it and is read as AM.
        form.field->setMorningStart(12);  // out of range: ignored
        QCOMPARE(form.field->morningStart(), 4);
        form.type("5");
        form.leave();
        QCOMPARE(form.field->text(), QString("05:00 AM"));

        // A date field is needed for this part, hence a second form; its ready() waits until the
        // new window is the active one.
        Form dates;
        QVERIFY(dates.ready());
        dates.field->setGrammar(vantrell::Grammar::Seed);
        dates.type("tomorrow at 3pm");
        dates.leave();
        // With this grammar the phrase is not understood, so the text stays as typed.
        QCOMPARE(dates.field->text(), QString("tomorrow at 3pm"));
    }

    void referenceClockIsTheFieldsOwn() {
        Form form;
        QVERIFY(form.ready());
        // Replaces the clock that Form installed. Tomorrow is then counted from 1 June 2030 and
        // not from kNow.
        form.field->setReferenceClock([] { return QDateTime(QDate(2030, 6, 1), QTime(8, 0)); });
        form.type("tomorrow");
        form.leave();
        QCOMPARE(form.field->text(), QString("06/02/2030"));
    }

    void programTextIsRewrittenWhenNotFocused() {
        Form form;
        QVERIFY(form.ready());
        // setText treats a focused and an unfocused field differently, so the focus is moved away
        // first.
        form.other->setFocus();
        form.field->setText("christmas");
        // Polls while events run, because the rewrite need not have happened by the time setText
        // returns.
        QTRY_COMPARE(form.field->text(), QString("12/25/2026"));

        form.field->setFocus();
        form.field->setText("tomorrow");  // the user is in the field: it waits for focus loss
        // Gives a delayed rewrite the chance to run, so that the unchanged text below means more
        // than having looked too early.
        QTest::qWait(20);
        QCOMPARE(form.field->text(), QString("tomorrow"));
        form.leave();
        QCOMPARE(form.field->text(), QString("12/23/2026"));
    }

    // Keys and modifiers are carried as plain integers and cast back to the Qt types in the test.
    void keyboardOpensTheCalendar_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
        QTest::newRow("F4") << int(Qt::Key_F4) << 0;
    }
    void keyboardOpensTheCalendar() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Form form;
        QVERIFY(form.ready());
        form.type("christmas");
        QTest::keyClick(form.field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(form.field->isCalendarOpen());
        QCalendarWidget* calendar = OpenCalendar();
        QVERIFY(calendar != nullptr);
        // The text was read on the way: the field shows the date the calendar selects.
        QCOMPARE(form.field->text(), QString("12/25/2026"));
        // The 25th is selected, while the bold day checked below is the reference day, the 22nd.
        // The two must stay apart.
        QCOMPARE(calendar->selectedDate(), QDate(2026, 12, 25));
        QCOMPARE(calendar->monthShown(), 12);
        QCOMPARE(calendar->dateTextFormat(kNow.date()).fontWeight(), int(QFont::Bold));
        // Under the field, left edges aligned.
        QWidget* popup = QApplication::activePopupWidget();
        // A shift of 2 px in both directions adds up to a manhattanLength of 4, which is the limit
        // allowed below.
        const QPoint below = form.field->mapToGlobal(QPoint(0, form.field->height()));
        // The offscreen platform shifts a window by the frame it pretends windows have (2 px).
        QVERIFY2((popup->pos() - below).manhattanLength() <= 4,
                 qPrintable(QString("popup at %1,%2, field's bottom left at %3,%4")
                                .arg(popup->x())
                                .arg(popup->y())
                                .arg(below.x())
                                .arg(below.y())));

        // Escape closes the popup without a pick, so the text keeps the date that was read on
        // opening.
        QTest::keyClick(calendar->findChild<QTableView*>(), Qt::Key_Escape);
        QVERIFY(!form.field->isCalendarOpen());
        QCOMPARE(form.field->text(), QString("12/25/2026"));
    }

    void clickPicksADay() {
        Form form;
        QVERIFY(form.ready());
        form.type("christmas");
        // Created after typing but before the click, so it also catches the change made when
        // opening the calendar reads "christmas".
        QSignalSpy changed(form.field, &NaturalDateEdit::dateChanged);
        QSignalSpy committed(form.field, &NaturalDateEdit::committed);
        auto* button = form.field->findChild<QToolButton*>();
        QVERIFY(button != nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QCalendarWidget* calendar = OpenCalendar();
        QVERIFY(calendar != nullptr);
        QTableView* view = nullptr;
        // The calendar shows December 2026 because Christmas is selected, so 15 is looked up in
        // that month.
        const QPoint cell = CellOf(calendar, 15, &view);
        QVERIFY(!cell.isNull());
        // A table view takes mouse input on its viewport, and the cell's point is relative to
        // that.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
        QVERIFY(!form.field->isCalendarOpen());
        QCOMPARE(form.field->text(), QString("12/15/2026"));
        QCOMPARE(form.field->date(), QDate(2026, 12, 15));
        QCOMPARE(changed.count(), 2);  // christmas when the calendar opened, then the 15th
        QCOMPARE(changed.last().at(0).toDate(), QDate(2026, 12, 15));
        QCOMPARE(committed.last().at(0).toString(), QString("12/15/2026"));
        // The focus may come back only after further events, so this is polled rather than checked
        // once.
        QTRY_VERIFY(form.field->hasFocus());
    }

    void enterPicksTheSelectedDay() {
        Form form;
        QVERIFY(form.ready());
        form.type("blue moon");
        QTest::keyClick(form.field, Qt::Key_Down, Qt::AltModifier);
        QCalendarWidget* calendar = OpenCalendar();
        QVERIFY(calendar != nullptr);
        QCOMPARE(calendar->selectedDate(), kNow.date());  // nothing understood: today
        auto* view = calendar->findChild<QTableView*>();
        // Right goes from the 22nd to the 23rd and Down one week on to the 30th. The pick also
        // replaces the text that was not understood and clears its mark.
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(!form.field->isCalendarOpen());
        QCOMPARE(form.field->text(), QString("12/30/2026"));
        QCOMPARE(form.field->property("understood").toBool(), true);
    }

    void timeFieldHasNoCalendar() {
        Form form(Mode::Time);
        QVERIFY(form.ready());
        // Either no button at all or a hidden one will do.
        QVERIFY(form.field->findChild<QToolButton*>() == nullptr ||
                !form.field->findChild<QToolButton*>()->isVisible());
        form.type("noon");
        QTest::keyClick(form.field, Qt::Key_F4);
        QVERIFY(!form.field->isCalendarOpen());
        // F4 must not even commit the text: a commit would have turned it into "12:00 PM".
        QCOMPARE(form.field->text(), QString("noon"));
    }

    void manyOpeningsKeepOnePopup() {
        Form form;
        QVERIFY(form.ready());
        // One opening and closing comes first, so that whatever is created on first use is already
        // in the counts. The thousand rounds after it must add nothing.
        form.field->showCalendar();
        form.field->hideCalendar();
        const int windows = QApplication::topLevelWidgets().size();
        const int children = form.field->findChildren<QObject*>().size();
        for (int i = 0; i < 1000; ++i) {
            form.field->showCalendar();
            QVERIFY(form.field->isCalendarOpen());
            form.field->hideCalendar();
        }
        // Lets events left over from the last rounds run before the objects are counted again.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(form.field->findChildren<QObject*>().size(), children);
    }

    void previewShowsWhatTheTextBecomes() {
        Form form;
        QVERIFY(form.ready());
        // Short enough to keep the test quick, but not zero, since the test looks for a hidden
        // preview right after the typing.
        form.field->setPreviewDelay(30);
        form.type("christmas");
        QVERIFY(!form.field->isPreviewVisible());  // not while keys come
        QTRY_VERIFY(form.field->isPreviewVisible());
        QCOMPARE(form.field->previewText(), QString("Fri 12/25/2026"));
        QCOMPARE(form.field->text(), QString("christmas"));  // the preview changes nothing

        // One more key makes the text "christmasx": the old preview goes at once and the new one
        // comes after the delay.
        QTest::keyClicks(form.field, "x");
        QVERIFY(!form.field->isPreviewVisible());
        QTRY_VERIFY(form.field->isPreviewVisible());
        QCOMPARE(form.field->previewText(), QString("not understood"));

        // Escape hides it and goes no further; the next Escape reaches the window.
        QTest::keyClick(form.field, Qt::Key_Escape);
        QVERIFY(!form.field->isPreviewVisible());

        // Takes the "x" away again. The edit also brings back the preview that Escape had hidden.
        QTest::keyClick(form.field, Qt::Key_Backspace);
        QTRY_VERIFY(form.field->isPreviewVisible());
        form.leave();
        QVERIFY(!form.field->isPreviewVisible());
        QCOMPARE(form.field->text(), QString("12/25/2026"));

        form.type("tomorrow");
        QTRY_VERIFY(form.field->isPreviewVisible());
        // The calendar and the preview must not show together.
        form.field->showCalendar();
        QVERIFY(!form.field->isPreviewVisible());
        form.field->hideCalendar();

        form.field->setPreviewEnabled(false);
        form.type("yesterday");
        // More than three times the delay set above, so a preview that was still going to appear
        // would have done so.
        QTest::qWait(100);
        QVERIFY(!form.field->isPreviewVisible());
    }

    void previewOfATime() {
        Form form(Mode::Time);
        QVERIFY(form.ready());
        // The delay can be zero here, as only the final state is checked and that is polled.
        form.field->setPreviewDelay(0);
        form.type("half past 7");
        QTRY_VERIFY(form.field->isPreviewVisible());
        QCOMPARE(form.field->previewText(), QString("07:30 AM"));
    }
};

int main(int argc, char** argv) {
    // Must exist before any widget is made, and it takes Qt's own options out of argv before QTest
    // reads the rest.
    QApplication app(argc, argv);
    NaturalDateEditTest test;
    // The result is zero only if no test failed, so it serves as the exit code.
    return QTest::qExec(&test, argc, argv);
}
#include "NaturalDateEditTest.moc"
