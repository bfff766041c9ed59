#!/usr/bin/env python3
"""Draws the menus' textures into Resources/Textures/UI: the main menu's picture and title, every menu button in its
off and on states, the level-select picture with a placeholder thumbnail for each level not made yet (the level's
code and title on a sky like the level's; a made level's thumbnail is its own picture, tools/levels/thumbnails.sh), the options panel with its toggles and slider, the controls and credits panels, the
confirmation panel and the pause menu. The PNGs are committed; the game never runs this.

Needs python3, ImageMagick's convert and the DejaVu fonts (Debian: imagemagick, fonts-dejavu-core). Run from the
repository root:
    python3 tools/gen_menu_textures.py

The positions below are the menus' own, in pixels of the 1440 x 900 window they are laid out for: pictures that
sit under buttons (the level-select path, the option labels) are drawn to meet them there.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_style import *  # noqa: E402,F401,F403
from level_names import chapters, level_titles  # noqa: E402,F401

BUTTONS = os.path.join(UI, "Buttons")
MENUS = os.path.join(UI, "Menus")
THUMBS = os.path.join(UI, "LevelThumbnails")
WIN_W, WIN_H = 1440, 900


# --- icons, each in the 240 x 224 frame of a tile, around (120, 84) ---------------------------------------------
def icon_play(c):
    return solid(c) + ["-draw", "polygon 104,50 104,118 156,84"]


def icon_mouse(c):
    return stroke(c, 6) + ["-draw", "roundrectangle 98,40 142,128 22,22", "-draw", "line 120,40 120,76",
                           "-draw", "line 98,76 142,76"]


def icon_sliders(c):
    args = stroke(c, 5)
    for y in (56, 84, 112):
        args += ["-draw", "line 80,%d 160,%d" % (y, y)]
    args += solid(c)
    for x, y in ((102, 56), (140, 84), (114, 112)):
        args += ["-draw", "circle %d,%d %d,%d" % (x, y, x + 10, y)]
    return args


def icon_star(c):
    points = []
    for k in range(10):
        r = 44 if k % 2 == 0 else 19
        a = -math.pi / 2 + k * math.pi / 5
        points.append("%.1f,%.1f" % (120 + r * math.cos(a), 86 + r * math.sin(a)))
    return solid(c) + ["-draw", "polygon " + " ".join(points)]


def icon_power(c):
    return stroke(c, 8) + ["-draw", "arc 84,50 156,122 -55,235", "-draw", "line 120,40 120,84"]


def icon_restart(c):
    return stroke(c, 8) + ["-draw", "arc 84,48 156,120 -20,250"] + solid(c) + [
        "-draw", "polygon 146,44 166,82 130,76"]


def icon_home(c):
    # Separate lines throughout: ImageMagick 6 strokes an open path as if it were closed.
    return stroke(c, 7) + ["-draw", "line 78,88 120,50", "-draw", "line 120,50 162,88", "-draw", "line 92,80 92,124",
                           "-draw", "line 92,124 148,124", "-draw", "line 148,124 148,80"] + solid(c) + [
        "-draw", "roundrectangle 112,98 128,124 3,3"]


def icon_check(c):
    return stroke(c, 11) + ["-draw", "line 88,86 112,110", "-draw", "line 112,110 154,58"]


def icon_cross(c):
    return stroke(c, 11) + ["-draw", "line 92,56 148,112", "-draw", "line 148,56 92,112"]


def icon_speaker(c, muted):
    args = solid(c) + ["-draw", "polygon 84,70 100,70 124,48 124,120 100,98 84,98"]
    if muted:
        args += stroke(RED if c != CREAM_DIM else c, 7) + ["-draw", "line 136,68 160,100", "-draw", "line 160,68 136,100"]
    else:
        args += stroke(c, 6) + ["-draw", "arc 112,62 148,106 -50,50", "-draw", "arc 108,46 164,122 -50,50"]
    return args


def icon_fullscreen(c, full):
    args = stroke(c, 7)
    # Corner marks pointing out for full screen, in for a window.
    corners = ((84, 50, 1, 1), (156, 50, -1, 1), (84, 118, 1, -1), (156, 118, -1, -1))
    for x, y, dx, dy in corners:
        if full:
            args += ["-draw", "line %d,%d %d,%d" % (x + 22 * dx, y, x, y), "-draw", "line %d,%d %d,%d" % (
                x, y, x, y + 22 * dy)]
        else:
            ix, iy = x + 14 * dx, y + 14 * dy
            args += ["-draw", "line %d,%d %d,%d" % (ix - 18 * dx, iy, ix, iy), "-draw", "line %d,%d %d,%d" % (
                ix, iy, ix, iy - 18 * dy)]
    return args


# --- buttons ------------------------------------------------------------------------------------------------------
def buttons():
    table = [
        ("START", "START", icon_play), ("OPTIONS", "OPTIONS", icon_sliders), ("CREDITS", "CREDITS", icon_star),
        ("CONTROLS", "CONTROLS", icon_mouse), ("QUIT", "QUIT", icon_power), ("RESUME", "RESUME", icon_play),
        ("RESTART", "RESTART", icon_restart), ("MAINMENU", "MENU", icon_home),
    ]
    for key, label, icon in table:
        for state in ("off", "on"):
            tile(os.path.join(BUTTONS, camel("TEX_BTN_%s_%s" % (key, state.upper())) + ".png"), label, icon, state)
    # The confirmation's answers are smaller, to sit side by side in its panel.
    for key, icon in (("YES", icon_check), ("NO", icon_cross)):
        for state in ("off", "on"):
            pill(os.path.join(BUTTONS, camel("TEX_BTN_%s_%s" % (key, state.upper())) + ".png"), key, icon, state)
    # The toggles: what they switch on top, its word, and a switch that shows the state.
    for key, label, icon in (("MUTE", "MUTE", icon_speaker), ("FULLSCREEN", "FULL SCREEN", icon_fullscreen)):
        for on in (True, False):
            for hover in (True, False):
                name = "TEX_BTN_%s_%s_%s" % (key, "ON" if on else "OFF", "ON" if hover else "OFF")
                toggle(os.path.join(BUTTONS, camel(name) + ".png"), label, lambda c, i=icon, o=on: i(c, o), on, hover)
    # The level marker and slider knob: a round lamp, lit when the pointer is over it.
    for state, (core, rim, halo) in (("OFF", (INDIGO_LIGHT, GOLD, None)), ("ON", (GOLD_LIGHT, "#fff6dc", GOLD))):
        args = ["-size", "224x224", "xc:none",
                "(", "-size", "224x224", "radial-gradient:%s-%s" % (core, INDIGO_DEEP if state == "OFF" else GOLD),
                "(", "-size", "224x224", "xc:black", "-fill", "white", "-draw", "circle 112,112 112,30", ")",
                "-alpha", "off", "-compose", "CopyOpacity", "-composite", ")", *over()]
        args += glow(halo, 16, "60%") if halo else shadow(8, "60%")
        args += stroke(rim, 12) + ["-draw", "circle 112,112 112,32"]
        args += ["-fill", "rgba(255,255,255,0.30)", "-stroke", "none", "-draw", "ellipse 96,84 30,18 0,360"]
        save(*args, os.path.join(BUTTONS, "Btn%s.png" % state.capitalize()))


def pill(path, label, icon, state):
    """A 200 x 96 button: the icon (drawn for a tile, shrunk) left of the word."""
    top, bottom, rim, ink, halo = BUTTON_STATES[state]
    w, h, inset, radius = 200, 96, 10, 30
    args = ["-size", "%dx%d" % (w, h), "xc:none", *rounded_fill(w, h, inset, radius, top, bottom), *over()]
    if halo:
        args += glow(halo, 6, "50%")
    args += stroke(rim, 4 if halo else 3) + [
        "-draw", "roundrectangle %d,%d %d,%d %d,%d" % (inset, inset, w - 1 - inset, h - 1 - inset, radius, radius)]
    args += ["(", "-size", "%dx%d" % (TILE_W, TILE_H), "xc:none", *icon(ink), "-crop", "120x120+60+24", "+repage",
             "-resize", "60x60", ")", *over(26, 18)]
    args += text_layer(110, h, label, SANS_BOLD, 34, ink, gravity="West") + over(92, 0)
    save(*args, path)


def toggle(path, label, icon, on, hover):
    state = "on" if hover else "off"
    top, bottom, rim, ink, halo = BUTTON_STATES[state]
    w, h, inset, radius = TILE_W, TILE_H, 14, 30
    args = ["-size", "%dx%d" % (w, h), "xc:none", *rounded_fill(w, h, inset, radius, top, bottom), *over()]
    if halo:
        args += glow(halo, 7, "50%")
    args += stroke(rim, 4 if halo else 3) + [
        "-draw", "roundrectangle %d,%d %d,%d %d,%d" % (inset, inset, w - 1 - inset, h - 1 - inset, radius, radius)]
    args += ["(", "-size", "%dx%d" % (w, h), "xc:none", "-geometry", "+0+0", *icon(ink), ")",
             "-geometry", "+0-18", "-compose", "over", "-composite"]
    args += text_layer(w, h, label, SANS_BOLD, 22, ink, gravity="North", y=116) + over()
    # The switch: a lit gold track with the knob to the right when on, a dark one with the knob left when off.
    track = GOLD if on else "#2a2f52"
    args += ["-stroke", rim, "-strokewidth", "2", "-fill", track, "-draw", "roundrectangle 64,150 176,192 21,21",
             "-stroke", "none", "-fill", "#fff6dc" if on else CREAM_DIM,
             "-draw", "circle %d,171 %d,171" % ((155, 171) if on else (85, 101))]
    args += text_layer(w, h, "ON" if on else "OFF", SANS_BOLD, 20, INDIGO_DEEP if on else CREAM, gravity="NorthWest",
                       x=78 if on else 114, y=160) + over()
    save(*args, path)


# --- the main menu --------------------------------------------------------------------------------------------------
def hill(rng, w, base, amplitude, waves):
    phases = [(rng.uniform(0, 2 * math.pi), rng.uniform(0.6, 1.0), k) for k in waves]
    points = []
    for x in range(0, w + 1, 12):
        y = base
        for phase, weight, k in phases:
            y -= amplitude * weight * math.sin(2 * math.pi * k * x / w + phase) / len(phases)
        points.append("%d,%d" % (x, round(y)))
    return "polygon 0,%d %s %d,%d" % (WIN_H, " ".join(points), w, WIN_H)


def floating_block(cx, cy, s, lit):
    """A small floating cube of the puzzle world, seen from above, with a lamp on top when lit."""
    top = "polygon %d,%d %d,%d %d,%d %d,%d" % (cx, cy - s // 2, cx + s, cy, cx, cy + s // 2, cx - s, cy)
    left = "polygon %d,%d %d,%d %d,%d %d,%d" % (cx - s, cy, cx, cy + s // 2, cx, cy + s + s // 2, cx - s, cy + s)
    right = "polygon %d,%d %d,%d %d,%d %d,%d" % (cx + s, cy, cx, cy + s // 2, cx, cy + s + s // 2, cx + s, cy + s)
    args = ["-stroke", "none", "-fill", "#3b4f86", "-draw", top, "-fill", "#1d2a55", "-draw", left,
            "-fill", "#142043", "-draw", right, "-fill", "none", "-stroke", "rgba(224,180,92,0.55)", "-strokewidth", "1.5",
            "-draw", top]
    if lit:
        args += ["-stroke", "none", "-fill", GOLD_LIGHT, "-draw", "circle %d,%d %d,%d" % (cx, cy - 4, cx + 3, cy - 4)]
    return args


def main_menu_picture(path):
    rng = random.Random(1440)
    stars = []
    for _ in range(170):
        x, y = rng.uniform(0, WIN_W), rng.uniform(0, 520) ** 1.0
        r = rng.choice((0.8, 1.0, 1.2, 1.6, 2.2))
        a = rng.uniform(0.25, 0.9) * (1.0 - y / 640.0)
        stars += ["-fill", "rgba(255,246,220,%.2f)" % a, "-draw", "circle %.1f,%.1f %.1f,%.1f" % (x, y, x + r, y)]
    args = ["(", "-size", "1440x470", "gradient:%s-#252b68" % NIGHT, ")",
            "(", "-size", "1440x250", "gradient:#252b68-#a8705e", ")",
            "(", "-size", "1440x180", "gradient:#a8705e-#2a2f5a", ")", "-append", "+repage",
            "-stroke", "none", *stars]
    # The sun just under the hills: a warm glow that the hills cut.
    args += ["(", "-size", "900x500", "radial-gradient:#7a5a3a-black", ")",
             "-geometry", "+560+420", "-compose", "screen", "-composite", "-compose", "over"]
    layers = [("#2c3a6e", 650, 90, (1, 2, 3)), ("#1b3e54", 720, 110, (2, 3, 5)), ("#10263a", 790, 80, (1, 4, 6)),
              ("#0a1524", 850, 50, (3, 5, 7))]
    for colour, base, amplitude, waves in layers:
        args += ["-stroke", "none", "-fill", colour, "-draw", hill(rng, WIN_W, base, amplitude, waves)]
    # Mist between the far hills.
    args += ["(", "-size", "1440x900", "xc:none", "-fill", "rgba(190,200,240,0.16)", "-draw", "rectangle 0,640 1440,700",
             "-blur", "0x18", ")", "-compose", "screen", "-composite", "-compose", "over"]
    for cx, cy, s, lit in ((210, 340, 34, True), (1240, 300, 40, True), (1080, 420, 18, False), (120, 470, 16, False),
                           (1360, 460, 14, False), (400, 250, 12, False)):
        args += floating_block(cx, cy, s, lit)
    # Darker corners keep the eye on the middle.
    args += ["(", "-size", "1440x900", "radial-gradient:white-#5a5a70", ")", "-compose", "multiply", "-composite"]
    save(*args, path)


# --- level select ---------------------------------------------------------------------------------------------------
# The level select's button of each level, as the screen places them (flow/menus/LevelSelectScreen.cpp).
LEVEL_BUTTONS = [(62, 790), (151, 790), (240, 790), (328, 790), (415, 790), (504, 670), (594, 670), (682, 670),
                 (770, 559), (857, 559), (946, 559), (1036, 559), (1123, 441), (1213, 441), (1302, 441)]
PICTURE_CENTRE = (720, 398)
THUMB_W, THUMB_H = 448, 252
NUMBER_WORDS = ["ONE", "TWO", "THREE", "FOUR", "FIVE"]


def level_select_picture(path, titles):
    """The picture over the menu's: a heading, the path from level to level with a socket and the code at each
    level's button, each chapter's name, and the frame the hovered level's thumbnail shows in. Its centre is the
    screen point (670, 451); its top left the screen point (0, 2)."""
    w, h, ox, oy = 1340, 898, 0, 2
    if len(LEVEL_BUTTONS) != len(titles):
        sys.exit("the level select places %d level buttons; the game has %d levels" % (len(LEVEL_BUTTONS), len(titles)))
    pts = [(x - ox, y - oy) for x, y in LEVEL_BUTTONS]
    args = ["-size", "%dx%d" % (w, h), "xc:none"]
    args += text_layer(w, 180, "Choose a level", SERIF_BOLD, 60, GOLD_LIGHT, gravity="North", y=70) + over()
    args += glow(GOLD, 8, "60%")
    # The path: a soft glowing line through every level in order.
    # Separate segments: ImageMagick 6 strokes an open path as if it were closed.
    segments = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        segments += ["-draw", "line %d,%d %d,%d" % (x0, y0, x1, y1)]
    args += haloed(["(", "-size", "%dx%d" % (w, h), "xc:none", *stroke("rgba(255,220,146,0.55)", 4), *segments, ")"],
                   GOLD, 6, "40%") + over()
    fx, fy = PICTURE_CENTRE[0] - ox, PICTURE_CENTRE[1] - oy
    fl, ft, fr, fb = fx - THUMB_W // 2, fy - THUMB_H // 2, fx + THUMB_W // 2, fy + THUMB_H // 2
    args += ["-fill", "rgba(10,13,36,0.82)", "-stroke", GOLD, "-strokewidth", "3",
             "-draw", "roundrectangle %d,%d %d,%d 14,14" % (fl - 10, ft - 10, fr + 10, fb + 10)]
    args += text_layer(w, h, "Point at a level\nto see it", SANS, 24, CREAM_DIM, gravity="NorthWest",
                       x=fl + 110, y=fy - 34) + over()
    for i, (x, y) in enumerate(pts):
        args += ["-fill", "rgba(10,13,36,0.85)", "-stroke", GOLD_DIM, "-strokewidth", "3",
                 "-draw", "circle %d,%d %d,%d" % (x, y, x + 31, y)]
        code = titles[i].split(" ")[0]
        args += shadowed(text_layer(120, 40, code, SANS_BOLD, 20, CREAM, gravity="North"), 2, "80%")
        args += over(x - 60, y + 36)
    for number, (first, last) in enumerate(chapters(titles), 1):
        name = "Chapter %d" % number
        x, y = pts[last - 1]
        if last == len(titles):
            # The last row ends at the right edge: its name goes above it.
            x0, y0 = pts[first][0] - 30, pts[first][1] - 92
        else:
            x0, y0 = x + 48, y - 22
        args += shadowed(text_layer(240, 50, name, SERIF_ITALIC, 28, GOLD, gravity="NorthWest"), 3, "80%")
        args += over(x0, y0)
    save(*args, path)


SKIES = {"BLACK": ("#04050b", "#1a1f36", "#0c1020"), "NIGHT": ("#0b1030", "#34407a", "#14203a"),
         "DAY": ("#3f78b4", "#f0c890", "#2f5a4a")}


def sky_of(index):
    # The level state's choice of background by level index.
    return "BLACK" if index == 0 else "NIGHT" if index <= 6 else "DAY"


def thumbnail(path, index, title):
    """A stand-in for a picture of the level: its sky, a hill and a floating block, its code and its title."""
    top, horizon, ground = SKIES[sky_of(index)]
    rng = random.Random(index + 1)
    code, words = title.split(" ", 1)
    args = ["(", "-size", "%dx170" % THUMB_W, "gradient:%s-%s" % (top, horizon), ")",
            "(", "-size", "%dx82" % THUMB_W, "gradient:%s-%s" % (ground, NIGHT), ")", "-append", "+repage"]
    pts = " ".join("%d,%d" % (x, 170 - 30 * math.sin(x / 70.0 + index) - 10 * math.sin(x / 23.0 + 2 * index))
                   for x in range(0, THUMB_W + 1, 8))
    args += ["-stroke", "none", "-fill", ground, "-draw", "polygon 0,%d %s %d,%d" % (THUMB_H, pts, THUMB_W, THUMB_H)]
    bx, by = rng.randint(60, 140), rng.randint(70, 110)
    args += ["-fill", "rgba(255,220,146,0.85)", "-draw", "polygon %d,%d %d,%d %d,%d %d,%d" % (
        bx, by - 14, bx + 28, by, bx, by + 14, bx - 28, by)]
    args += shadowed(text_layer(THUMB_W, THUMB_H, code, SERIF_BOLD, 96, "#fff6dc", gravity="East", x=30, y=-22),
                     5) + over()
    args += shadowed(text_layer(THUMB_W, THUMB_H, words.title(), SERIF, 30, CREAM, gravity="SouthEast", x=30, y=26),
                     3, "85%") + over()
    args += ["-fill", "none", "-stroke", GOLD, "-strokewidth", "4", "-draw",
             "rectangle 2,2 %d,%d" % (THUMB_W - 3, THUMB_H - 3)]
    save(*args, path)


def thumbnails(titles):
    # A level that is made has a picture of itself, rendered by the game (tools/levels/thumbnails.sh): only the
    # levels still waiting for theirs get the placeholder.
    levels = os.path.join(os.path.dirname(os.path.abspath(__file__)), "levels")
    for i, title in enumerate(titles):
        code = title.split(" ")[0]
        description = os.path.join(levels, code + ".py")
        if os.path.isfile(description) and "levelkit.placeholder(" not in open(description, encoding="utf-8").read():
            continue
        chapter, level = (int(n) for n in code.split("-"))
        name = "TEX_L_%s_%s" % (NUMBER_WORDS[chapter - 1], NUMBER_WORDS[level - 1])
        thumbnail(os.path.join(THUMBS, camel(name) + ".png"), i, title)


# --- panels ---------------------------------------------------------------------------------------------------------
def slider_track(path):
    """The slider's bar. The game stretches it 2.5 times across and squeezes it to a tenth in height (176 x 160
    becomes 440 x 16), so it is drawn at that final shape and squeezed the other way here."""
    save("-size", "880x32", "xc:none", "-fill", NIGHT, "-stroke", GOLD, "-strokewidth", "3",
         "-draw", "roundrectangle 2,2 877,29 14,14",
         "(", "-size", "860x12", "gradient:%s-%s" % (TEAL_LIGHT, GOLD), ")", "-geometry", "+10+10",
         "-compose", "over", "-composite", "-resize", "176x160!", path)


def options_words(path):
    """The labels of the two volume sliders, right-aligned to end left of the bars. The picture's centre is the
    screen point (393, 492); the bars lie at y 450 and 524."""
    w, h = 360, 200
    args = ["-size", "%dx%d" % (w, h), "xc:none"]
    for text, y in (("Sound effects", 450), ("Music", 524)):
        args += shadowed(text_layer(w, 60, text, SANS_BOLD, 30, CREAM, gravity="East", x=16), 3, "80%")
        args += over(0, y - (492 - h // 2) - 30)
    args += text_layer(w, 40, "VOLUME", SANS, 18, GOLD, gravity="East", x=18, kerning=4) + over(0, 8)
    save(*args, path)


def key_cap(x, y, w, label, size=22):
    args = ["-fill", "#262d62", "-stroke", GOLD, "-strokewidth", "2",
            "-draw", "roundrectangle %d,%d %d,%d 8,8" % (x, y, x + w, y + 40)]
    args += text_layer(w, 40, label, SANS_BOLD, size, CREAM) + over(x, y)
    return args


def mouse_glyph(x, y, button):
    """A small mouse with the left or right button lit (or neither, for moving it)."""
    args = ["-fill", "#262d62", "-stroke", GOLD, "-strokewidth", "2",
            "-draw", "roundrectangle %d,%d %d,%d 13,13" % (x, y - 4, x + 30, y + 44)]
    if button == "left":
        args += ["-stroke", "none", "-fill", GOLD_LIGHT, "-draw", "roundrectangle %d,%d %d,%d 5,5" % (
            x + 3, y - 1, x + 14, y + 16)]
    elif button == "right":
        args += ["-stroke", "none", "-fill", GOLD_LIGHT, "-draw", "roundrectangle %d,%d %d,%d 5,5" % (
            x + 16, y - 1, x + 27, y + 16)]
    args += ["-stroke", GOLD, "-strokewidth", "2", "-draw", "line %d,%d %d,%d" % (x + 15, y - 4, x + 15, y + 17),
             "-draw", "line %d,%d %d,%d" % (x, y + 17, x + 30, y + 17)]
    return args


def controls_words(path):
    """The game's keys and buttons, as GameControls, PlayerMovementInput, the player's mouse actions and the global
    keys read them. The picture's centre is the screen point (683, 505)."""
    w, h = 960, 420
    rows = [
        ([("W", 40), ("A", 40), ("S", 40), ("D", 40)], None, "Walk forward and back, step left and right"),
        ([("SPACE", 130)], None, "Jump  \u00b7  skip a camera scene"),
        ([], "move", "Look around"),
        ([], "left", "Release: take the ability of the object you aim at,\nor give it the one you hold"),
        ([], "right", "Switch the object you aim at to its next ability"),
        ([("ESC", 70)], None, "Pause and resume  \u00b7  close the journal"),
        ([("P", 40)], None, "Hold to keep the camera still"),
    ]
    args = ["-size", "%dx%d" % (w, h), "xc:none"]
    y = 30
    for keys, mouse, words in rows:
        x = 60
        for label, kw in keys:
            args += key_cap(x, y, kw, label)
            x += kw + 10
        if mouse:
            args += mouse_glyph(x, y, mouse)
            caption = {"move": "MOUSE", "left": "LEFT BUTTON", "right": "RIGHT BUTTON"}[mouse]
            args += text_layer(220, 40, caption, SANS_BOLD, 20, GOLD_LIGHT, gravity="West") + over(x + 44, y)
        tall = "\n" in words
        args += shadowed(text_layer(560, 76 if tall else 40, words, SANS, 23, CREAM, gravity="West"), 2, "80%")
        args += over(330, y - (4 if tall else 0))
        y += 72 if tall else 52
    save(*args, path)


CREDIT_LINES = [
    ("Tovaline", "a Morvane game"),
    ("Game and puzzle design", "the Morvane design team"),
    ("Engineering", "the Morvane engine team"),
    ("Art, interface and effects", "the Morvane art team"),
    ("Music and sound", "the Morvane sound team"),
    ("Testing", "the Morvane test team"),
]


def credits_words(path):
    """The credits panel's words; the screen's centre line runs through the middle. Centre: screen (720, 524)."""
    w, h = 820, 540
    args = ["-size", "%dx%d" % (w, h), "xc:none"]
    y = 0
    for i, (role, who) in enumerate(CREDIT_LINES):
        if i == 0:
            args += haloed(text_layer(w, 60, role, SERIF_BOLD, 44, GOLD_LIGHT, gravity="North"), GOLD, 6) + over(0, y)
            args += text_layer(w, 40, who, SERIF_ITALIC, 24, CREAM, gravity="North") + over(0, y + 56)
            y += 116
            continue
        args += text_layer(w, 36, role, SANS_BOLD, 24, GOLD, gravity="North") + over(0, y)
        args += text_layer(w, 36, who, SANS, 22, CREAM, gravity="North") + over(0, y + 32)
        y += 72
    args += text_layer(w, 40, "Made with freeglut, Mesa, OpenAL Soft, libsndfile, Assimp, TinyXML, SOIL, glm,",
                       SANS, 17, CREAM_DIM, gravity="North") + over(0, y + 6)
    args += text_layer(w, 40, "Dear ImGui, the DejaVu fonts, ImageMagick and SoX", SANS, 17, CREAM_DIM,
                       gravity="North") + over(0, y + 30)
    save(*args, path)


def panels():
    # Shared by the pause menu and the options, controls and credits panels: 1020 x 840 about the window centre,
    # with the corner button (back, at (1296, 738)) just outside its right edge.
    panel(os.path.join(MENUS, "PauseMenu.png"), 1020, 840)
    panel(os.path.join(MENUS, "ConfirmationBack.png"), 640, 400, radius=34, opacity=0.97)
    title(os.path.join(MENUS, "PauseMenuTitle.png"), 600, 140, "Paused", 84)
    title(os.path.join(MENUS, "OptionsMenuTitle.png"), 600, 140, "Options", 84)
    title(os.path.join(MENUS, "ControlsMenuTitle.png"), 600, 140, "Controls", 84)
    title(os.path.join(MENUS, "CreditsMenuTitle.png"), 600, 140, "Credits", 84)
    title(os.path.join(MENUS, "ConfirmationTitle.png"), 520, 110, "Are you sure?", 54)
    options_words(os.path.join(MENUS, "OptionsMenuWords.png"))
    controls_words(os.path.join(MENUS, "ControlsMenuWords.png"))
    credits_words(os.path.join(MENUS, "CreditsMenuWords.png"))
    slider_track(os.path.join(MENUS, "SliderBack.png"))


def main():
    check_tools()
    titles = level_titles()
    buttons()
    main_menu_picture(os.path.join(MENUS, "MainMenu.png"))
    title(os.path.join(MENUS, "MainMenuTitle.png"), 920, 250, "Tovaline", 150, sub="A PUZZLE AT DUSK", sub_size=26)
    level_select_picture(os.path.join(MENUS, "LevelSelect.png"), titles)
    thumbnails(titles)
    panels()


if __name__ == "__main__":
    main()
