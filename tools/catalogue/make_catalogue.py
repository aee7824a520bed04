#!/usr/bin/env python3
"""Writes the main mode's level lists and the special styles' picture sets.

The normal levels authored by hand (the first list's normal records and the repeating list) are
kept in their order; the special levels are placed between them: each style's first level shows
its tutorial, all six appear by level 30, and from level 10 on every third level is special with
no style twice in a row. Arrow grids are drawn at random and kept only when clearing them by the
game's blocking rule succeeds. Run from the repository root; seeded, so the output is the same
every time:  python3 tools/catalogue/make_catalogue.py
"""
import json
import random

LEVELS = "content/levels/"
rng = random.Random(20261223)

NEW_PICTURES = {
    "egg": "🥚", "chick": "🐣", "hen": "🐔", "seedling": "🌱", "tree": "🌳", "apple": "🍎",
    "wheat": "🌾", "bread": "🍞", "sandwich": "🥪", "blossom": "🌸", "cloud": "☁️", "snowman": "⛄",
    "sushi": "🍣", "log": "🪵", "house": "🏠", "corn": "🌽", "baby": "👶", "child": "🧒", "adult": "🧑",
    "moon": "🌙", "star": "⭐", "sleeping": "😴", "trophy": "🏆", "guitar": "🎸", "dancer": "💃",
    "car": "🚗", "fuel": "⛽", "road": "🛣️", "luggage": "🧳", "island": "🏝️", "books": "📚",
    "glasses": "👓", "owl": "🦉", "door": "🚪", "alarm": "⏰", "bed": "🛏️", "coffee": "☕", "fire": "🔥",
    "grin": "😁", "tulip": "🌷", "bouquet": "💐", "globe": "🌍", "full_moon": "🌕", "rainbow": "🌈",
    "banana2": "🍌", "grapes": "🍇", "strawberry": "🍓", "taxi": "🚕", "bus": "🚌", "basketball": "🏀",
    "football": "🏈", "tennis": "🎾", "piano": "🎹", "drum": "🥁", "pig": "🐖", "octopus": "🐙",
    "crab": "🦀", "hammer": "🔨", "screwdriver": "🪛", "cake": "🍰", "doughnut": "🍩", "cookie": "🍪",
    "tshirt": "👕", "jeans": "👖", "rose": "🌹", "sunflower": "🌻", "ladybug": "🐞", "grinning": "😀",
    "joy": "😂", "heart_eyes": "😍", "juice": "🧃", "red_heart": "❤️", "blue_heart": "💙",
    "green_heart": "💚", "duck": "🦆", "parrot": "🦜", "broccoli": "🥦", "eggplant": "🍆",
    "helicopter": "🚁", "top_hat": "🎩", "cap": "🧢", "sun_hat": "👒", "heels": "👠", "boot": "🥾",
    "fox": "🦊", "bear": "🐻", "ice_cream": "🍦", "beach": "🏖️", "knife": "🔪", "spoon": "🥄",
    "fork_knife": "🍴", "toolbox": "🧰", "stadium": "🏟️", "bicycle": "🚲", "parachute": "🪂",
    "sunrise": "🌅", "rooster": "🐓", "school": "🏫", "pencil": "✏️", "backpack": "🎒",
    "hospital": "🏥", "pill": "💊", "ambulance": "🚑", "bat": "🦇", "hamster": "🐹", "lion": "🦁",
    "tiger": "🐯", "giraffe": "🦒", "elephant": "🐘", "turtle": "🐢", "cactus": "🌵", "dinosaur": "🦕",
    "mushroom": "🍄", "snail": "🐌", "flamingo": "🦩", "anchor": "⚓", "scissors": "✂️", "horse": "🐎",
    "whale": "🐳", "umbrella2": "☂️", "teddy": "🧸", "unicorn": "🦄", "panda": "🐼", "koala": "🐨",
    "frog": "🐸", "chicken_leg": "🍗", "lemon": "🍋", "cherries": "🍒", "peach": "🍑", "watermelon": "🍉",
    "pineapple": "🍍", "avocado": "🥑", "bell": "🔔", "crown": "👑", "magnet": "🧲", "lightning": "⚡",
    "volcano": "🌋", "sailboat": "⛵", "train": "🚆", "tractor2": "🚜", "snake": "🐍", "squid": "🦑",
    "shark": "🦈", "sloth": "🦥", "peacock": "🦚", "hedgehog": "🦔", "rocket2": "🚀",
}

# Three pictures of one chain, left to right.
CHAINS = {
    "egg_chick_hen": ("egg", "chick", "hen"), "seed_tree_apple": ("seedling", "tree", "apple"),
    "cow_milk_cheese": ("cow", "milk", "cheese"), "wheat_bread_sandwich": ("wheat", "bread", "sandwich"),
    "blossom_bee_honey": ("blossom", "bee", "honey"), "cloud_rain_umbrella": ("cloud", "rain", "umbrella"),
    "snow_snowman_scarf": ("snowflake", "snowman", "scarf"), "rod_fish_sushi": ("fishing_pole", "pond_fish", "sushi"),
    "tree_log_house": ("tree", "log", "house"), "corn_popcorn_film": ("corn", "popcorn", "clapper"),
    "baby_child_adult": ("baby", "child", "adult"), "moon_star_sleep": ("moon", "star", "sleeping"),
    "ball_goal_trophy": ("soccer_ball", "goal_net", "trophy"), "guitar_note_dancer": ("guitar", "musical_note", "dancer"),
    "car_fuel_road": ("car", "fuel", "road"), "plane_luggage_island": ("airplane", "luggage", "island"),
    "books_glasses_owl": ("books", "glasses", "owl"), "key_door_house": ("key", "door", "house"),
    "alarm_bed_coffee": ("alarm", "bed", "coffee"), "fire_truck_firefighter": ("fire", "fire_engine", "firefighter"),
    "tooth_brush_grin": ("tooth", "toothbrush", "grin"), "seedling_tulip_bouquet": ("seedling", "tulip", "bouquet"),
    "sheep_yarn_scarf": ("sheep", "yarn", "scarf"), "rocket_moon_astronaut": ("rocket", "full_moon", "astronaut"),
    "caterpillar_butterfly_blossom": ("caterpillar", "butterfly", "blossom"), "rain_rainbow_sun": ("rain", "rainbow", "sun"),
    "letter_mailbox_house": ("envelope", "postbox", "house"), "camera_picture_frame": ("camera", "framed_picture", "bouquet"),
}

# Box match: two pictures shown and the one that completes the group.
BOX_GROUPS = {
    "fruit": (["apple", "banana2"], "grapes"), "vehicles": (["car", "taxi"], "bus"),
    "balls": (["soccer_ball", "basketball"], "football"), "weather": (["sun", "rain"], "snowflake"),
    "instruments": (["guitar", "piano"], "drum"), "farm": (["cow", "pig"], "sheep"),
    "sea": (["pond_fish", "octopus"], "crab"), "tools": (["hammer", "wrench"], "screwdriver"),
    "sweets": (["cake", "doughnut"], "cookie"), "clothes": (["tshirt", "jeans"], "socks"),
    "flowers": (["rose", "tulip"], "sunflower"), "space": (["globe", "full_moon"], "star"),
    "insects": (["bee", "ladybug"], "butterfly"), "faces": (["grinning", "joy"], "heart_eyes"),
    "drinks": (["coffee", "hot_tea"], "juice"), "hearts": (["red_heart", "blue_heart"], "green_heart"),
    "birds": (["duck", "owl"], "parrot"), "vegetables": (["carrot", "broccoli"], "eggplant"),
    "flying": (["airplane", "helicopter"], "rocket"), "hats": (["top_hat", "cap"], "sun_hat"),
    "shoes": (["sneaker", "heels"], "boot"), "summer_fruit": (["watermelon", "pineapple"], "peach"),
}

# Row match: a header picture for the row's theme and its three pictures; two rows a level.
ROW_PAIRS = [
    (("sea", "water_wave", ["pond_fish", "octopus", "crab"]), ("forest", "tree", ["fox", "bear", "owl"])),
    (("winter", "snowflake", ["snowman", "scarf", "gloves"]), ("summer", "sun", ["sunglasses", "beach", "ice_cream"])),
    (("kitchen", "cook", ["knife", "spoon", "frying_pan"]), ("toolbox", "toolbox", ["hammer", "wrench", "screwdriver"])),
    (("music", "musical_note", ["guitar", "piano", "drum"]), ("sport", "stadium", ["basketball", "tennis", "football"])),
    (("fruit", "apple", ["banana2", "grapes", "strawberry"]), ("vegetables", "carrot", ["broccoli", "corn", "eggplant"])),
    (("road", "road", ["bus", "taxi", "bicycle"]), ("sky", "cloud", ["helicopter", "parachute", "balloon"])),
    (("night", "moon", ["star", "owl", "sleeping"]), ("morning", "sunrise", ["coffee", "rooster", "alarm"])),
    (("school", "school", ["books", "pencil", "backpack"]), ("hospital", "hospital", ["pill", "stethoscope", "ambulance"])),
    (("party", "party_popper", ["balloon", "gift", "cake"]), ("halloween", "jack_o_lantern", ["ghost", "bat", "spider_web"])),
    (("pets", "dog", ["cat", "hamster", "rabbit"]), ("wild", "lion", ["tiger", "giraffe", "elephant"])),
]

# Dark match: pictures whose shapes tell them apart in the dark.
DARK = ["elephant", "giraffe", "turtle", "guitar", "bicycle", "cactus", "airplane", "butterfly", "octopus",
        "banana2", "snowman", "key", "dinosaur", "rabbit", "umbrella2", "mushroom", "snail", "crab", "rocket",
        "top_hat", "penguin", "flamingo", "kite", "anchor", "moon", "scissors", "horse", "whale", "teddy",
        "lightning", "sailboat", "snake", "bell", "crown"]

# Memory: three pictures a board.
MEMORY = ["dog", "cat", "panda", "koala", "frog", "unicorn", "lion", "tiger", "fox", "bear", "penguin", "owl",
          "apple", "cherries", "lemon", "peach", "watermelon", "avocado", "pineapple", "strawberry",
          "rocket", "sailboat", "train", "bicycle", "crown", "bell", "magnet", "gift", "balloon", "trophy",
          "hedgehog", "sloth", "peacock", "shark", "squid", "volcano", "rainbow", "cactus", "mushroom", "snail"]

STYLES = ["Special3ConnectEmoji", "SpecialMatchEmojisInBox", "SpecialHideAndShowEmoji",
          "SpecialMatchEmojisInRow", "SpecialMatchEmojisInDark", "SpecialArrowEmojiOpen"]
UP, DOWN, RIGHT, LEFT = 0, 1, 2, 3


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


def arrow_grid(n):
    while True:
        grid = [[rng.randrange(4) for _ in range(n)] for _ in range(n)]
        # A grid where most tiles are free at once is no puzzle.
        if clears(grid) and sum(blocked(grid, r, c) for r in range(n) for c in range(n)) >= n * n // 3:
            return grid


def blocked(grid, r, c):
    n = len(grid)
    dr, dc = {UP: (-1, 0), DOWN: (1, 0), RIGHT: (0, 1), LEFT: (0, -1)}[grid[r][c]]
    rr, cc = r + dr, c + dc
    return 0 <= rr < n and 0 <= cc < n


def special(style, k, tutorial):
    rec = {"myMissionType": style}
    if tutorial:
        rec["ShowSpecialTutorial"] = True
    if style == "Special3ConnectEmoji":
        rec["Emoji3ConnectSetToUse"] = pick_disjoint(list(CHAINS), 3, lambda s: CHAINS[s], k)
    elif style == "SpecialMatchEmojisInBox":
        rec["EmojiMatchSetToUse"] = ["box_" + g for g in pick_disjoint(list(BOX_GROUPS), 3, lambda g: BOX_GROUPS[g][0] + [BOX_GROUPS[g][1]], k)]
    elif style == "SpecialMatchEmojisInRow":
        a, b = ROW_PAIRS[k % len(ROW_PAIRS)]
        rec["EmojiMatchSetToUse"] = ["row_" + a[0], "row_" + b[0]] if k % 2 == 0 else ["row_" + b[0], "row_" + a[0]]
    elif style == "SpecialMatchEmojisInDark":
        rec["EmojiMatchSetToUse"] = ["dark_" + d for d in rng.sample(DARK, 3)]
    elif style == "SpecialHideAndShowEmoji":
        rec["EmojiMatchSetToUse"] = ["memory_%d" % (k % len(MEMORY_SETS))]
    else:
        n = 3 if tutorial else [3, 4, 4, 5, 5, 6][k % 6]
        rec["EmojiArrowOpenSetToUse"] = {"ColumnData": arrow_grid(n)}
    return rec


def pick_disjoint(names, count, pictures, k):
    for _ in range(1000):
        chosen = rng.sample(names, count)
        seen = [p for s in chosen for p in pictures(s)]
        if len(seen) == len(set(seen)):
            return chosen
    raise SystemExit("no disjoint sets")


MEMORY_SETS = [MEMORY[i:i + 3] for i in range(0, len(MEMORY) - 2, 3)]


def main():
    pictures = json.load(open(LEVELS + "pictures.json"))
    for k, v in NEW_PICTURES.items():
        if k in pictures and pictures[k] != v:
            raise SystemExit("picture name taken: " + k)
        pictures.setdefault(k, v)
    by_emoji = {}
    for k, v in pictures.items():
        by_emoji.setdefault(v, k)
    sets = json.load(open(LEVELS + "picture_sets.json"))
    sets["Chains"] = {name: {"LeftSide": l, "MidSide": m, "RightSide": r} for name, (l, m, r) in CHAINS.items()}
    ms = {}
    for g, (shown, use) in BOX_GROUPS.items():
        ms["box_" + g] = {"ToShowOnly": shown, "ToUse": [use]}
    for pair in ROW_PAIRS:
        for name, header, members in pair:
            ms["row_" + name] = {"ToShowOnly": [header], "ToUse": members}
    for d in DARK:
        ms["dark_" + d] = {"ToShowOnly": [d], "ToUse": [d]}
    for i, m in enumerate(MEMORY_SETS):
        ms["memory_%d" % i] = {"ToShowOnly": [], "ToUse": m}
    sets["MatchSets"] = ms
    for s in [*sets["Chains"].values(), *ms.values()]:
        for p in [*(s.get("ToShowOnly", [])), *(s.get("ToUse", [])), s.get("LeftSide"), s.get("MidSide"), s.get("RightSide")]:
            if p is not None and p not in pictures:
                raise SystemExit("unknown picture " + p)

    orig = json.load(open(LEVELS + "missions.json"))
    normals = [m for m in orig["AllMissionsSet"] if m["myMissionType"] == "Normal"]
    pair_names = list(sets["Pairs"])
    first_at = {11: 0, 14: 1, 17: 2, 20: 3, 23: 4, 26: 5}
    levels, count, last = [], {s: 0 for s in STYLES}, None
    order = list(STYLES)
    nxt = 0
    for n in range(1, 201):
        style = None
        if n in first_at:
            style = STYLES[first_at[n]]
        elif n >= 29 and n % 3 == 2:
            style = order[nxt % len(order)]
            nxt += 1
            if style == last:
                style = order[nxt % len(order)]
                nxt += 1
        if style:
            rec = special(style, count[style], count[style] == 0)
            count[style] += 1
            last = style
            rec = {"name": "Level %d" % n, **rec}
        else:
            if normals:
                rec = dict(normals.pop(0))
            else:
                rec = {"myMissionType": "Normal", "EmojiSetsToUse": normal_pairs(sets, pair_names, 3 + (n % 3))}
            rec["name"] = "Level %d" % n
        levels.append(rec)
    repeating = []
    for i in range(40):
        if i % 3 == 1:
            style = STYLES[(i // 3) % len(STYLES)]
            rec = special(style, count[style], False)
            count[style] += 1
        else:
            rec = {"myMissionType": "Normal", "EmojiSetsToUse": normal_pairs(sets, pair_names, 3 + (i % 3))}
        repeating.append({"name": "Repeat %d" % i, **rec})
    json.dump(pictures, open(LEVELS + "pictures.json", "w"), ensure_ascii=False, indent=1)
    json.dump(sets, open(LEVELS + "picture_sets.json", "w"), ensure_ascii=False, indent=1)
    json.dump({"AllMissionsSet": levels, "AllRepatingMissionsSet": repeating}, open(LEVELS + "missions.json", "w"),
              ensure_ascii=False, indent=1)


def normal_pairs(sets, names, count):
    for _ in range(1000):
        chosen = rng.sample(names, count)
        pics = [p for s in chosen for p in (sets["Pairs"][s]["LeftSide"], sets["Pairs"][s]["RightSide"])]
        if len(pics) == len(set(pics)):
            return chosen
    raise SystemExit("no disjoint pairs")


if __name__ == "__main__":
    main()
