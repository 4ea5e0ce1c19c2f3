#!/usr/bin/env python3
"""Composes the music and the sounds of resources/se/. Needs only Python 3."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parents[2] / "resources" / "se"

# ---- Instruments: each returns a list of samples that dies away to silence ----

PENTATONIC = (0, 2, 4, 7, 9)


def pitch(degree):
    """The frequency of a step of the pentatonic scale on D; step 0 is the D above middle C."""
    octave, step = divmod(degree, 5)
    return 293.66 * 2 ** (octave + PENTATONIC[step] / 12)


def ring(partials, seconds, bend=lambda t: 1.0, attack=0.003):
    """A sum of dying sine waves, each (frequency, strength, seconds to fall to a third)."""
    count = int(seconds * RATE)
    clock, phase = [], 0.0
    for i in range(count):
        clock.append(phase)
        phase += 2 * math.pi * bend(i / RATE) / RATE
    samples = [0.0] * count
    for frequency, strength, life in partials:
        if frequency > RATE * 0.42:
            continue
        fade = math.exp(-1 / (life * RATE))
        for i in range(min(count, int(life * RATE * 9))):
            samples[i] += strength * math.sin(frequency * clock[i])
            strength *= fade
    rise, fall = attack * RATE, count / 4
    return [s * min(1, i / rise, (count - 1 - i) / fall) for i, s in enumerate(samples)]


def vibrato(t):
    """The left hand presses the string only once the note has spoken."""
    return 1 + 0.006 * min(1, max(0, t - 0.35) * 2) * math.sin(2 * math.pi * 5 * t)


def slide(t):
    """Plucked a whole tone low and pressed up to pitch."""
    return vibrato(t) * 2 ** (-(2 / 12) / (1 + math.exp(min(50, (t - 0.16) * 34))))


def string(frequency, seconds=3.4, bend=lambda t: 1.0):
    """A zither string, plucked near the bridge: its high partials are strong and die first."""
    life = 1.15 * (294 / frequency) ** 0.45
    partials = [(frequency * n * (1 + 0.00012 * n * n),
                 math.sin(math.pi * n * 0.135) / n ** 1.45,
                 life / (1 + 0.42 * (n - 1))) for n in range(1, 13)]
    return ring(partials, seconds, bend)


def chime(frequency, seconds):
    """A stone chime."""
    return ring([(frequency, 1, seconds / 4), (frequency * 2.76, 0.22, seconds / 9),
                 (frequency * 5.4, 0.06, seconds / 20)], seconds)


# ---- Mixing ----


def mix(seconds, voices):
    """Lays (start, loudness, samples) on one track. What runs over the end wraps to the start."""
    track = [0.0] * int(seconds * RATE)
    for start, loudness, samples in voices:
        first = int(start * RATE)
        for i, sample in enumerate(samples):
            track[(first + i) % len(track)] += loudness * sample
    return track


def in_a_hall(loop):
    """Adds the echo of a hall to a loop, whose end rings on into its beginning."""
    lead_in = 6 * RATE
    dry = loop[-lead_in:] + loop
    wet = [0.0] * len(dry)
    for delay in (1117, 1277, 1423, 1559, 1741, 1901):
        line, damped = [0.0] * delay, 0.0
        for i, sample in enumerate(dry):
            echo = line[i % delay]
            damped += 0.55 * (echo - damped)
            line[i % delay] = sample + 0.8 * damped
            wet[i] += echo
    for delay in (277, 113):
        line = [0.0] * delay
        for i, sample in enumerate(wet):
            held = line[i % delay]
            line[i % delay] = sample + 0.5 * held
            wet[i] = held - 0.5 * line[i % delay]
    return [d + 0.085 * w for d, w in zip(dry, wet)][lead_in:]


def save(name, samples, peak):
    gain = peak * 32767 / max(map(abs, samples))
    with wave.open(str(OUT / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * gain) for s in samples)))


# ---- The music ----

BEAT = 60 / 58

# One bar a line: the step of the bass, then the tune as step:beats. "/" slides up into a note,
# "^" sweeps up to it over the strings below, and "-" is a rest.
SCORE = """
 -5  -:2 ^5:2
 -6  4:1.5 3:.5 /2:2
 -7  3:1 4:.5 5:.5 4:1 3:.5 2:.5
 -9  1:3 -:1
 -6  2:1 3:.5 4:.5 /7:1.5 6:.5
 -5  5:1 6:.5 5:.5 4:2
 -7  3:1 2:.5 3:.5 1:1 -1:1
 -10 0:3 -:1
 -6  ^9:2 8:1 7:1
 -8  /7:1.5 8:.5 7:.5 6:.5 5:1
 -9  6:1.5 7:.5 6:.5 5:.5 4:1
 -7  3:3 2:.5 3:.5
 -6  /4:1.5 5:.5 7:1 6:1
 -5  5:1 4:.5 3:.5 /2:2
 -9  1:1 2:.5 4:.5 3:1 2:.5 1:.5
 -6  -1:3 -:1
 -5  0:1 2:1 3:1 5:1
 -6  /4:2 7:1 6:1
 -8  5:1.5 4:.5 2:1 3:1
 -9  1:2 -:1 2:.5 3:.5
 -6  4:1 ^7:2 6:.5 5:.5
 -7  3:1.5 4:.5 3:1 2:1
 -9  1:1 /2:1 1:1 -1:1
 -10 0:4
"""

# The broken chord under each bar: (beat, steps above the bass, loudness).
ACCOMPANIMENT = ((0, 0, 0.62), (1, 3, 0.3), (1.5, 5, 0.26), (2.5, 8, 0.17), (3, 5, 0.2))


def notes_of(bar):
    """Yields (beat, step, loudness, bend) for one line of the score."""
    bass, *tune = bar.split()
    for beat, above, loudness in ACCOMPANIMENT:
        yield beat, int(bass) + above, loudness, None
    beat = 0.0
    for note in tune:
        name, beats = note.split(":")
        if name != "-":
            step = int(name.lstrip("/^"))
            if name[0] == "^":
                for below in range(1, 7):
                    yield beat - 0.075 * below, step - below, 0.36 - 0.04 * below, None
            yield beat, step, 0.9, slide if name[0] == "/" else vibrato if float(beats) > 1 else None
        beat += float(beats)


def music():
    hand = random.Random(1)  # No player is exactly on time, or equally firm.
    bars = SCORE.strip().splitlines()
    plucks, voices = {}, []
    for number, bar in enumerate(bars):
        for beat, step, loudness, bend in notes_of(bar):
            if (step, bend) not in plucks:
                plucks[step, bend] = string(pitch(step), 4.5, bend or (lambda t: 1.0))
            start = (4 * number + beat) * BEAT + hand.uniform(0.02, 0.045)
            voices.append((start, loudness * hand.uniform(0.85, 1), plucks[step, bend]))
    return in_a_hall(mix(4 * len(bars) * BEAT, voices))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    save("bgm0", music(), 0.6)
    # A tap on a wood block.
    save("bt", ring([(820, 1, 0.016), (1370, 0.45, 0.009), (2210, 0.2, 0.005)], 0.09, attack=0.001), 0.35)
    # Two chimes, rising like a question.
    save("ask", mix(1.0, [(0, 0.8, chime(pitch(8), 0.7)), (0.14, 1, chime(pitch(10), 0.85))]), 0.45)
    # A sweep up the strings.
    sweep = [(0.06 * i, 0.6 + 0.1 * i, string(pitch(step), 0.9)) for i, step in enumerate((3, 5, 7, 8, 10))]
    save("win", mix(1.2, sweep), 0.55)
    # A low gong, sagging.
    gong = [(147, 1, 0.42), (221, 0.5, 0.33), (305, 0.4, 0.25), (412, 0.22, 0.17), (587, 0.12, 0.1)]
    save("duang", ring(gong, 1.4, lambda t: 0.93 + 0.07 * math.exp(-5 * t), attack=0.006), 0.55)


if __name__ == "__main__":
    main()
