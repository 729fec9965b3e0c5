# Writes the level templates of houses 4 to 10 (levels 31 to 100) and the level scene's collection
# of all ten houses (run from the repository root: python3 tools/levels/make_house_levels.py).
#
# Each house has a base template (templates/levels/houseN/base, extending templates/levels/base)
# with the house's creator settings, its usual pipe kinds and items, and the level player's intro
# and climb. A level extends its house's base and states what differs: its height and angle, the
# settings it turns up, its intro and finale, and a kind or item table only when it uses another
# one (a table given replaces the base's whole, so such a level restates it).
#
# Houses 1 to 3 are written by hand; the collection's groups for them are written here too, from
# the same names as before, so the whole collection comes from one table. Every pipe stack keeps a
# fatal run of at most 10 units: the throw lifts the hero about 13, so a hero who grabs near the
# top of the safe pipe below always reaches the pipe above the run.
import json
import os
import re

LEVELS = "assets/templates/levels"
SCENE = "assets/scenes/AllLevels.json"
BONUS = "БОНУС"


def P(name):
    return "templates/pipes/" + name


def I(name):
    return "templates/items/" + name


# Pipe kinds. Sizes are [low, high] in units; steps are [low, high) pipes between two of a kind.
def concrete(size=(3, 5), items=True):
    r = {"truba": P("concrete"), "minMaxStep": [1, 1], "minMaxSize": list(size)}
    if items:
        r["isAllowAddFishka"] = True
    return r


def long_concrete(step=(5, 8)):
    # Now and then a long concrete pipe, room for a cockroach to walk.
    return {"truba": P("concrete"), "isAllowAddFishka": True, "minMaxStep": list(step),
            "minMaxSize": [6, 8]}


def fatal(kind, step, size=(2, 3), quota=0):
    r = {"truba": P(kind), "isFatalType": True, "minMaxStep": list(step), "minMaxSize": list(size)}
    if quota:
        r["countNeed"] = quota
    return r


def safe(kind, step, size, quota=0):
    r = {"truba": P(kind), "minMaxStep": list(step), "minMaxSize": list(size)}
    if quota:
        r["countNeed"] = quota
    return r


# The height of the red, red-black and laser pipes a house makes: taller ones in the later houses
# make longer fatal runs (up to the level's cap).
FATAL_SIZE = [(2, 3)]


def red(step, size=None):
    return fatal("red", step, size or FATAL_SIZE[0])


def red_black(step, size=None):
    return fatal("red_black", step, size or FATAL_SIZE[0])


def laser(step, size=None):
    return fatal("laser", step, size or FATAL_SIZE[0])


def fire(step, quota, size=(3, 4)):
    return fatal("fire", step, size, quota)


def glass(step, size=(3, 4)):
    return safe("glass", step, size)


def spring(step, quota):
    return safe("spring", step, (3, 3), quota)


# Items, placed on the pipes of kinds that allow them.
def item(name, start, step, count=0, size=4):
    r = {"fishka": I(name), "minMaxStartStep": list(start), "minMaxStep": list(step),
         "minTrubaSize": size}
    if count:
        r["countNeed"] = count
    return r


KIT = {"fishka": I("aptechka"), "isCreateOnLastTruba": True, "isHideOnMoveDown": True}
TARAKAN = {"fishka": I("tarakan"), "minMaxStep": [1, 2], "minTrubaSize": 6}

# Intros and finales: scenario templates, each replacing the base's fragment of that name.
INTROS = ["introRotateHalf", "introTrackView", "introSwingView", "introHeroStayDown",
          "introCamMoveToHero", "introRotateAround", "introHeroStayDownCamUp"]
FINALES = ["finaleNlo", "finaleRoofLights", "finaleBow", "finalePause"]


class House:
    def __init__(self, number, comment, settings, kinds, items, angles, bonus=None):
        self.number = number
        self.comment = comment
        self.settings = settings  # the creator's settings for every level of the house
        self.kinds = kinds  # the house's usual kind table
        self.items = items  # the house's usual item table
        self.angles = angles  # the ten levels' angles
        self.bonus = bonus  # the level number of the house's bonus level
        self.levels = []

    def level(self, height, comment, intro, finale=None, kinds=None, items=None, **settings):
        self.levels.append(dict(height=height, comment=comment, intro=intro, finale=finale,
                                kinds=kinds, items=items, settings=settings))


HOUSES = []

# House 4: the red-black pipes turn quicker, red longer and black shorter; the concrete pipes
# carry saws and bombs more often, and ceilings close the climb on three towers.
h = House(4, "The fourth house: red-black pipes red longer and black shorter, beside red pipes and "
          "lasers; saws and bombs on the concrete pipes.",
          {"maxContunousSizeFatalTrubs": 8, "timeRed": 0.6, "timeBlack": 0.9, "koefSpeedPila": 1.1},
          [concrete(), red_black((2, 4)), red((3, 5)), laser((4, 7)), fire((7, 10), 4), glass((5, 8)),
           spring((8, 11), 5)],
          [item("saw", (4, 6), (7, 11)), item("bomb", (5, 8), (8, 12))],
          [0, -45, 0, -45, -45, 0, -45, 0, -45, 0], bonus=40)
H4_NO_FIRE = [concrete(), red_black((2, 4)), red((3, 5)), laser((4, 7)), glass((5, 8)), spring((8, 11), 5)]
h.level(160, "Red-black pipes come between the red ones; no fire yet.", "introRotateHalf", "finalePause",
        kinds=H4_NO_FIRE)
h.level(170, "Ceilings close the climb: the hero carries a bazooka and a swipe breaks them.",
        "introCamMoveToHero", "finaleNlo",
        items=[item("ceiling", (8, 12), (13, 17), 3), item("saw", (4, 6), (7, 11))])
h.level(180, "Lifts between the red pipes.", "introTrackView", "finaleRoofLights",
        isBetonMove=True, stepMoveBeton=7, speedMoveBeton=0.017)
h.level(190, "Fire among the red-black pipes; fire shields beside it.", "introSwingView", "finaleBow",
        kinds=[concrete(), red_black((2, 4)), fire((4, 6), 8), red((4, 6)), glass((5, 8))],
        items=[item("shell_fire", (3, 5), (8, 12), 3), item("saw", (5, 8), (8, 12))],
        speedAnimFire=1.3)
h.level(200, "Denser fatal runs; hand shields for the lasers.", "introHeroStayDown", "finalePause",
        maxContunousSizeFatalTrubs=9,
        items=[item("shell", (4, 6), (10, 14), 3), item("saw", (4, 6), (7, 11)), item("bomb", (5, 8), (8, 12))])
h.level(210, "Lifts end on lasers; magnets at a few pipes.", "introRotateHalf", "finaleNlo",
        isBetonMove=True, stepMoveBeton=6, speedMoveBeton=0.017, isAllowMoveBetonWithLazer=True,
        items=[item("magnet", (4, 7), (9, 13), 3), item("bomb", (5, 8), (8, 12))])
h.level(220, "Quicker red-black pipes and ceilings again.", "introHeroStayDownCamUp", "finaleRoofLights",
        timeRed=0.7, timeBlack=0.8,
        items=[item("ceiling", (8, 12), (12, 16), 3), item("bomb", (5, 8), (8, 12))])
h.level(230, "Strong springs between the red-black runs.", "introTrackView", "finaleBow",
        maxContunousSizeFatalTrubs=9, forcePruzhina=4400,
        kinds=[concrete(), red_black((2, 4)), spring((5, 8), 7), red((3, 5)), glass((5, 8))])
h.level(240, "Fire, lasers and lifts together, a first-aid kit on the last pipe.", "introCamMoveToHero",
        "finalePause", maxContunousSizeFatalTrubs=10, isBetonMove=True, stepMoveBeton=8,
        speedMoveBeton=0.018, speedAnimFire=1.3,
        kinds=[concrete(), red_black((2, 4)), red((3, 5)), laser((4, 7)), fire((5, 8), 8), glass((5, 8)),
               spring((8, 11), 5)],
        items=[item("saw", (4, 6), (7, 11)), item("bomb", (5, 8), (8, 12)), item("shell_fire", (3, 5), (10, 14), 2), KIT])
h.level(220, "The bonus tower that ends the house: springs, helicopters and magnets, the red pipes "
        "already cold, cockroaches with their stars on the long pipes.", "introSwingView",
        kinds=[concrete(), spring((4, 6), 10), red((3, 5)), glass((4, 7)), long_concrete((3, 5))],
        items=[TARAKAN, item("helicopter", (5, 8), (12, 16), 2), item("magnet", (4, 7), (9, 13), 3)],
        isRedToSafe=True, maxContunousSizeFatalTrubs=6)
HOUSES.append(h)

# House 5: fire burns quicker and lifts run between lasers; saws beside the fire run short.
h = House(5, "The fifth house: quicker fire, lifts that end on lasers and red pipes, saws and fire "
          "shields beside the fire.",
          {"maxContunousSizeFatalTrubs": 8, "speedAnimFire": 1.1, "isBetonMove": True, "stepMoveBeton": 7,
           "speedMoveBeton": 0.018, "isAllowMoveBetonWithLazer": True, "timeRed": 0.6, "timeBlack": 0.9,
           "koefSpeedPila": 1.15, "fireLenghtPilahtWay": 0.4},
          [concrete(), fire((8, 12), 2), laser((4, 7)), red((3, 5)), glass((5, 8)), spring((8, 11), 5)],
          [item("shell_fire", (3, 5), (8, 12), 3), item("saw", (4, 6), (7, 11))],
          [0, 0, -45, -45, 0, -45, 0, -45, -45, 0], bonus=48)
h.level(180, "Fire beside lasers and red pipes, lifts between them.", "introTrackView", "finaleBow")
h.level(190, "Bombs on the lifts.", "introRotateAround", "finaleNlo",
        items=[item("shell_fire", (3, 5), (8, 12), 3), item("bomb", (4, 7), (7, 11))])
h.level(200, "Red-black pipes join the fire.", "introHeroStayDown", "finalePause",
        kinds=[concrete(), fire((6, 9), 5), red_black((3, 5)), laser((3, 6)), glass((5, 8))])
h.level(210, "Quicker lifts, helicopters to ride over the fire.", "introSwingView", "finaleRoofLights",
        speedMoveBeton=0.02,
        items=[item("shell_fire", (3, 5), (8, 12), 3), item("helicopter", (6, 9), (12, 16), 2)])
h.level(220, "Ceilings over the fire.", "introRotateHalf", "finaleBow", maxContunousSizeFatalTrubs=9,
        items=[item("ceiling", (8, 12), (12, 16), 3), item("shell_fire", (3, 5), (9, 13), 3)])
h.level(230, "More fire, quicker.", "introCamMoveToHero", "finalePause", speedAnimFire=1.3,
        kinds=[concrete(), fire((6, 9), 6), laser((3, 5)), red((3, 5)), glass((4, 7)), spring((8, 11), 5)])
h.level(240, "Saws, bombs and fire shields among lasers and lifts.", "introTrackView", "finaleNlo",
        maxContunousSizeFatalTrubs=9,
        items=[item("saw", (4, 6), (7, 11)), item("bomb", (5, 8), (8, 12)), item("shell_fire", (3, 5), (10, 14), 3)])
h.level(200, "The bonus tower: long concrete pipes with cockroaches and their stars, springs, cold red "
        "pipes.", "introHeroStayDownCamUp", "finaleRoofLights",
        kinds=[concrete(), spring((4, 6), 10), red((4, 6)), long_concrete((3, 5))],
        items=[TARAKAN, item("magnet", (4, 7), (9, 13), 3)], isRedToSafe=True, isBetonMove=False,
        maxContunousSizeFatalTrubs=6)
h.level(260, "Every kind; the fire at its quickest yet.", "introRotateAround", "finaleBow",
        maxContunousSizeFatalTrubs=10, speedAnimFire=1.5,
        kinds=[concrete(), fire((5, 8), 8), red_black((3, 5)), laser((3, 5)), red((3, 6)), glass((4, 7)),
               spring((7, 10), 6)],
        items=[item("shell_fire", (3, 5), (8, 12), 3), item("saw", (4, 6), (7, 11)), item("shell", (6, 9), (12, 16), 2), KIT])
h.level(270, "The last tower of the house: fire, lasers and lifts to the roof lever.", "introSwingView",
        maxContunousSizeFatalTrubs=10, speedAnimFire=1.5,
        kinds=[concrete(), fire((4, 6), 12), red_black((3, 5)), laser((3, 5)), red((3, 6)), glass((4, 7)),
               spring((7, 10), 6)])
HOUSES.append(h)

# House 6: glass everywhere, cockroaches running quicker on it; lasers, magnets and helicopters.
h = House(6, "The sixth house: shorter concrete pipes, much glass that breaks behind the hero, lasers "
          "and red-black pipes; magnets and helicopters to cross.",
          {"maxContunousSizeFatalTrubs": 9, "timeRed": 0.6, "timeBlack": 0.85, "kStekloTarakanSpeed": 1.3,
           "koefSpeedPila": 1.2, "speedAnimFire": 1.4},
          [concrete((3, 4)), glass((3, 5)), laser((2, 4)), red_black((3, 5)), red((3, 5)), fire((5, 8), 6),
           long_concrete(), spring((8, 11), 5)],
          [TARAKAN, item("magnet", (4, 7), (9, 13), 3), item("saw", (5, 8), (8, 12))],
          [0, -45, -45, 0, 0, -45, 0, -45, 0, 0], bonus=56)
h.level(200, "Glass between lasers.", "introSwingView", "finaleNlo")
h.level(210, "Helicopters over the glass.", "introHeroStayDown", "finaleRoofLights",
        items=[TARAKAN, item("helicopter", (5, 8), (12, 16), 2), item("bomb", (5, 8), (8, 12))])
h.level(220, "Red pipes beside the glass, hand shields.", "introRotateHalf", "finaleBow",
        kinds=[concrete((3, 4)), glass((2, 4)), red((2, 4)), laser((3, 6)), long_concrete(), spring((8, 11), 5)],
        items=[TARAKAN, item("shell", (4, 6), (10, 14), 3), item("saw", (5, 8), (8, 12))])
h.level(230, "Lifts between lasers and glass.", "introTrackView", "finalePause", isBetonMove=True,
        stepMoveBeton=6, speedMoveBeton=0.018, isAllowMoveBetonWithLazer=True,
        kinds=[concrete((3, 5)), glass((2, 4)), laser((3, 5)), red((3, 5)), fire((5, 8), 6), long_concrete(),
               spring((8, 11), 5)])
h.level(240, "Fire below the glass.", "introCamMoveToHero", "finaleNlo", maxContunousSizeFatalTrubs=10,
        kinds=[concrete((3, 4)), glass((2, 4)), fire((4, 6), 10), red_black((3, 5)), long_concrete()],
        items=[TARAKAN, item("shell_fire", (3, 5), (8, 12), 3)])
h.level(220, "The bonus tower: glass and springs, the red pipes cold, cockroaches on the long pipes.",
        "introRotateAround", "finaleRoofLights", isRedToSafe=True, maxContunousSizeFatalTrubs=6,
        kinds=[concrete(), glass((3, 5)), spring((4, 6), 10), red((4, 6)), long_concrete((3, 5))],
        items=[TARAKAN, item("helicopter", (5, 8), (12, 16), 2), item("magnet", (4, 7), (9, 13), 3)])
h.level(260, "Ceilings over the glass.", "introHeroStayDownCamUp", "finaleBow", maxContunousSizeFatalTrubs=10,
        items=[TARAKAN, item("ceiling", (8, 12), (12, 16), 3), item("saw", (5, 8), (8, 12))])
h.level(270, "Quicker red-black pipes among the glass.", "introSwingView", "finalePause", timeRed=0.7,
        timeBlack=0.8, maxContunousSizeFatalTrubs=10,
        items=[TARAKAN, item("saw", (4, 6), (7, 11)), item("bomb", (5, 8), (8, 12))])
h.level(280, "Every kind with the glass; a first-aid kit on the last pipe.", "introRotateHalf", "finaleNlo",
        maxContunousSizeFatalTrubs=10, isBetonMove=True, stepMoveBeton=8, speedMoveBeton=0.018,
        kinds=[concrete((3, 4)), glass((2, 4)), laser((3, 5)), red_black((3, 5)), fire((5, 8), 8), red((3, 6)),
               long_concrete(), spring((8, 11), 5)],
        items=[TARAKAN, item("saw", (4, 6), (7, 11)), item("shell_fire", (3, 5), (10, 14), 2),
               item("magnet", (6, 9), (12, 16), 2), KIT])
h.level(290, "The last tower of the house: glass, lasers and fire to the roof lever.", "introTrackView",
        maxContunousSizeFatalTrubs=10,
        kinds=[concrete((3, 4)), glass((2, 4)), laser((3, 5)), red_black((3, 5)), fire((5, 8), 8), red((3, 6)),
               long_concrete(), spring((8, 11), 5)])
HOUSES.append(h)

FATAL_SIZE[0] = (2, 4)

# House 7: strong springs throw the hero far, ceilings to shoot and bombs on the way.
h = House(7, "The seventh house: strong springs between fatal runs, ceilings to shoot with the "
          "bazooka, bombs and quicker saws.",
          {"maxContunousSizeFatalTrubs": 9, "forcePruzhina": 4600, "timeRed": 0.65, "timeBlack": 0.85,
           "koefSpeedPila": 1.25, "speedAnimFire": 1.4, "zazorF": 2.3},
          [concrete((3, 4)), spring((4, 7), 10), red((2, 4)), laser((2, 4)), red_black((3, 5)), fire((5, 8), 7),
           glass((5, 8))],
          [item("ceiling", (8, 12), (12, 16), 3), item("bomb", (4, 7), (7, 11)), item("saw", (5, 8), (8, 12))],
          [0, -45, 0, 0, -45, -45, 0, -45, 0, 0], bonus=66)
h.level(220, "Springs and ceilings.", "introHeroStayDown", "finaleRoofLights")
h.level(230, "Lifts under the springs.", "introRotateHalf", "finaleBow", isBetonMove=True, stepMoveBeton=6,
        speedMoveBeton=0.019)
h.level(240, "Fire beside the springs; fire shields.", "introCamMoveToHero", "finaleNlo",
        kinds=[concrete((3, 4)), spring((4, 7), 10), fire((4, 6), 10), red((2, 4)), glass((5, 8))],
        items=[item("shell_fire", (3, 5), (8, 12), 3), item("ceiling", (8, 12), (13, 17), 2), item("bomb", (4, 7), (7, 11))])
h.level(250, "Stronger springs, helicopters.", "introTrackView", "finalePause", forcePruzhina=4900,
        items=[item("helicopter", (5, 8), (12, 16), 2), item("ceiling", (8, 12), (12, 16), 3), item("saw", (5, 8), (8, 12))])
h.level(260, "Denser runs between the springs, hand shields.", "introSwingView", "finaleRoofLights",
        maxContunousSizeFatalTrubs=10,
        items=[item("shell", (4, 6), (10, 14), 3), item("ceiling", (8, 12), (12, 16), 3), item("bomb", (4, 7), (7, 11))])
h.level(240, "The bonus tower: springs and helicopters, the red pipes cold, cockroaches on the long "
        "pipes.", "introRotateAround", "finaleBow", isRedToSafe=True, maxContunousSizeFatalTrubs=6,
        kinds=[concrete(), spring((3, 5), 14), red((3, 5)), glass((4, 7)), long_concrete((3, 5))],
        items=[TARAKAN, item("helicopter", (5, 8), (10, 14), 3), item("magnet", (4, 7), (9, 13), 3)])
h.level(280, "Lifts between lasers under the springs.", "introHeroStayDownCamUp", "finaleNlo",
        maxContunousSizeFatalTrubs=10, isBetonMove=True, stepMoveBeton=6, speedMoveBeton=0.02,
        isAllowMoveBetonWithLazer=True)
h.level(290, "Fire, lasers and springs, a first-aid kit on the last pipe.", "introRotateHalf", "finalePause",
        maxContunousSizeFatalTrubs=10,
        kinds=[concrete((3, 4)), spring((4, 7), 10), fire((4, 6), 10), laser((3, 5)), red_black((3, 5)), glass((5, 8))],
        items=[item("ceiling", (8, 12), (12, 16), 3), item("shell_fire", (3, 5), (9, 13), 3), item("saw", (5, 8), (8, 12)), KIT])
h.level(300, "Every kind, springs at their strongest.", "introCamMoveToHero", "finaleRoofLights",
        maxContunousSizeFatalTrubs=10, forcePruzhina=5000,
        kinds=[concrete((3, 4)), spring((4, 7), 10), fire((4, 6), 10), red((2, 4)), laser((3, 5)), red_black((3, 5)),
               glass((5, 8))])
h.level(310, "The last tower of the house: springs and ceilings to the roof lever.", "introSwingView",
        maxContunousSizeFatalTrubs=10,
        kinds=[concrete((3, 4)), spring((4, 7), 10), fire((4, 6), 10), red((2, 4)), laser((3, 5)), red_black((3, 5)),
               glass((5, 8))])
HOUSES.append(h)

# House 8: lasers close together, lifts between them quicker, few shields.
h = House(8, "The eighth house: lasers close together, quicker lifts between them, fewer shields; "
          "bombs and saws on the lifts.",
          {"maxContunousSizeFatalTrubs": 10, "isBetonMove": True, "stepMoveBeton": 5, "speedMoveBeton": 0.02,
           "isAllowMoveBetonWithLazer": True, "timeRed": 0.7, "timeBlack": 0.75, "koefSpeedPila": 1.3,
           "speedAnimFire": 1.45, "zazorF": 2.2},
          [concrete((3, 5)), laser((2, 4)), red((2, 4)), red_black((3, 5)), fire((3, 4), 14), glass((5, 8)),
           spring((8, 11), 5)],
          [item("saw", (4, 6), (7, 11)), item("bomb", (4, 7), (7, 11)), item("shell", (6, 9), (14, 18), 2)],
          [0, 0, -45, 0, -45, -45, 0, -45, -45, 0], bonus=76)
h.level(240, "Lasers close together.", "introRotateAround", "finaleNlo")
h.level(250, "Fire between the lasers.", "introTrackView", "finaleBow",
        kinds=[concrete((3, 5)), laser((2, 4)), fire((4, 6), 10), red((2, 4)), glass((5, 8))],
        items=[item("shell_fire", (3, 5), (9, 13), 3), item("saw", (4, 6), (7, 11))])
h.level(260, "Ceilings over the lasers.", "introHeroStayDown", "finalePause",
        items=[item("ceiling", (8, 12), (12, 16), 3), item("bomb", (4, 7), (7, 11))])
h.level(270, "Quicker lifts, magnets.", "introSwingView", "finaleRoofLights", speedMoveBeton=0.022,
        items=[item("magnet", (4, 7), (10, 14), 2), item("saw", (4, 6), (7, 11)), item("bomb", (4, 7), (7, 11))])
h.level(280, "Glass between the lasers.", "introRotateHalf", "finaleNlo",
        kinds=[concrete((3, 5)), laser((2, 4)), glass((2, 4)), red_black((3, 5)), red((3, 5)), fire((3, 5), 10),
               spring((8, 11), 5)])
h.level(260, "The bonus tower: springs, helicopters and cold red pipes, a few lasers, cockroaches on the "
        "long pipes.", "introCamMoveToHero", "finaleBow", isRedToSafe=True, isBetonMove=False,
        maxContunousSizeFatalTrubs=6,
        kinds=[concrete(), spring((3, 5), 14), laser((6, 9)), red((3, 5)), long_concrete((3, 5))],
        items=[TARAKAN, item("helicopter", (5, 8), (10, 14), 3), item("magnet", (4, 7), (9, 13), 3)])
h.level(300, "Quicker red-black pipes among the lasers.", "introHeroStayDownCamUp", "finalePause",
        timeRed=0.75, timeBlack=0.75)
h.level(310, "Fire and lasers, helicopters, a first-aid kit on the last pipe.", "introTrackView",
        "finaleRoofLights", speedAnimFire=1.5,
        kinds=[concrete((3, 5)), laser((2, 4)), fire((4, 6), 12), red_black((3, 5)), glass((5, 8)), spring((8, 11), 5)],
        items=[item("helicopter", (6, 9), (14, 18), 2), item("shell_fire", (3, 5), (9, 13), 3), item("saw", (4, 6), (7, 11)), KIT])
h.level(320, "Every kind, lifts at their quickest yet.", "introRotateAround", "finaleNlo",
        speedMoveBeton=0.022,
        kinds=[concrete((3, 5)), laser((2, 4)), fire((4, 6), 12), red((2, 4)), red_black((3, 5)), glass((4, 7)),
               spring((8, 11), 6)],
        items=[item("saw", (4, 6), (7, 11)), item("bomb", (4, 7), (7, 11)), item("ceiling", (9, 13), (14, 18), 2)])
h.level(330, "The last tower of the house: lasers and lifts to the roof lever.", "introSwingView",
        kinds=[concrete((3, 5)), laser((2, 4)), fire((4, 6), 12), red((2, 4)), red_black((3, 5)), glass((4, 7)),
               spring((8, 11), 6)])
HOUSES.append(h)

# House 9: everything quicker: fire, red-black pipes, lifts and saws; shorter concrete pipes.
h = House(9, "The ninth house: everything quicker, fire, red-black pipes, lifts and saws; shorter "
          "concrete pipes and items closer together.",
          {"maxContunousSizeFatalTrubs": 10, "speedAnimFire": 1.5, "timeRed": 0.7, "timeBlack": 0.75,
           "isBetonMove": True, "stepMoveBeton": 5, "speedMoveBeton": 0.022, "isAllowMoveBetonWithLazer": True,
           "koefSpeedPila": 1.4, "zazorF": 2.0},
          [concrete((2, 5)), red_black((2, 4)), fire((4, 6), 12), laser((2, 4)), red((2, 4)), glass((4, 7)),
           spring((8, 11), 5)],
          [item("saw", (4, 6), (6, 10)), item("bomb", (4, 7), (7, 11)), item("shell_fire", (3, 5), (9, 13), 3)],
          [0, -45, 0, -45, 0, -45, -45, 0, -45, 0], bonus=86)
h.level(260, "Quick fire and red-black pipes.", "introCamMoveToHero", "finaleBow")
h.level(270, "Ceilings on the way.", "introSwingView", "finalePause",
        items=[item("ceiling", (8, 12), (12, 16), 3), item("saw", (4, 6), (6, 10)), item("shell_fire", (3, 5), (9, 13), 3)])
h.level(280, "Glass in place of the red pipes.", "introRotateHalf", "finaleNlo",
        kinds=[concrete((2, 5)), red_black((2, 4)), fire((5, 8), 8), laser((3, 5)), glass((2, 4)), spring((8, 11), 5)])
h.level(290, "Magnets and helicopters over the fire.", "introHeroStayDown", "finaleRoofLights",
        items=[item("magnet", (4, 7), (10, 14), 2), item("helicopter", (6, 9), (14, 18), 2), item("saw", (4, 6), (6, 10))])
h.level(300, "Strong springs in the quick runs.", "introTrackView", "finaleBow", forcePruzhina=4800,
        kinds=[concrete((2, 5)), red_black((2, 4)), spring((5, 8), 8), fire((4, 6), 12), laser((3, 5)), glass((4, 7))])
h.level(250, "The bonus tower: springs and helicopters, cold red pipes, a little slow fire, cockroaches "
        "on the long pipes.", "introRotateAround", "finalePause", isRedToSafe=True, isBetonMove=False,
        maxContunousSizeFatalTrubs=6, speedAnimFire=1.0,
        kinds=[concrete(), spring((3, 5), 14), fire((7, 10), 4), red((3, 5)), long_concrete((3, 5))],
        items=[TARAKAN, item("helicopter", (5, 8), (10, 14), 3), item("magnet", (4, 7), (9, 13), 3)])
h.level(320, "Hand shields for the lasers, bombs on the lifts.", "introHeroStayDownCamUp", "finaleNlo",
        items=[item("shell", (4, 6), (12, 16), 2), item("bomb", (4, 7), (6, 10)), item("shell_fire", (3, 5), (9, 13), 3)])
h.level(330, "Quicker lifts; a first-aid kit on the last pipe.", "introSwingView", "finaleRoofLights",
        speedMoveBeton=0.024,
        items=[item("saw", (4, 6), (6, 10)), item("bomb", (4, 7), (7, 11)), item("shell_fire", (3, 5), (9, 13), 3), KIT])
h.level(340, "Every kind at the house's pace, quicker saws and bombs.", "introRotateHalf", "finaleBow",
        speedAnimFire=1.6,
        items=[item("saw", (4, 6), (6, 10)), item("bomb", (4, 7), (6, 10)), item("shell_fire", (3, 5), (9, 13), 3)])
h.level(350, "The last tower of the house: the quick runs to the roof lever, its pipes standing still.",
        "introTrackView", isBetonMove=False)
HOUSES.append(h)

FATAL_SIZE[0] = (3, 4)

# House 10: the last house, every kind at its quickest and the longest towers; the hundredth level
# climbs 400 units to the roof lever that wins the game.
h = House(10, "The tenth house: every kind at its quickest, the longest towers, the items of all the "
          "houses.",
          {"maxContunousSizeFatalTrubs": 10, "speedAnimFire": 1.75, "timeRed": 0.75, "timeBlack": 0.75,
           "isBetonMove": True, "stepMoveBeton": 5, "speedMoveBeton": 0.024, "isAllowMoveBetonWithLazer": True,
           "koefSpeedPila": 1.5, "zazorF": 2.0, "forcePruzhina": 4800},
          [concrete((2, 4)), red_black((2, 4)), fire((3, 5), 16), laser((2, 4)), red((2, 4)), glass((4, 7)),
           spring((7, 10), 6)],
          [item("saw", (4, 6), (6, 10), size=4), item("bomb", (4, 7), (6, 10)), item("shell_fire", (3, 5), (9, 13), 3),
           item("ceiling", (9, 13), (14, 18), 2)],
          [0, -45, -45, 0, -45, 0, -45, 0, -45, 0], bonus=94)
h.level(280, "Every kind at its quickest.", "introRotateHalf", "finaleNlo")
h.level(290, "Magnets and hand shields for the lasers.", "introHeroStayDown", "finaleBow",
        items=[item("magnet", (4, 7), (10, 14), 2), item("shell", (5, 8), (12, 16), 2), item("saw", (4, 6), (6, 10)),
               item("bomb", (4, 7), (6, 10))])
h.level(300, "Glass among the quick runs.", "introTrackView", "finalePause",
        kinds=[concrete((2, 4)), red_black((2, 4)), fire((4, 6), 14), laser((2, 4)), glass((2, 4)), spring((7, 10), 6)])
h.level(270, "The bonus tower: long concrete pipes with cockroaches, springs and helicopters, cold red "
        "pipes.", "introCamMoveToHero", "finaleRoofLights", isRedToSafe=True, isBetonMove=False,
        maxContunousSizeFatalTrubs=6, speedAnimFire=1.0,
        kinds=[concrete(), spring((3, 5), 14), laser((6, 9)), red((3, 5)), long_concrete((3, 5))],
        items=[TARAKAN, item("helicopter", (5, 8), (10, 14), 3), item("magnet", (4, 7), (9, 13), 3)])
h.level(320, "Helicopters over the fire.", "introSwingView", "finaleNlo",
        items=[item("helicopter", (6, 9), (14, 18), 2), item("saw", (4, 6), (6, 10)), item("shell_fire", (3, 5), (9, 13), 3)])
h.level(330, "Strong springs among the quick runs, no ceilings over them.", "introRotateAround", "finaleBow",
        forcePruzhina=5000,
        kinds=[concrete((2, 4)), red_black((2, 4)), spring((5, 8), 9), fire((4, 6), 14), laser((2, 4)), glass((4, 7))],
        items=[item("saw", (4, 6), (6, 10), size=4), item("bomb", (4, 7), (6, 10)), item("shell_fire", (3, 5), (9, 13), 3)])
h.level(340, "Quicker lifts, a first-aid kit on the last pipe.", "introHeroStayDownCamUp", "finalePause",
        speedMoveBeton=0.026,
        items=[item("saw", (4, 6), (6, 10)), item("bomb", (4, 7), (6, 10)), item("shell_fire", (3, 5), (9, 13), 3), KIT])
h.level(360, "Red pipes longer, the fatal runs at their longest.", "introTrackView", "finaleRoofLights",
        kinds=[concrete((2, 4)), red((2, 4)), red_black((2, 4)), fire((4, 6), 14), laser((2, 4)), glass((4, 7)),
               spring((7, 10), 6)])
h.level(380, "Every kind and every item.", "introRotateHalf", "finaleBow",
        items=[item("saw", (4, 6), (6, 10)), item("bomb", (4, 7), (6, 10)), item("shell_fire", (3, 5), (9, 13), 3),
               item("ceiling", (9, 13), (14, 18), 2), item("shell", (6, 9), (14, 18), 2),
               item("magnet", (7, 10), (14, 18), 2), item("helicopter", (9, 12), (16, 20), 1), KIT])
h.level(400, "The hundredth level and the last: the longest tower, every kind and every item, its own "
        "music, to the roof lever that wins the game.", "introSwingView",
        items=[item("saw", (4, 6), (6, 10)), item("bomb", (4, 7), (6, 10)), item("shell_fire", (3, 5), (9, 13), 3),
               item("ceiling", (9, 13), (14, 18), 2), item("shell", (6, 9), (14, 18), 2),
               item("magnet", (7, 10), (14, 18), 2), item("helicopter", (9, 12), (16, 20), 1), KIT])
HOUSES.append(h)

# The first three houses' columns as they were authored, and their bonus levels. A bonus level is
# one whose entry of the star table is a big one (26 to 31 stars): levels 11, 19 and 27 of the first
# three houses, and one in each later house, where its tower is a generous one of springs,
# helicopters and cockroaches.
HAND_WRITTEN = {
    1: ([0, 45, 45, 0, -45, 90, 45, 0, -90, 0], ()),
    2: ([0, -45, 90, 45, 0, -90, 45, -45, 0, 0], (11, 19)),
    3: ([0, 45, -90, 0, -45, 45, 90, 0, -45, 0], (27,)),
}


def fragment(name, template, level_height):
    f = {"name": name, "extends": "templates/scenario/" + template}
    if template == "introSwingView":
        f["behaviours"] = [{"type": "ClassCameraIntro", "cameraGamePlace": "@Player/GamePlace"}]
    if template == "finaleRoofLights":
        f["position"] = [0, level_height, 0]  # the roof lamps stand on the tower's top
    return f


def house_base(house):
    creator = {"type": "ClassCreatorTrubsRnd"}
    creator.update(house.settings)
    creator["arrStructRangesTrubs"] = house.kinds
    return {
        "comment": house.comment + " The house's levels extend this and state what differs.",
        "extends": "templates/levels/base",
        "name": "house%d_base" % house.number,
        "behaviours": [creator],
        "children": [
            {"name": "Player",
             "comment": "The level: its intro, then the climb from the start to the jumper of the next level on "
                        "top of this tower (reaching it wins the level and hands the hero over to the next "
                        "tower); a level adds its finale on the new plate.",
             "behaviours": [{"type": "ClassLevelPlayer"}],
             "children": [
                 {"name": "Intro", "extends": "templates/scenario/introRotateHalf"},
                 {"name": "ClimbToJumper",
                  "behaviours": [{"type": "ClassMoveToJumper", "isLevelCompleteInOver": True}]},
                 {"name": "GamePlace",
                  "comment": "Where an intro that flies its own camera hands over to the game camera, beside "
                             "the tower's foot.",
                  "position": [-11, -4, 6], "rotation": [-12.7, 113.1, 0]},
             ]},
            {"name": "Fishkas",
             "behaviours": [{"type": "ClassCreatorFishkasRnd", "arrStructFishka": house.items}]},
        ],
    }


def level_number(house, index):
    return (house - 1) * 10 + index + 1


def level_template(house, index, lv):
    number = level_number(house.number, index)
    last = index == 9
    creator = {"type": "ClassCreatorTrubsRnd", "needHeight": lv["height"]}
    creator.update(lv["settings"])
    if lv["kinds"] is not None and lv["kinds"] != house.kinds:
        creator["arrStructRangesTrubs"] = lv["kinds"]
    comment = lv["comment"]
    if last:
        comment += (" The last level of the house: the roof lever stands on the top of the tower (its height, "
                    "needHeight), turned as the hero is on the track, and wins the house.")
    player = {"name": "Player", "children": []}
    if lv["intro"] != "introRotateHalf":
        player["children"].append(fragment("Intro", lv["intro"], lv["height"]))
    if not last:
        player["children"].append(fragment("Finale", lv["finale"], lv["height"]))
    else:
        player["comment"] = ("The last tower of the house has no jumper above it: the climb goes on until the "
                             "hero hits the roof lever, which stops the player and wins the house.")
    children = [player] if player["children"] or "comment" in player else []
    if lv["items"] is not None and lv["items"] != house.items:
        children.append({"name": "Fishkas",
                         "behaviours": [{"type": "ClassCreatorFishkasRnd", "arrStructFishka": lv["items"]}]})
    if last:
        children.append({"name": "RoofLever", "extends": "templates/levers/roof",
                         "position": [0, lv["height"], 0], "rotation": [0, -90, 0]})
    t = {"comment": comment, "extends": "templates/levels/house%d/base" % house.number,
         "name": "house%d_level%02d" % (house.number, number), "behaviours": [creator]}
    if children:
        t["children"] = children
    return t


def dump(data):
    text = json.dumps(data, indent=2, ensure_ascii=False)
    # Short lists of numbers on one line, as the hand-written templates have them.
    return re.sub(r"\[\s+(-?[\d.]+),\s+(-?[\d.]+)(?:,\s+(-?[\d.]+))?\s+\]",
                  lambda m: "[" + ", ".join(g for g in m.groups() if g is not None) + "]", text) + "\n"


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(dump(data))


def angle_text(angle):
    return "%03d" % angle if angle >= 0 else "%d" % angle


def jumper(house, number, angle, is_last, is_bonus):
    name = "house%d_level%02d" % (house, number)
    if is_bonus:
        name += "_" + BONUS
    if is_last:
        name += "_LAST"
    name += "_" + angle_text(angle)
    return {"name": name, "extends": "templates/jumper", "active": False,
            "children": [{"name": "Track", "extends": "templates/levels/house%d/level%02d" % (house, number),
                          "position": [0, 0.5, 0]}]}


def group(house, angles, bonus):
    return {"name": "house%d" % house,
            "children": [jumper(house, level_number(house, i), angles[i], i == 9,
                                level_number(house, i) in bonus) for i in range(10)]}


def write_collection(groups):
    with open(SCENE) as f:
        scene = json.load(f)
    levels = next(o for o in scene["objects"] if o["name"] == "Levels")
    levels["comment"] = ("One group a house, in order; each group's templates in play order. A template's name "
                         "ends in its tower's angle (see docs/generation.md); the last of a "
                         "house is marked _LAST_ and a bonus level " + BONUS + ". Written by "
                         "tools/levels/make_house_levels.py.")
    levels["children"] = groups
    with open(SCENE, "w") as f:
        f.write(json.dumps(scene, indent=1, ensure_ascii=False))


def main():
    groups = [group(n, angles, bonus) for n, (angles, bonus) in sorted(HAND_WRITTEN.items())]
    for house in HOUSES:
        assert len(house.levels) == 10 and len(house.angles) == 10, house.number
        write("%s/house%d/base.json" % (LEVELS, house.number), house_base(house))
        for i, lv in enumerate(house.levels):
            number = level_number(house.number, i)
            write("%s/house%d/level%02d.json" % (LEVELS, house.number, number), level_template(house, i, lv))
        groups.append(group(house.number, house.angles, (house.bonus,)))
    write_collection(groups)


main()
