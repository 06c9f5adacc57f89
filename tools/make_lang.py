"""Writes the framework's picture resources into assets/lang/: a small sprite sheet
(ui/atlas1.png with its cut list ui/atlas1.sheet.json), a single sprite (ui/dot.png),
the sheet description naming the sheet's sprites (ui/textures.json), a sprite
collection template (common/Templates/SpriteCollections/Icons.json) and the licence.

All are drawn with shapes. Run from the repository root: /usr/bin/python3 tools/make_lang.py
"""
import json
import os

from PIL import Image, ImageDraw

OUT_DIR = os.path.join("assets", "lang")
CELL = 16
SHEET_SPRITES = ["star", "heart", "moon"]
COLOURS = {"star": (250, 200, 40), "heart": (230, 60, 80), "moon": (200, 210, 240)}


def draw_star(draw, x):
    points = [(x + 8, 1), (x + 10, 6), (x + 15, 6), (x + 11, 9), (x + 13, 15),
              (x + 8, 11), (x + 3, 15), (x + 5, 9), (x + 1, 6), (x + 6, 6)]
    draw.polygon(points, fill=COLOURS["star"])


def draw_heart(draw, x):
    draw.ellipse((x + 1, 2, x + 8, 9), fill=COLOURS["heart"])
    draw.ellipse((x + 7, 2, x + 14, 9), fill=COLOURS["heart"])
    draw.polygon([(x + 1, 7), (x + 14, 7), (x + 8, 14)], fill=COLOURS["heart"])


def draw_moon(draw, x):
    draw.ellipse((x + 2, 2, x + 14, 14), fill=COLOURS["moon"])
    draw.ellipse((x + 6, 1, x + 16, 12), fill=(0, 0, 0, 0))


def write_sheet(folder):
    sheet = Image.new("RGBA", (CELL * len(SHEET_SPRITES), CELL), (0, 0, 0, 0))
    draw = ImageDraw.Draw(sheet)
    for index, drawer in enumerate((draw_star, draw_heart, draw_moon)):
        drawer(draw, index * CELL)
    sheet.save(os.path.join(folder, "atlas1.png"))
    cuts = [{"name": name, "x": index * CELL, "y": 0, "width": CELL, "height": CELL}
            for index, name in enumerate(SHEET_SPRITES)]
    write_json(os.path.join(folder, "atlas1.sheet.json"), {"sprites": cuts})


def write_dot(folder):
    dot = Image.new("RGBA", (8, 8), (0, 0, 0, 0))
    ImageDraw.Draw(dot).ellipse((0, 0, 7, 7), fill=(60, 160, 240))
    dot.save(os.path.join(folder, "dot.png"))


def write_json(path, document):
    with open(path, "w", encoding="utf-8") as out:
        json.dump(document, out, indent=2)
        out.write("\n")


def main():
    ui = os.path.join(OUT_DIR, "ui")
    templates = os.path.join(OUT_DIR, "common", "Templates", "SpriteCollections")
    os.makedirs(ui, exist_ok=True)
    os.makedirs(templates, exist_ok=True)
    write_sheet(ui)
    write_dot(ui)
    write_json(os.path.join(ui, "textures.json"),
               {"ui": {name + ".png": {"src": "atlas1.png"} for name in SHEET_SPRITES}})
    write_json(os.path.join(templates, "Icons.json"),
               {"folderName": "ui", "sprites": ["ui/star", "ui/dot", "ui/moon"]})
    with open(os.path.join(OUT_DIR, "LICENSE"), "w", encoding="utf-8") as out:
        out.write("Made for Pairline by tools/make_lang.py; part of the game's sources,\n"
                  "under the same terms as the rest of the project.\n"
                  "Every picture here is drawn from shapes; no font or outside picture is used.\n")


if __name__ == "__main__":
    main()
