"""The level kit: a level described in a few lines of Python becomes every file the game reads for it.

A level's description is tools/levels/<code>.py (for instance 1-1.py). It makes a Level, places objects, wires
triggers, writes the guide's lines and scripts and the journal pages, then calls build(). Running the description
(or tools/levels/build.py, which runs them all) writes, under the current folder (the repository root), for the
level code C:

    Resources/XML/Levels/LevelC.xml          the layout: every object with every attribute its class reads
    Resources/XML/Lights/LightsC.xml         the ambient light, the sun and the point lights
    Resources/XML/triggers/LevelC.txt        the trigger file (docs/triggers.md)
    Resources/XML/DialogC.txt, DialogC.xml   the dialog script and the dialog file the built Quillet makes of it
    Resources/XML/ScriptAIC.txt              the guide's scripts (docs/scripts.md)
    Resources/XML/ScriptCamC.txt             the camera scripts
    Resources/XML/JournalFiles/JournalC.txt  the journal's page list
    Resources/Textures/UI/Journal/Pages/C_N.png  the journal pages, TEX_JOURNAL_C_N (N = 1 to 3, listed in
                                             Resources/Config/TextureDemandList.txt for every level)
    and the level's entry in Resources/XML/LevelDataManifest.xml (every other entry is left as it is).

Nothing here reads another level's description, so levels are made side by side without touching each other's
files. docs/levels.md is the guide; this module is its reference.

Coordinates: y is up; a level starts looking along -z when its facing angle is 0 (the angle turns the view to the
left, in radians). A cube of size (sx, sy, sz) at position (x, y, z) spans x - sx/2 .. x + sx/2 and so on: the
objects' model is the unit cube about its centre.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
# The files are written under the current folder (content_files.py): the repository root, or the content check's.
XML = os.path.join("Resources", "XML")
PAGES = os.path.join("Resources", "Textures", "UI", "Journal", "Pages")
MANIFEST = os.path.join(XML, "LevelDataManifest.xml")
# Every level has this many journal page textures in the demand list; its journal names those it uses.
PAGES_PER_LEVEL = 3

sys.path.insert(0, os.path.join(ROOT, "tools"))
from level_names import level_titles  # noqa: E402

# The ability bits of the game (world/AbilityFlag.h).
NONE, DILATE, RADIANCE, ETHEREAL, ANTIGRAVITY, MOTION = 0, 1, 2, 4, 8, 16

# The type hashes the manifest's reflected records carry (the game's MetaRegistry writes the same numbers).
_LEVEL_DATA_HASH = -109328090
_STRING_HASH = 1385635672
_FLOAT_HASH = 480589239


class LevelError(Exception):
    pass


def title_of(code):
    for title in level_titles():
        if title.split(" ", 1)[0] == code:
            return title
    raise LevelError("no level has the code %r (see world/LevelNames.h)" % code)


def num(value):
    """A number as the layout and light files write it: short, exact enough, never "-0"."""
    text = "%.6g" % float(value)
    return "0" if text in ("-0", "0") else text


def _win(path):
    return path.replace("/", "\\")


def _element(tag, attributes):
    name = re.sub(r"[^A-Za-z0-9_.-]", "_", tag)
    if not re.match(r"[A-Za-z_]", name):
        name = "_" + name
    return "<%s %s/>" % (name, " ".join('%s="%s"' % (k, v) for k, v in attributes))


class Level:
    """One level under construction. Objects keep the order they were placed in; the player, the companion and the
    guide always come first, as every layout must hold them."""

    def __init__(self, code, facing=0.0, music=True):
        self.code = code
        self.title = title_of(code)
        self.facing = facing
        self.objects = []
        self.names = set()
        self.lights = []
        self.ambient_colour = (0.2, 0.2, 0.24)
        self.sun_light = None
        self.trigger_blocks = []
        self.dialog_text = ""
        self.ai_scripts = []
        self.camera_scripts = []
        self.pages = []
        self._player = self._companion = self._baka = None
        # Placeholder levels draw their pages as plain sheets, and all PAGES_PER_LEVEL of them.
        self.plain_pages = False
        if music:
            # The level's music from the moment the player leaves the title card (and again after a respawn).
            self.trigger("StartMusic", (0, 200, 0), 1, "Condition: LevelLoaded", "Action: PlaySFX BGM_LEVEL 0.8 true")

    # --- objects ------------------------------------------------------------------------------------------------

    def _common(self, cls, name, model, texture, pos, size, rot=(0, 0, 0), gravity=False, alpha=1.0, alive=True):
        if name in self.names:
            raise LevelError("%s: two objects are named %r" % (self.code, name))
        self.names.add(name)
        sx, sy, sz = size if isinstance(size, (tuple, list)) else (size, size, size)
        return [("ClassName", cls), ("GO_ID", name), ("Model_ID", model), ("Tex_ID", texture),
                ("IsAlive", "1" if alive else "0"), ("AlphaVal", num(alpha)),
                ("ScaleVecX", num(sx)), ("ScaleVecY", num(sy)), ("ScaleVecZ", num(sz)),
                ("RotVecX", num(rot[0])), ("RotVecY", num(rot[1])), ("RotVecZ", num(rot[2])),
                ("Grav_On", "1" if gravity else "0"),
                ("PosX", num(pos[0])), ("PosY", num(pos[1])), ("PosZ", num(pos[2])),
                ("VelX", "0"), ("VelY", "0"), ("VelZ", "0")]

    def player(self, pos, abilities=NONE):
        """Where the heroine starts (her feet 0.5 below pos: she is 1 tall) and what she holds."""
        self._player = self._common("Player", "Player", "MODEL_PLAYER", "TEX_PLAYER", pos, (0.5, 1, 0.5),
                                    gravity=True) + [("ActiveAbilities", str(abilities))]

    def companion(self, pos):
        self._companion = self._common("Companion", "Companion", "MODEL_COMPANION", "TEX_COMPANION", pos, 0.25)

    def guide(self, pos):
        """Baka, the guide, who speaks the level's lines and flies its AI scripts."""
        self._baka = self._common("Baka", "Baka", "MODEL_BAKA", "TEX_BAKA", pos, 0.5) + [
            ("MinMoveSpeed", "3"), ("MaxMoveSpeed", "5")]

    def block(self, name, pos, size, texture="TEX_STONE", rot=(0, 0, 0)):
        """Scenery that stands and collides: floors, walls, steps."""
        self.objects.append(self._common("Environment", name, "MODEL_CUBE", texture, pos, size, rot))
        return name

    def floor(self, name, x0, x1, z0, z1, top=0.0, depth=1.0, texture="TEX_STONE"):
        """A block between x0..x1 and z0..z1 whose top is at `top`."""
        return self.block(name, ((x0 + x1) / 2.0, top - depth / 2.0, (z0 + z1) / 2.0),
                          (abs(x1 - x0), depth, abs(z1 - z0)), texture)

    def interactable(self, name, pos, size=1.0, abilities=NONE, min_scale=None, max_scale=None, grow_rate=3.0,
                     waypoints=(), rest=1.0, speed=2.0, rot=(0, 0, 0)):
        """An object that holds abilities. Dilate grows it to max_scale (it shrinks to min_scale without); Motion
        runs it through its waypoints (a closed loop, with a rest of `rest` seconds at each, at `speed`); Ethereal
        makes it passable. Its look follows its selected ability. Growth keeps the centre where it is."""
        scale = size if not isinstance(size, (tuple, list)) else size[0]
        low = scale if min_scale is None else min_scale
        high = scale if max_scale is None else max_scale
        attributes = self._common("Interactable", name, "MODEL_CUBE", "TEX_EMPTY", pos, size, rot)
        attributes += [("ActiveAbilities", str(abilities)), ("MinScale", num(low)), ("MaxScale", num(high)),
                       ("ScaleFactor", num(grow_rate)), ("ScaleAbilityDelay", "0.25"), ("IsCollidable", "1"),
                       ("EtherealAbilityDelay", "0"), ("WaitLimit", num(rest)), ("WaypointSpeed", num(speed)),
                       ("MotionAbilityDelay", "0"), ("WaypointTimer", "0"),
                       ("NumOfWaypoint", str(len(waypoints)))]
        for i, point in enumerate(waypoints, 1):
            attributes += [("WaypointName%d" % i, "%s_%d" % (name, i)), ("Waypoint%dX" % i, num(point[0])),
                           ("Waypoint%dY" % i, num(point[1])), ("Waypoint%dZ" % i, num(point[2]))]
        self.objects.append(attributes)
        return name

    def prop(self, name, pos, size, texture="TEX_GATE", rot=(0, 0, 0)):
        """Scenery that trigger actions move ("Move"), such as doors; it carries the player standing on it."""
        self.objects.append(self._common("Prop", name, "MODEL_CUBE", texture, pos, size, rot))
        return name

    def trigger(self, name, pos, size, *lines, loop=False, delay=0.0):
        """An invisible box and its trigger-file block: `lines` are the Condition: and Action: lines."""
        self.objects.append(self._common("Trigger", name, "MODEL_CUBE", "TEX_DEEP_RED", pos, size, alpha=0.5))
        self.trigger_blocks.append((name, list(lines), loop, delay))
        return name

    def waypoint(self, name, pos, distance=0.0, ai="", camera=""):
        """A point that, once the player is within `distance` of it (0: at once) with no scenery in between, starts
        the guide's AI script `ai` and the camera script `camera`; once per level load."""
        attributes = self._common("AIWaypoint", name, "MODEL_DCUBE", "TEX_WHITE", pos, 0.5)
        attributes += [("Distance", num(distance)), ("AIScript", ai), ("CAMScript", camera)]
        self.objects.append(attributes)
        return name

    # --- the pieces every level shares ------------------------------------------------------------------------

    def exit(self, name, pos, to, size=(2.0, 2.5, 2.0)):
        """The way out: a glowing marker on the ground and the trigger that leads to level `to` (a code)."""
        x, y, z = pos
        self.block(name + "Glow", (x, y + 0.05, z), (size[0] * 0.8, 0.1, size[2] * 0.8), "TEX_EXIT")
        return self.trigger(name, (x, y + size[1] / 2.0, z), size, "Condition: CollidedWithPlayer",
                            "Action: PlaySFX SFX_CHECKPOINT 1 false", "Action: GoToLevel %s" % to)

    def checkpoint(self, name, pos, size=(3.0, 2.0, 1.0)):
        """The trigger across the path (size: width, height, depth), with a rune stone just inside its right end: from
        here on the player respawns here."""
        x, y, z = pos
        self.block(name + "Stone", (x + size[0] / 2.0 - 0.35, y + 0.4, z), (0.4, 0.8, 0.4), "TEX_RUNE")
        return self.trigger(name, (x, y + size[1] / 2.0, z), size, "Condition: CollidedWithPlayer",
                            "Action: SaveCheckPoint", "Action: EmitParticle Absorb")

    def pit(self, name, x0, x1, z0, z1, bottom=-4.0):
        """Dark water at the bottom of a drop and the trigger that kills a player who falls into it. The trigger
        reaches 1 above the water: keep the ground the player walks on higher than that."""
        self.floor(name + "Water", x0, x1, z0, z1, top=bottom, texture="TEX_WATER")
        return self.trigger(name, ((x0 + x1) / 2.0, bottom + 0.5, (z0 + z1) / 2.0),
                            (abs(x1 - x0), 1.0, abs(z1 - z0)), "Condition: CollidedWithPlayer", "Action: KillPlayer")

    def journal_page(self, name, pos):
        """A page floating above the path: walking under it opens the level's journal (once)."""
        x, y, z = pos
        # Scenery collides: the page hangs higher than the player's head (1 above her feet).
        self.block(name + "Page", (x, y + 1.9, z), (0.5, 0.05, 0.7), "TEX_PAGE", rot=(20, 30, 0))
        return self.trigger(name, (x, y + 1.0, z), (1.2, 2.0, 1.2), "Condition: CollidedWithPlayer",
                            "Action: ToggleJournal")

    # --- light ------------------------------------------------------------------------------------------------

    def ambient(self, r, g, b):
        self.ambient_colour = (r, g, b)

    def sun(self, direction, colour=(1.0, 0.95, 0.85), diffuse=0.7, ambient=0.05, specular=0.2):
        self.sun_light = (direction, colour, diffuse, ambient, specular)

    def lamp(self, pos, colour=(1.0, 0.8, 0.6), strength=1.0):
        """A point light; it falls off over about ten units."""
        if len(self.lights) >= 16:
            raise LevelError("%s: the game draws at most 16 point lights" % self.code)
        self.lights.append((pos, colour, strength))

    # --- words ------------------------------------------------------------------------------------------------

    def dialog(self, text):
        """The dialog script (Quillet's format, see the README): groups of lines keyed Dialog<code><n>_1 and _2."""
        self.dialog_text = text.strip("\n") + "\n"

    def ai_script(self, name, text):
        self.ai_scripts.append((name, text.strip("\n")))

    def camera_script(self, name, text):
        self.camera_scripts.append((name, text.strip("\n")))

    def journal(self, *pages):
        """Pages as (title, paragraph, paragraph, ...); at most PAGES_PER_LEVEL."""
        if not 1 <= len(pages) <= PAGES_PER_LEVEL:
            raise LevelError("%s: a journal has 1 to %d pages" % (self.code, PAGES_PER_LEVEL))
        self.pages = [(p[0], list(p[1:])) for p in pages]

    # --- writing ----------------------------------------------------------------------------------------------

    def _check(self):
        missing = [what for what, value in (("player", self._player), ("companion", self._companion),
                                            ("guide", self._baka)) if value is None]
        if missing:
            raise LevelError("%s: every layout holds the player, the companion and the guide; place the %s"
                             % (self.code, " and the ".join(missing)))
        if not self.pages:
            raise LevelError("%s: the level has no journal pages" % self.code)

    def layout_text(self):
        rows = [self._player, self._companion, self._baka] + self.objects
        return "".join(_element(dict(r)["GO_ID"], r) + "\n" for r in rows)

    def lights_text(self):
        r, g, b = self.ambient_colour
        out = ['<Global_Ambient AmbientX="%s" AmbientY="%s" AmbientZ="%s"/>' % (num(r), num(g), num(b))]
        if self.sun_light:
            d, c, diffuse, ambient, specular = self.sun_light
            out.append('<SunLight LightType="2" LightID="SunLight" LightColorX="%s" LightColorY="%s" '
                       'LightColorZ="%s" LightDirectionX="%s" LightDirectionY="%s" LightDirectionZ="%s" '
                       'AmbientIntensity="%s" DiffuseIntensity="%s" SpecularIntensity="%s"/>'
                       % tuple(num(v) for v in (*c, *d, ambient, diffuse, specular)))
        for i, (pos, colour, strength) in enumerate(self.lights):
            name = "PointLight_%d" % i
            out.append('<%s LightType="0" LightID="%s" LightColorX="%s" LightColorY="%s" LightColorZ="%s" '
                       'SpecularX="0.4" SpecularY="0.4" SpecularZ="0.4" DiffuseX="%s" DiffuseY="%s" DiffuseZ="%s" '
                       'SpecularPower="16" PosX="%s" PosY="%s" PosZ="%s"/>'
                       % (name, name, *(num(v) for v in colour), *(num(strength) for _ in range(3)),
                          *(num(v) for v in pos)))
        return "\n".join(out) + "\n"

    def triggers_text(self):
        out = ["// %s: made by tools/levels/%s.py; change it there." % (self.title, self.code)]
        for name, lines, loop, delay in self.trigger_blocks:
            out.append("")
            out.append("%s %s" % ("TriggerLoop:" if loop else "Trigger:", name))
            if delay:
                out.append("Delay: %s" % num(delay))
            out.extend(lines)
        return "\n".join(out) + "\n"

    def _scripts_text(self, scripts, what):
        out = ["Comment: %s, %s: made by tools/levels/%s.py; change it there." % (self.title, what, self.code)]
        for name, text in scripts:
            out.append("Script: %s" % name)
            out.extend(line for line in text.split("\n") if line.strip())
            out.append("")
        return "\n".join(out) + "\n"

    def manifest_entry(self):
        return {"lightingFilePath": "Resources\\XML\\Lights\\Lights%s.xml" % self.code,
                "triggersFilePath": "Level%s" % self.code,
                "levelLayoutFilePath": "Resources\\XML\\Levels\\Level%s.xml" % self.code,
                "aiConfigPath": "Resources\\XML\\ScriptAI%s.txt" % self.code,
                "facingAngle": self.facing}

    def build(self, quillet=None, pages=True):
        """Writes every file of the level. `quillet` is the built converter (build/quillet by default)."""
        self._check()
        c = self.code
        _write(os.path.join(XML, "Levels", "Level%s.xml" % c), self.layout_text())
        _write(os.path.join(XML, "Lights", "Lights%s.xml" % c), self.lights_text())
        _write(os.path.join(XML, "triggers", "Level%s.txt" % c), self.triggers_text())
        _write(os.path.join(XML, "ScriptAI%s.txt" % c), self._scripts_text(self.ai_scripts, "the guide's scripts"))
        _write(os.path.join(XML, "ScriptCam%s.txt" % c), self._scripts_text(self.camera_scripts, "camera scripts"))
        script = os.path.join(XML, "Dialog%s.txt" % c)
        _write(script, self.dialog_text or "comment: %s has no lines\n" % self.title)
        convert_dialog(script, quillet)
        ids = ["TEX_JOURNAL_%s_%d" % (c, i) for i in range(1, len(self.pages) + 1)]
        _write(os.path.join(XML, "JournalFiles", "Journal%s.txt" % c), " ".join(ids) + "\n")
        if pages and self.plain_pages:
            for i in range(1, PAGES_PER_LEVEL + 1):
                plain_page(os.path.join(PAGES, "%s_%d.png" % (c, i)), self.title)
        elif pages:
            for i, (title, paragraphs) in enumerate(self.pages, 1):
                draw_page(os.path.join(PAGES, "%s_%d.png" % (c, i)), title, paragraphs, i)
            # The list names every level's pages: the ones the journal does not show are plain sheets.
            for i in range(len(self.pages) + 1, PAGES_PER_LEVEL + 1):
                plain_page(os.path.join(PAGES, "%s_%d.png" % (c, i)), self.title)
        set_manifest_entry(self.title, self.manifest_entry())


def _write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def convert_dialog(script, quillet=None):
    """Runs the built Quillet on a dialog script, in its folder, as a designer would."""
    quillet = quillet or os.environ.get("QUILLET") or os.path.join(ROOT, "build", "quillet")
    if not os.path.isfile(quillet):
        raise LevelError("Quillet is not built (%s); build the project first, or name it in QUILLET" % quillet)
    result = subprocess.run([os.path.abspath(quillet), os.path.basename(script)], cwd=os.path.dirname(script),
                            capture_output=True, text=True)
    if result.returncode != 0 or result.stderr:
        raise LevelError("Quillet on %s: %s" % (script, (result.stderr or "exit %d" % result.returncode).strip()))


def draw_page(path, title, paragraphs, number):
    import gen_journal_page
    gen_journal_page.check_tools()
    problem = gen_journal_page.draw_page(path, title, paragraphs, number)
    if problem:
        raise LevelError("%s: %s" % (path, problem))


# --- the manifest ---------------------------------------------------------------------------------------------

_PAIR = re.compile(r"    <PAIR>\n.*?\n    </PAIR>\n", re.S)
_FIELDS = ("lightingFilePath", "triggersFilePath", "levelLayoutFilePath", "aiConfigPath", "facingAngle")


def manifest_pair(title, entry):
    """One entry as the game's manifest save writes it."""
    lines = ["    <PAIR>", '        <VARIABLE NAME="KEY">', '            <VARIABLE VALUE="%s" />' % title,
             "        </VARIABLE>", '        <VARIABLE NAME="VALUE">',
             '            <Class TYPE="LevelData" TYPEID="%d" BASETYPEID="0" BYTESIZE="124">' % _LEVEL_DATA_HASH,
             '                <Object NAME="object_name_here">']
    for field in _FIELDS:
        value = entry[field]
        hash_ = _FLOAT_HASH if field == "facingAngle" else _STRING_HASH
        text = "%f" % value if field == "facingAngle" else value
        lines += ['                    <Variable NAME="%s" TYPEID="%d">' % (field, hash_),
                  '                        <VARIABLE VALUE="%s" />' % text, "                    </Variable>"]
    lines += ["                </Object>", "            </Class>", "        </VARIABLE>", "    </PAIR>"]
    return "\n".join(lines) + "\n"


def set_manifest_entry(title, entry):
    """Replaces (or adds) one level's entry; the others stay byte for byte. Entries are kept in the byte order of
    their titles, as the game's own save orders them."""
    pairs = {}
    active = level_titles()[0]
    if os.path.isfile(MANIFEST):
        with open(MANIFEST, encoding="utf-8") as f:
            text = f.read()
        found = re.search(r'ActiveLevel="([^"]*)"', text)
        active = found.group(1) if found else active
        for pair in _PAIR.findall(text):
            key = re.search(r'<VARIABLE NAME="KEY">\s*<VARIABLE VALUE="([^"]*)"', pair)
            if key:
                pairs[key.group(1)] = pair
    pairs[title] = manifest_pair(title, entry)
    body = "".join(pairs[k] for k in sorted(pairs, key=lambda k: k.encode("utf-8")))
    _write(MANIFEST, '<?xml version="1.0" ?>\n<LevelDataManifest ActiveLevel="%s">\n%s</LevelDataManifest>\n'
           % (active, body))


# --- levels not made yet --------------------------------------------------------------------------------------

def placeholder(code, next_code):
    """A level that is not made yet: a plain floor, a word from the guide and the exit to the next level, so that the
    game can be played through to the credits while the real level is being made. Its journal pages are plain
    sheets (small: without the paper's grain)."""
    level = Level(code)
    level.player((0, 1.0, 4))
    level.companion((1, 2, 4))
    level.guide((-1.5, 2, 3))
    level.ambient(0.25, 0.25, 0.3)
    level.sun((-0.4, -1, -0.3))
    level.floor("Floor", -3, 3, -8, 6)
    level.exit("Exit", (0, 0, -6), next_code)
    level.dialog("Mary: This part of the world is still asleep. Walk on. time: 4\n<end>\n")
    level.waypoint("Hello", (0, 1.0, 3.5), ai="Hello")
    level.ai_script("Hello", "Idle: 0.5\nDialog: Dialog%s1_1\nIdle: 4" % code)
    level.journal((level.title, "Not yet written."))
    level.plain_pages = True
    return level


def plain_page(path, title):
    from ui_style import SERIF_BOLD, save
    save("-size", "960x600", "gradient:#f6eedb-#e8d9b6", "-font", SERIF_BOLD, "-pointsize", "42", "-fill", "#2a2640",
         "-gravity", "center", "-annotate", "+0+0", title, path)


def main(make):
    """What a level description's own run does: build the level it makes. `python3 tools/levels/1-1.py`."""
    try:
        make().build()
    except LevelError as e:
        sys.exit(str(e))
