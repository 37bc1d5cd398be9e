#!/usr/bin/env python3
"""Synthesises the game's sound effects into assets/Sounds as 16-bit mono 44.1 kHz WAV.

Everything sits in C major pentatonic (C D E G A) so that any two clips played over each other agree.
Voices are soft: sines with a little second and third harmonic, quick attacks and exponential decays.
Run from anywhere: python3 tools/sound/synth.py [output folder]
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 44100
PEAK = 0.42  # headroom: several clips may sound at once

# Semitones above C4 of the pentatonic degrees.
PENTATONIC = [0, 2, 4, 7, 9]


def note(name):
    """Frequency of a note such as "C5" or "A4" (only pentatonic names are used)."""
    offsets = {"C": 0, "D": 2, "E": 4, "G": 7, "A": 9}
    octave = int(name[1:])
    semis = offsets[name[0]] + 12 * (octave - 4)
    return 261.6256 * 2 ** (semis / 12)


def pentatonic_run(start_octave, count):
    names = []
    octave = start_octave
    while len(names) < count:
        for letter in "CDEGA":
            names.append(f"{letter}{octave}")
        octave += 1
    return names[:count]


class Track:
    def __init__(self, seconds):
        self.samples = [0.0] * int(seconds * RATE)

    def add(self, start, values):
        first = int(start * RATE)
        for i, v in enumerate(values):
            j = first + i
            if 0 <= j < len(self.samples):
                self.samples[j] += v

    def normalised(self, peak=PEAK):
        top = max((abs(s) for s in self.samples), default=0.0)
        scale = peak / top if top > 0 else 0.0
        out = [s * scale for s in self.samples]
        # Inaudible tails only cost bytes: cut below -60 dB and fade the cut.
        end = len(out)
        while end > 0 and abs(out[end - 1]) < 0.001:
            end -= 1
        fade = min(end, int(0.01 * RATE))
        for k in range(fade):
            out[end - 1 - k] *= k / fade
        return out[:end]


def envelope(i, count, attack, decay):
    t = i / RATE
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    fall = math.exp(-t / decay)
    # A short fade at the very end so no clip ends on a click.
    tail = min(1.0, (count - i) / (0.004 * RATE))
    return rise * fall * tail


def tone(freq, seconds, attack=0.004, decay=0.15, harmonics=(1.0, 0.25, 0.08), glide=0.0, volume=1.0):
    """A bell-like voice; glide bends the pitch by that ratio over the clip (0.1 = a tenth up)."""
    count = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(count):
        progress = i / count
        f = freq * (1.0 + glide * progress)
        phase += 2 * math.pi * f / RATE
        v = sum(a * math.sin(phase * (k + 1)) for k, a in enumerate(harmonics))
        out.append(v * envelope(i, count, attack, decay) * volume)
    return out


def noise(seconds, seed, decay=0.08, smooth=0.85, attack=0.002, volume=1.0):
    """Soft filtered noise for pops and swishes; smooth near 1 is darker."""
    rng = random.Random(seed)
    count = int(seconds * RATE)
    out = []
    last = 0.0
    for i in range(count):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * envelope(i, count, attack, decay) * volume)
    return out


def write(folder, name, samples):
    path = folder / f"{name}.wav"
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        frames = bytearray()
        for s in samples:
            frames += struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767))
        out.writeframes(bytes(frames))
    return path


def button_click():
    t = Track(0.07)
    t.add(0, tone(note("G5"), 0.07, attack=0.001, decay=0.018, harmonics=(1.0, 0.15)))
    t.add(0, noise(0.02, 1, decay=0.004, smooth=0.5, volume=0.25))
    return t.normalised(0.32)


def coin():
    # Two quick pings; the clip loops while coins count up, so both ends are silent.
    t = Track(0.2)
    t.add(0.0, tone(note("E6"), 0.1, attack=0.001, decay=0.03, harmonics=(1.0, 0.3, 0.1)))
    t.add(0.08, tone(note("G6"), 0.11, attack=0.001, decay=0.03, harmonics=(1.0, 0.3, 0.1)))
    return t.normalised(0.3)


def level_complete():
    t = Track(1.5)
    for k, n in enumerate(["C5", "E5", "G5", "C6"]):
        t.add(0.11 * k, tone(note(n), 0.6, decay=0.22, volume=0.8))
    for n in ["C5", "E5", "G5", "C6", "E6"]:
        t.add(0.5, tone(note(n), 1.0, attack=0.01, decay=0.35, volume=0.55))
    return t.normalised()


def fireworks():
    t = Track(1.4)
    rng = random.Random(7)
    sparkle = pentatonic_run(6, 8)
    for k, start in enumerate([0.0, 0.28, 0.52, 0.8]):
        t.add(start, noise(0.3, 10 + k, decay=0.06, smooth=0.7, volume=0.9))
        for j in range(5):
            n = sparkle[rng.randrange(len(sparkle))]
            t.add(start + 0.04 + 0.05 * j, tone(note(n), 0.25, attack=0.002, decay=0.06, volume=0.35))
    return t.normalised(0.36)


def element_appear():
    t = Track(0.14)
    t.add(0, tone(note("G5"), 0.14, attack=0.003, decay=0.04, glide=0.5, harmonics=(1.0, 0.1)))
    return t.normalised(0.26)


def board_reset():
    t = Track(0.55)
    t.add(0, noise(0.4, 3, decay=0.14, smooth=0.93, attack=0.08, volume=0.5))
    for k, n in enumerate(["A5", "G5", "E5", "D5", "C5"]):
        t.add(0.06 * k, tone(note(n), 0.25, decay=0.07, volume=0.6))
    return t.normalised(0.34)


def powerup(names, step, shimmer_seed):
    t = Track(step * len(names) + 0.5)
    for k, n in enumerate(names):
        t.add(step * k, tone(note(n), 0.45, decay=0.14, volume=0.7))
    t.add(0, noise(step * len(names) + 0.3, shimmer_seed, decay=0.2, smooth=0.3, attack=0.05, volume=0.08))
    return t.normalised(0.36)


def word_found():
    t = Track(0.6)
    t.add(0.0, tone(note("G5"), 0.4, decay=0.12))
    t.add(0.09, tone(note("C6"), 0.5, decay=0.16))
    t.add(0.09, tone(note("E6"), 0.5, decay=0.16, volume=0.45))
    return t.normalised(0.38)


def word_found_pot():
    t = Track(0.45)
    t.add(0.0, tone(note("E5"), 0.3, decay=0.08, glide=0.06))
    t.add(0.08, tone(note("A5"), 0.37, decay=0.12))
    return t.normalised(0.34)


def word_pot_full():
    t = Track(1.0)
    for k, n in enumerate(["E5", "G5", "C6"]):
        t.add(0.1 * k, tone(note(n), 0.4, decay=0.12, volume=0.8))
    for n in ["C5", "G5", "C6", "E6"]:
        t.add(0.32, tone(note(n), 0.68, attack=0.01, decay=0.25, volume=0.5))
    return t.normalised()


def hidden_coins_pot_full():
    t = Track(0.9)
    rng = random.Random(21)
    high = pentatonic_run(6, 7)
    for k in range(9):
        n = high[rng.randrange(len(high))]
        t.add(0.07 * k, tone(note(n), 0.22, attack=0.001, decay=0.05, harmonics=(1.0, 0.35, 0.12), volume=0.7))
    t.add(0.6, tone(note("C6"), 0.3, decay=0.1))
    return t.normalised(0.36)


def tile_select(name):
    t = Track(0.28)
    t.add(0, tone(note(name), 0.28, attack=0.003, decay=0.08, harmonics=(1.0, 0.2, 0.05)))
    return t.normalised(0.3)


def tile_fail():
    t = Track(0.24)
    t.add(0, tone(note("D4"), 0.24, attack=0.004, decay=0.07, glide=-0.18, harmonics=(1.0, 0.3)))
    t.add(0, noise(0.05, 5, decay=0.012, smooth=0.9, volume=0.3))
    return t.normalised(0.3)


def background():
    # A quiet pad; the first and last half second fade so it can loop.
    seconds = 2.4
    t = Track(seconds)
    count = int(seconds * RATE)
    for n, a in [("C4", 1.0), ("G4", 0.6), ("E5", 0.35), ("A4", 0.3)]:
        f = note(n)
        vals = []
        for i in range(count):
            x = i / RATE
            fade = min(1.0, x / 0.5, (seconds - x) / 0.5)
            wobble = 1.0 + 0.003 * math.sin(2 * math.pi * 0.5 * x)
            vals.append(a * fade * math.sin(2 * math.pi * f * wobble * x))
        t.add(0, vals)
    return t.normalised(0.2)


TILE_NOTES = pentatonic_run(5, 10)


def clips():
    yield "button_click", button_click()
    yield "coin", coin()
    yield "level_complete", level_complete()
    yield "fireworks", fireworks()
    yield "element_appear", element_appear()
    yield "board_reset", board_reset()
    yield "powerup_hint", powerup(["G5", "C6"], 0.08, 31)
    yield "powerup_hint_board", powerup(["E5", "A5", "D6"], 0.08, 32)
    yield "powerup_hint_word", powerup(["C5", "G5", "C6", "E6"], 0.07, 33)
    yield "word_found", word_found()
    yield "word_found_pot", word_found_pot()
    yield "word_pot_full", word_pot_full()
    yield "hidden_coins_pot_full", hidden_coins_pot_full()
    for k, name in enumerate(TILE_NOTES):
        yield f"tile_select_{k + 1:02d}", tile_select(name)
    yield "tile_fail", tile_fail()
    yield "background", background()


def main():
    root = Path(__file__).resolve().parents[2]
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "assets" / "Sounds"
    folder.mkdir(parents=True, exist_ok=True)
    total = 0
    for name, samples in clips():
        total += write(folder, name, samples).stat().st_size
    print(f"wrote {folder} ({total // 1024} KiB)")


if __name__ == "__main__":
    main()
