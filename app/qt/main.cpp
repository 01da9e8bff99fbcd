// `vantrell-qt`: the demonstration of the Qt widget. On a display it opens a dialog with a date
// field (with the drop-down calendar) and a time field; `--version` and `--help` answer without
// one.

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/qt/DemoDialog.h"
#include "app/qt/TextTrace.h"
#include "platform/datetime/LocalMomentText.h"

namespace {

// Settles every refusal before any Qt object exists: main reads the arguments, then the
// environment, and leaves with 2 for a bad value or 1 when there is no display. What survives that
// stage is the chosen grammar and an optional starting moment, which main then gives to both
// fields of the dialog. Tracing is connected last, and the event loop holds control until the
// dialog is done.
constexpr const char* kHelp =
    "Usage: vantrell-qt [--grammar seed|extended] [--version | --help]\n"
    "\n"
    "Opens the Vantrell demonstration dialog made of Qt widgets: a date field and a time field\n"
    "that understand plain English (\"christmas\", \"2 weeks from now\", \"last sunday\",\n"
    "\"noon\", \"half past 7\"). Leave a field with Tab, a click or Enter and its text becomes a\n"
    "date (mm/dd/yyyy) or a time (hh:mm AM/PM); a text it cannot read stays as typed. Alt+Down\n"
    "or F4 in the date field opens the calendar.\n"
    "\n"
    "  --grammar seed|extended   the phrases read: the seed grammar only, or the wider\n"
    "                            extended one (the default)\n"
    "  --version, -V             print the version and exit\n"
    "  --help, -h                print this text and exit\n"
    "\n"
    "Qt's own options (-platform, -display, ...) are understood too. Set VANTRELL_TRACE=text\n"
    "to have every change of a field's text written to standard error. Set\n"
    "VANTRELL_NOW='YYYY-MM-DD HH:MM:SS' to start the clock that relative phrases are read from\n"
    "at that moment instead of now.\n";

// An empty variable counts as unset. Nothing is contacted, so a DISPLAY that names a dead server
// still passes here.
bool HasDisplay() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    vantrell::Grammar grammar = vantrell::Grammar::Extended;
    bool platformArgument = false;
    // Arguments act strictly in order: `--grammar bad --version` fails with 2 before the version
    // is reached. Unknown arguments pass without complaint, since they may be Qt's own.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version" || arg == "-V") {
            // `%.*s` takes its length as an int, hence the cast, and needs no terminating null.
            std::printf("vantrell-qt %.*s\n", static_cast<int>(vantrell::version().size()),
                        vantrell::version().data());
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (arg == "--grammar" || arg.starts_with("--grammar=")) {
            std::string_view value;
            if (arg == "--grammar") {
                if (i + 1 >= argc) {
                    std::fputs("vantrell-qt: --grammar needs seed or extended\n", stderr);
                    return 2;
                }
                // Stepping i consumes the value, so `--grammar --help` is refused as an unknown
                // grammar instead of printing the help.
                value = argv[++i];
            } else {
                // `--grammar=` leaves an empty value, which is refused below like any other
                // unknown name.
                value = arg.substr(std::string_view("--grammar=").size());
            }
            if (value == "seed") {
                grammar = vantrell::Grammar::Seed;
            } else if (value == "extended") {
                grammar = vantrell::Grammar::Extended;
            } else {
                std::fprintf(stderr, "vantrell-qt: unknown grammar '%.*s' (seed or extended)\n",
                             static_cast<int>(value.size()), value.data());
                return 2;
            }
        } else if (arg == "-platform" || arg == "-display") {
            // Only noted here: argv stays untouched, so QApplication still finds the option and
            // its value.
            platformArgument = true;
        }
    }

    // A debugging and testing aid: the moment relative phrases are read from at the start,
    // running on from there, so that runs can be repeated on any day.
    std::optional<QDateTime> start;
    if (const char* now = std::getenv("VANTRELL_NOW"); now != nullptr && *now != '\0') {
        const auto moment = vantrell::ParseLocalMoment(now);
        if (!moment) {
            std::fprintf(stderr,
                         "vantrell-qt: VANTRELL_NOW='%s' is not a moment (YYYY-MM-DD HH:MM:SS)\n",
                         now);
            return 2;
        }
        start = QDateTime(QDate(moment->year, moment->month, moment->day),
                          QTime(moment->hour, moment->minute, moment->second));
    }

    // This must come before QApplication, whose constructor aborts the process when no platform
    // plugin can start.
    if (!platformArgument && !HasDisplay()) {
        std::fputs(
            "vantrell-qt: this program needs a display, and DISPLAY is not set.\n"
            "Run it inside a desktop session, or start an X server (for example Xvfb) and set\n"
            "DISPLAY, or choose a Qt platform with QT_QPA_PLATFORM (offscreen for none).\n",
            stderr);
        return 1;
    }

    // Takes argc by reference and strips the options Qt knows. It must exist before the first
    // widget.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantrell-qt"));
    QApplication::setApplicationVersion(QString::fromLatin1(
        vantrell::version().data(), static_cast<int>(vantrell::version().size())));

    vantrell::DemoDialog dialog;
    QElapsedTimer running;
    running.start();
    for (vantrell::NaturalDateEdit* field : {dialog.dateField(), dialog.timeField()}) {
        field->setGrammar(grammar);
        // The moment is copied but the timer is shared, so both fields read the same clock: a
        // start of 10:00:00 reads 10:01:30 after 90 seconds. Without a start, the fields keep
        // their own clock.
        if (start)
            field->setReferenceClock(
                [moment = *start, &running] { return moment.addMSecs(running.elapsed()); });
    }
    // Connected after the fields are set up, so texts written during construction are not traced.
    if (vantrell::TextTraceRequested()) {
        vantrell::TraceFieldText(dialog.dateField(), vantrell::kDateFieldId);
        vantrell::TraceFieldText(dialog.timeField(), vantrell::kTimeFieldId);
    }
    dialog.show();
    // Without a window manager nobody else gives the new window the keyboard.
    dialog.activateWindow();
    dialog.dateField()->setFocus(Qt::OtherFocusReason);
    // By default returns once the last window is closed; its result is dropped, so the exit code
    // is 0 however the dialog ended.
    app.exec();
    return 0;
}
