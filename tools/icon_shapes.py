"""The shapes of the UI icons, each drawn as a white mask on a 96-unit square.

Every function takes an ImageDraw on a mask and a scale that turns the 96-unit
coordinates into pixels; fill 255 adds to the shape, fill 0 cuts a hole.
"""
ON, HOLE = 255, 0


def _box(scale, *coords):
    return [c * scale for c in coords]


def hint(draw, s):
    """A light bulb."""
    draw.ellipse(_box(s, 22, 10, 74, 62), fill=ON)
    draw.polygon(_box(s, 34, 52, 62, 52, 58, 70, 38, 70), fill=ON)
    draw.rounded_rectangle(_box(s, 36, 73, 60, 79), radius=2 * s, fill=ON)
    draw.rounded_rectangle(_box(s, 39, 82, 57, 88), radius=3 * s, fill=ON)
    draw.arc(_box(s, 32, 20, 64, 52), 200, 260, fill=HOLE, width=int(5 * s))


def _arrow(draw, s, points, tip_y, direction):
    draw.line(_box(s, *points), fill=ON, width=int(9 * s), joint="curve")
    x = points[-2]
    draw.polygon(_box(s, x, tip_y - 13, x + 16 * direction, tip_y, x, tip_y + 13), fill=ON)


def shuffle(draw, s):
    """Two crossing arrows."""
    _arrow(draw, s, (10, 28, 28, 28, 58, 68, 70, 68), 68, 1)
    draw.line(_box(s, 28, 68, 58, 28), fill=HOLE, width=int(17 * s))
    _arrow(draw, s, (10, 68, 28, 68, 58, 28, 70, 28), 28, 1)


def time(draw, s):
    """A stopwatch."""
    draw.ellipse(_box(s, 16, 22, 80, 86), fill=ON)
    draw.ellipse(_box(s, 25, 31, 71, 77), fill=HOLE)
    draw.rounded_rectangle(_box(s, 40, 8, 56, 16), radius=2 * s, fill=ON)
    draw.rectangle(_box(s, 44, 14, 52, 24), fill=ON)
    draw.line(_box(s, 48, 54, 48, 38), fill=ON, width=int(6 * s))
    draw.line(_box(s, 48, 54, 60, 62), fill=ON, width=int(6 * s))
    draw.ellipse(_box(s, 44, 50, 52, 58), fill=ON)


def pause(draw, s):
    """Two bars."""
    draw.rounded_rectangle(_box(s, 24, 18, 42, 78), radius=4 * s, fill=ON)
    draw.rounded_rectangle(_box(s, 54, 18, 72, 78), radius=4 * s, fill=ON)


def theme(draw, s):
    """A painter's palette with paint wells."""
    draw.ellipse(_box(s, 10, 16, 86, 80), fill=ON)
    draw.ellipse(_box(s, 54, 52, 70, 68), fill=HOLE)
    draw.polygon(_box(s, 62, 60, 86, 58, 86, 80, 70, 80), fill=HOLE)
    for x, y in ((28, 36), (44, 27), (61, 31), (25, 55)):
        draw.ellipse(_box(s, x - 6, y - 6, x + 6, y + 6), fill=HOLE)


def lock(draw, s):
    """A padlock."""
    draw.arc(_box(s, 28, 12, 68, 52), 180, 360, fill=ON, width=int(9 * s))
    draw.rectangle(_box(s, 28, 31, 37, 46), fill=ON)
    draw.rectangle(_box(s, 59, 31, 68, 46), fill=ON)
    draw.rounded_rectangle(_box(s, 18, 42, 78, 86), radius=8 * s, fill=ON)
    draw.ellipse(_box(s, 42, 54, 54, 66), fill=HOLE)
    draw.rectangle(_box(s, 45, 60, 51, 74), fill=HOLE)


def music_on(draw, s):
    """Two beamed notes."""
    draw.ellipse(_box(s, 16, 62, 40, 80), fill=ON)
    draw.ellipse(_box(s, 52, 54, 76, 72), fill=ON)
    draw.rectangle(_box(s, 33, 24, 40, 70), fill=ON)
    draw.rectangle(_box(s, 69, 16, 76, 62), fill=ON)
    draw.polygon(_box(s, 33, 22, 76, 12, 76, 24, 33, 34), fill=ON)


def _strike(draw, s):
    """A slash with a gap cut round it, marking a switch as off."""
    draw.line(_box(s, 12, 12, 84, 84), fill=HOLE, width=int(18 * s))
    draw.line(_box(s, 14, 14, 82, 82), fill=ON, width=int(8 * s))


def music_off(draw, s):
    music_on(draw, s)
    _strike(draw, s)


def _speaker(draw, s):
    draw.rectangle(_box(s, 10, 36, 28, 60), fill=ON)
    draw.polygon(_box(s, 26, 36, 50, 16, 50, 80, 26, 60), fill=ON)


def sound_on(draw, s):
    """A speaker with sound waves."""
    _speaker(draw, s)
    for radius in (14, 28):
        box = (50 - radius, 48 - radius, 50 + radius, 48 + radius)
        draw.arc(_box(s, *box), -50, 50, fill=ON, width=int(7 * s))


def sound_off(draw, s):
    """A speaker with a cross."""
    _speaker(draw, s)
    draw.line(_box(s, 60, 36, 84, 60), fill=ON, width=int(8 * s))
    draw.line(_box(s, 60, 60, 84, 36), fill=ON, width=int(8 * s))


ICONS = {
    "hint": hint, "shuffle": shuffle, "time": time, "pause": pause,
    "theme": theme, "lock": lock, "music_on": music_on, "music_off": music_off,
    "sound_on": sound_on, "sound_off": sound_off,
}
