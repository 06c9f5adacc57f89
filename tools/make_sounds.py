"""Synthesizes the game's six sound effects and its music loop into assets/sounds/.

Run from the repository root: /usr/bin/python3 tools/make_sounds.py
"""
import os
import random

import instruments
from music_score import music
from synth import RATE, Track

OUT_DIR = os.path.join("assets", "sounds")


def click():
    """A short soft tick: a high blip with a breath of noise on its start."""
    track = Track(0.06, peak=0.5)  # heard at every touch: kept quieter
    track.add(0, instruments.bell(96, 0.05, decay=0.012))
    noise = random.Random(1)  # seeded, so the file comes out the same every run
    burst = [noise.uniform(-1, 1) * (1 - i / 60) for i in range(60)]
    track.add(0, burst, gain=0.15)
    return track


def get_score():
    """Two rising bell notes: a pair is gone."""
    track = Track(0.5)
    track.add(0.0, instruments.bell(88, 0.35, decay=0.12))
    track.add(0.07, instruments.bell(95, 0.43, decay=0.15))
    return track


def coins():
    """The classic two-step coin chirp."""
    track = Track(0.55)
    track.add(0.0, instruments.coin(83, 0.08))
    track.add(0.08, instruments.coin(88, 0.47))
    return track


def level_complete():
    """A rising arpeggio that settles on a ringing chord."""
    track = Track(1.4)
    for step, note in enumerate((72, 76, 79, 84)):
        track.add(step * 0.1, instruments.bell(note, 1.4 - step * 0.1, decay=0.4))
    for note in (60, 64, 67):
        track.add(0.3, instruments.pad(note, 1.1), gain=0.3)
    return track


def lose():
    """Four slow falling notes, the last one wavering."""
    track = Track(1.9)
    for step, note in enumerate((67, 66, 65)):
        track.add(step * 0.32, instruments.flute(note, 0.34, vibrato=0.0))
    track.add(0.96, instruments.flute(64, 0.94, vibrato=0.006))
    for note in (40, 47):
        track.add(0.96, instruments.pad(note, 0.94), gain=0.4)
    return track


def win():
    """A short fanfare: a quick run up into a bright held chord."""
    track = Track(2.3)
    for step, note in enumerate((67, 72, 76)):
        track.add(step * 0.11, instruments.pluck(note, 0.2))
    chord_at = 0.36
    for note in (72, 76, 79, 84):
        track.add(chord_at, instruments.bell(note, 1.9, decay=0.6), gain=0.7)
        track.add(chord_at, instruments.pad(note - 12, 1.9), gain=0.25)
    return track


SOUNDS = {
    "click": click, "getScore": get_score, "coins": coins,
    "levelComplete": level_complete, "lose": lose, "win": win, "music": music,
}


def write_licence():
    with open(os.path.join(OUT_DIR, "LICENSE"), "w", encoding="utf-8") as f:
        f.write("Made for Pairline by tools/make_sounds.py; part of the game's sources,\n"
                "under the same terms as the rest of the project.\n"
                f"Every sound here is synthesized (16-bit mono PCM, {RATE} Hz); "
                "no recording is used.\n")


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, make in SOUNDS.items():
        make().write_wav(os.path.join(OUT_DIR, name + ".wav"))
    write_licence()


if __name__ == "__main__":
    main()
