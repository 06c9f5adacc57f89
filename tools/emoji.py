"""Renders one emoji from Debian's colour emoji font, cropped to its picture."""
from PIL import Image, ImageDraw, ImageFont

FONT_PATH = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
# The font holds bitmaps drawn at this one size only.
BITMAP_SIZE = 109

_font = None


def _emoji_font():
    global _font
    if _font is None:
        _font = ImageFont.truetype(FONT_PATH, BITMAP_SIZE)
    return _font


def _draw(text):
    canvas = Image.new("RGBA", (BITMAP_SIZE * 2, BITMAP_SIZE * 2), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((8, 8), text, font=_emoji_font(), embedded_color=True)
    return canvas


# A code point the font cannot have: what it draws is the "missing glyph" box.
_MISSING = "\U0010FFFD"


def render(emoji, fit):
    """The emoji as RGBA, scaled down to fit a fit x fit square, keeping its shape."""
    canvas = _draw(emoji)
    box = canvas.getbbox()
    if box is None or canvas.tobytes() == _draw(_MISSING).tobytes():
        raise ValueError(f"the emoji font has no picture for U+{ord(emoji[0]):04X}")
    picture = canvas.crop(box)
    scale = fit / max(picture.size)
    size = (max(1, round(picture.width * scale)), max(1, round(picture.height * scale)))
    return picture.resize(size, Image.LANCZOS)


def paste_centred(target, picture, centre):
    """Alpha-composites picture onto target with its centre at centre (x, y)."""
    x = round(centre[0] - picture.width / 2)
    y = round(centre[1] - picture.height / 2)
    target.alpha_composite(picture, (x, y))
