"""zoom42: the guardian and the grille, the view that the last two pickups lead to. Its end clip
sets the spear and the bowl in the guardian's hands, lowers his arms, raises the grille and climbs
the stair to the villa's moonlit garden. No back arrow: it ends on the end screen."""
import palette
import plain

C = palette.PLAIN
FRAMES = 60


def draw(pkg):
    pkg.backdrop("zoom42", f'<rect width="800" height="500" fill="{C["tufa-deep"]}"/>', "the guardian before the grille (stand-in)")
    guardian = plain.block(pkg, "end-guardian", 160, 300, C["bronze"], "the bronze guardian", "guardian")
    grille = plain.block(pkg, "end-grille", 300, 360, C["iron"], "the bronze grille", "grille")
    garden = plain.block(pkg, "end-garden", 800, 500, C["night"], "the villa's garden under the moon", "garden", r=0)
    pkg.clips["endclip"] = {"frames": FRAMES, "stops": [1, FRAMES], "input": False, "children": [
        {"is": "bg_zoom42"},
        {"svg": grille, "at": [420, 240], "input": False, "keys": {2: {"at": [420, 240]}, 40: {"at": [420, -200]}}},
        {"svg": guardian, "at": [200, 300], "input": False},
        {"svg": garden, "at": [400, 250], "input": False, "frames": [41, FRAMES], "keys": {41: {"alpha": 0}, FRAMES: {"alpha": 1}}}]}
    pkg.scenes["zoom42"] = {"things": [{"name": "endclip", "is": "endclip"}]}
    # its last frame held still, for the end screen to stand over
    pkg.clips["endView"] = {"input": False, "passes": False, "children": [{"svg": garden, "at": [400, 250], "input": False}]}
