"""Writes the card themes into assets/themes/: one atlas and one avatar per theme,
the theme list ThemeResource.json and the licence of the emoji font.

Run from the repository root: /usr/bin/python3 tools/make_themes.py
"""
import json
import math
import os
import shutil

from PIL import Image, ImageDraw

import card_shape
import emoji
from theme_list import THEMES

OUT_DIR = os.path.join("assets", "themes")
COLUMNS = 8
PICTURE_FIT = 72
AVATAR_SIZE = 128
AVATAR_PICTURE_FIT = 92

FACE_COLOUR = (255, 251, 242, 255)
FACE_EDGE_COLOUR = (214, 200, 178, 255)
# The face's darker bottom edge gives the card a little thickness.
FACE_EDGE_HEIGHT = 5


def solid(size, colour, mask):
    layer = Image.new("RGBA", size, colour)
    layer.putalpha(mask)
    return layer


def card_face():
    """The empty card face: a light rounded tile with a darker bottom edge."""
    size = (card_shape.CELL_WIDTH, card_shape.CELL_HEIGHT)
    mask = card_shape.face_mask()
    face = solid(size, FACE_EDGE_COLOUR, mask)
    top = Image.new("L", size, 0)
    top.paste(mask.crop((0, FACE_EDGE_HEIGHT, size[0], size[1])), (0, 0))
    face.alpha_composite(solid(size, FACE_COLOUR, top))
    return face


def card(face, picture):
    cell = face.copy()
    centre = (card_shape.CELL_WIDTH / 2, (card_shape.CELL_HEIGHT - FACE_EDGE_HEIGHT) / 2)
    emoji.paste_centred(cell, emoji.render(picture, PICTURE_FIT), centre)
    return cell


def atlas(theme, face):
    """Cell 0 stays transparent (the empty cell); cell t holds picture t."""
    count = len(theme["pictures"]) + 1
    rows = math.ceil(count / COLUMNS)
    w, h = card_shape.CELL_WIDTH, card_shape.CELL_HEIGHT
    sheet = Image.new("RGBA", (COLUMNS * w, rows * h), (0, 0, 0, 0))
    for index, (picture, _subject) in enumerate(theme["pictures"], start=1):
        sheet.paste(card(face, picture), ((index % COLUMNS) * w, (index // COLUMNS) * h))
    return sheet


def avatar(theme):
    """A rounded tile in the theme's colour with its leading picture."""
    size = (AVATAR_SIZE, AVATAR_SIZE)
    radius = AVATAR_SIZE // 5
    tile = solid(size, theme["colour"] + (255,), card_shape.rounded_mask(*size, radius))
    lighter = tuple(min(255, c + 60) for c in theme["colour"]) + (255,)
    inner = card_shape.rounded_mask(*size, radius - 6, inset=6)
    tile.alpha_composite(solid(size, lighter, inner))
    emoji.paste_centred(tile, emoji.render(theme["avatar"], AVATAR_PICTURE_FIT),
                        (AVATAR_SIZE / 2, AVATAR_SIZE / 2))
    return tile


def theme_entry(theme):
    folder = "themes/" + theme["id"]
    return {
        "id": theme["id"],
        "name": theme["name"],
        "avatar": folder + "/avatar.png",
        "atlas": folder + "/cards.png",
        "cellWidth": card_shape.CELL_WIDTH,
        "cellHeight": card_shape.CELL_HEIGHT,
        "columns": COLUMNS,
        "count": len(theme["pictures"]) + 1,
    }


def write_licence():
    with open("/usr/share/doc/fonts-noto-color-emoji/copyright", encoding="utf-8") as f:
        font_terms = f.read()
    with open(os.path.join(OUT_DIR, "LICENSE"), "w", encoding="utf-8") as f:
        f.write("The card pictures and theme avatars were rendered by tools/make_themes.py\n"
                "from the Noto Color Emoji font (Debian package fonts-noto-color-emoji),\n"
                "which is under the SIL Open Font License 1.1. Its Debian copyright file:\n\n")
        f.write(font_terms)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    face = card_face()
    for theme in THEMES:
        folder = os.path.join(OUT_DIR, theme["id"])
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        atlas(theme, face).save(os.path.join(folder, "cards.png"), optimize=True)
        avatar(theme).save(os.path.join(folder, "avatar.png"), optimize=True)
    with open(os.path.join(OUT_DIR, "ThemeResource.json"), "w", encoding="utf-8") as f:
        json.dump({"themes": [theme_entry(t) for t in THEMES]}, f, indent=2)
        f.write("\n")
    write_licence()


if __name__ == "__main__":
    main()
