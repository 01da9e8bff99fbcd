"""The Python module: answer types, options, bulk parsing and its batches."""

import datetime
import threading
import unittest

import vantrell

# Wednesday 18 December 2002, 10:00.
NOW = datetime.datetime(2002, 12, 18, 10, 0, 0)


class Answers(unittest.TestCase):
    def test_types_follow_the_mode_and_the_value(self):
        cases = [
            ("christmas", "date", datetime.datetime(2002, 12, 25)),
            ("christmas", "both", datetime.datetime(2002, 12, 25)),
            ("tomorrow", "date", datetime.datetime(2002, 12, 19, 10, 0)),
            ("2 weeks from now", "both", datetime.datetime(2003, 1, 1, 10, 0)),
            ("half past 7", "time", datetime.time(7, 30)),
            ("noon", "both", datetime.time(12, 0)),  # a clock time carries no date
            ("3/14/2002", "date", datetime.datetime(2002, 3, 14)),
            ("799", "time", None),  # read, but no such time
            ("blah", "both", None),
            ("", "both", None),
        ]
        for text, mode, expected in cases:
            with self.subTest(text=text, mode=mode):
                answer = vantrell.parse(text, now=NOW, mode=mode)
                self.assertEqual(answer, expected)
                self.assertIs(type(answer), type(expected))

    def test_explain_pairs_the_value_with_its_rule(self):
        self.assertEqual(vantrell.parse("3 days after christmas", now=NOW, explain=True),
                         (datetime.datetime(2002, 12, 28), "anchored offset > holiday: christmas"))
        self.assertEqual(vantrell.parse("799", mode="time", explain=True), (None, "clock number"))
        self.assertEqual(vantrell.parse("blah", now=NOW, explain=True), (None, None))

    def test_text_is_taken_whole(self):
        self.assertIsNone(vantrell.parse("christmas\0junk", now=NOW))
        self.assertIsNone(vantrell.parse("caf\u00e9", now=NOW))
        self.assertEqual(vantrell.parse(b"christmas", now=NOW, mode="date"),
                         datetime.datetime(2002, 12, 25))
        with self.assertRaises(TypeError):
            vantrell.parse(25)

    def test_version(self):
        self.assertRegex(vantrell.__version__, r"^\d+\.\d+\.\d+")


class ReferenceMoment(unittest.TestCase):
    def test_a_date_means_its_midnight(self):
        self.assertEqual(vantrell.parse("tomorrow", now=datetime.date(2002, 12, 18), mode="date"),
                         datetime.datetime(2002, 12, 19, 0, 0))

    def test_an_aware_moment_is_read_in_the_local_zone(self):
        aware = datetime.datetime(2002, 12, 18, 23, 30, tzinfo=datetime.timezone.utc)
        local = aware.astimezone().replace(tzinfo=None)
        self.assertEqual(vantrell.parse("tomorrow", now=aware, mode="date"),
                         local + datetime.timedelta(days=1))

    def test_without_a_moment_the_clock_counts(self):
        before = datetime.datetime.now().replace(microsecond=0)
        answer = vantrell.parse("now", mode="both")
        after = datetime.datetime.now()
        self.assertLessEqual(before, answer)
        self.assertLessEqual(answer, after)

    def test_a_wrong_moment_is_refused(self):
        with self.assertRaises(TypeError):
            vantrell.parse("today", now="2002-12-18")


class Options(unittest.TestCase):
    def test_hour_rule_by_name_or_number(self):
        for rule, number, hour in [("fixed", 0, 17), ("literal", 3, 5)]:
            with self.subTest(rule=rule):
                self.assertEqual(vantrell.parse("5", mode="time", hour_rule=rule).hour, hour)
                self.assertEqual(vantrell.parse("5", mode="time", hour_rule=number).hour, hour)
        self.assertEqual(
            vantrell.parse("8", mode="time", hour_rule="custom", morning_start=9).hour, 20)

    def test_bad_options_are_refused(self):
        for kwargs in [{"mode": "dates"}, {"grammar": "loose"}, {"hour_rule": "late"},
                       {"hour_rule": 4}, {"hour_rule": -1}, {"morning_start": 0},
                       {"morning_start": 12}]:
            with self.subTest(**kwargs):
                with self.assertRaises(ValueError):
                    vantrell.parse("today", **kwargs)
        with self.assertRaises(TypeError):
            vantrell.parse("today", "date")  # options are keywords only


class ParseMany(unittest.TestCase):
    PHRASES = ["christmas", "noon", "blah", b"tomorrow", "half past 7", "", "799"]

    def test_agrees_with_parse_in_order(self):
        for mode in ["date", "time", "both"]:
            with self.subTest(mode=mode):
                self.assertEqual(
                    vantrell.parse_many(self.PHRASES, now=NOW, mode=mode),
                    [vantrell.parse(p, now=NOW, mode=mode) for p in self.PHRASES])
        self.assertEqual(
            vantrell.parse_many(self.PHRASES, now=NOW, explain=True),
            [vantrell.parse(p, now=NOW, explain=True) for p in self.PHRASES])

    def test_takes_any_iterable_across_batches(self):
        # More phrases than one batch holds, from a generator: every answer in its place.
        count = 10007
        texts = ("christmas" if i % 3 else "blah" for i in range(count))
        answers = vantrell.parse_many(texts, now=NOW, mode="date")
        self.assertEqual(len(answers), count)
        for i in [0, 1, 2, 4095, 4096, 4097, 8192, count - 1]:
            expected = datetime.datetime(2002, 12, 25) if i % 3 else None
            self.assertEqual(answers[i], expected, i)
        self.assertEqual(vantrell.parse_many([], now=NOW), [])

    def test_errors_reach_the_caller(self):
        with self.assertRaises(TypeError):
            vantrell.parse_many(["christmas", 7])
        with self.assertRaises(TypeError):
            vantrell.parse_many(42)

        def failing():
            yield "christmas"
            raise RuntimeError("source failed")

        with self.assertRaisesRegex(RuntimeError, "source failed"):
            vantrell.parse_many(failing())

    def test_threads_keep_their_own_moment(self):
        # parse_many runs without the interpreter lock: threads overlap, each with its moment.
        results = {}

        def work(day):
            now = datetime.datetime(2010, 3, day, 9, 15)
            results[day] = vantrell.parse_many(["tomorrow"] * 20000, now=now, mode="date")

        threads = [threading.Thread(target=work, args=(day,)) for day in range(1, 9)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        for day, answers in results.items():
            expected = datetime.datetime(2010, 3, day + 1, 9, 15)
            self.assertEqual(set(answers), {expected}, day)


if __name__ == "__main__":
    unittest.main()
