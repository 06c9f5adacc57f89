"""Writes the desktop icons into packaging/icons/: the game's icon (assets/ui/icon_game.png,
drawn by make_ui.py) at each size the icon theme looks for, as <N>x<N>.png.

Run from the repository root, after make_ui.py: /usr/bin/python3 tools/make_icons.py
"""
import os

from PIL import Image

SOURCE = os.path.join("assets", "ui", "icon_game.png")
OUT_DIR = os.path.join("packaging", "icons")
# The sizes of hicolor's apps folders that desktops read for a launcher.
SIZES = (16, 24, 32, 48, 64, 128, 256)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    icon = Image.open(SOURCE).convert("RGBA")
    for size in SIZES:
        scaled = icon if icon.size == (size, size) else icon.resize((size, size), Image.LANCZOS)
        scaled.save(os.path.join(OUT_DIR, f"{size}x{size}.png"), optimize=True)


if __name__ == "__main__":
    main()
