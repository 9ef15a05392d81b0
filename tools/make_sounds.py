#!/usr/bin/env python3
"""Synthesises the game's sound effects and its two music loops (standard library only).

python3 tools/make_sounds.py writes assets/sounds/*.wav and assets/music/*.wav as 16-bit PCM
mono at 22050 Hz. Everything is computed from fixed seeds, so the files come out the same
each time. The music is rendered into a buffer of exactly the loop's length and every note's
tail wraps around to the start, so the loop has no seam."""

import math
import os
import random
import struct
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")
TAU = 2 * math.pi


def note(name):
    """'A4' -> 440 Hz; sharps as 'C#4'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0) - (1 if "b" in name[1:] else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


class Track:
    def __init__(self, seconds, loop=False):
        self.n = int(round(seconds * RATE))
        self.buf = [0.0] * self.n
        self.loop = loop

    def add(self, start, samples, gain=1.0):
        i0 = int(round(start * RATE))
        n = self.n
        buf = self.buf
        # every sound ends on a short linear fade, so no note is ever cut with a click
        tail = min(128, len(samples))
        fade_from = len(samples) - tail
        for k, v in enumerate(samples):
            if k >= fade_from:
                v *= (len(samples) - k) / tail
            i = i0 + k
            if i >= n:
                if not self.loop:
                    break
                i %= n
            buf[i] += v * gain

    def save(self, path, peak=0.85, drive=0.0):
        """Normalises to `peak`; a `drive` above 0 rounds the loudest moments off smoothly
        (tanh), which lifts the body of a track without ever clipping it."""
        top = max(1e-9, max(abs(v) for v in self.buf))
        scale = peak / top
        shape = math.tanh(drive) if drive else 0.0
        data = bytearray()
        for i, v in enumerate(self.buf):
            x = v * scale
            if drive:
                x = math.tanh(drive * x / peak) / shape * peak
            if not self.loop:
                # a few milliseconds of fade at both ends so an effect never clicks
                edge = min(i, self.n - 1 - i)
                if edge < 64:
                    x *= edge / 64
            data += struct.pack("<h", int(max(-1.0, min(1.0, x)) * 32767))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(bytes(data))
        return path


# ------------------------------------------------------------------ instruments

def env_adsr(n, a, d, s_level, r, length):
    """Attack, decay, sustain level, release (seconds); `length` is the held time."""
    out = []
    a_n, d_n, hold_n, r_n = int(a * RATE), int(d * RATE), int(length * RATE), int(r * RATE)
    for i in range(n):
        if i < a_n:
            e = i / max(1, a_n)
        elif i < a_n + d_n:
            e = 1 - (1 - s_level) * (i - a_n) / max(1, d_n)
        elif i < hold_n:
            e = s_level
        else:
            e = s_level * max(0.0, 1 - (i - hold_n) / max(1, r_n))
        out.append(e)
    return out


def additive(freq, seconds, partials, decay=3.0, attack=0.005, vibrato=0.0, release=None):
    """Sum of sine partials (ratio, amplitude, extra decay), each dying away exponentially."""
    n = int(seconds * RATE)
    out = [0.0] * n
    a_n = max(1, int(attack * RATE))
    rel_n = int((release or 0.05) * RATE)
    for ratio, amp, extra in partials:
        f = freq * ratio
        if f >= RATE / 2:
            continue
        k = decay * (1 + extra)
        ph = 0.0
        for i in range(n):
            t = i / RATE
            fv = f * (1 + vibrato * math.sin(TAU * 5.2 * t) * min(1, t * 3))
            ph += TAU * fv / RATE
            out[i] += amp * math.sin(ph) * math.exp(-k * t)
    for i in range(min(a_n, n)):
        out[i] *= i / a_n
    for i in range(max(0, n - rel_n), n):
        out[i] *= (n - i) / rel_n
    return out


def harp(freq, seconds=1.6):
    return additive(freq, seconds, [(1, 1, 0), (2, 0.45, 0.6), (3, 0.22, 1.2), (4, 0.12, 2), (5, 0.06, 3)], 2.2)


def bell(freq, seconds=1.4):
    return additive(freq, seconds, [(1, 1, 0), (2.0, 0.5, 0.4), (3.01, 0.3, 0.8), (4.2, 0.2, 1.4), (5.43, 0.12, 2.2)],
                    2.8, 0.002)


def flute(freq, seconds):
    n = int((seconds + 0.12) * RATE)
    env = env_adsr(n, 0.06, 0.1, 0.8, 0.12, seconds)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / RATE
        ph += TAU * freq * (1 + 0.006 * math.sin(TAU * 5.0 * t) * min(1, t * 2)) / RATE
        out.append(env[i] * (math.sin(ph) + 0.25 * math.sin(2 * ph) + 0.08 * math.sin(3 * ph)))
    return out


def pad(freqs, seconds):
    n = int((seconds + 0.6) * RATE)
    env = env_adsr(n, 0.5, 0.3, 0.8, 0.6, seconds)
    out = [0.0] * n
    for f in freqs:
        for det in (0.997, 1.003):
            step = TAU * f * det / RATE
            ph = random.Random(int(f)).random() * TAU
            for i in range(n):
                ph += step
                out[i] += env[i] * (math.sin(ph) + 0.2 * math.sin(2 * ph)) * 0.25
    return out


def bass(freq, seconds, pluck=False):
    n = int((seconds + 0.05) * RATE)
    env = env_adsr(n, 0.008, 0.15 if pluck else 0.2, 0.5 if pluck else 0.8, 0.05, seconds)
    out = []
    ph = 0.0
    for i in range(n):
        ph += TAU * freq / RATE
        out.append(env[i] * (math.sin(ph) + 0.35 * math.sin(2 * ph) + 0.12 * math.sin(3 * ph)))
    return out


def kick():
    n = int(0.3 * RATE)
    out, ph = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 45 + 90 * math.exp(-t * 30)
        ph += TAU * f / RATE
        out.append(math.sin(ph) * math.exp(-t * 9))
    return out


def noise(seconds, seed, decay, lowpass=1.0, highpass=False):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out, lp = [], 0.0
    for i in range(n):
        x = rng.uniform(-1, 1)
        lp += lowpass * (x - lp)
        v = (x - lp) if highpass else lp
        out.append(v * math.exp(-i / RATE * decay))
    return out


def snare(seed):
    tone = additive(190, 0.18, [(1, 0.6, 0), (1.5, 0.3, 0.5)], 18)
    body = noise(0.2, seed, 16, 0.55)
    return [a + b * 0.9 for a, b in zip(tone, body)]


def hat(seed):
    return noise(0.06, seed, 60, 0.5, highpass=True)


def sweep_noise(seconds, seed, f0, f1, decay=4.0):
    """Noise through a lowpass whose corner glides from f0 to f1: a swoosh."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out, lp, lp2 = [], 0.0, 0.0
    for i in range(n):
        t = i / n
        f = f0 + (f1 - f0) * t
        a = 1 - math.exp(-TAU * f / RATE)
        lp += a * (rng.uniform(-1, 1) - lp)
        lp2 += a * (lp - lp2)
        out.append(lp2 * math.sin(math.pi * t) ** 0.7 * math.exp(-decay * t))
    return out


def mix_into(track, parts):
    for start, samples, gain in parts:
        track.add(start, samples, gain)


# ------------------------------------------------------------------ effects

def fx(seconds, parts):
    t = Track(seconds)
    mix_into(t, parts)
    return t


def clang():
    return additive(520, 0.6, [(1, 1, 0), (2.76, 0.7, 0.3), (5.4, 0.45, 0.8), (8.93, 0.3, 1.4), (1.51, 0.3, 0.2)], 6)


def effects():
    # low enough to feel like a blow, with partials a phone's small speaker can still play
    thud = additive(90, 0.3, [(1, 1, 0), (2, 0.5, 1), (3, 0.35, 2), (4.1, 0.2, 3)], 14)
    return {
        "damage": fx(0.5, [(0, sweep_noise(0.22, 1, 400, 5000, 1), 0.9), (0.14, thud, 1.0),
                           (0.14, noise(0.12, 2, 30, 0.3), 0.5)]),
        "damage_armor": fx(0.7, [(0, sweep_noise(0.22, 3, 400, 5000, 1), 0.8), (0.14, clang(), 0.7),
                                 (0.14, noise(0.05, 4, 60, 0.9, True), 0.5)]),
        "archer": fx(0.6, [(0, additive(196, 0.3, [(1, 1, 0), (2, 0.5, 1), (3, 0.3, 2)], 12), 0.6),
                           (0.03, sweep_noise(0.25, 5, 2000, 600, 0.5), 0.6),
                           (0.28, additive(110, 0.2, [(1, 1, 0), (2.3, 0.4, 1)], 20), 0.9),
                           (0.28, noise(0.08, 6, 40, 0.4), 0.5)]),
        "archer_armor": fx(0.7, [(0.03, sweep_noise(0.25, 7, 2000, 600, 0.5), 0.6),
                                 (0.28, additive(1250, 0.4, [(1, 1, 0), (2.76, 0.5, 0.6), (5.4, 0.3, 1.2)], 7), 0.5),
                                 (0.28, noise(0.04, 8, 80, 0.9, True), 0.5)]),
        "magic": fx(1.0, [(i * 0.07, bell(note(n), 0.7), 0.35) for i, n in
                          enumerate(["A5", "C6", "E6", "A6", "E6", "C7"])] +
                    [(0, sweep_noise(0.8, 9, 3000, 8000, 1.5), 0.2)]),
        "health": fx(1.0, [(i * 0.09, harp(note(n), 0.8), 0.45) for i, n in enumerate(["C5", "E5", "G5", "C6"])] +
                     [(0.27, bell(note("G6"), 0.7), 0.2)]),
        "armor": fx(0.9, [(0, additive(note("D3"), 0.8, [(1, 1, 0), (1.5, 0.5, 0.2), (2, 0.5, 0.3), (3, 0.3, 0.6)], 4), 0.6),
                          (0.05, clang(), 0.25), (0.1, sweep_noise(0.6, 10, 800, 3000, 2), 0.3)]),
        "error_click": fx(0.3, [(0, bass(note("C4"), 0.08, True), 0.7), (0.11, bass(note("G3"), 0.1, True), 0.7)]),
        "reveal": fx(0.5, [(0, bell(note("E6"), 0.4), 0.4), (0.09, bell(note("B6"), 0.4), 0.35)]),
        "burn_line": fx(0.45, [(0, noise(0.03, 11, 90, 0.8), 0.6), (0, bell(note("G5"), 0.4), 0.4),
                               (0.04, bell(note("D6"), 0.4), 0.3)]),
        "combo": fx(1.1, [(i * 0.08, harp(note(n), 0.7), 0.4) for i, n in
                          enumerate(["C5", "E5", "G5", "C6", "E6"])] +
                    [(0.4, pad([note("C5"), note("E5"), note("G5")], 0.4), 0.5), (0.4, bell(note("C7"), 0.6), 0.2)]),
    }


# ------------------------------------------------------------------ music

CHORDS = {
    "Am": ["A2", "A3", "C4", "E4"], "F": ["F2", "F3", "A3", "C4"], "C": ["C3", "G3", "C4", "E4"],
    "G": ["G2", "G3", "B3", "D4"], "Em": ["E2", "E3", "G3", "B3"], "Dm": ["D2", "D3", "F3", "A3"],
    "Bb": ["Bb1", "Bb2", "D3", "F3"], "A": ["A1", "A2", "C#3", "E3"],
}


def menu_music():
    bpm, bars = 96, 12
    beat = 60 / bpm
    t = Track(bars * 4 * beat, loop=True)
    prog = ["Am", "F", "C", "G"] * 3
    melody = [  # (beat within the bar, note, beats) for each of the four bars, three variations
        [(0, "E5", 2), (2, "D5", 1), (3, "C5", 1)], [(0, "A4", 3), (3, "C5", 1)],
        [(0, "G4", 1.5), (1.5, "E5", 1.5), (3, "D5", 1)], [(0, "B4", 2), (2, "D5", 2)],
        [(0, "A5", 2), (2, "G5", 1), (3, "E5", 1)], [(0, "F5", 2), (2, "E5", 1), (3, "C5", 1)],
        [(0, "E5", 3), (3, "G5", 1)], [(0, "D5", 2), (2, "B4", 2)],
        [(0, "C5", 1), (1, "E5", 1), (2, "A5", 2)], [(0, "A5", 1), (1, "G5", 1), (2, "F5", 2)],
        [(0, "E5", 1), (1, "G5", 1), (2, "C6", 2)], [(0, "B5", 2), (2, "G5", 1), (3, "E5", 1)],
    ]
    for bar, name in enumerate(prog):
        start = bar * 4 * beat
        ch = [note(n) for n in CHORDS[name]]
        t.add(start, pad(ch[1:], 4 * beat - 0.3), 0.22)
        t.add(start, bass(ch[0], 2 * beat - 0.05), 0.35)
        t.add(start + 2 * beat, bass(ch[0] * 1.5, 2 * beat - 0.05), 0.25)
        arp = [ch[1], ch[2], ch[3], ch[2] * 2, ch[3], ch[2], ch[1] * 2, ch[3]]
        for k, f in enumerate(arp):
            t.add(start + k * beat / 2, harp(f, 1.2), 0.16)
        for pos, n, length in melody[bar]:
            t.add(start + pos * beat, flute(note(n), length * beat - 0.08), 0.22)
        if bar >= 4:
            # from the second round on, high bells answer the tune on the off-beats
            for k, f in enumerate((ch[3] * 4, ch[2] * 4)):
                t.add(start + (1.5 + 2 * k) * beat, bell(f, 1.2), 0.07)
    t.add(bars * 4 * beat - beat / 2, bell(note("E6"), 1.0), 0.08)  # rings over the seam
    return t


def battle_music():
    bpm, bars = 140, 18
    beat = 60 / bpm
    t = Track(bars * 4 * beat, loop=True)
    prog = (["Dm", "Bb", "C", "A"] * 4) + ["Dm", "A"]
    lines = [
        [(0, "A5", 1), (1, "F5", 0.5), (1.5, "D5", 0.5), (2, "E5", 1), (3, "F5", 1)],
        [(0, "D5", 1.5), (1.5, "F5", 0.5), (2, "Bb5", 2)],
        [(0, "A5", 1), (1, "G5", 0.5), (1.5, "E5", 0.5), (2, "C6", 2)],
        [(0, "A5", 2), (2, "C#6", 1), (3, "E6", 1)],
    ]
    rng = random.Random(140)
    for bar, name in enumerate(prog):
        start = bar * 4 * beat
        ch = [note(n) for n in CHORDS[name]]
        for k in range(8):  # driving eighth-note bass
            f = ch[0] * (2 if k in (3, 7) else 1)
            t.add(start + k * beat / 2, bass(f, beat / 2 - 0.04, pluck=True), 0.33)
        t.add(start, pad(ch[1:], 4 * beat - 0.4), 0.14)
        for k in range(4):
            t.add(start + k * beat, kick() if k in (0, 2) else snare(rng.randrange(1 << 30)), 0.5 if k in (0, 2) else 0.32)
            t.add(start + k * beat + beat / 2, hat(rng.randrange(1 << 30)), 0.18)
        if bar >= 2:
            t.add(start + 3.5 * beat, kick(), 0.3)
        section = (bar // 4) % 4
        if bar >= 16:
            for k, n in enumerate(["D5", "E5", "F5", "A5", "C#6", "E6", "A5", "C#6"]):
                t.add(start + k * beat / 2, harp(note(n), 0.6), 0.16)
        elif section in (0, 2):
            # the riff climbs the bar's own chord, so it follows the harmony
            root, third, fifth = (f * 4 for f in ch[1:])
            for k, f in enumerate([root, third, fifth, third, root * 2, fifth, third, fifth]):
                t.add(start + k * beat / 2, harp(f / 2 if f > 1400 else f, 0.6), 0.14)
        if section in (1, 2, 3) and bar < 16:
            for pos, n, length in lines[bar % 4]:
                t.add(start + pos * beat, flute(note(n), length * beat - 0.05), 0.2)
    return t


def main():
    written = []
    # the hint comes back every few seconds while the player thinks, and a burned run sounds
    # several times a move: both stay softer than the blows
    quieter = {"reveal": 0.55, "burn_line": 0.7}
    for name, track in effects().items():
        written.append(track.save(os.path.join(ROOT, "sounds", name + ".wav"), quieter.get(name, 0.85)))
    written.append(menu_music().save(os.path.join(ROOT, "music", "menu.wav"), 0.8))
    written.append(battle_music().save(os.path.join(ROOT, "music", "battle.wav"), 0.8, drive=1.8))
    for p in written:
        print(os.path.relpath(p, ROOT), os.path.getsize(p))


if __name__ == "__main__":
    main()
