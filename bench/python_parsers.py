#!/usr/bin/env python3
"""Phrases per second of the Python module against dateparser and parsedatetime.

    PYTHONPATH=build/python python3 bench/python_parsers.py [--corpus FILE] [--seconds S]

Every parser reads the same phrases from the same reference moment. vantrell is timed one
call at a time and through parse_many; the others one call at a time (they have no bulk
entry). A parser that is not installed is skipped with a message. The figure is phrases per
second over the whole corpus, repeated until S seconds have passed (at least one pass).
"""

import argparse
import warnings
import datetime
import sys
import time

# Phrases people type: recognized and not, dates and times.
PHRASES = [
    "today", "tomorrow", "yesterday", "now", "noon", "midnight", "christmas",
    "christmas eve", "new years eve", "halloween", "easter", "thanksgiving", "memorial day",
    "next week", "last week", "next month", "last year", "next friday", "last sunday",
    "monday", "2 weeks from now", "3 days ago", "5 days from now", "2 tuesdays from now",
    "3 days after christmas", "2 weeks before easter", "3rd thursday in november",
    "last monday in may", "first friday in june", "half past 7", "quarter to 3",
    "15 after 8", "10 till 5", "7 p.m.", "7pm", "14:30", "3/14/2002", "12/25/2026",
    "march 14", "in a week", "tomorrow at 3pm", "a week ago", "blah", "the day after",
    "yesterday morning", "12 noon", "5", "1 hour from now", "next year", "4th of july",
]

NOW = datetime.datetime(2002, 12, 18, 10, 0, 0)


def rate(seconds, phrases, one_pass):
    """Phrases per second of one_pass over phrases, repeated for about `seconds`."""
    done = 0
    start = time.perf_counter()
    while True:
        one_pass(phrases)
        done += len(phrases)
        elapsed = time.perf_counter() - start
        if elapsed >= seconds:
            return done / elapsed


def bench_vantrell(seconds, phrases):
    try:
        import vantrell
    except ImportError as error:
        print(f"vantrell: skipped ({error}; set PYTHONPATH to the built module's folder)")
        return
    parse = vantrell.parse

    def one_at_a_time(items):
        for p in items:
            parse(p, now=NOW)

    # parse_many gets a long list, as bulk work would hand it over.
    bulk = phrases * max(1, 20000 // len(phrases))

    def many(items):
        vantrell.parse_many(items, now=NOW)

    understood = sum(1 for v in vantrell.parse_many(phrases, now=NOW) if v is not None)
    print(f"vantrell {vantrell.__version__}: understood {understood}/{len(phrases)}")
    print(f"  vantrell.parse_many     {rate(seconds, bulk, many):>12,.0f} phrases/s")
    print(f"  vantrell.parse          {rate(seconds, phrases, one_at_a_time):>12,.0f} phrases/s")


def bench_dateparser(seconds, phrases):
    try:
        import dateparser
    except ImportError:
        print("dateparser: skipped (not installed; Debian: python3-dateparser)")
        return
    settings = {"RELATIVE_BASE": NOW}
    parser = dateparser.DateDataParser(languages=["en"], settings=settings)

    def one_at_a_time(items):
        for p in items:
            parser.get_date_data(p)

    understood = sum(1 for p in phrases if parser.get_date_data(p).date_obj is not None)
    print(f"dateparser {getattr(dateparser, '__version__', '?')}: understood "
          f"{understood}/{len(phrases)}")
    print(f"  DateDataParser (en)     {rate(seconds, phrases, one_at_a_time):>12,.0f} phrases/s")


def bench_parsedatetime(seconds, phrases):
    try:
        import parsedatetime
    except ImportError:
        print("parsedatetime: skipped (not installed; Debian: python3-parsedatetime)")
        return
    calendar = parsedatetime.Calendar()
    source = NOW.timetuple()

    def one_at_a_time(items):
        for p in items:
            calendar.parseDT(p, sourceTime=source)

    understood = sum(1 for p in phrases if calendar.parse(p, sourceTime=source)[1] != 0)
    print(f"parsedatetime {getattr(parsedatetime, '__version__', '?')}: understood "
          f"{understood}/{len(phrases)}")
    print(f"  Calendar.parseDT        {rate(seconds, phrases, one_at_a_time):>12,.0f} phrases/s")


def main():
    warnings.simplefilter("ignore")  # the others' deprecation notices would break the table
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--corpus", help="phrases, one per line (default: a built-in list)")
    ap.add_argument("--seconds", type=float, default=2.0, help="time per measurement")
    args = ap.parse_args()
    phrases = PHRASES
    if args.corpus:
        with open(args.corpus, encoding="utf-8") as f:
            phrases = [line.rstrip("\r\n") for line in f if line.strip()]
    print(f"{len(phrases)} phrases, reference moment {NOW}, Python {sys.version.split()[0]}")
    bench_vantrell(args.seconds, phrases)
    bench_dateparser(args.seconds, phrases)
    bench_parsedatetime(args.seconds, phrases)


if __name__ == "__main__":
    main()
