"""The speech measures on made-up sounds whose answers are known.

run: /usr/bin/python3 assets/src/tools/speech_test.py
"""
import unittest

import numpy as np

import speech

RATE = 22050


def voiced(seconds, start_hz, end_hz=None):
    """A buzzy tone (three harmonics) gliding evenly in semitones from start_hz to end_hz."""
    end_hz = end_hz or start_hz
    t = np.arange(int(seconds * RATE)) / RATE
    hz = start_hz * (end_hz / start_hz) ** (t / seconds)
    phase = 2 * np.pi * np.cumsum(hz) / RATE
    return 0.3 * (np.sin(phase) + 0.5 * np.sin(2 * phase) + 0.25 * np.sin(3 * phase))


def silence(seconds):
    return np.zeros(int(seconds * RATE))


class PitchTest(unittest.TestCase):
    def test_glides_are_measured_in_semitones(self):
        # (from Hz, to Hz, 10th-90th percentile range, rise at the end, fall to the end,
        #  median Hz, 90th percentile Hz)
        for start, end, span, rise, fall, median, top in [
                (200, 400, 9.6, 5.6, 0.0, 283, 373), (400, 200, 9.6, 0.0, 12.0, 283, 373),
                (250, 250, 0.0, 0.0, 0.0, 250, 250)]:
            with self.subTest(start=start, end=end):
                glide = np.concatenate([voiced(1.0, start, end), silence(0.1)])
                track = speech.pitch_track(glide, RATE)
                self.assertGreater(np.count_nonzero(~np.isnan(track)), 80)
                self.assertAlmostEqual(speech.semitone_range(track), span, delta=0.5)
                self.assertAlmostEqual(speech.final_rise(track), rise, delta=0.6)
                self.assertAlmostEqual(speech.final_fall(track), fall, delta=0.6)
                for measured, expected in [(speech.pitch_percentile(track, 50), median),
                                           (speech.pitch_percentile(track, 90), top),
                                           (speech.end_pitch(track), end)]:
                    self.assertLess(abs(12 * np.log2(measured / expected)), 0.5)

    def test_silence_and_noise_have_no_pitch(self):
        noise = np.random.default_rng(1).uniform(-0.3, 0.3, RATE // 2)
        track = speech.pitch_track(np.concatenate([silence(0.2), noise]), RATE)
        self.assertLess(np.count_nonzero(~np.isnan(track)), 5)
        self.assertEqual(speech.semitone_range(track), 0.0)
        self.assertTrue(np.isnan(speech.pitch_percentile(np.full(10, np.nan), 50)))
        self.assertTrue(np.isnan(speech.end_pitch(np.full(10, np.nan))))


class TimingTest(unittest.TestCase):
    def test_pauses_tail_and_speaking_time(self):
        x = np.concatenate([silence(0.1), voiced(0.5, 250), silence(0.3), voiced(0.4, 250),
                            silence(0.05), voiced(0.3, 250), silence(0.2)])
        found = speech.pauses(x, RATE)
        self.assertEqual(len(found), 1, 'a 0.05 s gap inside a sentence is no pause')
        self.assertAlmostEqual(found[0], 0.3, delta=0.02)
        self.assertAlmostEqual(speech.tail(x, RATE), 0.2, delta=0.02)
        self.assertAlmostEqual(speech.speaking_time(x, RATE), 1.25, delta=0.03)

    def test_level_leaves_pauses_out(self):
        tone = voiced(0.5, 250)
        with_pause = np.concatenate([tone, silence(1.0), tone])
        self.assertAlmostEqual(speech.speech_level(with_pause, RATE), speech.speech_level(tone, RATE),
                               delta=0.2)


class SyllableTest(unittest.TestCase):
    def test_vowels_and_diphthongs_count_once(self):
        for phonemes, count in [("h 'a l o:", 2), ("b 'aI n A: @", 3), ("_! 'o: s t 3 _! ,aI", 3),
                                ("p 'U m @ l n ,E s t", 3), ("S 'Y: n", 1), ("ts 'I m 3", 2)]:
            with self.subTest(phonemes=phonemes):
                self.assertEqual(speech.syllables(phonemes), count)


if __name__ == '__main__':
    unittest.main()
