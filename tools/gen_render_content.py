#!/usr/bin/env python3
"""Makes the procedural content of the renderer: the primitive models (OBJ), the plain textures and the three
skyboxes. The output is committed under Resources; run this again, from the repository root, only to change it
(tools/build_content.py runs every generator).

    python3 tools/gen_render_content.py

Images are written with ImageMagick as 8-bit RGBA PNG (PNG32:) and, for the checker texture, as an RLE TGA."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import convert  # noqa: E402

MODELS = os.path.join("Resources", "Models")
TEXTURES = os.path.join("Resources", "Textures")
SKYBOX = os.path.join(TEXTURES, "Skybox")


def write_obj(name, comment, positions, normals, uvs, faces):
    """faces: lists of (position, uv, normal) index triples, 0-based."""
    path = os.path.join(MODELS, name)
    os.makedirs(MODELS, exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write("# %s\n" % comment)
        for p in positions:
            f.write("v %.6f %.6f %.6f\n" % p)
        for t in uvs:
            f.write("vt %.6f %.6f\n" % t)
        for n in normals:
            f.write("vn %.6f %.6f %.6f\n" % n)
        for face in faces:
            f.write("f " + " ".join("%d/%d/%d" % (p + 1, t + 1, n + 1) for p, t, n in face) + "\n")


def cube(half):
    """24 vertices (four per face) so that every face has its own normal and a full 0..1 texture square."""
    positions, normals, uvs, faces = [], [], [(0.0, 0.0), (1.0, 0.0), (1.0, 1.0), (0.0, 1.0)], []
    # Each face: normal, and two in-plane axes u (texture s) and v (texture t), counter-clockwise seen from outside.
    sides = [
        ((1, 0, 0), (0, 0, -1), (0, 1, 0)),
        ((-1, 0, 0), (0, 0, 1), (0, 1, 0)),
        ((0, 1, 0), (1, 0, 0), (0, 0, -1)),
        ((0, -1, 0), (1, 0, 0), (0, 0, 1)),
        ((0, 0, 1), (1, 0, 0), (0, 1, 0)),
        ((0, 0, -1), (-1, 0, 0), (0, 1, 0)),
    ]
    for n, u, v in sides:
        normals.append(tuple(float(c) for c in n))
        base = len(positions)
        for su, sv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            positions.append(tuple(half * (n[i] + su * u[i] + sv * v[i]) for i in range(3)))
        ni = len(normals) - 1
        faces.append([(base + k, k, ni) for k in range(4)])
    return positions, normals, uvs, faces


def chamfered_cube(half, bevel):
    """A cube with its edges and corners cut off by `bevel`: the look of the objects the player can take abilities
    from. Each cut face has its own normal; every polygon is wound counter-clockwise seen from outside."""
    positions, normals, uvs, faces = [], [], [], []
    inner = half - bevel

    def corner(axis, sign, others):
        p = [0.0, 0.0, 0.0]
        p[axis] = half * sign
        for other_axis, other_sign in others:
            p[other_axis] = inner * other_sign
        return tuple(p)

    def polygon(points, normal):
        length = math.sqrt(sum(c * c for c in normal))
        n = tuple(c / length for c in normal)
        centre = tuple(sum(p[i] for p in points) / len(points) for i in range(3))
        u = tuple(points[0][i] - centre[i] for i in range(3))
        w = (n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0])

        def angle(p):
            d = tuple(p[i] - centre[i] for i in range(3))
            return math.atan2(sum(d[i] * w[i] for i in range(3)), sum(d[i] * u[i] for i in range(3)))

        ordered = sorted(points, key=angle)
        normals.append(n)
        ni = len(normals) - 1
        face = []
        for p in ordered:
            positions.append(p)
            # Planar texture coordinates from the two axes the polygon faces least.
            axes = sorted(range(3), key=lambda i: abs(n[i]))[:2]
            uvs.append((p[axes[0]] / (2 * half) + 0.5, p[axes[1]] / (2 * half) + 0.5))
            face.append((len(positions) - 1, len(uvs) - 1, ni))
        faces.append(face)

    signs = (-1, 1)
    for axis in range(3):
        a, b = [i for i in range(3) if i != axis]
        for s in signs:
            normal = [0, 0, 0]
            normal[axis] = s
            polygon([corner(axis, s, ((a, sa), (b, sb))) for sa in signs for sb in signs], normal)
    for along in range(3):
        i, j = [k for k in range(3) if k != along]
        for si in signs:
            for sj in signs:
                normal = [0, 0, 0]
                normal[i], normal[j] = si, sj
                points = [corner(i, si, ((j, sj), (along, sk))) for sk in signs]
                points += [corner(j, sj, ((i, si), (along, sk))) for sk in signs]
                polygon(points, normal)
    for sx in signs:
        for sy in signs:
            for sz in signs:
                s3 = (sx, sy, sz)
                points = [corner(axis, s3[axis], [(k, s3[k]) for k in range(3) if k != axis]) for axis in range(3)]
                polygon(points, s3)
    return positions, normals, uvs, faces


def sphere(radius, stacks, slices):
    positions, normals, uvs, faces = [], [], [], []
    for i in range(stacks + 1):
        theta = math.pi * i / stacks
        for j in range(slices + 1):
            phi = 2 * math.pi * j / slices
            n = (math.sin(theta) * math.sin(phi), math.cos(theta), math.sin(theta) * math.cos(phi))
            normals.append(n)
            positions.append(tuple(radius * c for c in n))
            uvs.append((j / slices, 1.0 - i / stacks))
    row = slices + 1
    for i in range(stacks):
        for j in range(slices):
            a, b, c, d = i * row + j, (i + 1) * row + j, (i + 1) * row + j + 1, i * row + j + 1
            if i != 0:
                faces.append([(a, a, a), (b, b, b), (d, d, d)])
            if i != stacks - 1:
                faces.append([(b, b, b), (c, c, c), (d, d, d)])
    return positions, normals, uvs, faces


def quad():
    # Texture rows arrive top row first from PNG files, so the top edge samples t = 0 and images stand upright.
    positions = [(-0.5, -0.5, 0.0), (0.5, -0.5, 0.0), (0.5, 0.5, 0.0), (-0.5, 0.5, 0.0)]
    uvs = [(0.0, 1.0), (1.0, 1.0), (1.0, 0.0), (0.0, 0.0)]
    normals = [(0.0, 0.0, 1.0)]
    faces = [[(0, 0, 0), (1, 1, 0), (2, 2, 0), (3, 3, 0)]]
    return positions, normals, uvs, faces


def sky_faces(name, top, horizon, bottom, sun=None):
    """Six 128 x 128 faces of a vertical gradient: the sides run from the horizon colour up to the top colour."""
    size = "128x128"
    faces = {}
    for face in ("right", "left", "front", "back"):
        out = os.path.join(SKYBOX, "%s_%s.png" % (name, face))
        convert("-size", "128x64", "gradient:%s-%s" % (top, horizon), "-size", "128x64",
               "gradient:%s-%s" % (horizon, bottom), "-append", "PNG32:" + out)
        faces[face] = out
    convert("-size", size, "xc:%s" % top, "PNG32:" + os.path.join(SKYBOX, "%s_top.png" % name))
    convert("-size", size, "xc:%s" % bottom, "PNG32:" + os.path.join(SKYBOX, "%s_bottom.png" % name))
    if sun:
        front = os.path.join(SKYBOX, "%s_front.png" % name)
        convert(front, "-fill", sun, "-draw", "circle 64,40 64,32", "PNG32:" + front)


def main():
    os.makedirs(MODELS, exist_ok=True)
    os.makedirs(SKYBOX, exist_ok=True)
    write_obj("DebugSphere.obj", "outline of bounding spheres: radius 1", *sphere(1.0, 8, 12))
    write_obj("DebugCube.obj", "outline of bounding boxes: the unit cube centred at the origin", *cube(0.5))
    write_obj("Ball.obj", "ball of diameter 1", *sphere(0.5, 16, 24))
    write_obj("Cube.obj", "cube of side 1", *cube(0.5))
    write_obj("Quad.obj", "quad of side 1 in the xy plane, facing +z", *quad())
    write_obj("InteractableCube.obj", "cube of side 1 with chamfered edges: new interactables in the editor",
              *chamfered_cube(0.5, 0.08))

    convert("-size", "4x4", "xc:white", "PNG32:" + os.path.join(TEXTURES, "White.png"))
    convert("-size", "4x4", "xc:black", "PNG32:" + os.path.join(TEXTURES, "Black.png"))
    convert("-size", "64x64", "pattern:checkerboard", "-fill", "#c8a060", "-opaque", "black",
           "-type", "TrueColor", "-compress", "RLE", "TGA:" + os.path.join(TEXTURES, "Checker.tga"))

    sky_faces("day", "#3a6fc4", "#a9cdf0", "#6b7f5a", sun="#fff4c8")
    sky_faces("night", "#02040c", "#1b2544", "#0a0c12")
    sky_faces("black", "black", "black", "black")


if __name__ == "__main__":
    main()
