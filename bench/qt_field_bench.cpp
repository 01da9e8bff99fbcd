// The Qt field on Qt's offscreen platform: how long focus loss takes to turn a phrase into the
// display text, and how long the calendar takes to open (shown and painted).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "vantrell/qt/NaturalDateEdit.h"

namespace {

using vantrell::NaturalDateEdit;

const QDateTime kNow(QDate(2026, 12, 22), QTime(10, 0));

struct Form {
    QWidget window;
    NaturalDateEdit* field;
    QLineEdit* other;

    Form() {
        auto* layout = new QVBoxLayout(&window);
        field = new NaturalDateEdit(vantrell::Mode::Date, &window);
        other = new QLineEdit(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        field->setReferenceClock([] { return kNow; });
        window.show();
        window.activateWindow();
        QElapsedTimer waited;
        waited.start();
        while (!window.isActiveWindow() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

void FocusLossToReformattedText(benchmark::State& state) {
    Form form;
    if (!form.window.isActiveWindow()) {
        state.SkipWithError("the window never became active");
        return;
    }
    const char* phrases[] = {"christmas", "2 weeks from now", "last sunday", "3/14/2027"};
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form.field->setFocus();
        form.field->setText(QString::fromLatin1(phrases[i++ % 4]));
        state.ResumeTiming();
        form.other->setFocus();             // the field loses the focus and rewrites its text
        QCoreApplication::processEvents();  // and the new text is painted
        benchmark::DoNotOptimize(form.field->text().size());
    }
    if (form.field->text() == QLatin1String(phrases[(i - 1) % 4]))
        state.SkipWithError("the text was not rewritten");
}
BENCHMARK(FocusLossToReformattedText)->Unit(benchmark::kMicrosecond);

// Shown, exposed and painted; the popup is made on the first opening and kept.
void CalendarOpens(benchmark::State& state) {
    Form form;
    form.field->setText("christmas");
    form.field->showCalendar();
    form.field->hideCalendar();
    int painted = 0;
    for (auto _ : state) {
        form.field->showCalendar();
        // The expose that the platform sends for the new window paints it.
        QCoreApplication::processEvents();
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->repaint();
            painted += popup->windowHandle()->isExposed() ? 1 : 0;
        }
        state.PauseTiming();
        form.field->hideCalendar();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (painted != state.iterations())
        state.SkipWithError("the calendar was not on the screen every time");
}
BENCHMARK(CalendarOpens)->Unit(benchmark::kMillisecond);

// The first opening of a field's calendar, which makes the popup.
void CalendarFirstOpening(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<Form>();
        state.ResumeTiming();
        form->field->showCalendar();
        QCoreApplication::processEvents();
        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(CalendarFirstOpening)->Unit(benchmark::kMillisecond)->Iterations(50);

void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support"))
        return;
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(QuietOffscreen);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
