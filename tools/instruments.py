"""The timbres the sounds are played with, built on synth.voice."""
from synth import midi_hz, voice

# Bright partials that fade fast: a small bell or glockenspiel.
BELL = [(1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.08)]
# Mostly odd partials: a soft square wave, the classic coin sound.
SOFT_SQUARE = [(1, 1.0), (3, 0.3), (5, 0.12), (7, 0.05)]
# Warm, few partials: pads and bass.
WARM = [(1, 1.0), (2, 0.25), (3, 0.08)]
FLUTE = [(1, 1.0), (2, 0.15), (3, 0.05)]


def bell(note, seconds, decay=0.35):
    return voice(midi_hz(note), seconds, BELL, decay=decay, release=0.08)


def coin(note, seconds):
    return voice(midi_hz(note), seconds, SOFT_SQUARE, decay=seconds / 3, release=0.03)


def pluck(note, seconds):
    return voice(midi_hz(note), seconds, WARM, attack=0.004, decay=seconds / 2.5, release=0.1)


def pad(note, seconds):
    return voice(midi_hz(note), seconds, WARM, attack=0.4, release=0.6)


def flute(note, seconds, vibrato=0.004):
    return voice(midi_hz(note), seconds, FLUTE, attack=0.04, release=0.12, vibrato=vibrato)
