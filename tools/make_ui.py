"""Writes the UI sprites into assets/ui/: the card frame, the hint marker, the
icons, the game's icon, the popup panel and button, a white pixel, ui.json and
the licence.

All are drawn with shapes; none comes from a font or a picture file.
Run from the repository root: /usr/bin/python3 tools/make_ui.py
"""
import json
import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import card_shape
from card_shape import SUPERSAMPLE, rounded_mask
from icon_shapes import ICONS

OUT_DIR = os.path.join("assets", "ui")
ICON_SIZE = 96
ICON_OUTLINE = 4
OUTLINE_COLOUR = (34, 44, 64)
FRAME_WIDTH = 8
HINT_COLOUR = (40, 225, 140)
PANEL_SIZE, PANEL_RADIUS, PANEL_BORDER = 128, 28, 32
BUTTON_SIZE, BUTTON_RADIUS = (128, 64), 22
GAME_ICON_SIZE = 256
GAME_ICON_BACK = (23, 33, 56)
GAME_ICON_CARD = (252, 176, 56)
GAME_ICON_LINE = (235, 64, 70)
BUTTON_EDGE_HEIGHT = 6
# The bottom slice also holds the darker edge under the rounded corners.
BUTTON_BORDER = [26, 26, 26, BUTTON_RADIUS + BUTTON_EDGE_HEIGHT + 2]


def layer(size, colour, mask):
    image = Image.new("RGBA", size, colour)
    image.putalpha(mask)
    return image


def ring(width, height, radius, thickness, inset=0):
    """The mask of a rounded outline `thickness` px wide."""
    outer = rounded_mask(width, height, radius, inset)
    inner = rounded_mask(width, height, radius - thickness, inset + thickness)
    return ImageChops.subtract(outer, inner)


def dilate(mask, pixels):
    """Grows a mask by about `pixels`, with round corners (blur, then threshold)."""
    blurred = mask.filter(ImageFilter.GaussianBlur(pixels))
    return blurred.point(lambda v: min(255, v * 8))


def card_frame():
    """White ring over the card's edge, grey on its inner side: tinted to show selection."""
    w, h, r = card_shape.CELL_WIDTH, card_shape.CELL_HEIGHT, card_shape.CORNER_RADIUS
    frame = layer((w, h), (255, 255, 255, 255), ring(w, h, r, FRAME_WIDTH))
    frame.alpha_composite(layer((w, h), (190, 190, 190, 255),
                                ring(w, h, r - FRAME_WIDTH + 2, 2, FRAME_WIDTH - 2)))
    return frame


def hint_marker():
    """A bright ring with a soft glow inside, laid over a hinted card."""
    w, h, r = card_shape.CELL_WIDTH, card_shape.CELL_HEIGHT, card_shape.CORNER_RADIUS
    glow = ring(w, h, r, 14).filter(ImageFilter.GaussianBlur(4)).point(lambda v: v // 2)
    marker = layer((w, h), HINT_COLOUR + (255,), glow)
    marker.alpha_composite(layer((w, h), HINT_COLOUR + (255,), ring(w, h, r, 7)))
    marker.alpha_composite(layer((w, h), (255, 255, 255, 255), ring(w, h, r - 2, 2, 2)))
    return marker


def icon(draw_shape):
    """A white glyph with a dark outline, readable on light and dark buttons."""
    big = ICON_SIZE * SUPERSAMPLE
    glyph = Image.new("L", (big, big), 0)
    draw_shape(ImageDraw.Draw(glyph), SUPERSAMPLE)
    outline = dilate(glyph, ICON_OUTLINE * SUPERSAMPLE / 2)
    image = layer((big, big), OUTLINE_COLOUR + (255,), outline)
    image.alpha_composite(layer((big, big), (255, 255, 255, 255), glyph))
    return image.resize((ICON_SIZE, ICON_SIZE), Image.LANCZOS)


def game_icon():
    """The game's own picture: two equal cards joined by a three-segment red line."""
    big = GAME_ICON_SIZE * SUPERSAMPLE
    u = big / 64  # drawn on a 64-unit square
    image = layer((big, big), GAME_ICON_BACK + (255,), rounded_mask(big, big, int(12 * u)))
    draw = ImageDraw.Draw(image)
    line = [(18 * u, 40 * u), (18 * u, 54 * u), (46 * u, 54 * u), (46 * u, 40 * u)]
    draw.line(line, fill=GAME_ICON_LINE + (255,), width=int(5 * u), joint="curve")
    for left in (8, 36):
        box = [left * u, 12 * u, (left + 20) * u, 40 * u]
        draw.rounded_rectangle(box, radius=int(4 * u), fill=GAME_ICON_CARD + (255,))
        draw.ellipse([(left + 5) * u, 21 * u, (left + 15) * u, 31 * u], fill=(255, 255, 255, 255))
    return image.resize((GAME_ICON_SIZE, GAME_ICON_SIZE), Image.LANCZOS)


def panel():
    """A light rounded panel with a soft grey border."""
    size = (PANEL_SIZE, PANEL_SIZE)
    image = layer(size, (214, 218, 226, 255), rounded_mask(*size, PANEL_RADIUS))
    inner = rounded_mask(*size, PANEL_RADIUS - 3, inset=3)
    image.alpha_composite(layer(size, (252, 252, 252, 255), inner))
    return image


def button():
    """A light rounded button with a darker bottom edge, so it looks pressable."""
    w, h = BUTTON_SIZE
    image = layer(BUTTON_SIZE, (200, 200, 200, 255), rounded_mask(w, h, BUTTON_RADIUS))
    top = Image.new("L", BUTTON_SIZE, 0)
    top.paste(rounded_mask(w, h - BUTTON_EDGE_HEIGHT, BUTTON_RADIUS), (0, 0))
    image.alpha_composite(layer(BUTTON_SIZE, (255, 255, 255, 255), top))
    return image


def sprite_index():
    """ui.json: every sprite's file; the 9-slice ones with their border (left, top, right, bottom)."""
    sprites = {
        "card_frame": {"file": "ui/card_frame.png",
                       "note": "multiplied by the selection tint; white = not selected"},
        "hint_marker": {"file": "ui/hint_marker.png"},
        "pixel": {"file": "ui/pixel.png"},
        "panel": {"file": "ui/panel.png", "border": [PANEL_BORDER] * 4},
        "button": {"file": "ui/button.png", "border": BUTTON_BORDER},
        "icon_game": {"file": "ui/icon_game.png", "note": "the game's icon, also the window's"},
    }
    for name in ICONS:
        sprites["icon_" + name] = {"file": f"ui/icon_{name}.png"}
    return {"sprites": sprites}


def write_licence():
    with open(os.path.join(OUT_DIR, "LICENSE"), "w", encoding="utf-8") as f:
        f.write("Made for Pairline by tools/make_ui.py; part of the game's sources,\n"
                "under the same terms as the rest of the project.\n"
                "Every sprite here is drawn from shapes; no font or outside picture is used.\n")


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    sprites = {
        "card_frame": card_frame(),
        "hint_marker": hint_marker(),
        "panel": panel(),
        "button": button(),
        "icon_game": game_icon(),
        "pixel": Image.new("RGBA", (4, 4), (255, 255, 255, 255)),
    }
    for name, draw_shape in ICONS.items():
        sprites["icon_" + name] = icon(draw_shape)
    for name, image in sprites.items():
        image.save(os.path.join(OUT_DIR, name + ".png"), optimize=True)
    with open(os.path.join(OUT_DIR, "ui.json"), "w", encoding="utf-8") as f:
        json.dump(sprite_index(), f, indent=2)
        f.write("\n")
    write_licence()


if __name__ == "__main__":
    main()
