// The parser for Python: vantrell.parse() for one phrase, vantrell.parse_many() for a whole
// iterable without a Python call per phrase. Answers are datetime.datetime, datetime.time or
// None; with explain=True a (value, rule) pair.

#include <pybind11/pybind11.h>

// The datetime C API is faster than pybind11's chrono conversions by a wide margin, and a
// value is made per phrase.
#include <datetime.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vantrell/vantrell.h"

namespace py = pybind11;

namespace {

vantrell::Mode ModeOf(std::string_view name) {
    if (name == "date")
        return vantrell::Mode::Date;
    if (name == "time")
        return vantrell::Mode::Time;
    if (name == "both")
        return vantrell::Mode::Both;
    throw py::value_error("mode must be 'date', 'time' or 'both', not '" + std::string(name) + "'");
}

vantrell::Grammar GrammarOf(std::string_view name) {
    if (name == "seed")
        return vantrell::Grammar::Seed;
    if (name == "extended")
        return vantrell::Grammar::Extended;
    throw py::value_error("grammar must be 'seed' or 'extended', not '" + std::string(name) + "'");
}

// By name, or by the number vantrell-parse --hour-rule takes.
vantrell::HourRule HourRuleOf(const py::handle& rule) {
    // The position in this table is the number a caller may pass, so the order is part of the
    // interface: 1 gives kRules[1], which is 'upcoming'. A new rule goes at the end, and the range
    // check and the message below grow with it.
    constexpr std::pair<std::string_view, vantrell::HourRule> kRules[] = {
        {"fixed", vantrell::HourRule::Fixed},
        {"upcoming", vantrell::HourRule::Upcoming},
        {"custom", vantrell::HourRule::Custom},
        {"literal", vantrell::HourRule::Literal},
    };
    if (PyLong_Check(rule.ptr())) {
        // bool is a subclass of int in Python, so True counts as 1 here. A number outside 0 to 3
        // is not clamped; it drops through to the ValueError at the end, as does an object of
        // another type.
        const long n = PyLong_AsLong(rule.ptr());
        if (n >= 0 && n <= 3)
            return kRules[n].second;
    } else if (py::isinstance<py::str>(rule)) {
        const std::string name = rule.cast<std::string>();
        for (const auto& [text, value] : kRules) {
            if (name == text)
                return value;
        }
    }
    throw py::value_error(
        "hour_rule must be 'fixed', 'upcoming', 'custom' or 'literal' (or 0 to 3)");
}

// The datetime accessors are C macros with C casts inside.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
bool IsDateTime(PyObject* p) {
    return PyDateTime_Check(p);
}
bool IsDate(PyObject* p) {
    return PyDate_Check(p);
}
bool IsNaive(PyObject* dateTime) {
#if PY_VERSION_HEX >= 0x030A0000
    return PyDateTime_DATE_GET_TZINFO(dateTime) == Py_None;
#else
    return py::handle(dateTime).attr("tzinfo").is_none();
#endif
}
// Microseconds are not carried over: 12:30:15.9 becomes 12:30:15. The type must have been checked
// before, since the macros read the object's memory directly.
vantrell::DateTime DateTimeFields(PyObject* p) {
    return vantrell::DateTime{PyDateTime_GET_YEAR(p),        PyDateTime_GET_MONTH(p),
                              PyDateTime_GET_DAY(p),         PyDateTime_DATE_GET_HOUR(p),
                              PyDateTime_DATE_GET_MINUTE(p), PyDateTime_DATE_GET_SECOND(p)};
}
vantrell::DateTime DateFields(PyObject* p) {
    return vantrell::DateTime{
        PyDateTime_GET_YEAR(p), PyDateTime_GET_MONTH(p), PyDateTime_GET_DAY(p), 0, 0, 0};
}
// Returns a new reference, or null with a Python error set when a field is out of range, such as a
// year above 9999. ValueOf() deals with both.
PyObject* NewDateTime(const vantrell::DateTime& v) {
    return PyDateTime_FromDateAndTime(v.year, v.month, v.day, v.hour, v.minute, v.second, 0);
}
PyObject* NewTime(const vantrell::DateTime& v) {
    return PyTime_FromTime(v.hour, v.minute, v.second, 0);
}
#pragma GCC diagnostic pop

// A naive datetime is taken as local wall time; an aware one is first brought to the local
// zone; a date means its midnight.
std::optional<vantrell::DateTime> MomentOf(const py::handle& now) {
    if (now.is_none())
        return std::nullopt;
    // Tested before IsDate(), which is true for a datetime as well, datetime being a subclass of
    // date: the other way round the time of day would be lost and a datetime would count as
    // midnight.
    if (IsDateTime(now.ptr())) {
        if (IsNaive(now.ptr()))
            return DateTimeFields(now.ptr());
        // astimezone() without an argument converts to the system's zone: 12:00 UTC becomes 14:00
        // where local time is two hours ahead. The named object keeps the new datetime alive while
        // its fields are read.
        const py::object local =
            now.attr("astimezone")().attr("replace")(py::arg("tzinfo") = py::none());
        return DateTimeFields(local.ptr());
    }
    if (IsDate(now.ptr()))
        return DateFields(now.ptr());
    throw py::type_error("now must be a datetime.datetime, a datetime.date or None");
}

// Checks and converts the options before any phrase is read, so a bad option raises even when the
// iterable given to parse_many() is empty.
vantrell::Options OptionsOf(const py::handle& now, std::string_view mode, std::string_view grammar,
                            const py::handle& hourRule, int morningStart) {
    vantrell::Options options;
    options.mode = ModeOf(mode);
    options.grammar = GrammarOf(grammar);
    options.hour_rule = HourRuleOf(hourRule);
    if (morningStart < 1 || morningStart > 11)
        throw py::value_error("morning_start must be an hour from 1 to 11");
    options.morning_start = morningStart;
    options.now = MomentOf(now);
    return options;
}

// The UTF-8 bytes of a str, or the bytes of a bytes object, owned by the object itself.
std::string_view TextOf(PyObject* text) {
    if (PyUnicode_Check(text)) {
        Py_ssize_t size = 0;
        // The UTF-8 form is cached inside the str, so the view stays good for as long as the
        // object lives and needs no freeing. The call fails for text UTF-8 cannot hold, such as a
        // lone surrogate, and that Python error is passed on.
        const char* data = PyUnicode_AsUTF8AndSize(text, &size);
        if (!data)
            throw py::error_already_set();
        return {data, static_cast<std::size_t>(size)};
    }
    if (PyBytes_Check(text))
        return {PyBytes_AS_STRING(text), static_cast<std::size_t>(PyBytes_GET_SIZE(text))};
    throw py::type_error(std::string("a phrase must be str or bytes, not ") +
                         Py_TYPE(text)->tp_name);
}

py::object ValueOf(const vantrell::Result& result, vantrell::Mode mode) {
    if (!result)
        return py::none();
    // A result without a date, such as a clock time in both mode, becomes a datetime.time, so the
    // type of the answer can differ from phrase to phrase within one parse_many() list.
    PyObject* value = mode == vantrell::Mode::Time || !result.has_date()
                          ? NewTime(result.value)
                          : NewDateTime(result.value);
    if (!value)
        throw py::error_already_set();
    return py::reinterpret_steal<py::object>(value);
}

py::object AnswerOf(const vantrell::Result& result, vantrell::Mode mode, bool explain) {
    py::object value = ValueOf(result, mode);
    if (!explain)
        return value;
    py::object rule = py::none();
    if (!result.rule.empty())
        rule = py::str(result.rule);
    return py::make_tuple(std::move(value), std::move(rule));
}

py::object Parse(const py::handle& text, const py::handle& now, std::string_view mode,
                 std::string_view grammar, const py::handle& hourRule, int morningStart,
                 bool explain) {
    const vantrell::Options options = OptionsOf(now, mode, grammar, hourRule, morningStart);
    // The view points into text, which the Python caller holds for the whole call, so the phrase
    // is not copied here.
    return AnswerOf(vantrell::parse(TextOf(text.ptr()), options), options.mode, explain);
}

// Phrases are taken in batches: each batch is parsed with the interpreter lock released, so
// other Python threads run meanwhile, and memory stays bounded for an endless iterable.
py::list ParseMany(const py::handle& phrases, const py::handle& now, std::string_view mode,
                   std::string_view grammar, const py::handle& hourRule, int morningStart,
                   bool explain) {
    const vantrell::Options options = OptionsOf(now, mode, grammar, hourRule, morningStart);
    // With 10,000 phrases the batches hold 4096, 4096 and 1808. An iterable of exactly 4096 fills
    // one batch and takes a second, empty round to find its end.
    constexpr std::size_t kBatch = 4096;
    py::list answers;
    py::iterator it = py::iter(phrases);
    std::vector<py::object> owners;  // keep each text's buffer alive while it is parsed
    std::vector<std::string_view> texts;
    std::vector<vantrell::Result> results;
    owners.reserve(kBatch);
    texts.reserve(kBatch);
    results.reserve(kBatch);
    for (bool more = true; more;) {
        owners.clear();
        texts.clear();
        while (texts.size() < kBatch) {
            PyObject* item = PyIter_Next(it.ptr());
            // Null means either the end or an exception inside the iterator, and the error state
            // tells them apart. On an exception the answers gathered so far are dropped with the
            // list.
            if (!item) {
                if (PyErr_Occurred())
                    throw py::error_already_set();
                more = false;
                break;
            }
            // Ownership is taken before TextOf() is called, since that may throw and the reference
            // would then leak.
            owners.push_back(py::reinterpret_steal<py::object>(item));
            texts.push_back(TextOf(item));
        }
        // Shrinks with a short last batch, so that no answers of the batch before are left at the
        // end and appended twice.
        results.resize(texts.size());
        {
            // Nothing in this scope may touch a Python object or a reference count. The loop reads
            // C++ views, whose str or bytes buffers are held by owners.
            py::gil_scoped_release unlocked;
            for (std::size_t i = 0; i < texts.size(); ++i)
                results[i] = vantrell::parse(texts[i], options);
        }
        for (const vantrell::Result& result : results)
            answers.append(AnswerOf(result, options.mode, explain));
    }
    return answers;
}

constexpr const char* kParseDoc = R"(parse(text, now=None, mode='both', grammar='extended',
      hour_rule='fixed', morning_start=7, explain=False)

Read a plain-English date or time ("christmas", "2 weeks from now", "half past 7").

text is a str (or UTF-8 bytes). now is the moment relative phrases count from: a naive
datetime (local wall time), an aware one (brought to the local zone), a date (its midnight),
or None for the current local time. mode is 'date', 'time' or 'both'. hour_rule tells how a
bare hour such as "5" is read: 'fixed' (below 7 is afternoon), 'upcoming' (an hour already
passed today is afternoon), 'custom' (below morning_start is afternoon) or 'literal'.

Returns a datetime.datetime, a datetime.time (time mode, or a clock time in both mode) or None
when the text is not understood or names no existing moment. With explain=True, a pair
(value, rule) where rule names the rule that read the text, or is None.)";

constexpr const char* kParseManyDoc =
    R"(parse_many(phrases, now=None, mode='both', grammar='extended',
           hour_rule='fixed', morning_start=7, explain=False)

parse() for every phrase of an iterable, with the same options, in one call: a list of the
answers in order. The phrases are parsed without the interpreter lock.)";

}  // namespace

PYBIND11_MODULE(vantrell, m) {
    // Loads the datetime C API into PyDateTimeAPI, which the check and constructor macros above go
    // through, so it has to come before any call of them.
    PyDateTime_IMPORT;
    if (!PyDateTimeAPI)
        throw py::error_already_set();
    // The setting holds while this object lives, so it has to stay in scope until both functions
    // are defined.
    py::options options;
    options.disable_function_signatures();  // the documents open with their own
    m.doc() = "Plain-English dates and times: vantrell.parse('christmas')";
    m.attr("__version__") = std::string(vantrell::version());
    // Arguments after text are keyword-only. The defaults are repeated by hand in the doc strings,
    // whose signatures replace pybind11's own, so a changed default has to be changed there and in
    // parse_many as well.
    m.def("parse", &Parse, kParseDoc, py::arg("text"), py::kw_only(), py::arg("now") = py::none(),
          py::arg("mode") = "both", py::arg("grammar") = "extended", py::arg("hour_rule") = "fixed",
          py::arg("morning_start") = 7, py::arg("explain") = false);
    m.def("parse_many", &ParseMany, kParseManyDoc, py::arg("phrases"), py::kw_only(),
          py::arg("now") = py::none(), py::arg("mode") = "both", py::arg("grammar") = "extended",
          py::arg("hour_rule") = "fixed", py::arg("morning_start") = 7, py::arg("explain") = false);
}
