/*
 * Sets text on a NaturalDateEdit, commits it without an event loop, and logs each dateChanged
 * signal and then the field's final text.
 */
#include <QApplication>
#include <QDebug>
#include <vantrell/qt/NaturalDateEdit.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vantrell::NaturalDateEdit due(vantrell::Mode::Date);
    QObject::connect(&due, &vantrell::NaturalDateEdit::dateChanged,
                     [](QDate d) { qInfo().noquote() << d.toString(Qt::ISODate); });
    due.setText(argc > 1 ? argv[1] : "thanksgiving 2003");
    due.commit();  // as on focus loss
    qInfo().noquote() << due.text();
}
