#pragma once
// VANTRELL_TRACE=text for vantrell-qt: each text a field is given by the program (its own
// rewrite, a pick, a setter) and the text it holds after each reading, one line on standard
// error in the form of the native demonstration,
//     text id=<field id> "<text>"
// so that end-to-end runs read what a field holds without looking at pixels.

namespace vantrell {

class NaturalDateEdit;

bool TextTraceRequested();
void TraceFieldText(NaturalDateEdit* field, int id);

}  // namespace vantrell
