#!/usr/bin/env python3
"""Writes the level scene's look: the table of level skins and the wall of background cubes.

Run from the repository's top: python3 tools/make_look_assets.py
The cubes are placed by a fixed seed, so the files come out the same every time.
"""
import json
import math
import random


SKINS = {
    # name: fog colour, fog start, fog end, sky, ambient, main light
    "black": ("#0b0d12", 16, 115, "#06070b", "#1a1d26", 0.5),
    "wite": ("#3b4c66", 10, 105, "#1f2b40", "#3a4860", 0.75),
    "green": ("#0d2421", 16, 120, "#071715", "#1b3431", 0.55),
    "yelow": ("#2c2010", 14, 115, "#1b1309", "#3b2e1d", 0.6),
    "blue": ("#121f35", 20, 135, "#0b1527", "#1e2b42", 0.6),
    "red": ("#300f0f", 14, 110, "#1f0809", "#3d1d1d", 0.6),
    "purple": ("#21132f", 18, 125, "#150b22", "#2c2143", 0.55),
    "realBlack": ("#000000", 12, 90, "#000000", "#0d0d12", 0.35),
}

# The ten houses: the first level of each, its skin and what the house should feel like.
HOUSES = [
    ("000", "blue", "a cold blue night"),
    ("010", "purple", "violet dusk"),
    ("020", "green", "a toxic green haze"),
    ("030", "yelow", "the amber of sodium lamps"),
    ("040", "wite", "a cold steel-blue mist"),
    ("050", "red", "a red glow from the furnaces"),
    ("060", "black", "a starless night"),
    ("070", "realBlack", "pitch dark, only the lamp"),
    ("080", "green", "the haze again, thicker in the shaft"),
    ("090", "purple", "the last dusk before the day"),
]


def skin(name):
    fog, start, end, sky, ambient, light = SKINS[name]
    return {
        "name": name,
        "isFog": True,
        "fogDist": [start, end],
        "fogColor": fog,
        "fogMode": 0,
        "fogDensity": 0.01,
        "environmentColor": ambient,
        "backgroundColor": sky,
        "lightIntensity": light,
        "pelenaAlpha": 0.6,
        "lightRotation": [38, 60, 0],
    }


def levels_skin():
    behaviour = {"type": "ClassControllerLevelsSkin", "smoothness": 0.02}
    for name in ["black", "wite", "green", "yelow", "blue", "red", "purple", "realBlack"]:
        behaviour[name] = skin(name)
    return {
        "comment": "The colour mood of each house: fog, sky, ambient light and the main light's "
        "strength. The children are the table of level ranges: three digits (the first level), "
        "one separator, a skin name. Eight skins for ten houses; houses 9 and 10 take the haze "
        "and the dusk again, in their own places. Written by tools/make_look_assets.py.",
        "name": "LevelsSkin",
        "behaviours": [behaviour],
        "children": [
            {"name": f"{first} {name}", "comment": f"house {i + 1}: {mood}"}
            for i, (first, name, mood) in enumerate(HOUSES)
        ],
    }


def cube_wall():
    rnd = random.Random(20261224)
    cubes = []
    # An arc of cubes around the tower, 55 to 80 units out, over the directions the level
    # camera looks in at every tower angle (the wall turns by 0 or 72 degrees with the tower).
    # Each cube stands in a holder turned to face out from the tower, so its drift along its own
    # x axis is in depth.
    for i in range(240):
        size = rnd.uniform(3.0, 8.0)
        shade = rnd.uniform(0.16, 0.3)
        base = [round(shade * 0.8, 3), round(shade * 0.9, 3), round(shade * 1.15, 3), 1]
        high = {"color": base}
        if rnd.random() < 0.18:
            # A few cubes carry a faint lit panel: the wall reads as machinery, not as boxes.
            high = {"color": base, "emission": [0.10, 0.13, 0.20, 1]}
        bearing = rnd.uniform(-110.0, 110.0)  # about the tower, 0 straight beyond it
        cube = {
            "name": "Cube",
            "position": [0, 0, 0],
            "rotation": [0, round(rnd.uniform(-20, 20), 1), 0],
            "scale": [round(size, 2), round(size * rnd.uniform(0.6, 1.6), 2), round(size, 2)],
            "behaviours": [
                {"type": "MeshRenderer", "mesh": "meshes/box", "materials": [{"color": base}]},
                {
                    "type": "ClassCubFon",
                    "x": True,
                    "endPos": -24,
                    "rangeSpeedMove": {"min": 0.01, "max": 0.04},
                    "matsHigh": [high],
                },
            ],
        }
        rad = math.radians(bearing - 20.0)
        out = 80.0
        cubes.append({
            "name": f"Cube{i}",
            "position": [round(out * math.cos(rad), 2), round(rnd.uniform(-63, 65), 2),
                         round(out * math.sin(rad), 2)],
            # Turned so that its x axis points out from the tower.
            "rotation": [0, round(20.0 - bearing, 2), 0],
            "children": [cube],
        })
    section = {
        "name": "Section",
        "comment": "One section, 131 units tall between its markers; the wall stacks copies of it.",
        "position": [0, 0, 0],
        "behaviours": [
            {"type": "ClassCubCollection", "pointUp": "@Section/Up", "pointDown": "@Section/Down"}
        ],
        "children": [
            {"name": "Up", "position": [0, 65.5, 0]},
            {"name": "Down", "position": [0, -65.5, 0]},
        ] + cubes,
    }
    return {
        "comment": "The wall of drifting cubes around the tower, 55 to 80 units out, where the fog "
        "takes them; each cube drifts slowly in depth. Gone on a LOW device. Written by "
        "tools/make_look_assets.py.",
        "name": "BackgroundCubes",
        "behaviours": [{"type": "ClassCubFonController", "higestCub": "@Section"}],
        "children": [section],
    }


def main():
    for path, doc in [("assets/templates/look/levelsSkin.json", levels_skin()),
                      ("assets/templates/look/cubeWall.json", cube_wall())]:
        with open(path, "w", encoding="utf-8") as f:
            json.dump(doc, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
