"""The background music: a gentle 16-bar tune over a simple chord pattern in C major,
built so that its end joins its start when it loops.
"""
import instruments
from synth import Track

BEATS_PER_MINUTE = 100
BEAT = 60.0 / BEATS_PER_MINUTE
BAR = 4 * BEAT

# One chord per bar, as MIDI notes (root, third, fifth) around middle C.
C, AM, F, G, EM = (60, 64, 67), (57, 60, 64), (53, 57, 60), (55, 59, 62), (52, 55, 59)
CHORDS = [C, AM, F, G, C, EM, F, G, AM, F, C, G, F, G, C, C]

# Per bar, the melody's notes as (start beat, length in beats, MIDI note).
MELODY = [
    [(0, 1.5, 76), (1.5, 0.5, 74), (2, 1, 72), (3, 1, 79)],
    [(0, 2, 76), (2, 1, 72), (3, 1, 69)],
    [(0, 1.5, 77), (1.5, 0.5, 76), (2, 1, 74), (3, 1, 72)],
    [(0, 3, 74), (3, 1, 71)],
    [(0, 1, 72), (1, 1, 76), (2, 1, 79), (3, 1, 76)],
    [(0, 2, 79), (2, 1, 76), (3, 1, 71)],
    [(0, 1, 77), (1, 1, 76), (2, 1, 74), (3, 1, 72)],
    [(0, 4, 74)],
    [(0, 1.5, 72), (1.5, 0.5, 71), (2, 1, 69), (3, 1, 76)],
    [(0, 2, 77), (2, 1, 76), (3, 1, 72)],
    [(0, 1, 76), (1, 1, 79), (2, 2, 79)],
    [(0, 1.5, 74), (1.5, 0.5, 76), (2, 2, 74)],
    [(0, 1, 72), (1, 1, 74), (2, 1, 77), (3, 1, 76)],
    [(0, 2, 74), (2, 1, 71), (3, 1, 74)],
    [(0, 4, 72)],
    # The pick-up notes at the end lead back into the first bar.
    [(2, 1, 72), (3, 1, 74)],
]

# Chord tones picked in eighth notes: root, fifth, octave, third above.
ARPEGGIO = [(0, 0), (2, 0), (0, 12), (1, 12), (0, 12), (2, 0), (1, 0), (2, 0)]


def add_bar(track, start, chord, melody):
    for note in chord:
        track.add(start, instruments.pad(note, BAR + 0.5), gain=0.10)
    root = chord[0] - 24
    track.add(start, instruments.pluck(root, 2 * BEAT), gain=0.45)
    track.add(start + 2 * BEAT, instruments.pluck(root + 7, 2 * BEAT), gain=0.35)
    for step, (tone, octave) in enumerate(ARPEGGIO):
        track.add(start + step * BEAT / 2,
                  instruments.pluck(chord[tone] + octave, BEAT), gain=0.10)
    for beat, length, note in melody:
        track.add(start + beat * BEAT, instruments.flute(note, length * BEAT), gain=0.35)


def music():
    track = Track(len(CHORDS) * BAR, loop=True, peak=0.6)  # sits under the effects
    for bar, (chord, melody) in enumerate(zip(CHORDS, MELODY)):
        add_bar(track, bar * BAR, chord, melody)
    return track
