"""The card's size and outline, shared by the card faces and the card frame.

The face is inset in its cell so that the frame's ring, which covers the cell's
edge, stays visible whether the game draws the frame over or under the face.
"""
from PIL import Image, ImageDraw

CELL_WIDTH = 96
CELL_HEIGHT = 112
FACE_INSET = 4
CORNER_RADIUS = 14

# Drawing at this multiple of the final size and scaling down gives smooth edges.
SUPERSAMPLE = 4


def rounded_mask(width, height, radius, inset=0):
    """An antialiased mask ("L" mode) of a rounded rectangle inset in width x height."""
    s = SUPERSAMPLE
    mask = Image.new("L", (width * s, height * s), 0)
    box = (inset * s, inset * s, (width - inset) * s - 1, (height - inset) * s - 1)
    ImageDraw.Draw(mask).rounded_rectangle(box, radius=radius * s, fill=255)
    return mask.resize((width, height), Image.LANCZOS)


def face_mask():
    """The card face's outline within its cell."""
    return rounded_mask(CELL_WIDTH, CELL_HEIGHT, CORNER_RADIUS - FACE_INSET, FACE_INSET)


def cell_mask():
    """The whole cell's rounded outline: the outer edge of the frame."""
    return rounded_mask(CELL_WIDTH, CELL_HEIGHT, CORNER_RADIUS)
