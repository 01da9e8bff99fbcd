#!/usr/bin/env python3
"""Writes the conformance table: phrases, modes, reference moments and what
vantrell-parse must answer, one tab-separated row each.

Two sources feed the table.  The worked examples are written out by hand,
answer included, in conformance_examples.tsv, and the script stops when the
reference model disagrees with one of them.  The sweeps (every weekday phrase
on every weekday, every holiday around its dates from 1990 to 2040, offsets
across month ends and leap days, the clock numbers under every hour rule ...)
take their answers from the model.  The build runs it (tests/tools/CMakeLists.txt):

    python3 tests/tools/make_conformance_table.py --output build/tests/tools/conformance_table.tsv
"""

import datetime as dt
import os
import sys

import random

from conformance_oracle import MONTHS as MONTHS_FULL
from conformance_oracle import Parser, expected, upper

D = dt.datetime
OUTPUT = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--output" else None
if len(sys.argv) > 1 and OUTPUT is None:
    sys.exit("usage: make_conformance_table.py [--output FILE]")
WED = D(2002, 12, 18, 10, 0, 0)  # Wednesday 18 December 2002, 10:00

rows = []
hand_mismatches = []


def moment(v):
    return v.strftime("%Y-%m-%d %H:%M:%S") if v.year >= 1000 else "%04d%s" % (
        v.year, v.strftime("-%m-%d %H:%M:%S"))


def add(group, phrase, mode, now, rule=0, morning=7, want=None):
    got = expected(phrase, mode, now, rule, morning)
    if want is not None and want != got:
        hand_mismatches.append((group, phrase, mode, moment(now), rule, morning, want, got))
    rows.append((group, mode, moment(now), rule, morning, phrase, want if want is not None else got))


# ------------------------------------------------------------------ worked examples
# conformance_examples.tsv holds them in the table's own shape: group, mode, reference moment,
# hour rule, morning-start hour, phrase (a backslash escapes a tab or a backslash), answer.
EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "conformance_examples.tsv")


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            i += 1
            out.append("\t" if text[i] == "t" else text[i])
        else:
            out.append(text[i])
        i += 1
    return "".join(out)


with open(EXAMPLES, encoding="ascii") as examples:
    for number, line in enumerate(examples, 1):
        if line.startswith("#") or not line.strip():
            continue
        fields = line.rstrip("\n").split("\t")
        if len(fields) != 7:
            sys.exit("%s:%d: %d fields, not 7" % (EXAMPLES, number, len(fields)))
        group, mode, now, rule, morning, phrase, want = fields
        add(group, unescape(phrase), mode, dt.datetime.strptime(now, "%Y-%m-%d %H:%M:%S"),
            int(rule), int(morning), want)

if hand_mismatches:
    for m in hand_mismatches:
        print("worked example and model disagree:", m, file=sys.stderr)
    sys.exit(1)

# ================================================================== sweeps
# Reference moments: every weekday, month ends, leap days, midnight, the last second.
REFS = [D(2002, 12, 18, 10), D(2002, 12, 19, 0), D(2002, 12, 20, 23, 59, 59), D(2002, 12, 21, 7, 30),
        D(2002, 12, 22, 12), D(2002, 12, 23, 18, 45), D(2002, 12, 24, 1, 5), D(2004, 2, 29, 9),
        D(2000, 2, 28, 14), D(2001, 1, 31, 6), D(2003, 3, 31, 20), D(1999, 12, 31, 23, 59, 59),
        D(2040, 1, 1, 0, 0, 1)]

for now in REFS:
    for p in ["today", "now", "yesterday", "day before yesterday", "tomorrow", "day after tomorrow",
              "next week", "last week", "next year", "last year", "this next year", "past year",
              "next month", "last month", "NEXT  MONTH"]:
        add("driver", p, "date", now)
        add("driver", p.upper(), "both", now)

for now in REFS:
    for name in Parser.WEEKDAYS:
        lo = name.lower()
        for p in ["last " + lo, "this past " + lo, "past " + lo, "next " + lo, lo,
                  name.capitalize(), "  NEXT   " + name + " "]:
            add("weekdays", p, "date", now)
        add("weekdays", "last " + lo, "both", now)

for i, now in enumerate(REFS[:7] + [D(2004, 2, 29, 9), D(2001, 1, 31, 6)]):
    for w, name in enumerate(Parser.WEEKDAYS):
        for n in [0, 1, 2, 5, 27, 28, 29, 30, -1]:
            add("weekdays", "%d %sS AGO" % (n, name), "date", now)
            suffix = ["FROM NOW", "FROM TODAY"][(n + w + i) % 2]
            add("weekdays", "%d %ss %s" % (n, name.lower(), suffix.lower()), "date", now)

for code, phrase in sorted(__import__("conformance_oracle").SHORTCUTS.items()):
    for now in [WED, D(2003, 1, 1, 0), D(2004, 7, 4, 15)]:
        add("normalize", code, "date", now)
        add("normalize", code.lower(), "both", now)
        add("normalize", " " + code + " ", "time", now)

# n-th weekday: every form, weekday and month name from references across a year
MONTH_WORDS = ["january", "FEB", "March", "apr", "may", "JUNE", "jul", "august", "sep", "OCT",
               "november", "dec", "JAN", "february", "mar", "april", "jun", "july", "aug",
               "september", "october", "nov", "december"]
NTH_REFS = [D(2002, m, d, h) for m, d, h in [(1, 1, 0), (2, 15, 10), (3, 31, 23), (5, 27, 0),
                                             (7, 4, 12), (8, 31, 6), (11, 21, 9), (12, 31, 18)]] + [
    D(2004, 2, 29, 12), D(2009, 5, 25, 0), D(2009, 5, 25, 10), D(2015, 10, 30, 8)]
k = 0
for now in NTH_REFS:
    for w, name in enumerate(Parser.WEEKDAYS):
        for n, forms in Parser.FORMS:
            for form in forms:
                month = MONTH_WORDS[k % len(MONTH_WORDS)]
                k += 1
                add("nth", "%s %s in %s" % (form.lower(), name.lower(), month), "date", now)
    for month in MONTH_WORDS:
        add("nth", "5th friday in " + month, "date", now)
        add("nth", "last monday in " + month, "date", now)

# holidays around their dates, 1990 to 2040
names = [n for _, group in Parser.HOLIDAYS for n in group]
for y in range(1990, 2041):
    p = Parser(D(y, 6, 1))
    days = set()
    for key in ["easter", "thanksgiving", "memorial", "labor", "columbus", "presidents"]:
        h = p.holiday_date(dict(Parser.HOLIDAYS)[key][0], y)
        days.add(h)
    days.update(D(y, m, d) for m, d in [(12, 25), (12, 24), (1, 1), (12, 31), (10, 31), (7, 4),
                                        (11, 11)])
    for i, day in enumerate(sorted(days)):
        for j, now in enumerate([day - dt.timedelta(days=1) + dt.timedelta(hours=13), day,
                                 day + dt.timedelta(hours=9, minutes=30)]):
            name = names[(y * 7 + i * 3 + j) % len(names)]
            add("holidays", name, "date", now)
            key = [k2 for k2, g in Parser.HOLIDAYS if name in g][0]
            first = dict(Parser.HOLIDAYS)[key][0]
            if upper(first) not in ("X-MAS", "X MASS"):
                add("holidays", first, "date", now)
    now = D(y, 3, 1 + y % 28, 8)
    for name in ["easter", "good friday", "ash wednesday", "memorial day", "thanksgiving",
                 "labor day", "columbus day", "presidents day"]:
        add("holidays", name, "date", now)
        add("holidays", "%s %d" % (name, y), "date", now)
    for prefix in ["next", "this next", "last", "past", "this last", "this past"]:
        for name in ["easter", "christmas", "memorial day", "July fourth", "thanksgiving day",
                     "good friday", "new years eve"]:
            add("holidays", "%s %s" % (prefix, name), "date", D(y, 1 + (y + len(name)) % 12, 15, 9))

# offsets from today across month ends and leap days
OFF_REFS = [D(2002, 1, 31, 9, 15), D(2002, 3, 31, 23), D(2004, 2, 29, 0), D(2003, 12, 31, 12),
            D(2000, 1, 30, 6), D(2001, 5, 31, 18), D(2002, 8, 31, 10), D(2003, 10, 31, 7)]
for now in OFF_REFS:
    for n in [0, 1, 2, 3, 5, 11, 12, 13, 24, 25, 100]:
        for unit in ["day", "days", "week", "weeks", "month", "months", "year", "years"]:
            for direction in ["ago", "from now"]:
                add("offsets", "%d %s %s" % (n, unit, direction), "date", now)
        for unit in ["days", "weeks", "months", "years"]:
            add("offsets", "in %d %s" % (n, unit), "date", now)
            add("offsets", "%d %s" % (n, unit), "both", now)
    for unit in ["DAY", "MONTH", "YEAR"]:
        for direction in ["AGO", "FROM NOW"]:
            for a in ["ONE", "1", "A", ""]:
                for s in ["", "S"]:
                    add("offsets", ("%s %s%s %s" % (a, unit, s, direction)).strip(), "date", now)

# anchored phrases: every keyword and operator with several anchors
ANCHORS = ["christmas", "next friday", "today", "easter 2004", "3rd thursday in november",
           "noon", "12252002", "last week"]
for now in [WED, D(2004, 2, 29, 12), D(2003, 1, 31, 8)]:
    for kw, unit, sign in Parser.ANCHOR_KEYWORDS:
        for i, anchor in enumerate(ANCHORS):
            n = [1, 2, 3, 13][i % 4]
            add("anchors", "%d %s%s" % (n, kw.lower(), anchor), "date", now)
    for op, _ in Parser.OPERATORS:
        for i, anchor in enumerate(ANCHORS):
            count = ["3", "2 days", "1 weeks", "10"][i % 4]
            add("anchors", anchor + op.lower() + count, "date", now)
            add("anchors", count + op.lower() + anchor, "both", now)

# clock numbers under every hour rule and current hour
for hour in [0, 5, 7, 9, 12, 15, 23]:
    now = D(2002, 12, 18, hour, 20)
    for rule in range(4):
        morning = [7, 7, 9, 7][rule]
        for text in ["0", "1", "6", "7", "8", "9", "11", "12", "13", "23", "24", "99", "100", "159",
                     "630", "730", "859", "960", "0000", "0030", "0645", "0830", "1159", "1200",
                     "1945", "2359", "2400", "2460", "5 oclock", "7 o'clock", "11 O CLOCK",
                     "10 till 6", "half past 3", "20 after 11", "noon", "midnight"]:
            add("time", text, "time", now, rule, morning)
        if rule == 2:
            for m in [1, 5, 11]:
                for text in ["4", "5", "10", "11", "12", "430", "0430", "1030"]:
                    add("time", text, "time", now, rule, m)
    for text in ["5 minutes from now", "45 minutes ago", "3 hours from now", "25 hours ago",
                 "30 MINUTES AGO", "5 minutes till midnight", "1 past midnight"]:
        add("time", text, "time", now)
        add("time", text, "both", now)

# literal readings of the text operations and the clock forms
for mode in ["time", "both", "date"]:
    for text in ["AT 5 OCLOCK", "5 O'CLOCK PM", "5 o'clock p.m.", "MINUTES FROM NOW", "-1", "-7",
                 "-12", "-13", "-30", "1-5", "-030", "-12345", "+3", "+3 days ago", "+3 months ago",
                 "007 days ago", "WEEK AGO", "WEEKS FROM NOW", "LASTWEEKS AGO", "IN3 DAYS", "DAYS",
                 "in 0 days", "HALF PAST 7 PM.", "10 till 5 p.m.", "half past", "half past noon",
                 "x-mas + 3", "new years eve - 1", "3 days before new years", "2 days from today",
                 "christmas eve 2010", "new years eve day 2010", "washington birthday 2010",
                 "Washington's Birthday", "president's day 2011", "next  easter", "this past thanksgiving",
                 "this next labor day", "last columbus day", "past veterans day", "sun day ago",
                 "1 - 1", "1-1", "12-25", "12 - 25", "3 days after 1st monday in may",
                 "2 days before 10 till midnight", "christmas - 2 weeks", "2 weeks - christmas",
                 "5 days - today", "today - 5 days", "today plus 2 days", "today minus 1 weeks",
                 "today + 1 week", "3 weeks from christmas eve", "1 years from easter 2004",
                 "13 months after 01312003", "1 months before 03312002", "1 months before 03292004"]:
        for now in [WED, D(2004, 2, 29, 0), D(2003, 7, 4, 16, 45)]:
            add("literal", text, mode, now)
            add("literal", text, mode, now, 3)

# edges of the representable range
for now in [D(9999, 12, 31, 12), D(9999, 12, 26, 8), D(100, 1, 1, 0), D(100, 1, 1, 12), D(100, 3, 1, 9)]:
    for text in ["tomorrow", "yesterday", "next week", "last week", "next year", "last year",
                 "next month", "last month", "christmas", "new years", "easter", "thanksgiving",
                 "memorial day", "good friday", "2 sundays ago", "2 sundays from now", "friday",
                 "last friday", "1 months from now", "1 months ago", "1 years ago", "3 days from now",
                 "christmas + 10", "today - 1", "3rd thursday in november", "july 4th",
                 "5 minutes ago", "15 hours from now", "100 years ago", "now", "noon"]:
        add("range", text, "date", now)
        add("range", text, "both", now)

# the standard parser's notations, in every mode
STD = ["3/14/2002", "03/14/02", "3-14-2002", "3.14.2002", "3/14/30", "3/14/29", "3/14/99", "3/14/00",
       "2/29/2004", "2/29/2003", "2/30/2004", "13/1/2002", "0/1/2002", "12/31/9999", "1/1/0100",
       "3/14", "12/25", "2/29", "2002-03-14", "2004-02-29", "2003-02-29", "2002-3-4",
       "March 14, 2002", "march 14 2002", "Mar 14, 2002", "14 Mar 2002", "14 march 2002", "dec 25",
       "DECEMBER 25", "25 dec", "sept 14", "may 5", "may 32", "feb 29", "14:30", "7:05", "07:05",
       "23:59:59", "0:00", "12:00", "14:30:15", "7 PM", "7 pm", "7pm", "7PM", "7:30pm", "7:30 PM",
       "12 AM", "12 PM", "12:30 AM", "11:59 PM", "1 am", "3/14/2002 14:30", "3/14/2002 7 PM",
       "3/14/2002 7:30pm", "dec 25 2002 10:15", "2002-03-14 08:00:00", "7:60", "25:00", "24:00",
       "7", "730", "1945", "122502", "4th", "July 4th", "may", "thursday", "march", "14:30 tomorrow",
       "7 a.m.", "7 A.M", "7 p. m.", "10:30 p.m.", "3/14/2002 7 p.m.", "dec 25 7 p.m.",
       "3/14/2002 7 a.m.", "march 14, 2002 10:30 P.M", "7   a.m.   ", "12 a.m.", "12 p.m.", "0 a.m."]
for text in STD:
    for mode in ["date", "time", "both"]:
        add("standard", text, mode, WED)
        add("standard", text, mode, D(2004, 6, 1, 0))

# every clock number of three and four digits under every hour rule
for hour in [0, 6, 7, 8, 11, 12, 13, 19, 23]:
    now = D(2003, 5, 6, hour, 40)
    for rule, morning in [(0, 7), (1, 7), (2, 7), (2, 1), (2, 11), (3, 7)]:
        for h in range(0, 25):
            for minute in ["00", "15", "59", "60"]:
                add("time", "%d%s" % (h, minute), "time", now, rule, morning)
                add("time", "%02d%s" % (h, minute), "time", now, rule, morning)
            add("time", str(h), "time", now, rule, morning)
            add("time", "%d oclock" % h, "time", now, rule, morning)

# shortcut codes inside phrases
for now in [WED, D(2003, 2, 1, 12)]:
    for text in ["3 days after XE", "L1 + 2", "2 weeks from N6", "next E", "last GF", "E 2005",
                 "THIS PAST TH", "2 days before NY", "T - 1", "TM+1", "DT - DY", "1 weeks after NW",
                 "10 till N", "half past N", "N + 3", "3 days from T", "LD 2010", "next CD", "PD-1",
                 "H 1999", "NYE 2000", "J4 + 1", "x 2005", "x-mas 2005", "x mass 2005", "xmas 2005",
                 "xmass eve 2005", "x-mass eve", "XMASS", "x mas", "n1 + n2"]:
        for mode in ["date", "both"]:
            add("normalize", text, mode, now)

# holidays with a year and with a direction, every name
for i, name in enumerate(names):
    for y in [1700, 1899, 1999, 2000, 2004, 2009, 2038, 2100, 2199, 2299, 2499, 2500, 9999]:
        add("holidays", "%s %d" % (name, y), "date", WED)
    for j, prefix in enumerate(["NEXT", "THIS NEXT", "LAST", "PAST", "THIS LAST", "THIS PAST"]):
        for k, now in enumerate([D(2002, 1, 1, 0), D(2002, 5, 27, 0), D(2002, 5, 27, 12),
                                 D(2002, 3, 31, 1), D(2002, 11, 28, 0), D(2002, 12, 25, 23)]):
            add("holidays", "%s %s" % (prefix, name), "date", now)
    add("holidays", name.lower(), "both", WED)
    add("holidays", name.upper(), "time", WED)

# tabs are white space for trimming and prefix tests, but not blanks
for text in ["2\tweeks from now", "3\tdays ago", "next\tfriday", "next\tchristmas", "last\teaster",
             "1st\tmonday in may", "10 till\t5", "half past\t7", "\vtoday\f", "today\t+ 1",
             "christmas\t+\t3", "3 days after\tchristmas", "\t\t", "t\t", "x\tmas", "--2502",
             "-12502", "12-502", "T_", "_T", "N1.", "(x)", "x,", "3 days after x.", "2 weeks from now."]:
    for mode in ["date", "time", "both"]:
        add("literal", text, mode, WED)

# anchors that parse to a value without a valid status
for text in ["3 days after 799", "2 months after 799", "799 + 3", "3 + 799", "today + 799",
             "1 years before 2960", "3 days after next year", "3 days after 1260", "2 weeks from 0799",
             "christmas -3 days", "christmas- 3", "christmas minus 3 days", "2 days +today",
             "today+ 2 days", "2 days before christmas - 1", "a m 7 a.m.", "AM. 7 AM."]:
    for mode in ["date", "time", "both"]:
        add("anchors", text, mode, D(2004, 2, 29, 10))

# values before the zero date, where the day count runs backwards and the time forwards
for m in [1, 7, 10, 29, 30, 31, 58]:
    for text in ["%d till midnight" % m, "%d till %d till midnight" % (m, m),
                 "%d past %d till midnight" % (m, m), "half past %d till midnight" % m,
                 "1 days before %d till 5" % m, "%d days before noon" % m, "%d till 5 - 2" % m,
                 "%d weeks before half past 5" % m, "midnight - %d" % m, "noon - %d" % m,
                 "%d months before noon" % m, "%d years before 10 till midnight" % m]:
        add("negative", text, "both", WED)
for now in [D(1899, 12, 30, 0, 3), D(1899, 12, 29, 10), D(1899, 12, 31, 23, 59, 59), D(1800, 3, 1, 6),
            D(1700, 2, 28, 12), D(1600, 2, 29, 12)]:
    for text in ["5 minutes ago", "2 hours ago", "3 hours from now", "yesterday", "tomorrow",
                 "next friday", "last sunday", "christmas", "easter", "good friday", "ash wednesday",
                 "thanksgiving", "2 weeks ago", "1 months ago", "next year", "3 days after christmas",
                 "2 sundays ago", "today - 1", "now", "in 2 weeks", "next month"]:
        add("negative", text, "both", now)
        add("negative", text, "date", now)

# n-th weekdays from moments spread over 1990 to 2040, each near the day it names
nth_rng = random.Random(1990)
for _ in range(3000):
    y = nth_rng.randint(1990, 2040)
    n, forms = nth_rng.choice(Parser.FORMS)
    w = nth_rng.randint(1, 7)
    month = nth_rng.randint(1, 12)
    day = Parser.nth_in_month(n, w, month, y) or D(y, month, 28)
    now = day + dt.timedelta(days=nth_rng.choice([-1, 0, 0, 1]),
                             hours=nth_rng.choice([0, 0, 9, 23]))
    name = nth_rng.choice([MONTHS_FULL[month - 1], MONTHS_FULL[month - 1][:3]]) if month != 5 else "may"
    add("nth", "%s %s in %s" % (nth_rng.choice(forms), Parser.WEEKDAYS[w - 1], name), "date", now)

# random strings of grammar words, for what no one thought to write out
from conformance_oracle import normalize_ampm, std_parse
TOKENS = ["1 ", "2 ", "3 ", "-", "+", " ", "DAYS ", "WEEKS ", "MONTHS ", "YEARS ", "DAY ", "FROM ",
          "AFTER ", "BEFORE ", "AGO", "NOW", "TODAY", "X", "E", "H", "NEXT ", "LAST ", "THIS ", "PAST ",
          "HALF ", "TILL ", "OCLOCK", "O'CLOCK", "A.M.", "P M", "99999999999", "0", "12", "1945", "799",
          "122502", "SUNDAYS ", "MONDAY ", "FRIDAYS ", "IN ", "1ST ", "5TH ", "FOURTH ", "FEBRUARY",
          "MAY", "NOV", "MEMORIAL DAY", "EASTER ", "CHRISTMAS ", "EVE", "THANKSGIVING", "2005 ", "9999",
          "100", "30", "PLUS ", "MINUS ", "NOON", "MIDNIGHT", "TOMORROW", "YESTERDAY", "WEEK ", "YEAR ",
          "MINUTES ", "HOURS ", "PAST ", "UNTIL ", "TIL ", "OF ", "JULY ", "4TH ", "NEW YEARS",
          "GOOD FRIDAY", "6", "58", "59", "-3 ", "A ", "ONE "]
rng = random.Random(2002)
RANDOM_NOWS = [WED, D(2004, 2, 29, 0), D(2003, 5, 26, 13, 30), D(2001, 12, 31, 23, 59, 59),
               D(2009, 3, 31, 7)]
made = 0
while made < 6000:
    text = "".join(rng.choice(TOKENS) for _ in range(rng.randint(1, 7)))
    if rng.random() < 0.5:
        text = text.lower()
    now = rng.choice(RANDOM_NOWS)
    mode = rng.choice(["date", "time", "both"])
    rule, morning = rng.choice([(0, 7), (0, 7), (1, 7), (2, 9), (2, 1), (3, 7)])
    # keep to texts that the standard parser plainly rejects: its wider notations are its own
    if std_parse(normalize_ampm(text), 0, now) is not None or std_parse(text, 2, now) is not None:
        continue
    if any(m in upper(text) for m in ["FEBRUARY", "MAY", "NOV", "JULY"]) and any(
            c.isdigit() for c in text):
        continue
    add("random", text, mode, now, rule, morning)
    made += 1

seen = set()
unique = []
for row in rows:
    if row[1:6] in seen:
        continue
    seen.add(row[1:6])
    unique.append(row)
rows = unique

lines = []
for row in rows:
    group, mode, now, rule, morning, phrase, want = row
    esc = phrase.replace("\\", "\\\\").replace("\t", "\\t")
    lines.append("\t".join([group, mode, now, str(rule), str(morning), esc, want]) + "\n")
if OUTPUT is None:
    sys.stdout.writelines(lines)
else:
    # Whole or not at all: a build that stops half-way must not leave a short table behind.
    with open(OUTPUT + ".part", "w", encoding="ascii") as out:
        out.writelines(lines)
    os.replace(OUTPUT + ".part", OUTPUT)
