# Puts the item tables into the level templates of houses 1 to 3 (run from the repository root):
# the concrete kind of each listed level takes items, and the level's placer gets its table. Run
# once on templates without items: it edits the listed files as text, keeping their layout.
import json
S = lambda name: "templates/items/" + name
def rec(item, start, step, **kw):
    r = {"fishka": S(item), "minMaxStartStep": start, "minMaxStep": step, "minTrubaSize": 4}
    r.update(kw)
    return r
KIT = {"fishka": S("aptechka"), "isCreateOnLastTruba": True, "isHideOnMoveDown": True}
LEVELS = {
    "house1/level02": ("Saws run along a few tall concrete pipes: grab above or below the blade.",
                       [rec("saw", [6, 10], [9, 14])]),
    "house1/level03": ("Bombs on a few concrete pipes: grab the pipe away from the bomb. A first-aid kit waits on the last pipe.",
                       [rec("bomb", [5, 8], [8, 12]), KIT]),
    "house1/level05": ("Hand shields now and then, to grab a laser once safely; saws.",
                       [rec("shell", [4, 6], [10, 14], countNeed=3), rec("saw", [7, 10], [9, 13])]),
    "house2/level12": ("Magnets float at a few pipes.", [rec("magnet", [4, 7], [9, 13], countNeed=3)]),
    "house2/level13": ("Helicopters: take one and it lifts the hero for a while.",
                       [rec("helicopter", [5, 8], [12, 16], countNeed=2), rec("bomb", [8, 11], [10, 14])]),
    "house2/level14": ("Fire shields beside the fire; saws.",
                       [rec("shell_fire", [3, 5], [8, 12], countNeed=3), rec("saw", [6, 9], [9, 13])]),
    "house2/level16": ("Fire shields and bombs.",
                       [rec("shell_fire", [3, 5], [8, 12], countNeed=3), rec("bomb", [5, 8], [8, 12])]),
    "house2/level18": ("Saws and bombs around the fire, a first-aid kit on the last pipe.",
                       [rec("saw", [4, 7], [8, 12]), rec("bomb", [6, 9], [9, 13]), KIT]),
    "house3/level22": ("Fire shields over the fire, hand shields for the red pipes.",
                       [rec("shell_fire", [3, 5], [9, 12], countNeed=3), rec("shell", [6, 9], [12, 16], countNeed=2)]),
    "house3/level23": ("Ceilings close the climb: the hero carries a bazooka on this tower and a swipe fires a rocket that breaks them. Bazookas lie on a few pipes.",
                       [rec("ceiling", [8, 12], [14, 18], countNeed=2), rec("bazooka", [5, 8], [12, 16], countNeed=2)]),
    "house3/level24": ("Helicopters and magnets among the springs.",
                       [rec("helicopter", [5, 8], [12, 16], countNeed=2), rec("magnet", [4, 6], [10, 14], countNeed=3)]),
    "house3/level27": ("Saws, bombs, fire shields and hand shields.",
                       [rec("saw", [4, 6], [7, 11]), rec("bomb", [5, 8], [8, 12]),
                        rec("shell_fire", [3, 5], [10, 14], countNeed=3), rec("shell", [6, 9], [12, 16], countNeed=2)]),
    "house3/level29": ("Every item: saws, bombs, shields, magnets, helicopters and a first-aid kit on the last pipe.",
                       [rec("saw", [4, 6], [8, 12]), rec("bomb", [5, 8], [9, 13]), rec("shell", [6, 9], [12, 16], countNeed=2),
                        rec("shell_fire", [3, 5], [10, 14], countNeed=2), rec("magnet", [7, 10], [14, 18], countNeed=2),
                        rec("helicopter", [9, 12], [16, 20], countNeed=1), KIT]),
}
import re
for level, (comment, table) in LEVELS.items():
    path = "assets/templates/levels/%s.json" % level
    s = open(path).read()
    m = re.search(r'("comment": ")(.*?)(",\n)', s)
    s = s[:m.start(2)] + m.group(2).rstrip() + " " + comment + s[m.end(2):]
    old = '{"truba": "templates/pipes/concrete", '
    if old not in s:
        # A template written out in full (one value a line): edit it as data, same layout.
        d = json.loads(s)
        for b in d["behaviours"]:
            for k in b.get("arrStructRangesTrubs", []):
                if k["truba"] == "templates/pipes/concrete":
                    k["isAllowAddFishka"] = True
        d["children"].append({"name": "Fishkas", "behaviours": [
            {"type": "ClassCreatorFishkasRnd", "arrStructFishka": table}]})
        open(path, "w").write(json.dumps(d, indent=2, ensure_ascii=False) + "\n")
        continue
    s = s.replace(old, old + '"isAllowAddFishka": true, ')
    rows = ",\n".join("        " + json.dumps(r, ensure_ascii=False) for r in table)
    fish = ('    {"name": "Fishkas", "behaviours": [\n      {"type": "ClassCreatorFishkasRnd", "arrStructFishka": [\n'
            + rows + '\n      ]}]}\n')
    body = s[:s.rstrip().rfind("]")].rstrip()
    s = body + ",\n" + fish + "  ]\n}\n"
    json.loads(s)
    open(path, "w").write(s)
