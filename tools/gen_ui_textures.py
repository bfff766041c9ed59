#!/usr/bin/env python3
"""Draws the 2D textures of the text renderer, the menu cursor, the two splash screens and the particles with
ImageMagick, into Resources/Textures. The PNGs are committed; the game never runs this.

Needs ImageMagick's convert and the DejaVu fonts (Debian: fonts-dejavu-core). Run from the repository root:
    python3 tools/gen_ui_textures.py

Font sheets: 93 glyph cells in one row, cell g holding the character the text renderer maps to g (cell 0 blank,
1 '|', 2 '}', 3 to 92 the characters '!' to 'z'). Each cell is 24 x 80 pixels, twice the 12 x 40 pixels a glyph
covers on screen, so the glyphs stay smooth when the texture is filtered down.
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import convert as run  # noqa: E402

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
OUT = "Resources/Textures"
CELL_W, CELL_H, CELLS = 24, 80, 93


def cell_char(g):
    if g == 1:
        return "|"
    if g == 2:
        return "}"
    if 3 <= g <= 92:
        return chr(g + 30)
    return None


def annotate_text(c):
    # -annotate reads '%' as an escape, '\' as a quote and a leading '@' as a file name.
    if c == "%":
        return "%%"
    if c == "\\":
        return "\\\\"
    if c == "@":
        return "\\@"
    return c


def font_sheet(path, font, fill, outline):
    with tempfile.TemporaryDirectory() as tmp:
        glyphs = os.path.join(tmp, "glyphs.png")
        pointsize = 36
        advance = 0.602 * pointsize  # DejaVu Sans Mono: every glyph is 0.602 em wide
        args = ["-size", "%dx%d" % (CELL_W * CELLS, CELL_H), "xc:none", "-font", os.path.join(FONT_DIR, font),
                "-pointsize", str(pointsize), "-fill", fill, "-gravity", "NorthWest"]
        for g in range(CELLS):
            c = cell_char(g)
            if c is None:
                continue
            x = g * CELL_W + (CELL_W - advance) / 2
            args += ["-annotate", "+%d+%d" % (round(x), 16), annotate_text(c)]
        run(*args, "PNG32:" + glyphs)
        # A dark rim around every glyph keeps subtitles readable over bright scenes.
        run(glyphs, "(", "+clone", "-alpha", "extract", "-morphology", "Dilate", "Disk:2", "-blur", "0x0.7",
            "-background", outline, "-alpha", "shape", ")", "+swap", "-compose", "over", "-composite",
            "PNG32:" + path)


def menu_cursor(path):
    # 25 cells of 128 x 128 in 5 rows: an arrow whose tip sits where the pointer is (the sprite is drawn 10 pixels
    # right of and below the pointer at 0.3 of its size), with a sparkle circling the tip.
    import math
    with tempfile.TemporaryDirectory() as tmp:
        cells = []
        for i in range(25):
            a = 2 * math.pi * i / 25
            sx, sy = 30 + 22 * math.cos(a), 30 + 22 * math.sin(a)
            glow = 0.55 + 0.45 * math.cos(a)
            arrow = "polygon 30,30 30,112 52,90 68,122 82,115 66,84 96,84"
            cell = os.path.join(tmp, "c%02d.png" % i)
            run("-size", "128x128", "xc:none",
                "-fill", "rgba(120,200,255,%.2f)" % (0.35 * glow), "-draw", "circle %.1f,%.1f %.1f,%.1f" % (sx, sy, sx + 9, sy),
                "-fill", "rgba(255,255,255,%.2f)" % glow, "-draw", "circle %.1f,%.1f %.1f,%.1f" % (sx, sy, sx + 3.5, sy),
                "-stroke", "rgb(20,30,60)", "-strokewidth", "6", "-fill", "none", "-draw", arrow,
                "-stroke", "none", "-fill", "rgb(245,248,255)", "-draw", arrow,
                "PNG32:" + cell)
            cells.append(cell)
        rows = []
        for r in range(5):
            row = os.path.join(tmp, "r%d.png" % r)
            run(*cells[5 * r:5 * r + 5], "+append", "PNG32:" + row)
            rows.append(row)
        run(*rows, "-append", "+repage", "PNG32:" + path)


def logo(path):
    # The maker's mark on the white splash: 0.7 x 0.4 of the window, so drawn at 1008 x 360 for 1440 x 900.
    run("-size", "1008x360", "xc:none",
        "-fill", "rgb(28,52,96)", "-draw", "circle 190,180 190,60",
        "-fill", "white", "-draw", "polygon 190,95 262,230 118,230",
        "-fill", "rgb(28,52,96)", "-draw", "polygon 190,150 228,222 152,222",
        "-font", os.path.join(FONT_DIR, "DejaVuSerif-Bold.ttf"), "-pointsize", "100", "-fill", "rgb(28,52,96)",
        "-gravity", "West", "-annotate", "+340-20", "MORVANE",
        "-font", os.path.join(FONT_DIR, "DejaVuSans.ttf"), "-pointsize", "34", "-fill", "rgb(90,110,140)",
        "-annotate", "+346+70", "i n t e r a c t i v e",
        "PNG32:" + path)


def team_splash(path):
    # Shown at its own pixel size over black.
    run("-size", "760x320", "xc:black",
        "-font", os.path.join(FONT_DIR, "DejaVuSans.ttf"), "-pointsize", "30", "-fill", "rgb(170,180,200)",
        "-gravity", "North", "-annotate", "+0+40", "a game by the Tovaline team",
        "-font", os.path.join(FONT_DIR, "DejaVuSerif-Bold.ttf"), "-pointsize", "110", "-fill", "rgb(235,225,190)",
        "-annotate", "+0+105", "Tovaline",
        "-fill", "rgb(120,150,200)", "-draw", "rectangle 230,262 530,266",
        "PNG32:" + path)


def particles(folder):
    size = "64x64"
    # A soft white glow: colour and opacity fall off together, so it looks the same added as light or blended.
    run("-size", size, "radial-gradient:white-black", "(", "+clone", ")", "-alpha", "off", "-compose",
        "CopyOpacity", "-composite", "PNG32:" + os.path.join(folder, "Glow.png"))
    # A shaded ball with a highlight.
    run("-size", size, "xc:none", "-fill", "rgb(150,160,175)", "-draw", "circle 32,32 32,4",
        "(", "-size", size, "radial-gradient:white-rgb(60,60,70)", "-roll", "-10-10", ")", "-compose", "SrcIn",
        "-composite", "PNG32:" + os.path.join(folder, "MetalBall.png"))
    # A puff of smoke: cloudy noise inside a soft disc.
    run("-seed", "7", "-size", size, "plasma:grey60-grey90", "-colorspace", "Gray", "-blur", "0x2",
        "(", "-size", size, "radial-gradient:white-black", "-level", "0,80%", ")", "-alpha", "off", "-compose",
        "CopyOpacity", "-composite", "PNG32:" + os.path.join(folder, "Smoke.png"))
    # A four-pointed sparkle.
    run("-size", size, "xc:black", "-fill", "white", "-draw", "polygon 32,2 35,29 62,32 35,35 32,62 29,35 2,32 29,29",
        "-blur", "0x1.2", "(", "-size", size, "radial-gradient:grey50-black", ")", "-compose", "Plus", "-composite",
        "(", "+clone", ")", "-alpha", "off", "-compose", "CopyOpacity", "-composite",
        "PNG32:" + os.path.join(folder, "Star.png"))
    # A falling drop: a thin vertical streak.
    run("-size", size, "xc:black", "-fill", "rgb(200,220,255)", "-draw", "roundrectangle 29,4 35,60 3,3",
        "-blur", "0x1.5", "(", "+clone", "-colorspace", "Gray", ")", "-alpha", "off", "-compose", "CopyOpacity",
        "-composite", "PNG32:" + os.path.join(folder, "Rain.png"))


def main():
    if not os.path.isdir(FONT_DIR):
        sys.exit("the DejaVu fonts are missing (apt-get install fonts-dejavu-core)")
    ui = os.path.join(OUT, "UI")
    folder = os.path.join(OUT, "Particles")
    os.makedirs(ui, exist_ok=True)
    os.makedirs(folder, exist_ok=True)
    font_sheet(os.path.join(ui, "Font2.png"), "DejaVuSansMono.ttf", "rgb(250,250,250)", "rgb(10,10,10)")
    font_sheet(os.path.join(ui, "FontMary.png"), "DejaVuSansMono-Bold.ttf", "rgb(170,215,255)", "rgb(8,20,40)")
    font_sheet(os.path.join(ui, "FontZyla.png"), "DejaVuSansMono-Oblique.ttf", "rgb(255,225,150)", "rgb(40,24,6)")
    menu_cursor(os.path.join(ui, "MenuCursor.png"))
    logo(os.path.join(ui, "MV_Logo.png"))
    team_splash(os.path.join(ui, "TeamSplash.png"))
    particles(folder)


if __name__ == "__main__":
    main()
