"""Which cue was heard: the null sink's monitor, listened to while the program runs, cut into
the sounds it played, and each sound held frame by frame against the cue files.

Plain Python on purpose: two figures of each 10 ms frame, its loudness and its brightness, are
cheap to take with the array module and already set the seven cues apart (their lengths,
beats, fades and timbres differ), so the harness needs no numerical library and no helper
program of its own."""

import array
import math
import os
import subprocess
import sys
import tempfile
import time
import wave

RATE = 44100
FRAME = 441  # samples of a frame: 10 ms
FLOOR = -60.0  # dBFS; quieter is silence
SILENT = 32  # the highest sample of silence, about FLOOR
GAP = 25  # frames: a silence shorter than this lies inside one sound (the fanfare's rests)
# The monitor misses the first few tens of milliseconds of every stream (the server mixes a new
# stream into sound it has already handed to the monitor), so a cue may be heard from a few
# frames into it: those frames are not held against it.
MAX_LAG = 8  # frames either way in which a cue's start is looked for
MAX_GAIN = 6.0  # dB either way by which the sound server may have changed a cue's level
MISSING = 12.0  # dB under the cue's own level at which one of its frames counts as not heard
AUDIBLE = FLOOR + 15.0  # every frame of a cue louder than this must be heard


def frames_of(samples):
    """Each 10 ms frame of 16-bit samples as (level, brightness): its level in dBFS, FLOOR at
    least, and how much of it lies high up, the level of its sample-to-sample steps against
    its own (a drum's boom is dark, a bell or a trumpet bright)."""
    parts = []
    for start in range(1, len(samples) - FRAME + 1, FRAME):
        frame = samples[start:start + FRAME]
        parts.append((sum(x * x for x in frame),
                      sum((x - y) ** 2 for x, y in zip(frame, samples[start - 1:start + FRAME - 1]))))
    result = []
    for i in range(len(parts)):
        # Each figure is taken over the frame and its two neighbours, so that a cue heard a few
        # milliseconds off the frames' grid still gives nearly the same figures.
        around = parts[max(0, i - 1):i + 2]
        energy = sum(e for e, _ in around) + 1e-3
        steps = sum(d for _, d in around) + 1e-3
        level = 10 * math.log10(energy / (FRAME * len(around)) / 32768.0 ** 2)
        result.append((max(FLOOR, level), 10 * math.log10(steps / energy)))
    return result


def samples_of(data):
    samples = array.array("h")
    samples.frombytes(data[:len(data) // 2 * 2])
    if sys.byteorder == "big":  # the files and the monitor give little-endian samples
        samples.byteswap()
    return samples


def wav_frames(path):
    with wave.open(path, "rb") as f:
        if (f.getnchannels(), f.getsampwidth(), f.getframerate()) != (1, 2, RATE):
            raise ValueError("%s: not 44.1 kHz 16-bit mono" % path)
        return frames_of(samples_of(f.readframes(f.getnframes())))


def sounds(frames):
    """The sounds among frames, each the list of its frames, in the order heard."""
    spans = []
    for i, (level, _) in enumerate(frames):
        if level <= FLOOR:
            continue
        if spans and i - spans[-1][1] < GAP:
            spans[-1][1] = i + 1
        else:
            spans.append([i, i + 1])
    return [frames[start:end] for start, end in spans]


def trimmed(frames):
    """Frames from the first sounding one to the last; none for a silent file."""
    sounding = [i for i, (level, _) in enumerate(frames) if level > FLOOR]
    return frames[sounding[0]:sounding[-1] + 1] if sounding else []


class Match:
    """A heard sound held against one cue, at the start and gain at which they agree best.
    distance: over the time the sound was heard, the mean difference in level, plus that in
    brightness where both sound, in dB; missing: the frames of the cue that were not heard
    (all of its tail when it was cut off)."""

    def __init__(self, heard, cue):
        self.distance, self.gain, self.missing = math.inf, 0.0, []
        self.seconds = len(cue) * FRAME / RATE
        if not cue:
            return  # a silent cue file is like no heard sound at all
        loudest = max(level for level, _ in cue)
        for lag in range(-MAX_LAG, MAX_LAG + 1):
            pairs = [(heard[i + lag], cue[i] if i < len(cue) else (FLOOR, 0.0))
                     for i in range(max(0, -lag), len(heard) - lag)]
            gains = sorted(h[0] - c[0] for h, c in pairs if c[0] > loudest - 20) or [0.0]
            gain = min(MAX_GAIN, max(-MAX_GAIN, gains[len(gains) // 2]))
            level = sum(abs(h[0] - max(FLOOR, c[0] + gain)) for h, c in pairs)
            tone = sum(abs(h[1] - c[1]) for h, c in pairs if min(h[0], c[0] + gain) > AUDIBLE)
            distance = (level + tone) / len(pairs)
            if distance < self.distance:
                self.distance, self.gain, self.lag = distance, gain, lag
        # A frame of the cue is missing when the sound heard around its time is much quieter.
        def heard_around(i):
            return max((heard[j][0] for j in range(i - 1, i + 2) if 0 <= j < len(heard)), default=FLOOR)

        self.missing = [i for i in range(MAX_LAG, len(cue)) if cue[i][0] + self.gain > AUDIBLE
                        and heard_around(i + self.lag) < cue[i][0] + self.gain - MISSING]

    def heard_whole(self):
        return not self.missing

    def cut_at(self):
        """Where in the cue the first frame not heard lies, in seconds."""
        return self.missing[0] * FRAME / RATE if self.missing else None


class Cues:
    """The cue files of a folder, by file name."""

    def __init__(self, folder, names):
        self.frames = {name: trimmed(wav_frames(os.path.join(folder, name))) for name in names}

    def matches(self, heard):
        """Every cue held against a heard sound, the closest first."""
        return sorted(((name, Match(heard, cue)) for name, cue in self.frames.items()),
                      key=lambda pair: pair[1].distance)


class Listener:
    """The null sink's monitor, taken in small pieces as it plays, so that a test can wait for
    each sound to start and to end instead of guessing how long the program takes to play it."""

    def __init__(self):
        self.path = tempfile.mktemp(suffix=".s16", dir=os.environ.get("VELURIO_TEST_WORK"))
        with open(self.path, "wb") as out:
            self.process = subprocess.Popen(["parec", "--device=velurio_null.monitor", "--format=s16le",
                                             "--channels=1", "--rate=%d" % RATE, "--latency-msec=20"],
                                            stdout=out, stderr=subprocess.DEVNULL)
        self.read = 0  # bytes of the recording looked at so far
        time.sleep(0.3)

    def wait_for_sound(self, what, quiet=0.5, seconds=10.0):
        """Waits until a sound has been heard after what was looked at so far, followed by
        `quiet` seconds of recorded silence (or, should the monitor hand nothing over for a
        while, by six times as long without a sound)."""
        deadline = time.monotonic() + seconds
        heard, silent, last_heard = False, 0, None  # silent: samples of silence since the last sound
        with open(self.path, "rb") as recording:
            while time.monotonic() < deadline:
                recording.seek(self.read)
                samples = samples_of(recording.read())
                self.read += 2 * len(samples)
                loud = [i for i, x in enumerate(samples) if abs(x) > SILENT]
                if loud:
                    heard, last_heard, silent = True, time.monotonic(), len(samples) - 1 - loud[-1]
                else:
                    silent += len(samples)
                if heard and (silent >= quiet * RATE or time.monotonic() - last_heard > 6 * quiet):
                    return
                time.sleep(0.05)
        raise AssertionError(("%s: no end heard" if heard else "nothing heard after %s") % what)

    def frames(self):
        """The frames of everything recorded so far."""
        with open(self.path, "rb") as recording:
            return frames_of(samples_of(recording.read()))

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=5)
