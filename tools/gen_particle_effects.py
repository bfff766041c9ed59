#!/usr/bin/env python3
"""Writes Resources/XML/particleEffects.txt, the game's effect list, from the table below. The output is committed;
once the particle editor is used on the list, the file it saves is the one that counts and this table is only
its first version. Run from the repository root: python3 tools/gen_particle_effects.py

Sizes and distances are world units, times seconds. An ability effect is read by the player's transfer like this:
the extract effect ("Explode...") runs for its lifeTimeMax and the absorb starts emissionRate seconds in; the give
effect runs for emissionRate and reaches the target after lifeTimeMax (so its lifeTimeMax is the shorter); the
receive effect bursts at the target once.
"""

DEFAULT = dict(
    lifeTimeMin=1.0, lifeTimeMax=1.0, emissionMode=0, emissionAmount=1, emissionRate=0.1, emissionCount=0,
    maxEmissionCount=0, spawnMin=(0, 0, 0), spawnMax=(0, 0, 0), spawnOffset=0.0, position=(0, 0, 0),
    direction=(0, 1, 0), directionMin=(0, 0, 0), directionMax=(0, 0, 0), speed=1.0, speedOffset=0.0,
    acceleration=(0, 0, 0), colorStart=(1, 1, 1), colorEnd=(1, 1, 1), colorOffset=(0, 0, 0), sizeStart=0.2,
    sizeEnd=0.2, sizeOffset=0.0, isLightSource=1, affectorMode1=0, affectorPosition1=(0, 0, 0),
    affectorStrength1=0.0, affectorMode2=0, affectorPosition2=(0, 0, 0), affectorStrength2=0.0,
    textureName="TEX_PARTICLE_GLOW",
)

ORDER = ["name", "lifeTimeMin", "lifeTimeMax", "emissionMode", "emissionAmount", "emissionRate", "emissionCount",
         "maxEmissionCount", "spawnMin", "spawnMax", "spawnOffset", "position", "direction", "directionMin",
         "directionMax", "speed", "speedOffset", "acceleration", "colorStart", "colorEnd", "colorOffset",
         "sizeStart", "sizeEnd", "sizeOffset", "isLightSource", "affectorMode1", "affectorPosition1",
         "affectorStrength1", "affectorMode2", "affectorPosition2", "affectorStrength2", "textureName"]

ABILITY_COLOURS = {
    "Dilate": ((1.0, 0.55, 0.15), (1.0, 0.2, 0.05)),
    "Ethereal": ((0.65, 0.75, 1.0), (0.35, 0.3, 1.0)),
    "Motion": ((0.45, 1.0, 0.5), (0.1, 0.6, 0.3)),
}


def ability_effects(ability, start, end):
    spread = (-1, -1, -1), (1, 1, 1)
    return [
        # A burst out of the object; the absorb takes over 0.3 s in and pulls it to the player.
        dict(name="Explode" + ability, lifeTimeMin=0.8, lifeTimeMax=1.2, emissionMode=1, emissionAmount=60,
             emissionRate=0.3, maxEmissionCount=1, spawnMin=(-0.3, -0.3, -0.3), spawnMax=(0.3, 0.3, 0.3),
             direction=(0, 0, 0), directionMin=spread[0], directionMax=spread[1], speed=2.5, speedOffset=1.0,
             colorStart=start, colorEnd=end, colorOffset=(0.1, 0.1, 0.1), sizeStart=0.25, sizeEnd=0.05,
             sizeOffset=0.05),
        # A stream flying from the player to the target in lifeTimeMax (the player aims direction and speed).
        dict(name="Give" + ability, lifeTimeMin=0.6, lifeTimeMax=0.6, emissionMode=1, emissionAmount=40,
             emissionRate=1.0, maxEmissionCount=1, spawnMin=(-0.1, 0.3, -0.1), spawnMax=(0.1, 0.6, 0.1),
             direction=(0, 0, -1), directionMin=(-0.04, -0.04, -0.04), directionMax=(0.04, 0.04, 0.04),
             speed=5.0, colorStart=start, colorEnd=end, colorOffset=(0.05, 0.05, 0.05), sizeStart=0.2,
             sizeEnd=0.12, sizeOffset=0.04),
        # A ring of light settling into the target.
        dict(name="Receive" + ability, lifeTimeMin=0.6, lifeTimeMax=1.0, emissionMode=1, emissionAmount=50,
             emissionRate=0.2, maxEmissionCount=1, spawnMin=(-0.8, -0.5, -0.8), spawnMax=(0.8, 0.8, 0.8),
             direction=(0, 1, 0), directionMin=(-0.3, 0, -0.3), directionMax=(0.3, 0.5, 0.3), speed=0.6,
             speedOffset=0.3, colorStart=end, colorEnd=start, colorOffset=(0.1, 0.1, 0.1), sizeStart=0.05,
             sizeEnd=0.3, affectorMode1=1, affectorStrength1=3.0),
    ]


EFFECTS = (
    ability_effects("Dilate", *ABILITY_COLOURS["Dilate"])
    + ability_effects("Ethereal", *ABILITY_COLOURS["Ethereal"])
    + ability_effects("Motion", *ABILITY_COLOURS["Motion"])
    + [
        # The extracted ability drawn toward the player: affector 1 moves from the object to the player.
        dict(name="Absorb", lifeTimeMin=0.5, lifeTimeMax=0.9, emissionAmount=8, emissionRate=0.05,
             spawnMin=(-0.4, -0.4, -0.4), spawnMax=(0.4, 0.4, 0.4), direction=(0, 0, 0),
             directionMin=(-1, -1, -1), directionMax=(1, 1, 1), speed=0.5, colorStart=(1, 1, 0.85),
             colorEnd=(0.6, 0.8, 1.0), sizeStart=0.2, sizeEnd=0.05, affectorMode1=1, affectorStrength1=40.0),
        # The shimmer around an object that holds Motion, and the guide's trail (its spawn box is set from the
        # guide's size when it is made); both tuned with the ability pictures of the world tests.
        dict(name="MotionAura7", lifeTimeMin=0.6, lifeTimeMax=1.2, emissionAmount=4, emissionRate=0.05,
             spawnMin=(-0.6, -0.6, -0.6), spawnMax=(0.6, 0.6, 0.6), direction=(0, 1, 0),
             directionMin=(-0.5, 0, -0.5), directionMax=(0.5, 0.5, 0.5), speed=0.5, speedOffset=0.2,
             acceleration=(0, 0.3, 0), colorStart=(0.35, 1, 0.4), colorEnd=(0.05, 0.4, 0.1),
             colorOffset=(0.1, 0.1, 0.1), sizeStart=0.16, sizeEnd=0.04, sizeOffset=0.04,
             textureName="TEX_PARTICLE_AURA"),
        dict(name="Companion4", lifeTimeMin=0.4, lifeTimeMax=0.9, emissionAmount=3, emissionRate=0.05,
             spawnMin=(-0.5, -0.5, -0.5), spawnMax=(0.5, 0.5, 0.5), direction=(0, 0.2, 0),
             directionMin=(-1, -1, -1), directionMax=(1, 1, 1), speed=0.15, speedOffset=0.1,
             acceleration=(0, 0.1, 0), colorStart=(1, 0.85, 0.45), colorEnd=(1, 0.45, 0.15),
             colorOffset=(0.05, 0.05, 0.05), sizeStart=0.12, sizeEnd=0.02, sizeOffset=0.03,
             textureName="TEX_PARTICLE_AURA"),
        # Main menu: smoke curling up from the left, and stars twinkling over the scene.
        dict(name="Smoke", lifeTimeMin=3.0, lifeTimeMax=4.5, emissionAmount=2, emissionRate=0.15,
             spawnMin=(-0.15, 0, -0.15), spawnMax=(0.15, 0.1, 0.15), direction=(0, 1, 0),
             directionMin=(-0.15, 0, -0.15), directionMax=(0.25, 0.1, 0.15), speed=0.35, speedOffset=0.1,
             acceleration=(0.03, 0.02, 0), colorStart=(0.14, 0.13, 0.2), colorEnd=(0.04, 0.04, 0.07),
             colorOffset=(0.02, 0.02, 0.02), sizeStart=0.3, sizeEnd=1.2, sizeOffset=0.1, isLightSource=0,
             textureName="TEX_PARTICLE_SMOKE"),
        dict(name="Stars", lifeTimeMin=2.0, lifeTimeMax=3.5, emissionAmount=3, emissionRate=0.1,
             spawnMin=(-7, -1, -8), spawnMax=(7, 4, -2), direction=(0, 1, 0), speed=0.05,
             colorStart=(1, 1, 0.9), colorEnd=(0.6, 0.7, 1.0), colorOffset=(0.1, 0.1, 0.1), sizeStart=0.12,
             sizeEnd=0.05, sizeOffset=0.04, textureName="TEX_PARTICLE_STAR"),
        # Intro: rain over the whole view.
        dict(name="Rain", lifeTimeMin=0.9, lifeTimeMax=1.1, emissionAmount=12, emissionRate=0.02,
             spawnMin=(-8, 5, -8), spawnMax=(8, 6, 3), direction=(0, -1, 0), directionMin=(0.02, 0, 0),
             directionMax=(0.05, 0, 0), speed=11.0, speedOffset=1.5, colorStart=(0.7, 0.8, 1.0),
             colorEnd=(0.6, 0.7, 0.9), sizeStart=0.18, sizeEnd=0.18, isLightSource=0,
             textureName="TEX_PARTICLE_RAIN"),
    ]
)


def text(value):
    if isinstance(value, str):
        return [value]
    if isinstance(value, tuple):
        return [number(v) for v in value]
    return [number(value)]


def number(v):
    # As a C++ stream writes a float by default: six significant digits, no trailing zeros.
    if isinstance(v, int):
        return str(v)
    return "%g" % v


def main():
    lines = ["<List>"]
    for effect in EFFECTS:
        values = dict(DEFAULT, **effect)
        lines.append("<Effect>")
        for key in ORDER:
            lines += text(values[key])
        lines.append("</Effect>")
    lines.append("</List>")
    with open("Resources/XML/particleEffects.txt", "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
