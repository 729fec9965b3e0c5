# Writes the three sandbox scenes in which the hero meets one item on the second pipe: ItemRunBomb,
# ItemRunSaw and ItemRunHelicopter (run from the repository root). They are the Sandbox scene with
# that item put at the centre of the pipe above the one he starts on.
import copy, json
base = json.load(open('assets/scenes/Sandbox.json'))
for scene, item, what in (("ItemRunBomb", "bomb", "a bomb"), ("ItemRunSaw", "saw", "a saw"),
                          ("ItemRunHelicopter", "helicopter", "a helicopter item")):
    s = copy.deepcopy(base)
    s["comment"] = ("The sandbox tower with %s at the centre of the second pipe (7.5 up): thrown from "
                    "the lowest pipe, the hero can grab that pipe with the item in his hands' reach." % what)
    for o in s["objects"]:
        if o["name"] == "Tower":
            for p in o["children"]:
                if p["name"] == "Beton01":
                    sy = p["scale"][1]
                    p["children"] = [{"name": item, "extends": "templates/items/" + item,
                                      "scale": [1 / 0.9, 1 / sy, 1 / 0.9]}]
    json.dump(s, open("assets/scenes/%s.json" % scene, "w"), indent=1, ensure_ascii=False)
    open("assets/scenes/%s.json" % scene, "a").write("\n")

# The hero armed: hand shields on, the bazooka on his back, a ceiling on the fourth pipe; a swipe
# fires a rocket at it.
s = copy.deepcopy(base)
s["comment"] = ("The sandbox tower with a ceiling on the fourth pipe (17 up) and the hero armed from the "
                "start: the hand shield on, the bazooka ready. A swipe fires a rocket up at the ceiling.")
for o in s["objects"]:
    if o["name"] == "Tower":
        for p in o["children"]:
            if p["name"] == "Beton03":
                sy = p["scale"][1]
                p["children"] = [{"name": "ceiling", "extends": "templates/items/ceiling",
                                  "scale": [1 / 0.9, 1 / sy, 1 / 0.9]}]
    if o["name"] == "Hero":
        o["behaviours"] = [{"type": "ClassActionProtector", "isSelected": True},
                           {"type": "ClassRocketController", "isActive": True, "isRedyToFire": True}]
        o["children"] = [{"name": "Bazooka", "active": True}]
json.dump(s, open("assets/scenes/ItemRunRocket.json", "w"), indent=1, ensure_ascii=False)
open("assets/scenes/ItemRunRocket.json", "a").write("\n")

# The hero in the fire shield on the lowest pipe, a fire pipe above him: for looking at the bubble.
s = copy.deepcopy(base)
s["comment"] = ("The sandbox tower with a fire pipe for its second pipe and the hero in the fire shield "
                "from the start, holding the lowest pipe: for looking at the shield's bubble round him.")
for o in s["objects"]:
    if o["name"] == "Tower":
        for p in o["children"]:
            if p["name"] == "Beton01":
                p["extends"] = "templates/pipes/fire"
    if o["name"] == "Hero":
        o["behaviours"] = [{"type": "ClassActionProtectorFire", "isSelected": True}]
        o["children"] = [{"name": "FireShield", "behaviours": [
            {"type": "ClassHeroShitFire", "isActive": True, "timeInEffectForDamage": 10,
             "timeInEffectForBrerak": 20, "timeFlashBreak": 80}]}]
json.dump(s, open("assets/scenes/ItemRunFireShield.json", "w"), indent=1, ensure_ascii=False)
open("assets/scenes/ItemRunFireShield.json", "a").write("\n")
