"""Takes screenshots of the desktop game in each of its screens, at a 9:16 phone, a tall phone and
landscape, into a folder (default build/gallery): one PNG per screen and shape, plus a few frames of
a swing, a break and a kill. Needs an X server with room for the tallest window: run it as
  xvfb-run -a -s "-screen 0 2600x2600x24" python3 scripts/gallery.py [FOLDER [SCREEN...]]"""
import pathlib
import sqlite3
import subprocess
import sys

root = pathlib.Path(__file__).resolve().parent.parent
game = root / "build" / "app" / "quakestone"
out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "build" / "gallery"
only = set(sys.argv[2:])  # none: every screen

shapes = {"9x16": (1080, 1920), "tall": (1170, 2532), "landscape": (2532, 1170)}
readme_shape, readme_screen = (360, 640), "unlock_sword"  # the README's picture, kept small
past_cover = "accel 0 0 -1\nframes 80\n"
shake = "accel 0 -0.6 -1\nframes 1\naccel 0 0 -1\nframes 10\n"
every_tool = {"stone_cobblestone": 7, "stone_iron": 12, "stone_gold": 10, "wood_britch": 5, "stone_redstone": 8,
              "stone_ice": 11, "hoe_grass": 15, "wood_oak": 12, "stone_emereald": 5, "flintsteel": 5, "stone_coal": 10,
              "pig": 5, "blaze": 5, "cow": 5, "grass_dirt": 12, "grass_sand": 5, "creper": 5}
bow_needs = {"grass_dirt": 12, "grass_sand": 5, "creper": 5}
hoe_needs = {"wood_britch": 5, "stone_redstone": 8, "stone_ice": 11}
hoe_short = {"wood_britch": 6, "stone_redstone": 3}  # one met, one on its way, one not begun
sword_needs = {"flintsteel": 5, "stone_coal": 10, "wood_oak": 10, "Tutorial": 1}  # a returning player's


def turns(count, direction):
    return f"swipe {direction}\nwait 0.5\n" * count


# name: (script, frames to run, counts in the store, whether the ads' consent is answered)
screens = {
    "start": ("", 20, {}, True),
    "mining": (past_cover + shake * 2 + "accel 0 -0.6 -1\nframes 1\naccel 0 0 -1\nframes 3\n", 0, {}, True),
    "break": (past_cover + shake * 4, 0, {}, True),
    "picker": (past_cover + "press modifier_button\nframes 40\n", 0, {}, True),
    "settings": (past_cover + "press settings_button\nframes 40\n", 0, {}, True),
    "reset_popup": (past_cover + "press settings_button\nframes 40\npress reset\nframes 20\n", 0, {}, True),
    "reset_modifiers_popup": (past_cover + "press settings_button\nframes 40\npress reset_modifiers\nframes 20\n", 0, {},
                              True),
    "credits": (past_cover + "press settings_button\nframes 40\npress credits\nframes 20\n", 0, {}, True),
    "locked_tool": (past_cover + turns(1, "right"), 0, {}, True),
    "won": (past_cover + turns(7, "right") + "frames 30\npress ad_close\nframes 100\n", 0, bow_needs, True),
    "won_arriving": (past_cover + turns(7, "right") + "frames 30\npress ad_close\nframes 20\n", 0, bow_needs, True),
    "locked_progress": (past_cover + turns(2, "right"), 0, hoe_short, True),
    "unlock": (past_cover + turns(1, "right") + "swipe right\nframes 40\n", 0, hoe_needs, True),
    "unlock_sword": (past_cover + turns(3, "right") + "swipe right\nframes 40\n", 0, sword_needs, True),
    "first_hint": (past_cover + "frames 25\n", 0, {}, True),
    "tap_hint": (past_cover + "press click_mining_toggle\nframes 5\n", 0, {}, True),
    "consent": ("accel 0 0 -1\nframes 150\n", 0, {}, False),
    # The interstitial loads a few seconds after the start; the axe unlocks in front once it has.
    "ad": (past_cover + "wait 4\n" + turns(1, "right") + "frames 60\n", 0,
           {"stone_cobblestone": 7, "stone_iron": 12, "stone_gold": 10}, True),
}
tools = ["pickaxe", "axe", "hoe", "flint_and_steel", "sword", "shovel", "place", "bow"]
for k, tool in enumerate(tools[1:], start=1):
    # Shot at rest, once the unlock's presentation of the tool is over (the "unlock" shot has that).
    screens["tool_" + tool] = (past_cover + turns(k, "right") + "press ad_close\nframes 10\npress ad_close\nwait 3\n", 0,
                               every_tool | {"Won": 2}, True)
screens["tool_pickaxe"] = (past_cover + "frames 30\n", 0, {}, True)
screens["arrow_flying"] = (past_cover + turns(7, "right") + "press ad_close\nframes 10\npress ad_close\nframes 10\nlongtap start\nwait 1.2\nlongtap end\nframes 8\n", 0,
                           every_tool | {"Won": 2}, True)
# A few frames in a row of a swing that breaks a block, and of one that kills a mob.
for frame in range(0, 40, 5):
    screens[f"swing_break_{frame:02d}"] = (past_cover + shake * 3 + "accel 0 -0.6 -1\nframes 1\naccel 0 0 -1\n" +
                                           (f"frames {frame}\n" if frame else ""), 1, {}, True)
    screens[f"swing_kill_{frame:02d}"] = (past_cover + turns(4, "right") + shake * 9 + "accel 0 -0.6 -1\nframes 1\n" +
                                          "accel 0 0 -1\n" + (f"frames {frame}\n" if frame else ""), 1,
                                          every_tool | {"Won": 2}, True)


def take(name, shape, script, frames, counts, consent):
    width, height = shapes.get(shape, readme_shape)
    folder = out / shape
    folder.mkdir(parents=True, exist_ok=True)
    work = out / "work" / shape  # the stores and scripts the shots were taken with
    work.mkdir(parents=True, exist_ok=True)
    store = work / f"{name}.db"
    for old in work.glob(f"{name}.db*"):
        old.unlink()
    with sqlite3.connect(store) as db:
        db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")
        db.executemany("INSERT INTO prefs VALUES (?, ?)", counts.items())
    if consent:
        (work / f"{name}.db.ads-consent").write_text("personalised\n")
    script_path = work / f"{name}.qs"
    script_path.write_text(f"screen {width} {height}\nframes 2\n" + script)
    lines = sum(int(line.split()[1]) for line in script_path.read_text().splitlines() if line.startswith("frames "))
    lines += sum(round(float(line.split()[1]) * 60) for line in script_path.read_text().splitlines()
                 if line.startswith("wait "))
    subprocess.run([str(game), "--store", str(store), "--screenshot", str(folder / f"{name}.png"), "--frames",
                    str(lines + max(frames, 1)), "--script", str(script_path), "--no-vsync"], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


for shape in shapes:
    for name, (script, frames, counts, consent) in screens.items():
        if (only and name not in only) or (name.startswith("swing_") and shape != "9x16"):
            continue
        take(name, shape, script, frames, counts, consent)
if not only or readme_screen in only:
    take(readme_screen, "readme", *screens[readme_screen])
print(out)
