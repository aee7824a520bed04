#!/usr/bin/python3
"""Writes the colour emoji font cut down to the pictures the game can show: every character past
ASCII in the content files and the game's sources (emoji, their variation selectors, joiners,
skin tones, keycaps, flags), so a picture added to the content reaches the web build by itself.
The font is rewritten only when that set changes; the set is kept beside it (<out>.chars)."""
import argparse
import os
import sys

TEXT_SUFFIXES = {".json", ".txt", ".cpp", ".hpp", ".G00301", ""}


def characters(roots):
    seen = set()
    for root in roots:
        for folder, _, names in os.walk(root):
            for name in names:
                if os.path.splitext(name)[1] not in TEXT_SUFFIXES:
                    continue
                try:
                    with open(os.path.join(folder, name), encoding="utf-8") as f:
                        seen.update(ord(c) for c in f.read() if ord(c) > 0x7E)
                except (UnicodeDecodeError, OSError):
                    continue  # a sound or other binary file
    # Keycaps are digits, # and * before U+20E3; keep those bases whenever a keycap is there.
    if 0x20E3 in seen:
        seen.update(map(ord, "0123456789#*"))
    return seen


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--font", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--scan", nargs="+", required=True)
    a = ap.parse_args()
    chars = characters(a.scan)
    listing = "\n".join("%04X" % c for c in sorted(chars)) + "\n"
    kept = a.out + ".chars"
    if os.path.exists(a.out) and os.path.exists(kept) and open(kept).read() == listing:
        return 0
    from fontTools import subset
    options = subset.Options()
    options.layout_features = ["*"]  # the joined sequences (families, flags) are ligatures
    options.notdef_outline = True
    font = subset.load_font(a.font, options)
    sub = subset.Subsetter(options)
    sub.populate(unicodes=chars)
    sub.subset(font)
    os.makedirs(os.path.dirname(os.path.abspath(a.out)), exist_ok=True)
    subset.save_font(font, a.out + ".tmp", options)
    os.replace(a.out + ".tmp", a.out)
    with open(kept, "w") as f:
        f.write(listing)
    print("emoji font: %d characters, %d bytes" % (len(chars), os.path.getsize(a.out)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
