#!/usr/bin/env python3
"""Composes the game's three pieces of music with SoX and writes them to Resources/Audio as mono OGG Vorbis at
22050 Hz: bgm_menu1.ogg (the main menu), bgm_level.ogg (every level) and bgm_credits.ogg (the credits, which last
about 49 s). Each is chords on a soft pad, a bass, a plucked melody over a quiet arpeggio, in a little reverb. The
files are committed; the game never runs this.

Needs python3 and sox with its Vorbis support (Debian: sox, libsox-fmt-all or libsox-fmt-ogg). Run from the
repository root:
    python3 tools/gen_music.py

Loops: the music loops without end, so each piece is rendered twice in a row and the second pass is kept. Whatever
rings past the end of a pass (the pad's release, the reverb's tail) then sounds at the start of the kept pass, as it
would after the loop point, and the last sample leads into the first as any two neighbours do.

Loudness: the music sits under the effects; each piece is set to an average level of -24 dBFS with its peaks under
-9 dBFS (the effects average about -16 dBFS and peak up to -2 dBFS; sox -n stats measures both).
"""
import os
import re
import subprocess
import sys
import tempfile

OUT = "Resources/Audio"
RATE = 22050
TARGET_RMS_DB = -24.0
PEAK_LIMIT_DB = -9.0
NOTE_INDEX = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def freq(note):
    """Hz of a note name such as "A4", "F#3" or "Bb2" (A4 = 440 Hz)."""
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", note)
    if not m:
        sys.exit("not a note: %r" % note)
    semis = NOTE_INDEX[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)] + 12 * (int(m.group(3)) - 4)
    return 440.0 * 2 ** (semis / 12.0)


def octave_up(note):
    return note[:-1] + str(int(note[-1]) + 1)


def sox(*args):
    subprocess.run(["sox", "-q", "-R", *args], check=True)


class Renderer:
    """Renders notes as float WAVs placed at their start time, and mixes them."""

    def __init__(self, folder):
        self.folder = folder
        self.count = 0
        self.placed = []

    def _file(self):
        self.count += 1
        return os.path.join(self.folder, "n%05d.wav" % self.count)

    def _place(self, raw, start, gain_db):
        placed = self._file()
        sox(raw, placed, "gain", "%.2f" % gain_db, "pad", "%.4f" % start)
        self.placed.append(placed)

    def pluck(self, start, note, length, gain_db):
        """A harp-like plucked string, with a soft sine under it so that long notes sing on."""
        f = freq(note)
        ring = max(length, 0.6) + 1.2
        raw = self._file()
        # The channel count goes with the null input: synth makes one tone per channel, and remix sums them.
        sox("-r", "44100", "-c", "2", "-n", "-r", str(RATE), "-e", "floating-point", "-b", "32", raw,
            "synth", "%.3f" % ring, "pluck", "%.3f" % f, "sine", "%.3f" % f,
            "remix", "1v0.8,2v0.12", "fade", "q", "0.008", "%.3f" % ring, "%.3f" % (ring - length * 0.8),
            "lowpass", "3500")
        self._place(raw, start, gain_db)

    def pad(self, start, notes, length, gain_db):
        """A soft chord: each note as a sine and a slightly sharp triangle, swelling in and fading out into the next
        chord."""
        release = 1.6
        total = length + release
        tones = []
        for n in notes:
            f = freq(n)
            tones += ["sine", "%.3f" % f, "triangle", "%.3f" % (f * 1.004)]
        raw = self._file()
        sox("-r", str(RATE), "-c", str(len(tones) // 2), "-n", "-e", "floating-point", "-b", "32", raw,
            "synth", "%.3f" % total, *tones, "remix", "-", "lowpass", "1400",
            "fade", "h", "1.0", "%.3f" % total, "%.3f" % (release + 0.4))
        self._place(raw, start, gain_db)

    def bass(self, start, note, length, gain_db):
        f = freq(note)
        total = length + 0.8
        raw = self._file()
        sox("-r", str(RATE), "-c", "2", "-n", "-e", "floating-point", "-b", "32", raw,
            "synth", "%.3f" % total, "sine", "%.3f" % f, "triangle", "%.3f" % (2 * f), "remix", "1v0.9,2v0.1",
            "fade", "h", "0.08", "%.3f" % total, "1.0")
        self._place(raw, start, gain_db)

    def mix(self, out):
        """Mixes every placed note into out, in batches (sox opens every input at once)."""
        batch, parts = 48, []
        for i in range(0, len(self.placed), batch):
            part = os.path.join(self.folder, "mix%03d.wav" % (i // batch))
            args = []
            for f in self.placed[i:i + batch]:
                args += ["-v", "1", f]
            if len(args) == 2:
                sox(args[1], part)
            else:
                sox("-m", *args, part)
            parts.append(part)
        args = []
        for p in parts:
            args += ["-v", "1", p]
        sox("-m", *args, out) if len(parts) > 1 else sox(parts[0], out)


def stats(path):
    out = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True, check=True).stderr
    peak = float(re.search(r"Pk lev dB\s+(-?[\d.]+|-inf)", out).group(1))
    rms = float(re.search(r"RMS lev dB\s+(-?[\d.]+|-inf)", out).group(1))
    return peak, rms


class Piece:
    def __init__(self, name, bpm, chords, bass, melody, arpeggio, arp_step, arp_gain=-21.0):
        self.name, self.bpm = name, bpm
        self.chords = chords      # per bar: the pad's notes
        self.bass_notes = bass    # per bar: the bass note
        self.melody = melody      # (bar, beat, note, beats)
        self.arpeggio = arpeggio  # per bar: the arpeggio's notes, played in turn
        self.arp_step = arp_step  # beats between arpeggio notes
        self.arp_gain = arp_gain

    def render(self, folder):
        beat = 60.0 / self.bpm
        bar = 4 * beat
        length = bar * len(self.chords)
        r = Renderer(folder)
        for rep in range(2):
            t0 = rep * length
            for i, chord in enumerate(self.chords):
                r.pad(t0 + i * bar, chord, bar, -19.0)
                r.bass(t0 + i * bar, self.bass_notes[i], bar * 0.9, -13.0)
                notes = self.arpeggio[i]
                steps = int(round(4 / self.arp_step))
                for k in range(steps):
                    r.pluck(t0 + i * bar + k * self.arp_step * beat, notes[k % len(notes)], self.arp_step * beat,
                            self.arp_gain)
            for bar_index, at, note, beats in self.melody:
                r.pluck(t0 + (bar_index * 4 + at) * beat, note, beats * beat, -9.0)
        mixed = os.path.join(folder, "mixed.wav")
        r.mix(mixed)
        wet = os.path.join(folder, "wet.wav")
        # A gentle compressor tames the plucks' attacks, so the music can sit at its level without peaking.
        sox(mixed, wet, "reverb", "45", "60", "85", "100", "10", "-4", "channels", "1",
            "compand", "0.01,0.3", "-70,-70,-30,-30,0,-12", "0", "-90", "0.05",
            "trim", "%.5f" % length, "%.5f" % length)
        peak, rms = stats(wet)
        gain = min(TARGET_RMS_DB - rms, PEAK_LIMIT_DB - peak)
        out = os.path.join(OUT, self.name + ".ogg")
        sox(wet, "-r", str(RATE), "-c", "1", "-C", "1", out, "gain", "%.2f" % gain)
        peak, rms = stats(out)
        print("%s: %.1f s, peak %.1f dB, RMS %.1f dB, %d bytes" % (out, length, peak, rms, os.path.getsize(out)))


def triad_bars(progression):
    return [c for c, _ in progression], [b for _, b in progression]


def menu():
    # A minor, slow: Am F C G Am F Dm E, the E leading back to the start.
    progression = [(["A3", "C4", "E4"], "A2"), (["F3", "A3", "C4"], "F2"), (["G3", "C4", "E4"], "C3"),
                   (["G3", "B3", "D4"], "G2"), (["A3", "C4", "E4"], "A2"), (["F3", "A3", "C4"], "F2"),
                   (["F3", "A3", "D4"], "D2"), (["E3", "G#3", "B3"], "E2")]
    chords, bass = triad_bars(progression)
    melody = [(0, 0, "E5", 1.5), (0, 1.5, "D5", 0.5), (0, 2, "C5", 1), (0, 3, "B4", 1),
              (1, 0, "A4", 2), (1, 2, "C5", 1), (1, 3, "A4", 1),
              (2, 0, "G4", 1.5), (2, 1.5, "E4", 0.5), (2, 2, "G4", 1), (2, 3, "C5", 1),
              (3, 0, "B4", 3), (3, 3, "D5", 1),
              (4, 0, "E5", 1), (4, 1, "A5", 1), (4, 2, "G5", 1), (4, 3, "E5", 1),
              (5, 0, "F5", 1.5), (5, 1.5, "E5", 0.5), (5, 2, "C5", 2),
              (6, 0, "D5", 1), (6, 1, "F5", 1), (6, 2, "E5", 1), (6, 3, "D5", 1),
              (7, 0, "B4", 2), (7, 2, "G#4", 1), (7, 3, "B4", 1)]
    arpeggio = [["A4", "E5", "C5", "E5"], ["F4", "C5", "A4", "C5"], ["C5", "G5", "E5", "G5"], ["G4", "D5", "B4", "D5"],
                ["A4", "E5", "C5", "E5"], ["F4", "C5", "A4", "C5"], ["D5", "A5", "F5", "A5"],
                ["E4", "B4", "G#4", "B4"]]
    return Piece("bgm_menu1", 70, chords, bass, melody, arpeggio, 1.0)


def level():
    # D dorian, unhurried, with a steady arpeggio to think along with: Dm9 Bbmaj7 Fmaj7 C6, two bars each, twice.
    progression = [(["D3", "F3", "A3", "E4"], "D2"), (["D3", "F3", "A3", "E4"], "D2"),
                   (["Bb2", "D3", "F3", "A3"], "Bb1"), (["Bb2", "D3", "F3", "A3"], "Bb1"),
                   (["F3", "A3", "C4", "E4"], "F2"), (["F3", "A3", "C4", "E4"], "F2"),
                   (["C3", "E3", "G3", "A3"], "C2"), (["C3", "E3", "G3", "A3"], "C2")] * 2
    chords, bass = triad_bars(progression)
    motifs = [
        [(0, "A4", 2), (2, "E5", 2), (4, "D5", 4)],
        [(0, "F4", 1), (1, "A4", 1), (2, "D5", 4), (6, "C5", 2)],
        [(0, "C5", 2), (2, "A4", 1), (3, "G4", 1), (4, "A4", 4)],
        [(0, "G4", 1), (1, "E4", 1), (2, "G4", 2), (4, "A4", 2), (6, "G4", 2)],
        [(0, "D5", 1), (1, "E5", 1), (2, "F5", 2), (4, "E5", 2), (6, "D5", 2)],
        [(0, "D5", 3), (3, "C5", 1), (4, "Bb4", 2), (6, "A4", 2)],
        [(0, "A4", 1), (1, "C5", 1), (2, "F5", 3), (5, "E5", 1), (6, "C5", 2)],
        [(0, "E5", 2), (2, "D5", 2), (4, "C5", 2), (6, "A4", 2)],
    ]
    melody = []
    for m, motif in enumerate(motifs):
        for at, note, beats in motif:
            melody.append((2 * m + int(at // 4), at % 4, note, beats))
    arp = {"D": ["D4", "A4", "E5", "F4"], "Bb": ["Bb3", "F4", "A4", "D4"], "F": ["F4", "C5", "E5", "A4"],
           "C": ["C4", "G4", "A4", "E4"]}
    arpeggio = [arp[k] for k in ("D", "D", "Bb", "Bb", "F", "F", "C", "C")] * 2
    return Piece("bgm_level", 84, chords, bass, melody, arpeggio, 0.5, arp_gain=-24.0)


def credits():
    # C major, warm and resolving: the last phrase comes home to C.
    progression = [(["G3", "C4", "E4"], "C3"), (["G3", "B3", "D4"], "G2"), (["A3", "C4", "E4"], "A2"),
                   (["G3", "B3", "E4"], "E2"), (["F3", "A3", "C4"], "F2"), (["G3", "C4", "E4"], "C3"),
                   (["F3", "A3", "C4"], "F2"), (["G3", "B3", "D4"], "G2"), (["A3", "C4", "E4"], "A2"),
                   (["F3", "A3", "C4"], "F2"), (["G3", "C4", "E4"], "C3"), (["G3", "B3", "D4"], "G2"),
                   (["F3", "A3", "C4"], "F2"), (["G3", "B3", "D4"], "G2"), (["G3", "C4", "E4"], "C3"),
                   (["G3", "C4", "F4"], "C3")]
    chords, bass = triad_bars(progression)
    bars = [[(0, "E5", 2), (2, "G5", 2)], [(0, "D5", 3), (3, "B4", 1)], [(0, "C5", 2), (2, "E5", 2)],
            [(0, "B4", 4)], [(0, "A4", 1), (1, "C5", 1), (2, "F5", 2)], [(0, "E5", 1.5), (1.5, "D5", 0.5), (2, "C5", 2)],
            [(0, "A4", 2), (2, "C5", 1), (3, "D5", 1)], [(0, "D5", 4)], [(0, "E5", 2), (2, "A5", 2)],
            [(0, "G5", 1), (1, "F5", 1), (2, "E5", 2)], [(0, "E5", 1), (1, "D5", 1), (2, "C5", 1), (3, "E5", 1)],
            [(0, "D5", 3), (3, "G4", 1)], [(0, "A4", 1), (1, "C5", 1), (2, "F5", 1), (3, "E5", 1)],
            [(0, "D5", 2), (2, "B4", 1), (3, "D5", 1)], [(0, "C5", 4)], [(0, "G4", 2)]]
    melody = [(b, at, note, beats) for b, notes in enumerate(bars) for at, note, beats in notes]
    arpeggio = [[octave_up(n) for n in c] for c in chords]
    return Piece("bgm_credits", 76, chords, bass, melody, arpeggio, 1.0)


def main():
    try:
        subprocess.run(["sox", "--version"], check=True, stdout=subprocess.DEVNULL)
    except (OSError, subprocess.CalledProcessError):
        sys.exit("sox is missing (apt-get install sox libsox-fmt-all)")
    os.makedirs(OUT, exist_ok=True)
    for piece in (menu(), level(), credits()):
        with tempfile.TemporaryDirectory() as folder:
            piece.render(folder)


if __name__ == "__main__":
    main()
