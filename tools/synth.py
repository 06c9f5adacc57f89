"""A small additive synthesizer: voices are sums of sine partials under an envelope,
mixed into a float buffer and written as 16-bit mono WAV.
"""
import array
import math
import sys
import wave

RATE = 22050
PEAK = 0.8  # about -2 dBFS: loud, but clear of clipping


def midi_hz(note):
    """Frequency of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def voice(freq, seconds, partials, attack=0.005, decay=None, release=0.05, vibrato=0.0):
    """One note as a list of samples.

    partials: (frequency multiple, amplitude) pairs. decay: time constant of an
    exponential fade in seconds, or None for a held note. The attack and the
    release ramps keep the note's ends free of clicks.
    """
    count = int(seconds * RATE)
    out = [0.0] * count
    step = 2.0 * math.pi * freq / RATE
    phase = 0.0
    for i in range(count):
        t = i / RATE
        level = min(1.0, t / attack) * min(1.0, (seconds - t) / release)
        if decay is not None:
            level *= math.exp(-t / decay)
        out[i] = level * sum(a * math.sin(phase * m) for m, a in partials)
        # Vibrato bends the pitch by up to `vibrato` (a fraction), five times a second.
        phase += step * (1.0 + vibrato * math.sin(2.0 * math.pi * 5.0 * t))
    return out


class Track:
    """A mono buffer of fixed length that notes are mixed into."""

    def __init__(self, seconds, loop=False, peak=PEAK):
        self.samples = [0.0] * int(round(seconds * RATE))
        # A looping track wraps notes that ring past its end back to its start,
        # so the end joins the start without a seam.
        self.loop = loop
        self.peak = peak

    def add(self, at_seconds, notes, gain=1.0):
        start = int(round(at_seconds * RATE))
        length = len(self.samples)
        for i, value in enumerate(notes):
            index = start + i
            if index >= length:
                if not self.loop:
                    break
                index %= length
            self.samples[index] += gain * value

    def normalised(self):
        loudest = max(abs(v) for v in self.samples) or 1.0
        return [v * self.peak / loudest for v in self.samples]

    def write_wav(self, path):
        pcm = array.array("h", (int(round(v * 32767)) for v in self.normalised()))
        if sys.byteorder == "big":
            pcm.byteswap()  # WAV samples are little-endian
        with wave.open(path, "wb") as f:
            f.setnchannels(1)
            f.setsampwidth(2)
            f.setframerate(RATE)
            f.writeframes(pcm.tobytes())
