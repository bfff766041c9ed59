"""The look every 2D texture of the game shares, for the generators that draw them with ImageMagick: a calm world at
dusk, deep indigo and teal grounds, warm gold accents and glow, rounded buttons with a clear hover state, DejaVu Serif
for titles and DejaVu Sans for words. Imported by gen_menu_textures.py, gen_hud_textures.py, gen_screen_textures.py
and gen_journal_page.py; not a program of its own.

Needs ImageMagick's convert and the DejaVu fonts (Debian: imagemagick, fonts-dejavu-core).

Sizes: menu images are shown at their own pixel size on the 1440 x 900 window the layouts are made for, so every
size here is a size on that window.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import convert  # noqa: E402

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
SERIF = os.path.join(FONT_DIR, "DejaVuSerif.ttf")
SERIF_BOLD = os.path.join(FONT_DIR, "DejaVuSerif-Bold.ttf")
SERIF_ITALIC = os.path.join(FONT_DIR, "DejaVuSerif-Italic.ttf")
SANS = os.path.join(FONT_DIR, "DejaVuSans.ttf")
SANS_BOLD = os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf")

# Dusk: the grounds, the gold of lamps, the cream of paper and words, and the red of a refusal.
NIGHT = "#0a0d24"
INDIGO_DEEP = "#11163a"
INDIGO = "#1d2459"
INDIGO_LIGHT = "#2e3a7e"
TEAL_DEEP = "#0f3440"
TEAL = "#1b5560"
TEAL_LIGHT = "#3a8f94"
GOLD_DIM = "#8f7340"
GOLD = "#e0b45c"
GOLD_LIGHT = "#ffdc92"
CREAM = "#f2e6c8"
CREAM_DIM = "#b9b09a"
RED = "#d2574a"
RED_DEEP = "#4a1c24"

UI = "Resources/Textures/UI"


def check_tools():
    if not os.path.isdir(FONT_DIR):
        sys.exit("the DejaVu fonts are missing (apt-get install fonts-dejavu-core)")
    try:
        subprocess.run(["convert", "-version"], check=True, stdout=subprocess.DEVNULL)
    except (OSError, subprocess.CalledProcessError):
        sys.exit("ImageMagick's convert is missing (apt-get install imagemagick)")


def save(*args):
    """Runs convert with the last argument as the output PNG: 8-bit RGBA, without time stamps (content_files)."""
    *options, output = args
    convert(*options, "PNG32:" + output)


def text_arg(text):
    # -annotate reads '%' as an escape and a leading '@' as a file name.
    text = text.replace("%", "%%")
    return "\\" + text if text.startswith("@") else text


def text_layer(w, h, text, font, size, fill, gravity="Center", x=0, y=0, kerning=0, stroke=None, stroke_width=0):
    """A parenthesised sub-image of w x h holding one line of text (or several, split by new lines)."""
    # Settings outlive parentheses: the stroke of whatever was drawn before would outline the letters.
    args = ["(", "-size", "%dx%d" % (w, h), "xc:none", "-font", font, "-pointsize", str(size), "-fill", fill,
            "-kerning", str(kerning), "-gravity", gravity, "-stroke", stroke or "none", "-strokewidth",
            str(stroke_width or 1)]
    args += ["-annotate", "%+d%+d" % (x, y), text_arg(text), "-stroke", "none", "-gravity", "NorthWest", ")"]
    return args


def glow(colour, radius, strength="55%"):
    """Operators that lay a soft halo of the colour under the image on top of the stack."""
    return ["(", "+clone", "-alpha", "extract", "-blur", "0x%g" % radius, "-level", "0,%s" % strength,
            "-background", colour, "-alpha", "shape", ")", "+swap", "-compose", "over", "-composite"]


def haloed(layer, colour, radius, strength="55%"):
    """A parenthesised sub-image (such as text_layer's) with a halo of its own, ready to be composited: the halo is
    made inside the parentheses, where the sub-image is alone (-composite takes the first two images of a list)."""
    return ["(", *layer, *glow(colour, radius, strength), ")"]


def shadowed(layer, radius=3, opacity="80%"):
    return haloed(layer, "#050714", radius, opacity)


def shadow(radius, opacity="70%"):
    """A dark halo under the image on top of the stack: keeps words readable over any ground."""
    return glow("#050714", radius, opacity)


def over(x=0, y=0):
    """Composites the top image over the one beneath it at (x, y)."""
    return ["-geometry", "%+d%+d" % (x, y), "-compose", "over", "-composite"]


def rounded_mask(w, h, inset, radius):
    return ["(", "-size", "%dx%d" % (w, h), "xc:black", "-fill", "white",
            "-draw", "roundrectangle %d,%d %d,%d %d,%d" % (inset, inset, w - 1 - inset, h - 1 - inset, radius, radius),
            ")"]


def rounded_fill(w, h, inset, radius, top, bottom):
    """A rounded rectangle filled with a vertical gradient from top to bottom colour, on transparency."""
    return ["(", "-size", "%dx%d" % (w, h), "gradient:%s-%s" % (top, bottom), *rounded_mask(w, h, inset, radius),
            "-alpha", "off", "-compose", "CopyOpacity", "-composite", ")"]


def panel(path, w, h, radius=40, opacity=0.93, border=GOLD, margin=18):
    """A framed panel of the menus: a deep indigo to teal ground, a gold rim with a finer inner line, a soft shadow
    around it. The ground is slightly see-through, so a panel opened over a level still lets the level show."""
    inner = margin + 10
    save("-size", "%dx%d" % (w, h), "xc:none",
         *rounded_fill(w, h, margin, radius, INDIGO_DEEP, TEAL_DEEP), *over(),
         "-channel", "A", "-evaluate", "multiply", str(opacity), "+channel",
         *shadow(10, "45%"),
         # A faint lighter band at the top, as if lit from above.
         "-stroke", "none", "-fill", "rgba(140,160,255,0.06)",
         "-draw", "roundrectangle %d,%d %d,%d %d,%d" % (margin + 6, margin + 6, w - 7 - margin, h // 3, radius - 6,
                                                        radius - 6),
         "-fill", "none", "-stroke", border, "-strokewidth", "3",
         "-draw", "roundrectangle %d,%d %d,%d %d,%d" % (margin, margin, w - 1 - margin, h - 1 - margin, radius, radius),
         "-stroke", GOLD_DIM, "-strokewidth", "1",
         "-draw", "roundrectangle %d,%d %d,%d %d,%d" % (inner, inner, w - 1 - inner, h - 1 - inner, radius - 10,
                                                        radius - 10),
         path)


def title(path, w, h, text, size, fill=GOLD_LIGHT, halo=GOLD, font=SERIF_BOLD, sub=None, sub_size=0):
    """A title word in the serif with a warm glow; an optional line of small words under it."""
    args = ["-size", "%dx%d" % (w, h), "xc:none"]
    main_y = -sub_size // 2 if sub else 0
    args += text_layer(w, h, text, font, size, fill, y=main_y) + over()
    args += shadow(3, "60%") + glow(halo, max(6, size // 8), "70%")
    if sub:
        args += shadowed(text_layer(w, h, sub, SANS, sub_size, CREAM, y=size // 2 + sub_size // 3, kerning=2)) + over()
    save(*args, path)


def camel(identifier):
    """The file name of a texture id: "TEX_BTN_START_OFF" -> "BtnStartOff"."""
    name = identifier[4:] if identifier.startswith("TEX_") else identifier
    return "".join(part[:1].upper() + part[1:].lower() for part in name.split("_"))


class Scratch:
    """A temporary folder for pictures put together in more than one step."""

    def __enter__(self):
        self._dir = tempfile.TemporaryDirectory()
        return self

    def __exit__(self, *exc):
        self._dir.cleanup()

    def path(self, name):
        return os.path.join(self._dir.name, name)


# Button states: the ground's two colours, the rim, the colour of icon and word, and the halo (None: no halo).
BUTTON_STATES = {
    "off": (INDIGO, TEAL_DEEP, GOLD_DIM, CREAM, None),
    "on": (INDIGO_LIGHT, TEAL, GOLD_LIGHT, "#fff6dc", GOLD),
    "reject": ("#3b2233", RED_DEEP, RED, "#c9a0a0", RED),
}
TILE_W, TILE_H = 240, 224


def tile(path, label, icon, state, label_size=30):
    """A 240 x 224 menu button: a rounded card with an icon above its word. The "on" state (the pointer is over it)
    is brighter, with a gold rim and a halo; "reject" (the button cannot act) is red and dim. icon(colour) gives
    the -draw operators of the icon in a 240 x 224 frame, centred on (120, 84)."""
    top, bottom, rim, ink, halo = BUTTON_STATES[state]
    w, h, inset, radius = TILE_W, TILE_H, 14, 30
    args = ["-size", "%dx%d" % (w, h), "xc:none", *rounded_fill(w, h, inset, radius, top, bottom), *over()]
    if halo:
        args += glow(halo, 7, "50%")
    args += ["-fill", "none", "-stroke", rim, "-strokewidth", "4" if halo else "3",
             "-draw", "roundrectangle %d,%d %d,%d %d,%d" % (inset, inset, w - 1 - inset, h - 1 - inset, radius, radius),
             # A sheen across the upper half.
             "-stroke", "none", "-fill", "rgba(255,255,255,0.07)",
             "-draw", "roundrectangle %d,%d %d,%d %d,%d" % (inset + 5, inset + 5, w - 6 - inset, 96, radius - 6,
                                                            radius - 6)]
    icon_layer = ["(", "-size", "%dx%d" % (w, h), "xc:none", *icon(ink), ")"]
    args += (haloed(icon_layer, halo, 4, "60%") if halo else icon_layer) + over()
    args += text_layer(w, h, label, SANS_BOLD, label_size, ink, gravity="North", y=146) + over()
    save(*args, path)


def disc_button(path, label, icon, state, label_size=30):
    """A round button on a 240 x 224 frame with its word under it, for buttons that sit over the edge of a page:
    only the disc and the word are drawn, the rest of the frame stays clear."""
    top, bottom, rim, ink, halo = BUTTON_STATES[state]
    w, h = TILE_W, TILE_H
    cx, cy, r = 120, 92, 64
    args = ["-size", "%dx%d" % (w, h), "xc:none",
            "(", "-size", "%dx%d" % (w, h), "gradient:%s-%s" % (top, bottom),
            "(", "-size", "%dx%d" % (w, h), "xc:black", "-fill", "white",
            "-draw", "circle %d,%d %d,%d" % (cx, cy, cx + r, cy), ")",
            "-alpha", "off", "-compose", "CopyOpacity", "-composite", ")", *over()]
    args += glow(halo, 8, "55%") if halo else shadow(6, "50%")
    args += ["-fill", "none", "-stroke", rim, "-strokewidth", "4" if halo else "3",
             "-draw", "circle %d,%d %d,%d" % (cx, cy, cx + r, cy)]
    args += ["(", "-size", "%dx%d" % (w, h), "xc:none", *icon(ink), ")", *over()]
    args += shadowed(text_layer(w, h, label, SANS_BOLD, label_size, ink, gravity="North", y=166)) + over()
    save(*args, path)


def stroke(colour, width):
    return ["-fill", "none", "-stroke", colour, "-strokewidth", str(width)]


def solid(colour):
    return ["-stroke", "none", "-fill", colour]
