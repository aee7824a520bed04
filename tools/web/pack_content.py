#!/usr/bin/python3
"""Copies the content folder for the web page, with each 16-bit PCM sound re-encoded as 4-bit IMA
ADPCM (a quarter of the bytes, which the page downloads; SDL reads it as it reads PCM). The clip
keeps its exact length in a fact chunk (the page asks SDL to honour it). Files whose copy is
newer than the source are left alone."""
import argparse
import os
import shutil
import struct
import sys
import wave

STEPS = [7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66, 73, 80,
         88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494, 544, 598,
         658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749, 3024, 3327,
         3660, 4026, 4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487, 12635, 13899, 15289,
         16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767]
INDEX_SHIFT = [-1, -1, -1, -1, 2, 4, 6, 8]
BLOCK = 512                       # bytes a block, mono
PER_BLOCK = (BLOCK - 4) * 2 + 1   # samples a block: the header's one and two a byte


def encode_block(samples, index):
    predictor = samples[0]
    out = bytearray(struct.pack("<hBB", predictor, index, 0))
    nibbles = []
    for s in samples[1:]:
        step = STEPS[index]
        diff = s - predictor
        nibble = 8 if diff < 0 else 0
        diff = abs(diff)
        delta = step >> 3
        for bit, part in ((4, step), (2, step >> 1), (1, step >> 2)):
            if diff >= part:
                nibble |= bit
                diff -= part
                delta += part
        predictor = max(-32768, min(32767, predictor - delta if nibble & 8 else predictor + delta))
        index = max(0, min(88, index + INDEX_SHIFT[nibble & 7]))
        nibbles.append(nibble)
    for i in range(0, len(nibbles), 2):
        out.append(nibbles[i] | (nibbles[i + 1] << 4))
    return out, index


def encode(source, target):
    with wave.open(source) as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2:
            return False
        rate, frames = w.getframerate(), w.getnframes()
        pcm = list(struct.unpack("<%dh" % frames, w.readframes(frames)))
    blocks = max(1, -(-frames // PER_BLOCK))
    pcm += [pcm[-1] if pcm else 0] * (blocks * PER_BLOCK - frames)  # the last block filled; fact cuts it
    data, index = bytearray(), 0
    for b in range(blocks):
        block, index = encode_block(pcm[b * PER_BLOCK:(b + 1) * PER_BLOCK], index)
        data += block
    fmt = struct.pack("<HHIIHHHH", 0x11, 1, rate, rate * BLOCK // PER_BLOCK, BLOCK, 4, 2, PER_BLOCK)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"fact" + struct.pack("<II", 4, frames)
    body += b"data" + struct.pack("<I", len(data)) + bytes(data)
    with open(target + ".tmp", "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)
    os.replace(target + ".tmp", target)
    return True


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("source")
    ap.add_argument("out")
    a = ap.parse_args()
    wanted = set()
    for folder, _, names in os.walk(a.source):
        rel = os.path.relpath(folder, a.source)
        os.makedirs(os.path.join(a.out, rel), exist_ok=True)
        for name in names:
            src, dst = os.path.join(folder, name), os.path.normpath(os.path.join(a.out, rel, name))
            wanted.add(dst)
            if os.path.exists(dst) and os.path.getmtime(dst) >= os.path.getmtime(src):
                continue
            if not (name.endswith(".wav") and encode(src, dst)):
                shutil.copyfile(src, dst)
    for folder, _, names in os.walk(a.out):  # what the content no longer has
        for name in names:
            if os.path.normpath(os.path.join(folder, name)) not in wanted:
                os.remove(os.path.join(folder, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
