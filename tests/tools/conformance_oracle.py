#!/usr/bin/env python3
"""Reference model of the phrase parser, written from the rules alone.

It computes what vantrell-parse must print for a phrase, a mode, a reference
moment and an hour rule.  Nothing here is derived from the C++ sources: the
model exists so that the table it helps to build is an independent check.
Python's datetime supplies the calendar facts (weekdays, month lengths).
"""

import datetime as _dt
import re

INT_MAX = 2**31 - 1
INT_MIN = -(2**31)
ZERO_DATE = _dt.datetime(1899, 12, 30)
WHITE = " \t\n\v\f\r"


class Invalid:
    """A value whose status is invalid."""

    def __repr__(self):
        return "invalid"


INVALID = Invalid()


def valid(v):
    return isinstance(v, _dt.datetime)


def in_range(v):
    return valid(v) and 100 <= v.year <= 9999


def add_span(v, days=0, hours=0, minutes=0):
    if not valid(v):
        return INVALID
    try:
        r = v + _dt.timedelta(days=days, hours=hours, minutes=minutes)
    except OverflowError:
        return INVALID
    return r if in_range(r) else INVALID


def set_date(y, m, d):
    if not (100 <= y <= 9999):
        return INVALID
    try:
        return _dt.datetime(y, m, d)
    except ValueError:
        return INVALID


def midnight(v):
    return _dt.datetime(v.year, v.month, v.day)


def weekday(v):
    """1 = Sunday to 7 = Saturday; 0 for an invalid value."""
    if not valid(v):
        return 0
    return (v.weekday() + 1) % 7 + 1


def fmt(v):
    return "%04d-%02d-%02d %02d:%02d:%02d" % (v.year, v.month, v.day, v.hour, v.minute, v.second)


# ---------------------------------------------------------------- text operations


_ASCII_UPPER = str.maketrans("abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ")


def upper(s):
    """ASCII letters only, as the parser upper-cases."""
    return s.translate(_ASCII_UPPER)


def trim(s, up=False):
    s = s.strip(WHITE)
    return upper(s) if up else s


def equal_nc(a, b):
    return upper(a.rstrip(WHITE)) == upper(b.rstrip(WHITE))


def starts_with(t, p):
    return equal_nc(t[: len(p)], p)


def ends_with(t, s):
    return equal_nc(t[-len(s):] if len(s) <= len(t) else t, s)


def is_numeric(t):
    return t != "" and all(c.isdigit() or c == "-" for c in t)


def text_to_int(t):
    i = 0
    while i < len(t) and t[i] in WHITE:
        i += 1
    sign = 1
    if i < len(t) and t[i] in "+-":
        sign = -1 if t[i] == "-" else 1
        i += 1
    n = 0
    while i < len(t) and "0" <= t[i] <= "9":
        n = n * 10 + ord(t[i]) - 48
        i += 1
    return max(INT_MIN, min(INT_MAX, sign * n))


def int_to_text(n):
    return str(n)


def first_word_numeric(t):
    if " " not in t:
        return False
    return is_numeric(trim(t[: t.index(" ")]))


def last_word_numeric(t):
    if " " not in t:
        return False
    return is_numeric(trim(t[t.rindex(" ") + 1:]))


def count_word(t):
    if " " not in t:
        return 0
    return text_to_int(t[: t.index(" ")])


def collapse_blanks(t):
    out, prev = [], None
    for c in t:
        if not (c == " " and prev == " "):
            out.append(c)
        prev = c
    return "".join(out)


SHORTCUTS = {
    "T": "TODAY", "N": "NOW", "Y": "YESTERDAY", "TM": "TOMORROW", "NW": "NEXT WEEK",
    "NM": "NEXT MONTH", "N1": "NEXT SUNDAY", "N2": "NEXT MONDAY", "N3": "NEXT TUESDAY",
    "N4": "NEXT WEDNESDAY", "N5": "NEXT THURSDAY", "N6": "NEXT FRIDAY", "N7": "NEXT SATURDAY",
    "LW": "LAST WEEK", "LM": "LAST MONTH", "L1": "LAST SUNDAY", "L2": "LAST MONDAY",
    "L3": "LAST TUESDAY", "L4": "LAST WEDNESDAY", "L5": "LAST THURSDAY", "L6": "LAST FRIDAY",
    "L7": "LAST SATURDAY", "DY": "DAY BEFORE YESTERDAY", "DT": "DAY AFTER TOMORROW",
    "X": "CHRISTMAS", "XE": "CHRISTMAS EVE", "E": "EASTER", "GF": "GOOD FRIDAY",
    "AW": "ASH WEDNESDAY", "H": "HALLOWEEN", "NY": "NEW YEARS", "NYE": "NEW YEARS EVE",
    "J4": "JULY 4TH", "MD": "MEMORIAL DAY", "LD": "LABOR DAY", "VD": "VETERANS DAY",
    "CD": "COLUMBUS DAY", "TH": "THANKSGIVING", "PD": "PRESIDENTS DAY",
}


def expand_shortcuts(t):
    out, word = [], ""
    for c in t:
        if c.isascii() and c.isalnum():
            word += c
        else:
            out.append(SHORTCUTS.get(word, word))
            out.append(c)
            word = ""
    out.append(SHORTCUTS.get(word, word))
    return "".join(out)


AMPM = [("A.M.", " AM "), ("A M.", " AM "), ("A M", " AM "), ("A.M", " AM "), ("AM.", " AM "),
        ("P.M.", " PM "), ("P M.", " PM "), ("P M", " PM "), ("P.M", " PM "), ("PM.", " PM ")]


def normalize_ampm(t):
    u = upper(t)
    for form, rep in AMPM:
        i = u.find(form)
        if i >= 1:
            return u[:i].rstrip(WHITE) + rep + u[i + len(form):].lstrip(WHITE)
    return t


# ---------------------------------------------------------------- standard parser
# Only the notations the parser is documented to accept; everything else is
# rejected, which is all the grammar phrases need.

MONTHS = ["JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST",
          "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"]


def _month_word(w):
    w = upper(w)
    for i, name in enumerate(MONTHS):
        if w == name or w == name[:3]:
            return i + 1
    return 0


def _year(text):
    y = int(text)
    if len(text) == 2:
        return 2000 + y if y < 30 else 1900 + y
    if len(text) == 4:
        return y
    return None


def _std_date(t, now):
    m = re.fullmatch(r"(\d{1,2})([/.-])(\d{1,2})\2(\d{2}|\d{4})", t)
    if m:
        y = _year(m.group(4))
        return set_date(y, int(m.group(1)), int(m.group(3)))
    m = re.fullmatch(r"(\d{1,2})/(\d{1,2})", t)
    if m:
        return set_date(now.year, int(m.group(1)), int(m.group(2)))
    m = re.fullmatch(r"(\d{4})-(\d{1,2})-(\d{1,2})", t)
    if m:
        return set_date(int(m.group(1)), int(m.group(2)), int(m.group(3)))
    m = re.fullmatch(r"([A-Za-z]+)\.? (\d{1,2}),? ?(\d{4})?", t)
    if m and _month_word(m.group(1)):
        y = int(m.group(3)) if m.group(3) else now.year
        return set_date(y, _month_word(m.group(1)), int(m.group(2)))
    m = re.fullmatch(r"(\d{1,2}) ([A-Za-z]+)\.?,? ?(\d{4})?", t)
    if m and _month_word(m.group(2)):
        y = int(m.group(3)) if m.group(3) else now.year
        return set_date(y, _month_word(m.group(2)), int(m.group(1)))
    return None


def _std_time(t):
    m = re.fullmatch(r"(\d{1,2})(?::(\d{2})(?::(\d{2}))?)? ?([AaPp][Mm])?", t)
    if not m or (m.group(2) is None and m.group(4) is None):
        return None
    h, mi, s = int(m.group(1)), int(m.group(2) or 0), int(m.group(3) or 0)
    if m.group(4):
        if not 1 <= h <= 12:
            return INVALID
        h = h % 12 + (12 if upper(m.group(4)) == "PM" else 0)
    if h > 23 or mi > 59 or s > 59:
        return INVALID
    return ZERO_DATE.replace(hour=h, minute=mi, second=s)


def std_parse(text, flags, now):
    """The value for an accepted text, None for a rejected one."""
    t = text.strip(WHITE)
    if not t:
        return None
    d = _std_date(t, now)
    tm = None
    if d is None:
        tm = _std_time(t)
        if tm is None:
            m = re.fullmatch(r"(.+?) (\d{1,2}(?::\d{2}(?::\d{2})?)? ?(?:[AaPp][Mm])?)", t)
            if not m:
                return None
            d, tm = _std_date(m.group(1), now), _std_time(m.group(2))
            if d is None or tm is None:
                return None
    if d is INVALID or tm is INVALID:
        return None
    if d is None:
        return tm
    if flags == 1:
        return tm if tm is not None else ZERO_DATE
    if flags == 2 or tm is None:
        return d
    return d.replace(hour=tm.hour, minute=tm.minute, second=tm.second)


def is_zero_date(v):
    return valid(v) and (v.year, v.month, v.day) == (1899, 12, 30)


# ---------------------------------------------------------------- the parser


class Parser:
    def __init__(self, now, rule=0, morning=7):
        self.now = now
        self.rule = rule
        self.morning = morning

    # ----- pipeline
    def parse(self, text, flags):
        s = text
        if flags in (0, 1):
            s = normalize_ampm(s)
        v = std_parse(s, flags, self.now)
        if v is not None and (flags != 2 or not is_zero_date(v)):
            return v
        c = expand_shortcuts(collapse_blanks(trim(s, True)))
        if len(c) > 255:
            return None
        if flags == 2:
            return self.date_phrase(c)
        if flags == 1:
            return self.time_phrase(c)
        return self.date_or_time(c)

    def date_or_time(self, t):
        r = self.date_phrase(t)
        if r is not None:
            return r
        return self.time_phrase(t)

    # ----- time grammar
    def _adjust(self, h, form):
        cur = self.now.hour
        r = self.rule
        if form == "oclock":
            add = h < 7
        elif r == 0:
            add = h < 7
        elif r == 3:
            add = False
        elif form == 3:
            add = h < cur if r == 1 else h < self.morning
        elif form == 4:
            add = (h < 12 and h < cur) if r == 1 else False
        else:
            add = (h < 12 and h < cur) if r == 1 else (h < 12 and h < self.morning)
        if add:
            h += 12
        return min(h, 23)

    @staticmethod
    def _clock(h, mi):
        text = ("00" + int_to_text(h))[-2:] + ":" + ("00" + int_to_text(mi))[-2:]
        m = re.fullmatch(r"(\d\d):(\d\d)", text)
        if not m or int(m.group(1)) > 23 or int(m.group(2)) > 59:
            return INVALID
        return ZERO_DATE.replace(hour=int(m.group(1)), minute=int(m.group(2)))

    def time_phrase(self, text):
        s = trim(text, True)
        now = self.now
        if equal_nc(s, "NOW") and s == "NOW":
            return now
        if s == "NOON":
            return ZERO_DATE.replace(hour=12)
        if s == "MIDNIGHT":
            return ZERO_DATE
        if is_numeric(s) and len(s) == 3:
            return self._clock(self._adjust(text_to_int(s[0]), 3), text_to_int(s[1:]))
        if is_numeric(s) and len(s) == 4:
            return self._clock(self._adjust(text_to_int(s[:2]), 4), text_to_int(s[2:]))
        if is_numeric(s):
            return self._clock(self._adjust(text_to_int(s), 6), 0)
        for form in ("OCLOCK", "O'CLOCK", "O CLOCK"):
            if s.find(form) >= 2:
                h = text_to_int(s[: s.index(" ")]) if " " in s else 0
                return self._clock(self._adjust(h, "oclock"), 0)
        n = count_word(s)
        for suffix, kw in (("MINUTES FROM NOW", "m+"), ("HOURS FROM NOW", "h+"),
                           ("MINUTES AGO", "m-"), ("HOURS AGO", "h-")):
            if ends_with(s, suffix):
                sign = 1 if kw[1] == "+" else -1
                if kw[0] == "m":
                    return add_span(now, minutes=sign * n)
                return add_span(now, hours=sign * n)
        if first_word_numeric(s):
            n = text_to_int(s[: s.index(" ")])
            rest = trim(s[s.index(" ") + 1:])
            if n >= 59 or n <= 0:
                return None
            for prefix, k, sign in (("MINUTES TILL ", 12, -1), ("TILL ", 4, -1), ("TIL ", 3, -1),
                                    ("MINUTES UNTIL ", 13, -1), ("UNTIL ", 5, -1),
                                    ("MINUTES PAST ", 12, 1), ("PAST ", 4, 1),
                                    ("MINUTES AFTER ", 13, 1), ("AFTER ", 5, 1)):
                if starts_with(rest, prefix):
                    inner = self.time_phrase(rest[k:])
                    if inner is None:
                        return None
                    return add_span(inner, minutes=sign * n)
            return None
        if starts_with(s, "HALF PAST "):
            inner = self.time_phrase(s[10:])
            if inner is None:
                return None
            return add_span(inner, minutes=30)
        return None

    # ----- calendar helpers
    @staticmethod
    def is_leap(y):
        return y % 4 == 0 and (y % 100 != 0 or y % 400 == 0)

    def days_in_month(self, m, y):
        if m in (1, 3, 5, 7, 8, 10, 12):
            return 31
        if m in (4, 6, 9, 11):
            return 30
        if m == 2:
            return 29 if self.is_leap(y) else 28
        return 0

    def add_months(self, n, frm):
        if not valid(frm):
            return INVALID
        d, m, y = frm.day, frm.month, frm.year
        i = 0
        while i < n:
            if not 100 <= y <= 9999:
                return INVALID
            m += 1
            if m > 12:
                m, y = 1, y + 1
            dim = self.days_in_month(m, y)
            if d > dim:
                d -= dim
                m += 1
                if m > 12:
                    m, y = 1, y + 1
            i += 1
        return set_date(y, m, d)

    def subtract_months(self, n, frm):
        if not valid(frm):
            return INVALID
        d, m, y = frm.day, frm.month, frm.year
        i = 0
        while i < n:
            if not 100 <= y <= 9999:
                return INVALID
            m -= 1
            if m < 1:
                m, y = 12, y - 1
            if d > self.days_in_month(m, y):
                m -= 1
                if m < 1:
                    m, y = 12, y - 1
            i += 1
        return set_date(y, m, d)

    @staticmethod
    def nth_in_month(n, w, month, year):
        if not 100 <= year <= 9999:
            return None
        count = 0
        day = _dt.datetime(year, month, 1)
        while day.month == month:
            if weekday(day) == w:
                count += 1
                if count == n:
                    return day
            day += _dt.timedelta(days=1)
        return None

    def upcoming_nth(self, n, w, month):
        y = self.now.year
        a = self.nth_in_month(n, w, month, y)
        if a is None:
            return INVALID
        if self.passed(a):
            a = self.nth_in_month(n, w, month, y + 1)
            return a if a is not None else INVALID
        return a

    @staticmethod
    def easter(y):
        y &= 0xFFFF
        if y < 1700:
            c = 4
        elif y < 1800:
            c = 5
        elif y < 1900:
            c = 6
        elif y < 2100:
            c = 0
        elif y < 2200:
            c = 1
        elif y < 2300:
            c = 2
        elif y < 2500:
            c = 3
        else:
            c = 0
        a = y % 19
        d = (19 * a + 24) % 30
        e = (c + 2 * (y % 4) + 4 * (y % 7) + 6 * d + 5) % 7
        big_d = 22 + d + e
        return (4, big_d - 31) if big_d >= 32 else (3, big_d)

    # ----- holidays
    HOLIDAYS = [
        ("christmas", ["christmas", "xmas", "x-mas", "x-mass", "xmass", "x mass"]),
        ("christmas eve", ["christmas eve", "xmas eve", "x-mas eve", "x-mass eve", "xmass eve",
                           "x mass eve"]),
        ("new years", ["new years", "new years day"]),
        ("new years eve", ["new years eve", "new years eve day"]),
        ("halloween", ["halloween"]),
        ("july 4", ["July 4th", "July fourth", "July forth", "4th of July", "fourth of July",
                    "forth of July", "independence day"]),
        ("easter", ["easter", "easter sunday"]),
        ("good friday", ["good friday"]),
        ("ash wednesday", ["ash wednesday"]),
        ("veterans", ["veterans day", "veteran day"]),
        ("memorial", ["memorial day"]),
        ("labor", ["labor day"]),
        ("columbus", ["columbus day"]),
        ("thanksgiving", ["thanksgiving", "thanksgiving day"]),
        ("presidents", ["Washington's Birthday", "Washingtons Birthday", "Washington Birthday",
                        "presidents day", "president's day", "president day"]),
    ]
    FIXED = {"christmas": (12, 25), "christmas eve": (12, 24), "new years": (1, 1),
             "new years eve": (12, 31), "halloween": (10, 31), "july 4": (7, 4),
             "veterans": (11, 11)}
    NTH = {"labor": (1, 2, 9), "columbus": (2, 2, 10), "thanksgiving": (4, 5, 11),
           "presidents": (3, 2, 2)}

    def holiday_key(self, name):
        for key, names in self.HOLIDAYS:
            for n in names:
                if upper(n) == upper(name):
                    return key
        return None

    def passed(self, day):
        # A day has passed from its first moment on: at 00:00 on 4 July, "July 4th" is
        # already next year's.
        return day <= self.now

    def easter_date(self, y):
        m, d = self.easter(y)
        return set_date(y, m, d)

    def holiday_date(self, name, y):
        """None for FALSE, else the value (GetHolidayDate)."""
        if not 100 <= y <= 9999:
            return None
        key = self.holiday_key(name)
        if key is None:
            return None
        if key in self.FIXED:
            return set_date(y, *self.FIXED[key])
        if key == "easter":
            return self.easter_date(y)
        if key == "good friday":
            return add_span(self.easter_date(y), days=-2)
        if key == "ash wednesday":
            return add_span(self.easter_date(y), days=-46)
        if key == "memorial":
            for n in (6, 5, 4, 3):
                a = self.nth_in_month(n, 2, 5, y)
                if a is not None:
                    return a
            return None
        a = self.nth_in_month(*self.NTH[key], y)
        return a

    def holiday_alone(self, w):
        key = self.holiday_key(w)
        if key is None:
            return None
        y = self.now.year
        if key in ("christmas", "christmas eve", "new years eve", "halloween"):
            return set_date(y, *self.FIXED[key])
        if key == "new years":
            return set_date(y + 1, 1, 1)
        if key in ("july 4", "veterans"):
            a = set_date(y, *self.FIXED[key])
            return set_date(y + 1, *self.FIXED[key]) if self.passed(a) else a
        if key in ("easter", "good friday", "ash wednesday"):
            e = self.easter_date(y)
            if self.passed(e):
                e = self.easter_date(y + 1)
            back = {"easter": 0, "good friday": 2, "ash wednesday": 46}[key]
            return add_span(e, days=-back)
        if key == "memorial":
            for n in (6, 5, 4, 3):
                a = self.upcoming_nth(n, 2, 5)
                if valid(a):
                    return a
            return None
        a = self.upcoming_nth(*self.NTH[key])
        return a if valid(a) else None

    # ----- date grammar
    WEEKDAYS = ["SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"]
    FORMS = [(1, ["1ST", "1", "FIRST"]), (2, ["2ND", "2", "SECOND"]), (3, ["3RD", "3", "THIRD"]),
             (4, ["4TH", "4", "FOURTH", "FORTH"]), (5, ["5TH", "5", "FIFTH"])]

    def month_from_name(self, t):
        for i, name in enumerate(MONTHS):
            if equal_nc(t, name):
                return i + 1
            if name != "MAY" and equal_nc(t, name[:3]):
                return i + 1
        return 0

    def nth_weekday_before(self, n, w):
        d = add_span(self.now, days=-1)
        if n == 0:
            return d
        count = 0
        for _ in range(200):
            if weekday(d) == w:
                count += 1
                if count == n:
                    return d
            d = add_span(d, days=-1)
        return None

    def nth_weekday_after(self, n, w):
        d = add_span(self.now, days=1)
        if n == 0:
            return d
        count = 0
        for _ in range(200):
            if weekday(d) == w:
                count += 1
                if count == n:
                    return d
            d = add_span(d, days=1)
        return None

    def date_phrase(self, text):
        w = trim(text, True)
        now = self.now
        if is_numeric(w) and len(w) in (6, 8):
            built = w[:2] + "/" + w[2:4] + "/" + w[4:]
            v = std_parse(built, 2, now)
            if valid(v) and not is_zero_date(v):
                return v
        for family in (self.f_fixed, self.f_month_words, self.holiday_alone, self.f_year_words,
                       self.f_weekday_words, self.f_offsets, self.f_nth_weekday,
                       self.f_anchor_offsets, self.f_arithmetic, self.f_weekdays_ago,
                       self.f_weekdays_ahead, self.f_holiday_direction, self.f_holiday_year,
                       self.f_trailing):
            r = family(w)
            if r is not None:
                return r
        return None

    def f_fixed(self, w):
        table = {"TODAY": 0, "NOW": 0, "YESTERDAY": -1, "DAY BEFORE YESTERDAY": -2,
                 "TOMORROW": 1, "DAY AFTER TOMORROW": 2, "NEXT WEEK": 7, "LAST WEEK": -7}
        if w in table:
            return add_span(self.now, days=table[w])
        return None

    def f_month_words(self, w):
        if w == "NEXT MONTH":
            return self.add_months(1, self.now)
        if w == "LAST MONTH":
            return self.subtract_months(1, self.now)
        return None

    def f_year_words(self, w):
        now = self.now
        if w in ("NEXT YEAR", "THIS NEXT YEAR"):
            return set_date(now.year + 1, now.month, now.day)
        if w in ("PAST YEAR", "THIS PAST YEAR", "LAST YEAR", "THIS LAST YEAR"):
            return set_date(now.year - 1, now.month, now.day)
        return None

    def f_weekday_words(self, w):
        t = weekday(self.now)
        for i, name in enumerate(self.WEEKDAYS):
            if w in ("LAST " + name, "THIS PAST " + name, "PAST " + name):
                return add_span(self.now, days=-(((t - (i + 1) - 1) % 7) + 1))
        for i, name in enumerate(self.WEEKDAYS):
            if w in ("NEXT " + name, name):
                return add_span(self.now, days=((((i + 1) - t - 1) % 7) + 1))
        return None

    @staticmethod
    def _unit_group(unit, direction):
        return [a + " " + unit + s + " " + direction for s in ("", "S") for a in ("ONE", "1", "A")] \
            + [unit + " " + direction, unit + "S " + direction]

    def f_offsets(self, w):
        now = self.now
        n = count_word(w)
        if w in self._unit_group("DAY", "AGO"):
            return add_span(now, days=-1)
        if w in self._unit_group("DAY", "FROM NOW"):
            return add_span(now, days=1)
        if ends_with(w, " DAYS AGO") or ends_with(w, " DAY AGO"):
            return add_span(now, days=-n)
        if ends_with(w, " DAYS FROM NOW") or ends_with(w, " DAY FROM NOW"):
            return add_span(now, days=n)
        if ends_with(w, "WEEKS AGO") or ends_with(w, "WEEK AGO"):
            return add_span(now, days=-7 * n)
        if ends_with(w, "WEEKS FROM NOW") or ends_with(w, "WEEK FROM NOW"):
            return add_span(now, days=7 * n)
        fw = first_word_numeric(w)
        if w in self._unit_group("MONTH", "AGO"):
            return self.subtract_months(1, now)
        if w in self._unit_group("MONTH", "FROM NOW"):
            return self.add_months(1, now)
        if fw and (ends_with(w, " MONTHS AGO") or ends_with(w, " MONTH AGO")):
            return self.subtract_months(n, now)
        if fw and (ends_with(w, " MONTHS FROM NOW") or ends_with(w, " MONTH FROM NOW")):
            return self.add_months(n, now)
        if w in self._unit_group("YEAR", "AGO"):
            return self.subtract_months(12, now)
        if w in self._unit_group("YEAR", "FROM NOW"):
            return self.add_months(12, now)
        if fw and (ends_with(w, " YEARS AGO") or ends_with(w, " YEAR AGO")):
            return self.subtract_months(12 * n, now)
        if fw and (ends_with(w, " YEARS FROM NOW") or ends_with(w, " YEAR FROM NOW")):
            return self.add_months(12 * n, now)
        return None

    def f_nth_weekday(self, w):
        for wi, name in enumerate(self.WEEKDAYS):
            for n, forms in self.FORMS:
                for form in forms:
                    if starts_with(w, form + " " + name + " IN "):
                        last = trim(w[w.rindex(" ") + 1:]) if " " in w else w
                        month = self.month_from_name(last)
                        if month == 0:
                            return None
                        a = self.upcoming_nth(n, wi + 1, month)
                        return a if valid(a) else None
        return None

    ANCHOR_KEYWORDS = [("DAYS FROM ", "d", 1), ("DAYS AFTER ", "d", 1), ("DAYS BEFORE ", "d", -1),
                       ("WEEKS FROM ", "w", 1), ("WEEKS AFTER ", "w", 1),
                       ("WEEKS BEFORE ", "w", -1), ("MONTHS BEFORE ", "m", -1),
                       ("MONTHS FROM ", "m", 1), ("MONTHS AFTER ", "m", 1),
                       ("YEARS BEFORE ", "y", -1), ("YEARS FROM ", "y", 1),
                       ("YEARS AFTER ", "y", 1)]

    def f_anchor_offsets(self, w):
        if not first_word_numeric(w):
            return None
        n = count_word(w)
        rest = trim(w[w.index(" ") + 1:])
        for kw, unit, sign in self.ANCHOR_KEYWORDS:
            if starts_with(rest, kw):
                anchor = self.date_or_time(rest[len(kw):])
                if anchor is None:
                    return None
                if unit == "d":
                    return add_span(anchor, days=sign * n)
                if unit == "w":
                    return add_span(anchor, days=sign * 7 * n)
                months = n if unit == "m" else 12 * n
                if sign > 0:
                    return self.add_months(months, anchor)
                return self.subtract_months(months, anchor)
        return None

    OPERATORS = [(" + ", 1), (" +", 1), ("+ ", 1), ("+", 1), (" PLUS ", 1), (" - ", -1),
                 ("- ", -1), (" -", -1), ("-", -1), (" MINUS ", -1)]

    def f_arithmetic(self, w):
        for op, sign in self.OPERATORS:
            i = w.find(op)
            if i >= 0:
                break
        else:
            return None
        left, right = w[:i], w[i + len(op):]

        def unit_of(t):
            return t[t.index(" ") + 1:] if first_word_numeric(t) else None

        if is_numeric(left):
            n, anchor = text_to_int(left), right
        elif is_numeric(right):
            n, anchor = text_to_int(right), left
        elif unit_of(left) is not None and equal_nc(unit_of(left), "DAYS"):
            n, anchor = count_word(left), right
        elif unit_of(left) is not None and equal_nc(unit_of(left), "WEEKS"):
            n, anchor = 7 * count_word(left), right
        elif unit_of(right) is not None and equal_nc(unit_of(right), "DAYS"):
            n, anchor = count_word(right), left
        elif unit_of(right) is not None and equal_nc(unit_of(right), "WEEKS"):
            n, anchor = 7 * count_word(right), left
        else:
            return None
        a = self.date_or_time(anchor)
        if a is None:
            return None
        return add_span(a, days=sign * n)

    def f_weekdays_ago(self, w):
        for i, name in enumerate(self.WEEKDAYS):
            if ends_with(w, name + "S AGO") and first_word_numeric(w):
                return self.nth_weekday_before(count_word(w), i + 1)
        return None

    def f_weekdays_ahead(self, w):
        for i, name in enumerate(self.WEEKDAYS):
            for suffix in (name + "S FROM NOW", name + "S FROM TODAY"):
                if ends_with(w, suffix) and first_word_numeric(w):
                    return self.nth_weekday_after(count_word(w), i + 1)
        return None

    def f_holiday_direction(self, w):
        for prefix, drop, fwd in (("NEXT ", 5, True), ("THIS NEXT ", 10, True), ("LAST ", 5, False),
                                  ("PAST ", 5, False), ("THIS LAST ", 10, False),
                                  ("THIS PAST ", 10, False)):
            if starts_with(w, prefix):
                name = trim(w[drop:])
                y = self.now.year
                h = self.holiday_date(name, y)
                if h is None:
                    return None
                if fwd and valid(h) and self.passed(h):
                    h2 = self.holiday_date(name, y + 1)
                    h = h2 if h2 is not None else h
                elif not fwd and valid(h) and not self.passed(h):
                    h2 = self.holiday_date(name, y - 1)
                    h = h2 if h2 is not None else h
                return h
        return None

    def f_holiday_year(self, w):
        if not last_word_numeric(w):
            return None
        year = text_to_int(w[w.rindex(" ") + 1:])
        name = trim(w[: w.rindex(" ")])
        return self.holiday_date(name, year)

    def f_trailing(self, w):
        t = w[3:] if w[:3] == "IN " else w
        n = count_word(t)
        if w.endswith(" DAYS"):
            return add_span(self.now, days=n)
        if w.endswith(" WEEKS"):
            return add_span(self.now, days=7 * n)
        if w.endswith(" MONTHS"):
            return self.add_months(n, self.now)
        if w.endswith(" YEARS"):
            return self.add_months(12 * n, self.now)
        return None


def expected(phrase, mode, now, rule=0, morning=7):
    flags = {"date": 2, "time": 1, "both": 0}[mode]
    v = Parser(now, rule, morning).parse(phrase, flags)
    if v is None:
        return "unrecognized"
    if not valid(v):
        return "invalid"
    return fmt(v)
