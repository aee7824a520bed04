#!/usr/bin/env python3
"""Writes the challenge boards (content/challenges/) from challenges.txt beside this script.

Each board holds four chains of four or five of five, of different families, with no picture
twice and no category beside a chain that shares one of its pictures; a category gives a
different draw of its pictures each time it returns. No board lets a
picture lead to another chain's picture in the next column when the content links those two
anywhere else (a main-mode pair or chain, or a step of any challenge): the player could take
either. 45 boards, 20 of four chains and 25 of five. Run from the repository
root after make_catalogue.py (the main mode's links count); seeded, so the output is the same
every time:  python3 tools/catalogue/make_challenges.py
"""
import json
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__)) + "/"
OUT = "content/challenges/"
SEED = 45
# Four chains for the first eight, five for the next seven, as the list has always begun; then
# twelve of four and eighteen of five.
SIZES = [4] * 8 + [5] * 7 + [4] * 12 + [5] * 18
COLUMNS = ["LeftSide", "LeftMidSide", "MidSide", "RightMidSide", "RightSide"]
MOST_USES = {"seq": 2, "cat": 4}


class Fail(SystemExit):
    pass


def read(pictures):
    chains = []
    for n, line in enumerate(open(HERE + "challenges.txt", encoding="utf-8"), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        where = "challenges.txt:%d" % n
        head, _, rest = line.partition(" : ")
        body, _, reason = rest.partition(" : ")
        kind, name, family = (head.split() + ["", "", ""])[:3]
        if kind not in ("seq", "cat") or not family or not reason:
            raise Fail(where + ": expected  seq|cat NAME FAMILY : pictures : reason")
        names = []
        for token in body.split():
            pic, sep, emoji = token.partition("=")
            if not sep or pictures.get(pic, emoji) != emoji:
                raise Fail("%s: \"%s\" is not name=emoji or names another emoji" % (where, token))
            pictures[pic] = emoji
            names.append(pic)
        if len(names) < 5 or len(set(names)) < len(names) or (kind == "seq" and len(names) != 5):
            raise Fail(where + ": a sequence has five steps, a category five or more pictures, none twice")
        chains.append({"kind": kind, "name": name, "family": family, "pictures": names, "reason": reason, "uses": 0})
    return chains


def main_mode_links():
    sets = json.load(open("content/levels/picture_sets.json", encoding="utf-8"))
    pics = json.load(open("content/levels/pictures.json", encoding="utf-8"))
    links = set()
    for p in sets["Pairs"].values():
        links.add(frozenset((pics[p["LeftSide"]], pics[p["RightSide"]])))
    for c in sets["Chains"].values():
        links.add(frozenset((pics[c["LeftSide"]], pics[c["MidSide"]])))
        links.add(frozenset((pics[c["MidSide"]], pics[c["RightSide"]])))
    return links


def clash(a, b, pictures):
    """Two chains a player could mix up: one family, or a category that holds a picture of the
    other chain (a tulip in a sequence beside the flowers would pass for one of them)."""
    if set(a["family"].split(",")) & set(b["family"].split(",")):
        return True
    for cat, other in ((a, b), (b, a)):
        if cat["kind"] == "cat" and {pictures[p] for p in cat["pictures"]} & {pictures[p] for p in other["pictures"]}:
            return True
    return False


def steps(board, pictures):
    return {frozenset((pictures[row[c]], pictures[row[c + 1]])) for row in board for c in range(len(row) - 1)}


def ambiguous(board, links, pictures):
    for x in board:
        for y in board:
            if x is not y and any(frozenset((pictures[x[c]], pictures[y[c + 1]])) in links for c in range(len(x) - 1)):
                return True
    return False


def main():
    rng = random.Random(SEED)
    pictures = {}
    chains = read(pictures)
    base = main_mode_links()
    boards, titles, abouts = [], [], []
    for b, n in enumerate(SIZES):
        for attempt in range(4000):
            pool = [c for c in chains if c["uses"] < MOST_USES[c["kind"]]]
            rng.shuffle(pool)
            # The least used first, until that keeps finding no board.
            if attempt < 1000:
                pool.sort(key=lambda c: c["uses"])
            chosen, rows, used = [], [], set()
            for c in pool:
                if len(chosen) == n:
                    break
                if any(clash(c, o, pictures) for o in chosen):
                    continue
                row = c["pictures"][:n] if c["kind"] == "seq" else rng.sample(c["pictures"], n)
                if used & {pictures[p] for p in row}:
                    continue
                chosen.append(c)
                rows.append(row)
                used |= {pictures[p] for p in row}
            if len(chosen) < n:
                continue
            links = base | steps(rows, pictures)
            for old in boards:
                links |= steps(old, pictures)
            if ambiguous(rows, links, pictures) or any(ambiguous(old, links, pictures) for old in boards):
                continue
            break
        else:
            raise Fail("board %d: no %d chains fit; add chains to challenges.txt" % (b + 1, n))
        for c in chosen:
            c["uses"] += 1
        boards.append(rows)
        names = [c["name"].replace("_", " ") for c in chosen]
        titles.append(", ".join(names[:-1]) + " and " + names[-1])
        abouts.append(["%s: %s" % (c["name"].replace("_", " "), c["reason"]) for c in chosen])

    out = []
    for rows, title, about in zip(boards, titles, abouts):
        n = len(rows)
        record = {"name": title[0].upper() + title[1:], "Is4Type": n == 4}
        for col in range(n):
            record[COLUMNS[col]] = [row[col] for row in rows]
        record["About"] = about
        out.append(record)
    used = sorted({p for rows in boards for row in rows for p in row}, key=list(pictures).index)
    json.dump({name: pictures[name] for name in used}, open(OUT + "pictures.json", "w", encoding="utf-8"),
              ensure_ascii=False, indent=1)
    with open(OUT + "challenges.json", "w", encoding="utf-8") as f:
        f.write('{\n "AllChallanges": [\n')
        f.write(",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in out))
        f.write("\n ]\n}\n")
    unused = [c["name"] for c in chains if c["uses"] == 0]
    print("%d challenges from %d chains (%d unused: %s)" % (len(out), len(chains), len(unused), ", ".join(unused)))


if __name__ == "__main__":
    main()
