#include "app/qt/TextTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "vantrell/qt/NaturalDateEdit.h"

namespace vantrell {

namespace {

void Write(int id, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fprintf(stderr, "text id=%d \"%s\"\n", id, bytes.constData());
    std::fflush(stderr);
}

}  // namespace

bool TextTraceRequested() {
    const char* value = std::getenv("VANTRELL_TRACE");
    return value != nullptr && std::strstr(value, "text") != nullptr;
}

void TraceFieldText(NaturalDateEdit* field, int id) {
    // What the user types is not traced, as in the native program: only what the program
    // writes, and what the field holds once it has read its text.
    QObject::connect(field, &QLineEdit::textChanged, field, [field, id](const QString& text) {
        if (!field->isModified())
            Write(id, text);
    });
    QObject::connect(field, &NaturalDateEdit::committed, field,
                     [id](const QString& text) { Write(id, text); });
}

}  // namespace vantrell
