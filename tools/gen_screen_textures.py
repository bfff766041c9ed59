#!/usr/bin/env python3
"""Draws the full-screen pictures around the levels into Resources/Textures/UI/Screens and UI/TitleCards: the
full-screen black of fades and the loading screen, the loading word, the intro's and the credits' pages (the game's
title on black, the team's page, the studio's mark in black and white), the scrolling credits, and a title card for
every level with its code and title. The PNGs are committed; the game never runs this.

Needs python3, ImageMagick's convert and the DejaVu fonts (Debian: imagemagick, fonts-dejavu-core). Run from the
repository root:
    python3 tools/gen_screen_textures.py

Each picture is shown at its own pixel size on the 1440 x 900 window, centred, over black. The scrolling credits
are taller than the window: they scroll at a tenth of the window's height a second from their top edge at the top
of the window to their bottom edge at the bottom, so 4200 pixels take about 37 s; with the three pages of 4 s before
them the credits last about 49 s, which bgm_credits.ogg covers.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_style import *  # noqa: E402,F401,F403
from gen_menu_textures import level_titles  # noqa: E402

SCREENS = os.path.join(UI, "Screens")
CARDS = os.path.join(UI, "TitleCards")
CHAPTER_WORDS = ["One", "Two", "Three", "Four"]


def black_pages():
    save("-size", "1440x900", "xc:black", os.path.join(SCREENS, "FullScreenBlack.png"))
    save("-size", "520x140", "xc:none",
         *haloed(text_layer(520, 140, "Loading\u2026", SERIF_BOLD, 64, GOLD_LIGHT), GOLD, 8, "60%"), *over(),
         os.path.join(SCREENS, "LoadingWord.png"))
    # The game's title on black, first of the credits' pages.
    save("-size", "1200x520", "xc:black",
         *haloed(text_layer(1200, 520, "Tovaline", SERIF_BOLD, 180, GOLD_LIGHT, y=-40), GOLD, 16, "70%"), *over(),
         *text_layer(1200, 520, "A  PUZZLE  AT  DUSK", SANS, 30, CREAM, y=110, kerning=3), *over(),
         os.path.join(SCREENS, "TitleBlack.png"))
    # The team's page: the intro's picture before the first level, and the credits' second page.
    save("-size", "1200x420", "xc:black",
         *text_layer(1200, 420, "a game made with care by", SERIF_ITALIC, 36, CREAM_DIM, y=-70), *over(),
         *haloed(text_layer(1200, 420, "the Tovaline team", SERIF_BOLD, 84, CREAM, y=20), GOLD, 10, "40%"), *over(),
         "-fill", GOLD, "-draw", "rectangle 460,300 740,303",
         os.path.join(SCREENS, "ByTeam.png"))
    # The studio's mark, white on black: the logo of the white splash turned over.
    save("-size", "1008x360", "xc:black",
         "-fill", "white", "-draw", "circle 190,180 190,60",
         "-fill", "black", "-draw", "polygon 190,95 262,230 118,230",
         "-fill", "white", "-draw", "polygon 190,150 228,222 152,222",
         "-font", SERIF_BOLD, "-pointsize", "100", "-fill", "white", "-gravity", "West", "-annotate", "+340-20",
         "MORVANE", "-font", SANS, "-pointsize", "34", "-fill", "#b8b8b8", "-annotate", "+346+70",
         "i n t e r a c t i v e", "-gravity", "NorthWest",
         os.path.join(SCREENS, "BlackAndWhiteMorvane.png"))


# The scrolling credits: (kind, text). Roles are credited to the studio's teams.
SCROLL = [
    ("space", 120), ("title", "Tovaline"), ("sub", "a Morvane game"), ("space", 240),
    ("role", "Directed by"), ("who", "the Tovaline team"), ("space", 90),
    ("head", "Design"),
    ("role", "Game design"), ("who", "the Morvane design team"),
    ("role", "Puzzle and level design"), ("who", "the Morvane level team"),
    ("role", "Story and dialog"), ("who", "the Morvane writing team"), ("space", 90),
    ("head", "Engineering"),
    ("role", "Engine and rendering"), ("who", "the Morvane engine team"),
    ("role", "Physics and collision"), ("who", "the Morvane engine team"),
    ("role", "Game flow, menus and HUD"), ("who", "the Morvane gameplay team"),
    ("role", "Level editor"), ("who", "the Morvane tools team"),
    ("role", "Quillet, the dialog converter"), ("who", "the Morvane tools team"), ("space", 90),
    ("head", "Art"),
    ("role", "Interface and 2D art"), ("who", "the Morvane art team"),
    ("role", "Models and textures"), ("who", "the Morvane art team"),
    ("role", "Particles and light"), ("who", "the Morvane effects team"), ("space", 90),
    ("head", "Sound"),
    ("role", "Music"), ("who", "the Morvane sound team"),
    ("role", "Sound effects"), ("who", "the Morvane sound team"), ("space", 90),
    ("head", "Quality"),
    ("role", "Testing and playtesting"), ("who", "the Morvane test team"), ("space", 90),
    ("head", "Made with"),
    ("small", "freeglut  \u00b7  Mesa  \u00b7  OpenAL Soft  \u00b7  libsndfile"),
    ("small", "Assimp  \u00b7  TinyXML  \u00b7  tinyxml2  \u00b7  SOIL  \u00b7  glm"),
    ("small", "Dear ImGui  \u00b7  the DejaVu fonts  \u00b7  ImageMagick  \u00b7  SoX"),
    ("space", 90), ("head", "Special thanks"), ("small", "to everyone who walked these paths at dusk"),
]


def scrolling_credits(path):
    w, h = 800, 4200
    styles = {"title": (SERIF_BOLD, 110, GOLD_LIGHT, 140), "sub": (SERIF_ITALIC, 34, CREAM, 60),
              "head": (SERIF_BOLD, 46, GOLD, 74), "role": (SANS_BOLD, 26, CREAM_DIM, 38),
              "who": (SANS, 30, CREAM, 52), "small": (SANS, 24, CREAM_DIM, 40)}
    args = ["-size", "%dx%d" % (w, h), "xc:black"]
    y = 0
    for kind, value in SCROLL:
        if kind == "space":
            y += value
            continue
        font, size, colour, step = styles[kind]
        layer = text_layer(w, step + 20, value, font, size, colour, gravity="North")
        if kind in ("title", "head"):
            layer = haloed(layer, GOLD, 8 if kind == "title" else 5, "50%")
        args += layer + over(0, y)
        y += step
    # The last screen, 900 pixels tall, ends the scroll on a thank-you in the middle of the window.
    if y > h - 900:
        sys.exit("the scrolling credits need %d pixels before their last screen; make the picture taller" % y)
    args += haloed(text_layer(w, 900, "Thank you for playing", SERIF_BOLD, 60, GOLD_LIGHT), GOLD, 8, "60%")
    args += over(0, h - 900)
    save(*args, path)


def title_card(path, title, index):
    """The card shown while a level waits for START: chapter, code and title on a dusk ground that fades into the
    black around it."""
    code, words = title.split(" ", 1)
    chapter = int(code.split("-")[0])
    w, h = 960, 600
    args = ["-size", "%dx%d" % (w, h), "xc:none",
            "(", "-size", "%dx%d" % (w, h), "radial-gradient:%s-%s" % (INDIGO, NIGHT),
            "(", "-size", "%dx%d" % (w, h), "radial-gradient:white-black", "-level", "0,45%", ")",
            "-alpha", "off", "-compose", "CopyOpacity", "-composite", ")", *over()]
    args += text_layer(w, h, "CHAPTER %s" % CHAPTER_WORDS[chapter - 1].upper(), SANS, 26, GOLD, y=-170, kerning=6)
    args += over()
    args += haloed(text_layer(w, h, code, SERIF_BOLD, 150, GOLD_LIGHT, y=-40), GOLD, 14, "65%") + over()
    args += shadowed(text_layer(w, h, words.title(), SERIF, 58, CREAM, y=110), 4) + over()
    args += ["-fill", GOLD, "-draw", "rectangle %d,%d %d,%d" % (w // 2 - 160, 480, w // 2 + 160, 482)]
    save(*args, path)


def main():
    check_tools()
    black_pages()
    scrolling_credits(os.path.join(SCREENS, "ScrollingCredit.png"))
    for i, title in enumerate(level_titles()):
        title_card(os.path.join(CARDS, title.split(" ")[0] + ".png"), title, i)


if __name__ == "__main__":
    main()
