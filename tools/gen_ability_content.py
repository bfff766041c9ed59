#!/usr/bin/env python3
"""Makes the content of the abilities and characters: the interactables' ability textures (what an object shows for
its selected ability), the crosshair's inner icons for the held ability, the guide's and the companion's models and
textures, and the soft dot the two particle effects "MotionAura7" and "Companion4" draw with. The output is
committed under Resources; run this again, from the repository root, only to change it.

    python3 tools/gen_ability_content.py

Each model is one mesh (the model loader reads the first mesh only), centred on the origin within a unit box, so
that its fitted volumes match the scale the layout gives it."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import convert  # noqa: E402
from gen_render_content import MODELS, TEXTURES, write_obj  # noqa: E402

# Ability colours, shared by the object textures, the crosshair icons and the effects.
DILATE = "#f08a24"
ETHEREAL = "#7fd8f0"
MOTION = "#5fd35a"
EMPTY = "#8a8f98"


def face_texture(name, base, rim, motif):
    """128 x 128: a framed panel in the ability's colour with its motif in the middle, the same on every face."""
    convert("-size", "128x128", "xc:%s" % base, "-fill", "none", "-stroke", rim, "-strokewidth", "8",
           "-draw", "rectangle 4,4 123,123", *motif, "PNG32:" + os.path.join(TEXTURES, name))


def ability_textures():
    light = "#fff4d8"
    # Dilate: rings spreading out from the centre.
    face_texture("AbilityDilate.png", DILATE, "#8a4410",
                 ["-stroke", light, "-strokewidth", "5", "-draw", "circle 64,64 64,52",
                  "-draw", "circle 64,64 64,36", "-strokewidth", "3", "-draw", "circle 64,64 64,20"])
    # Ethereal: pale, with three drifting waves.
    waves = []
    for y in (40, 64, 88):
        # Separate segments: ImageMagick 6 strokes an open polyline as if it were closed.
        points = [(x, round(y + 7 * math.sin((x - 20) / 88.0 * 2 * math.pi))) for x in range(20, 109, 4)]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            waves += ["-draw", "line %d,%d %d,%d" % (x0, y0, x1, y1)]
    face_texture("AbilityEthereal.png", ETHEREAL, "#3a8aa8",
                 ["-fill", "none", "-stroke", "#ffffff", "-strokewidth", "5"] + waves)
    # Motion: chevrons pointing along the way.
    chevrons = []
    for x in (30, 58, 86):
        chevrons += ["-draw", "line %d,36 %d,64" % (x, x + 18), "-draw", "line %d,64 %d,92" % (x + 18, x)]
    face_texture("AbilityMotion.png", MOTION, "#2a7a28", ["-stroke", light, "-strokewidth", "8"] + chevrons)
    # No ability: dull stone with an empty socket.
    face_texture("AbilityEmpty.png", EMPTY, "#4a4e56",
                 ["-stroke", "#5e626a", "-strokewidth", "6", "-draw", "circle 64,64 64,40"])


def inner_icons():
    """64 x 64 icons on transparency, drawn inside the crosshair: a filled disc of the held ability's colour, or an
    empty ring when nothing is held."""
    for name, colour in (("InnerDilate.png", DILATE), ("InnerEthereal.png", ETHEREAL), ("InnerMotion.png", MOTION)):
        convert("-size", "64x64", "xc:none", "-fill", colour, "-stroke", "#ffffff", "-strokewidth", "3",
               "-draw", "circle 32,32 32,12", "PNG32:" + os.path.join(TEXTURES, name))
    convert("-size", "64x64", "xc:none", "-fill", "none", "-stroke", "#ffffff", "-strokewidth", "3",
           "-draw", "circle 32,32 32,14", "PNG32:" + os.path.join(TEXTURES, "InnerEmpty.png"))


def particle_dot():
    """A soft white dot fading to transparent; the effects tint it."""
    convert("-size", "32x32", "radial-gradient:white-none", "PNG32:" + os.path.join(TEXTURES, "ParticleAura.png"))


def mesh():
    positions, normals, uvs, faces = [], [], [], []

    def add(p, n, t):
        positions.append(tuple(p))
        length = math.sqrt(sum(c * c for c in n)) or 1.0
        normals.append(tuple(c / length for c in n))
        uvs.append(tuple(t))
        return len(positions) - 1

    return positions, normals, uvs, faces, add


def ellipsoid(add, faces, centre, radii, stacks, slices, u0, u1):
    """A closed ellipsoid; its texture strip runs from u0 to u1."""
    rows = []
    for i in range(stacks + 1):
        theta = math.pi * i / stacks
        row = []
        for j in range(slices + 1):
            phi = 2.0 * math.pi * j / slices
            d = (math.sin(theta) * math.cos(phi), -math.cos(theta), math.sin(theta) * math.sin(phi))
            p = [centre[k] + radii[k] * d[k] for k in range(3)]
            n = [d[k] / radii[k] for k in range(3)]
            row.append(add(p, n, (u0 + (u1 - u0) * j / slices, i / stacks)))
        rows.append(row)
    for i in range(stacks):
        for j in range(slices):
            a, b, c, d = rows[i][j], rows[i + 1][j], rows[i + 1][j + 1], rows[i][j + 1]
            # Counter-clockwise seen from outside.
            faces.append([(a,) * 3, (d,) * 3, (c,) * 3, (b,) * 3])


def guide():
    """The guide: a round spirit with two swept wings and a small crest, 1 across, facing -z."""
    positions, normals, uvs, faces, add = mesh()
    ellipsoid(add, faces, (0.0, 0.0, 0.0), (0.28, 0.3, 0.28), 10, 16, 0.0, 0.5)
    ellipsoid(add, faces, (0.0, 0.32, 0.02), (0.06, 0.12, 0.06), 4, 8, 0.5, 0.6)
    for side in (-1.0, 1.0):
        # Each wing a flattened ellipsoid angled up and back from the body's side.
        ellipsoid(add, faces, (side * 0.34, 0.06, 0.05), (0.15, 0.05, 0.1), 4, 10, 0.6, 1.0)
    return positions, normals, uvs, faces


def companion():
    """The companion: a small faceted crystal, an octahedron stretched along y, 0.5 across and 1 tall."""
    positions, normals, uvs, faces, add = mesh()
    top, bottom = (0.0, 0.5, 0.0), (0.0, -0.5, 0.0)
    ring = [(0.25, 0.0, 0.0), (0.0, 0.0, 0.25), (-0.25, 0.0, 0.0), (0.0, 0.0, -0.25)]
    for k in range(4):
        a, b = ring[k], ring[(k + 1) % 4]
        for apex, v in ((top, 0.0), (bottom, 1.0)):
            e1 = [a[i] - apex[i] for i in range(3)]
            e2 = [b[i] - apex[i] for i in range(3)]
            n = (e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0])
            centre = [(apex[i] + a[i] + b[i]) / 3 for i in range(3)]
            if sum(n[i] * centre[i] for i in range(3)) < 0:
                n = tuple(-c for c in n)
                a2, b2 = b, a
            else:
                a2, b2 = a, b
            i0 = add(apex, n, (0.5, v))
            i1 = add(a2, n, (k / 4.0, 0.5))
            i2 = add(b2, n, ((k + 1) / 4.0, 0.5))
            faces.append([(i0,) * 3, (i1,) * 3, (i2,) * 3])
    return positions, normals, uvs, faces


def character_textures():
    # The guide: a warm golden body (left half), a paler crest, and light wings (right part); two dark eyes on the
    # body's front (its texture seam lies on +x, so -z sits a quarter of the strip in).
    convert("-size", "64x64", "gradient:#ffe9a0-#e0a030", "-fill", "#302010", "-draw", "circle 10,26 10,23",
           "-draw", "circle 22,26 22,23",
           "(", "-size", "13x64", "xc:#fff6d0", ")", "(", "-size", "51x64", "gradient:#fffdf4-#f6d890", ")",
           "+append", "+repage", "PNG32:" + os.path.join(TEXTURES, "Baka.png"))
    # The companion: a cool violet crystal, lighter at the tips.
    convert("-size", "64x64", "gradient:#e8dcff-#7a4ad8", "PNG32:" + os.path.join(TEXTURES, "Companion.png"))


def main():
    os.makedirs(MODELS, exist_ok=True)
    ability_textures()
    inner_icons()
    particle_dot()
    character_textures()
    write_obj("Baka.obj", "the guide: a winged spirit 1 across, centred on the origin", *guide())
    write_obj("Companion.obj", "the companion: a crystal 0.5 across and 1 tall, centred on the origin", *companion())


if __name__ == "__main__":
    main()
