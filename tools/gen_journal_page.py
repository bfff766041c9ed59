#!/usr/bin/env python3
"""Draws one journal page: a title and paragraphs of text on a sheet of warm paper, as a 960 x 600 RGBA PNG that a
level's journal list can name by texture id (the journal shows a page at 0.75 of the window, 1080 x 675 on the
1440 x 900 window, so the page keeps the window's shape).

Needs python3, ImageMagick's convert and the DejaVu fonts (Debian: imagemagick, fonts-dejavu-core).

    python3 tools/gen_journal_page.py OUT.png --title "The garden" --text "First paragraph." --text "Second."
    python3 tools/gen_journal_page.py OUT.png --file page.txt [--page 2]

A page file holds the title on its first line and the paragraphs after it, separated by blank lines; the lines of
one paragraph are joined with spaces. The same words give the same file. Text that does not fit on the page is
refused with a message that says by how much, and nothing is written.

Add the page to a texture list (the demand list keeps it out of memory until the journal first shows it) and name
its id in the level's Resources/XML/JournalFiles list.
"""
import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_style import SANS, SERIF_BOLD, SERIF_ITALIC, GOLD, check_tools, save, text_arg  # noqa: E402

PAGE_W, PAGE_H = 960, 600
MARGIN = 84
INK = "#2a2640"
PAPER_TOP, PAPER_BOTTOM = "#f6eedb", "#e8d9b6"
RULE = "#a8874e"
TITLE_SIZE, TEXT_SIZE = 42, 24
TEXT_TOP = 150


def read_page_file(path):
    try:
        with open(path, encoding="utf-8") as f:
            lines = [line.rstrip("\r\n") for line in f]
    except OSError as e:
        sys.exit("cannot read %s: %s" % (path, e.strerror))
    while lines and not lines[0].strip():
        lines.pop(0)
    if not lines:
        sys.exit("%s is empty: its first line should be the page's title" % path)
    paragraphs, current = [], []
    for line in lines[1:]:
        if line.strip():
            current.append(line.strip())
        elif current:
            paragraphs.append(" ".join(current))
            current = []
    if current:
        paragraphs.append(" ".join(current))
    return lines[0].strip(), paragraphs


def paragraph_height(text, width):
    out = subprocess.run(["convert", "-size", "%dx" % width, "-background", "none", "-font", SANS, "-pointsize",
                          str(TEXT_SIZE), "-interline-spacing", "6", "caption:" + text_arg(text), "-format", "%h",
                          "info:"], capture_output=True, text=True)
    if out.returncode != 0:
        # ImageMagick refuses pictures past its size limits: a paragraph that long fits no page.
        return 100 * PAGE_H
    return int(out.stdout)


def draw_page(path, title, paragraphs, page=None):
    """Writes the page, or returns a message saying why it cannot (the text is longer than the page)."""
    width = PAGE_W - 2 * MARGIN
    gap = 18
    heights = [paragraph_height(p, width) for p in paragraphs]
    bottom = PAGE_H - 70
    needed = TEXT_TOP + sum(heights) + gap * max(0, len(heights) - 1)
    if needed > bottom:
        return "the text runs %d pixels past the page; shorten it or split it over two pages" % (needed - bottom)

    # The paper: a warm gradient with a faint grain, rounded corners and a soft shadow, framed by a thin rule.
    args = ["-size", "%dx%d" % (PAGE_W, PAGE_H), "xc:none",
            "(", "-size", "%dx%d" % (PAGE_W, PAGE_H), "gradient:%s-%s" % (PAPER_TOP, PAPER_BOTTOM),
            "(", "-seed", "11", "-size", "%dx%d" % (PAGE_W, PAGE_H), "xc:gray50", "+noise", "Gaussian",
            "-colorspace", "Gray", "-blur", "0x0.6", ")", "-compose", "SoftLight", "-composite",
            "(", "-size", "%dx%d" % (PAGE_W, PAGE_H), "xc:black", "-fill", "white",
            "-draw", "roundrectangle 6,6 %d,%d 18,18" % (PAGE_W - 7, PAGE_H - 7), ")",
            "-alpha", "off", "-compose", "CopyOpacity", "-composite", ")",
            "-compose", "over", "-composite",
            "-fill", "none", "-stroke", RULE, "-strokewidth", "2",
            "-draw", "roundrectangle 24,24 %d,%d 10,10" % (PAGE_W - 25, PAGE_H - 25),
            "-strokewidth", "1", "-draw", "roundrectangle 32,32 %d,%d 6,6" % (PAGE_W - 33, PAGE_H - 33),
            "-stroke", "none",
            # The title and a small ornament under it: a rule with a diamond in the middle.
            "-font", SERIF_BOLD, "-pointsize", str(TITLE_SIZE), "-fill", INK, "-gravity", "North",
            "-annotate", "+0+52", text_arg(title), "-gravity", "NorthWest",
            "-stroke", RULE, "-strokewidth", "2", "-draw", "line %d,118 %d,118" % (PAGE_W // 2 - 150, PAGE_W // 2 - 14),
            "-draw", "line %d,118 %d,118" % (PAGE_W // 2 + 14, PAGE_W // 2 + 150), "-stroke", "none", "-fill", GOLD,
            "-draw", "polygon %d,110 %d,118 %d,126 %d,118" % (PAGE_W // 2, PAGE_W // 2 + 8, PAGE_W // 2,
                                                           PAGE_W // 2 - 8)]
    y = TEXT_TOP
    for text, height in zip(paragraphs, heights):
        args += ["(", "-size", "%dx" % width, "-background", "none", "-font", SANS, "-pointsize", str(TEXT_SIZE),
                 "-fill", INK, "-interline-spacing", "6", "caption:" + text_arg(text), ")",
                 "-geometry", "+%d+%d" % (MARGIN, y), "-composite"]
        y += height + gap
    if page is not None:
        args += ["-font", SERIF_ITALIC, "-pointsize", "20", "-fill", RULE, "-gravity", "South",
                 "-annotate", "+0+40", "\u2014 %d \u2014" % page, "-gravity", "NorthWest"]
    save(*args, path)
    return None


def main():
    parser = argparse.ArgumentParser(description="Draws a journal page texture from a title and paragraphs.")
    parser.add_argument("output", help="the PNG to write, e.g. Resources/Textures/UI/Journal/Page1-1a.png")
    parser.add_argument("--title", help="the page's title")
    parser.add_argument("--text", action="append", default=[], help="one paragraph; give it again for the next")
    parser.add_argument("--file", help="a page file: the title on the first line, paragraphs split by blank lines")
    parser.add_argument("--page", type=int, help="a page number to print at the foot of the page")
    args = parser.parse_args()
    if args.file and (args.title or args.text):
        parser.error("give either --file or --title and --text, not both")
    if args.file:
        title, paragraphs = read_page_file(args.file)
    else:
        if not args.title:
            parser.error("a page needs a title (--title) or a page file (--file)")
        title, paragraphs = args.title, args.text
    if not args.output.lower().endswith(".png"):
        parser.error("the output must be a .png file")
    check_tools()
    problem = draw_page(args.output, title, paragraphs, args.page)
    if problem:
        sys.exit("%s: %s" % (args.output, problem))


if __name__ == "__main__":
    main()
