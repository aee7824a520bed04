#!/usr/bin/env python3
"""Writes the main mode's pictures, picture sets and level lists from the authored text files.

pairs.txt, chains.txt and sets.txt beside this script hold every pair, three-connect chain and
match-style set with the reason it is there. The level lists are placed from them: no pair, chain
or set is used twice in the 200 authored levels, and the repeating list that follows never uses a
pair twice within one turn of its cycle. A board never shows a picture twice nor a picture that
the content links, somewhere else, to a partner of another row on the same board: a player would
be right to try that link. Special levels come in as before: each style's first level shows its
tutorial, all six appear by level 30, and from level 29 on every third level is special with no
style twice in a row. Arrow grids are drawn at random and kept only when clearing them by the
game's blocking rule succeeds.

Run from the repository root; seeded, so the output is the same every time:
    python3 tools/catalogue/make_catalogue.py
"""
import json
import os
import random
import re

HERE = os.path.dirname(os.path.abspath(__file__)) + "/"
LEVELS = "content/levels/"
SEED = 20270104

STYLES = ["Special3ConnectEmoji", "SpecialMatchEmojisInBox", "SpecialHideAndShowEmoji",
          "SpecialMatchEmojisInRow", "SpecialMatchEmojisInDark", "SpecialArrowEmojiOpen"]
FIRST_AT = {11: 0, 14: 1, 17: 2, 20: 3, 23: 4, 26: 5}
AUTHORED, REPEATING = 200, 40
# Pairs a normal level shows: a gentle start, five a level while the player learns the game's
# pictures, then three and four in turn.
OPENING_COUNTS = [2, 2, 3, 3, 3, 3, 4, 4, 3, 4, 4, 3]
UP, DOWN, RIGHT, LEFT = 0, 1, 2, 3


class Fail(SystemExit):
    pass


class Pictures:
    """Picture names: the first name an emoji gets is its name; a later name for it is an alias."""

    def __init__(self):
        self.name_of = {}   # emoji -> name
        self.emoji_of = {}  # name or alias -> emoji

    def add(self, name, emoji, where):
        if name in self.emoji_of and self.emoji_of[name] != emoji:
            raise Fail("%s: \"%s\" names %s and %s" % (where, name, self.emoji_of[name], emoji))
        self.emoji_of[name] = emoji
        if emoji not in self.name_of:
            self.name_of[emoji] = name
        return self.name_of[emoji]

    def token(self, text, where):
        name, sep, emoji = text.partition("=")
        if not sep or not re.fullmatch(r"\w+", name) or not emoji:
            raise Fail("%s: \"%s\" is not name=emoji" % (where, text))
        return self.add(name, emoji, where)

    def table(self):
        return {name: emoji for emoji, name in self.name_of.items()}


def lines_of(file):
    for n, line in enumerate(open(HERE + file, encoding="utf-8"), 1):
        line = line.strip()
        if line and not line.startswith("#"):
            yield "%s:%d" % (file, n), line


def read_pairs(pics):
    """The pairs by name, and the names of the classic ones (marked "* ")."""
    pattern = re.compile(r"^(\* )?(\w+) (\S+) > (\w+) (\S+) : (.+)$")
    pairs, seen, classic = {}, {}, set()
    for where, line in lines_of("pairs.txt"):
        m = pattern.match(line)
        if not m:
            raise Fail(where + ": expected  left emoji > right emoji : reason")
        left, right = pics.add(m[2], m[3], where), pics.add(m[4], m[5], where)
        key = frozenset((m[3], m[5]))
        if len(key) < 2:
            raise Fail(where + ": a pair of one picture")
        if key in seen:
            raise Fail("%s: the same two pictures as %s" % (where, seen[key]))
        seen[key] = where
        name = left + "_" + right
        while name in pairs:
            name += "_2"
        pairs[name] = {"LeftSide": left, "RightSide": right, "Reason": m[6]}
        if m[1]:
            classic.add(name)
    return pairs, classic


def read_chains(pics):
    chains, seen = {}, {}
    for where, line in lines_of("chains.txt"):
        body, sep, reason = line.partition(" : ")
        steps = [s.strip() for s in body.split(" > ")]
        if not sep or len(steps) != 3:
            raise Fail(where + ": expected  a=emoji > b=emoji > c=emoji : reason")
        names = [pics.token(s, where) for s in steps]
        key = tuple(names)
        if key in seen or len(set(names)) < 3:
            raise Fail("%s: a chain repeated or with a picture twice" % where)
        seen[key] = where
        chains["_".join(names)] = {"LeftSide": names[0], "MidSide": names[1], "RightSide": names[2], "Reason": reason}
    return chains


def read_sets(pics):
    """Returns the match sets by style, each a dict: name, family, record."""
    sets = {"box": [], "row": [], "dark": [], "memory": []}
    for where, line in lines_of("sets.txt"):
        kind, _, rest = line.partition(" ")
        if kind in ("box", "row"):
            head, sep, reason = rest.partition(" : ")
            body, sep2, reason = reason.partition(" : ")
            parts = head.split()
            if not sep or not sep2 or len(parts) != 2 or "|" not in body:
                raise Fail(where + ": expected  %s NAME FAMILY : pictures | pictures : reason" % kind)
            shown, use = (side.split() for side in body.split("|"))
            shown = [pics.token(t, where) for t in shown]
            use = [pics.token(t, where) for t in use]
            want = (2, 1) if kind == "box" else (1, 3)
            if (len(shown), len(use)) != want:
                raise Fail("%s: a %s set shows %d and moves %d pictures" % (where, kind, *want))
            sets[kind].append({"name": kind + "_" + parts[0], "family": parts[1],
                               "record": {"ToShowOnly": shown, "ToUse": use, "Reason": reason}})
        elif kind in ("dark", "memory"):
            names = [pics.token(t, where) for t in rest.lstrip(": ").split()]
            if kind == "dark":
                for n in names:
                    sets["dark"].append({"name": "dark_" + n, "family": n, "record": {"ToShowOnly": [n], "ToUse": [n]}})
            else:
                if len(names) != 3:
                    raise Fail(where + ": a memory board has three pictures")
                sets["memory"].append({"name": "memory_%d" % len(sets["memory"]), "family": "",
                                       "record": {"ToShowOnly": [], "ToUse": names}})
        else:
            raise Fail(where + ": a line starts with box, row, dark or memory")
    for kind, group in sets.items():
        names = [s["name"] for s in group]
        if len(names) != len(set(names)):
            raise Fail("sets.txt: two %s sets of one name" % kind)
    return sets


class Links:
    """Every two pictures the content links, either way round: a pair or a chain's step."""

    def __init__(self, pairs, chains):
        self.links = set()
        for p in pairs.values():
            self.links.add(frozenset((p["LeftSide"], p["RightSide"])))
        for c in chains.values():
            self.links.add(frozenset((c["LeftSide"], c["MidSide"])))
            self.links.add(frozenset((c["MidSide"], c["RightSide"])))

    def linked(self, a, b):
        return frozenset((a, b)) in self.links


def fits_row(rows, new, links, columns):
    """A row (pair or chain) fits a board when it brings no picture already there and none of its
    pictures is linked elsewhere to the next column of another row."""
    used = {p for r in rows for p in r}
    if used & set(new) or len(set(new)) < len(new):
        return False
    for r in rows:
        for c in range(columns - 1):
            if links.linked(new[c], r[c + 1]) or links.linked(r[c], new[c + 1]):
                return False
    return True


def clears(grid):
    """Clears the grid by the game's rule: a tile may leave when no tile remains in its path."""
    n = len(grid)
    left = {(r, c) for r in range(n) for c in range(n)}
    step = {UP: (-1, 0), DOWN: (1, 0), RIGHT: (0, 1), LEFT: (0, -1)}
    while left:
        free = None
        for (r, c) in sorted(left):
            dr, dc = step[grid[r][c]]
            rr, cc = r + dr, c + dc
            while 0 <= rr < n and 0 <= cc < n and (rr, cc) not in left:
                rr, cc = rr + dr, cc + dc
            if not (0 <= rr < n and 0 <= cc < n):
                free = (r, c)
                break
        if free is None:
            return False
        left.remove(free)
    return True


def blocked(grid, r, c):
    n = len(grid)
    dr, dc = {UP: (-1, 0), DOWN: (1, 0), RIGHT: (0, 1), LEFT: (0, -1)}[grid[r][c]]
    return 0 <= r + dr < n and 0 <= c + dc < n


def arrow_grid(rng, n):
    while True:
        grid = [[rng.randrange(4) for _ in range(n)] for _ in range(n)]
        # A grid where most tiles are free at once is no puzzle.
        if clears(grid) and sum(blocked(grid, r, c) for r in range(n) for c in range(n)) >= n * n // 3:
            return grid


class Dealer:
    """Hands out pairs, chains and sets: each once while fresh ones last, then the ones used
    longest ago. `keep` is the turn after which a used item may come back (None: never)."""

    def __init__(self, names, rng):
        self.fresh = list(names)
        rng.shuffle(self.fresh)
        self.used = []  # (turn, name), oldest first

    def deal(self, count, fits, turn, keep):
        chosen = []
        for pool in (self.fresh, [n for t, n in self.used if keep is not None and t <= keep]):
            for name in pool:
                if len(chosen) == count:
                    break
                if name not in chosen and fits(chosen, name):
                    chosen.append(name)
        if len(chosen) < count:
            return None
        for name in chosen:
            if name in self.fresh:
                self.fresh.remove(name)
            self.used = [(t, n) for t, n in self.used if n != name]
            self.used.append((turn, name))
        return chosen


def pair_count(n, normal_index):
    if normal_index < len(OPENING_COUNTS):
        return OPENING_COUNTS[normal_index]
    if n <= 85:
        return 4 if normal_index % 4 == 3 else 5
    return 3 + n % 2


def build(seed, pairs, chains, sets, starters):
    rng = random.Random(seed)
    links = Links(pairs, chains)
    pair_rows = {n: (p["LeftSide"], p["RightSide"]) for n, p in pairs.items()}
    chain_rows = {n: (c["LeftSide"], c["MidSide"], c["RightSide"]) for n, c in chains.items()}
    # The first levels show the game's classic pairs.
    pair_dealer = Dealer([n for n in pairs if n not in starters], rng)
    opening = [n for n in pairs if n in starters]
    rng.shuffle(opening)
    pair_dealer.fresh = opening + pair_dealer.fresh
    chain_dealer = Dealer(chains, rng)
    set_dealers = {k: Dealer([s["name"] for s in v], rng) for k, v in sets.items()}
    set_by_name = {s["name"]: s for v in sets.values() for s in v}

    def fits_pairs(chosen, name):
        return fits_row([pair_rows[c] for c in chosen], pair_rows[name], links, 2)

    def fits_chains(chosen, name):
        return fits_row([chain_rows[c] for c in chosen], chain_rows[name], links, 3)

    def fits_sets(chosen, name):
        mine = set_by_name[name]
        pictures = lambda s: set(s["record"]["ToShowOnly"]) | set(s["record"]["ToUse"])
        return all(set_by_name[c]["family"] != mine["family"] and not (pictures(set_by_name[c]) & pictures(mine))
                   for c in chosen)

    def special(style, k, tutorial, turn, keep):
        rec = {"myMissionType": style}
        if tutorial:
            rec["ShowSpecialTutorial"] = True
        if style == "Special3ConnectEmoji":
            rec["Emoji3ConnectSetToUse"] = chain_dealer.deal(3, fits_chains, turn, keep)
            return rec if rec["Emoji3ConnectSetToUse"] else None
        if style == "SpecialArrowEmojiOpen":
            n = 3 if tutorial else [3, 4, 4, 5, 5, 6][k % 6]
            rec["EmojiArrowOpenSetToUse"] = {"ColumnData": arrow_grid(rng, n)}
            return rec
        kind, count = {"SpecialMatchEmojisInBox": ("box", 3), "SpecialMatchEmojisInRow": ("row", 2),
                       "SpecialMatchEmojisInDark": ("dark", 3), "SpecialHideAndShowEmoji": ("memory", 1)}[style]
        rec["EmojiMatchSetToUse"] = set_dealers[kind].deal(count, fits_sets, turn, keep)
        return rec if rec["EmojiMatchSetToUse"] else None

    levels, count, last, nxt, normals = [], {s: 0 for s in STYLES}, None, 0, 0
    for n in range(1, AUTHORED + 1):
        style = None
        if n in FIRST_AT:
            style = STYLES[FIRST_AT[n]]
        elif n >= 29 and n % 3 == 2:
            style = STYLES[nxt % len(STYLES)]
            nxt += 1
            if style == last:
                style = STYLES[nxt % len(STYLES)]
                nxt += 1
        if style:
            rec = special(style, count[style], count[style] == 0, n, None)
            count[style] += 1
            last = style
        else:
            chosen = pair_dealer.deal(pair_count(n, normals), fits_pairs, n, None)
            normals += 1
            rec = {"myMissionType": "Normal", "EmojiSetsToUse": chosen} if chosen else None
        if rec is None:
            return None
        levels.append({"name": "Level %d" % n, **rec})

    # The repeating list is played in a cycle: within one turn of it nothing comes back, and what
    # it takes from the authored levels is what the player met longest ago.
    repeating = []
    for i in range(REPEATING):
        turn = AUTHORED + 1 + i
        if i % 3 == 1:
            style = STYLES[(i // 3) % len(STYLES)]
            rec = special(style, count[style], False, turn, AUTHORED)
            count[style] += 1
        else:
            chosen = pair_dealer.deal(3 + i % 3, fits_pairs, turn, AUTHORED)
            rec = {"myMissionType": "Normal", "EmojiSetsToUse": chosen} if chosen else None
        if rec is None:
            return None
        repeating.append({"name": "Repeat %d" % i, **rec})
    return levels, repeating


def main():
    pics = Pictures()
    pairs, starters = read_pairs(pics)
    chains = read_chains(pics)
    sets = read_sets(pics)
    for attempt in range(50):
        built = build(SEED + attempt, pairs, chains, sets, starters)
        if built:
            break
    else:
        raise Fail("no way found to deal the pairs and sets over the levels; add some")
    levels, repeating = built
    match_sets = {s["name"]: s["record"] for kind in ("box", "row", "dark", "memory") for s in sets[kind]}
    out = {"Pairs": pairs, "MatchSets": match_sets, "Chains": chains}
    json.dump(pics.table(), open(LEVELS + "pictures.json", "w", encoding="utf-8"), ensure_ascii=False, indent=1)
    json.dump(out, open(LEVELS + "picture_sets.json", "w", encoding="utf-8"), ensure_ascii=False, indent=1)
    json.dump({"AllMissionsSet": levels, "AllRepatingMissionsSet": repeating},
              open(LEVELS + "missions.json", "w", encoding="utf-8"), ensure_ascii=False, indent=1)
    print("%d pictures, %d pairs, %d chains, %d match sets (seed %d)" %
          (len(pics.name_of), len(pairs), len(chains), len(match_sets), SEED + attempt))


if __name__ == "__main__":
    main()
