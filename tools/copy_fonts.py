"""Copies the text fonts, DejaVu Sans and DejaVu Sans Bold, with their licence
into assets/fonts/.

Run from the repository root: /usr/bin/python3 tools/copy_fonts.py
"""
import os
import shutil

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONTS = ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf"]
COPYRIGHT = "/usr/share/doc/fonts-dejavu-core/copyright"
OUT_DIR = os.path.join("assets", "fonts")


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name in FONTS:
        shutil.copyfile(os.path.join(FONT_DIR, name), os.path.join(OUT_DIR, name))
    shutil.copyfile(COPYRIGHT, os.path.join(OUT_DIR, "LICENSE"))


if __name__ == "__main__":
    main()
