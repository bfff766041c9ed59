#!/usr/bin/env python3
"""Makes the player's model and texture: a small cloaked figure, one mesh (the model loader reads the first mesh
only), 0.5 wide and deep and 1 tall, centred on the origin like the body's box; and its texture, the cloak on the
left half and the face on the right. The output is committed under Resources; run this again, from the repository root, only to change it.

    python3 tools/gen_player_content.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import convert  # noqa: E402
from gen_render_content import MODELS, TEXTURES, write_obj  # noqa: E402

SLICES = 16


def ring(y, radius, v, u0, u1):
    """One ring of SLICES + 1 vertices (the seam repeated for the texture), normals pointing out and along the
    slope given later."""
    out = []
    for j in range(SLICES + 1):
        a = 2.0 * math.pi * j / SLICES
        out.append(((radius * math.cos(a), y, radius * math.sin(a)), (u0 + (u1 - u0) * j / SLICES, v), a))
    return out


def figure():
    positions, normals, uvs, faces = [], [], [], []

    def add(p, n, t):
        positions.append(p)
        length = math.sqrt(sum(c * c for c in n)) or 1.0
        normals.append(tuple(c / length for c in n))
        uvs.append(t)
        return len(positions) - 1

    def band(lower, upper):
        """Quads between two rings (lists of vertex indices), wound counter-clockwise seen from outside."""
        for j in range(SLICES):
            faces.append([(lower[j],) * 3, (upper[j],) * 3, (upper[j + 1],) * 3, (lower[j + 1],) * 3])

    # The cloak: a cone from the hem to the shoulders, then the shoulders to the neck.
    profile = [(-0.5, 0.25, 0.0), (0.12, 0.14, 0.8), (0.2, 0.07, 1.0)]
    rings = []
    for k, (y, r, v) in enumerate(profile):
        slope = 0.0
        if k + 1 < len(profile):
            slope = (r - profile[k + 1][1]) / (profile[k + 1][0] - y)
        idx = []
        for p, t, a in ring(y, r, v, 0.0, 0.5):
            idx.append(add(p, (math.cos(a), slope, math.sin(a)), t))
        rings.append(idx)
    for lower, upper in zip(rings, rings[1:]):
        band(lower, upper)
    # The hem closes the cloak underneath.
    centre = add((0.0, -0.5, 0.0), (0.0, -1.0, 0.0), (0.25, 0.0))
    for j in range(SLICES):
        faces.append([(centre,) * 3, (rings[0][j],) * 3, (rings[0][j + 1],) * 3])

    # The head: a sphere on the neck, its top at y = 0.5.
    radius, cy, stacks = 0.15, 0.35, 8
    head = []
    for i in range(stacks + 1):
        theta = math.pi * i / stacks
        y = cy - radius * math.cos(theta)
        idx = []
        for p, t, a in ring(y, radius * math.sin(theta), i / stacks, 0.5, 1.0):
            idx.append(add(p, (p[0], p[1] - cy, p[2]), t))
        head.append(idx)
    for lower, upper in zip(head, head[1:]):
        band(lower, upper)
    return positions, normals, uvs, faces


def main():
    os.makedirs(MODELS, exist_ok=True)
    write_obj("Player.obj", "the player: a cloaked figure 0.5 wide and 1 tall, centred on the origin", *figure())
    # The texture is read top row first, so v = 0 (the hem, the chin) is the image's top. Cloak: deep blue at the
    # hem with a light trim, fading to violet at the shoulders. Face: warm skin with two dark eyes facing -z (the
    # texture's seam lies on +x) under dark hair.
    out = os.path.join(TEXTURES, "Player.png")
    convert("-size", "64x128", "gradient:#1f2f6e-#6a3f9a", "-fill", "#d8c8a0", "-draw", "rectangle 0,0 63,7",
           "(", "-size", "64x128", "xc:#e8b890", "-fill", "#2a1a10", "-draw", "circle 44,66 44,62",
           "-draw", "circle 52,66 52,62", "-fill", "#5a3a24", "-draw", "rectangle 0,84 63,127", ")",
           "+append", "+repage", "PNG32:" + out)


if __name__ == "__main__":
    main()
