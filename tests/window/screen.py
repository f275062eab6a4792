#!/usr/bin/env python3
"""What the game's window shows, read from the virtual X screen.

  screen.py wait SCREEN [--timeout S] [--shot PNG] [--missed DIR] [--timed]
                                                     waits until the window shows SCREEN
  screen.py shot PNG                                 saves the window as it is now
  screen.py probe X Y                                the colour the window shows at a stage point

The window is found by its title; stage points are mapped through its geometry. Each screen is
known by the colours of a few small patches, averaged so that the window's own scaling and
filtering do not matter. Exits 1, naming the nearest miss, when the screen never shows.
"""
import argparse
import subprocess
import sys
import struct
import time

# Screen: [(stage point, colour)]. The colours are the game's own, drawn at 800 x 500.
SCREENS = {
    "intro": [((400, 200), (57, 104, 125))],  # the moonlit sky through the opening door
    "title": [((330, 310), (77, 44, 21)), ((150, 212), (167, 129, 84)), ((400, 330), (38, 20, 8))],
    "notice": [((330, 310), (77, 44, 21)), ((300, 444), (229, 211, 166))],  # the title and the notice
    "menu": [((60, 150), (58, 30, 17)), ((250, 150), (121, 70, 33)), ((200, 270), (104, 60, 28))],
    "menu-page1": [((100, 300), (124, 76, 34)), ((336, 406), (227, 192, 102)), ((100, 406), (86, 51, 27))],
    "menu-page2": [((100, 300), (124, 74, 35)), ((336, 406), (73, 41, 22)), ((100, 406), (223, 183, 92))],
    "loading": [((400, 150), (233, 217, 174)), ((290, 213), (234, 221, 180)), ((400, 330), (49, 34, 18))],
    "progress": [((400, 150), (233, 217, 174)), ((290, 213), (235, 178, 85)), ((500, 213), (42, 26, 11)),
                 ((400, 330), (49, 34, 18))],
    "error": [((400, 150), (233, 217, 174)), ((400, 356), (148, 124, 96)), ((250, 350), (227, 210, 163))],
    "level-plate": [((400, 150), (85, 48, 24)), ((400, 30), (172, 141, 75)), ((770, 250), (97, 66, 23))],
    "level1-start": [((60, 300), (153, 97, 36)), ((400, 200), (20, 28, 33)), ((200, 450), (68, 56, 45))],
    "level-start": [((100, 300), (41, 29, 19)), ((395, 255), (107, 59, 30))],
    "level-instructions": [((100, 300), (41, 29, 19)), ((395, 255), (41, 29, 19)), ((400, 330), (132, 118, 101))],
    "game": [((30, 30), (188, 155, 78)), ((150, 212), (127, 99, 63))],
    "popup": [((395, 255), (164, 132, 99)), ((400, 200), (74, 41, 19))],
    # The game's levels 2, 3, 4, 8, 9, 10 and 11: the menu with the level's preview, its start screen, its
    # instructions; then any level's room, known by the Home button and the inventory bar.
    "level2-preview": [((250, 300), (119, 70, 32)), ((610, 200), (107, 123, 128)), ((610, 270), (39, 47, 53))],
    "level3-preview": [((250, 300), (119, 70, 32)), ((610, 200), (110, 67, 102)), ((610, 270), (153, 88, 56))],
    "level4-preview": [((250, 300), (119, 70, 32)), ((610, 200), (43, 36, 48)), ((560, 300), (161, 130, 103)),
                       ((640, 330), (57, 51, 64))],
    "level8-preview": [((250, 300), (119, 70, 32)), ((610, 270), (32, 28, 38)), ((555, 270), (219, 66, 44)),
                       ((680, 280), (248, 216, 153))],
    "level9-preview": [((250, 300), (119, 70, 32)), ((610, 200), (210, 184, 136)), ((540, 230), (71, 115, 79)),
                       ((610, 360), (107, 66, 55))],
    "level10-preview": [((250, 300), (119, 70, 32)), ((610, 200), (11, 23, 58)), ((610, 270), (199, 214, 236)),
                        ((610, 330), (246, 177, 82))],
    "level11-preview": [((250, 300), (119, 70, 32)), ((610, 150), (129, 184, 236)), ((610, 360), (148, 196, 99)),
                        ((660, 300), (217, 145, 54))],
    "level2-start": [((400, 150), (64, 53, 38)), ((610, 270), (168, 154, 131)), ((700, 450), (35, 65, 64))],
    "level3-start": [((400, 150), (195, 158, 66)), ((610, 200), (151, 99, 34)), ((250, 300), (45, 42, 21))],
    "level4-start": [((650, 90), (233, 224, 207)), ((100, 300), (31, 27, 28)), ((450, 320), (204, 200, 197))],
    "level8-start": [((430, 180), (16, 16, 20)), ((440, 300), (161, 30, 20)), ((310, 290), (219, 71, 51))],
    "level9-start": [((400, 300), (165, 100, 13)), ((100, 300), (63, 49, 35)), ((760, 250), (37, 24, 11))],
    "level10-start": [((400, 300), (141, 127, 105)), ((250, 300), (183, 191, 205)), ((700, 450), (133, 147, 171))],
    "level11-start": [((400, 150), (38, 116, 112)), ((400, 300), (144, 99, 19)), ((650, 90), (29, 121, 119))],
    "level2-instructions": [((250, 300), (219, 200, 151)), ((400, 150), (152, 133, 98)), ((610, 270), (92, 80, 57))],
    "level3-instructions": [((250, 300), (201, 164, 71)), ((610, 200), (189, 152, 62)), ((610, 270), (172, 133, 48))],
    "level4-instructions": [((174, 257), (233, 228, 216)), ((150, 330), (222, 218, 215)), ((650, 90), (18, 16, 23))],
    "level8-instructions": [((290, 430), (225, 81, 59)), ((250, 300), (23, 20, 28)), ((600, 250), (15, 12, 18))],
    "level9-instructions": [((360, 150), (207, 184, 139)), ((360, 450), (143, 87, 14)), ((650, 250), (62, 50, 32))],
    "level10-instructions": [((360, 450), (121, 106, 86)), ((250, 300), (81, 71, 60)), ((560, 300), (19, 11, 6))],
    "level11-instructions": [((150, 90), (65, 171, 165)), ((360, 450), (126, 84, 16)), ((560, 230), (19, 91, 91))],
    "room": [((30, 30), (189, 155, 76)), ((770, 250), (40, 25, 12))],
}
TOLERANCE = 40  # per channel, on a patch's average


def run(*cmd):
    return subprocess.run(cmd, check=True, capture_output=True).stdout


def window():
    wid = run("xdotool", "search", "--onlyvisible", "--name", "^Quorvels$").split()[0].decode()
    geo = {}
    for line in run("xdotool", "getwindowgeometry", "--shell", wid).decode().split():
        key, value = line.split("=")
        geo[key] = int(value)
    return geo


def grab():
    """The whole screen as (width, height, pixel reader)."""
    xwd = subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True).stdout
    head = struct.unpack(">25I", xwd[:100])
    size, width, height, order, bpp, stride, ncolors = head[0], head[4], head[5], head[7], head[11], head[12], head[19]
    if bpp == 32 and order == 0:  # the usual screen: four bytes a pixel, blue first
        base = size + 12 * ncolors

        def at(x, y):
            i = base + y * stride + 4 * x
            return xwd[i + 2], xwd[i + 1], xwd[i]
        return width, height, at
    ppm = subprocess.run(["xwdtopnm"], input=xwd, check=True, capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[pos:end])
        pos = end
    step = 2 if int(fields[3]) > 255 else 1  # two bytes a channel, high byte first
    data = ppm[pos + 1:]

    def at(x, y):
        i = 3 * step * (y * width + x)
        return data[i], data[i + step], data[i + 2 * step]
    return width, height, at


def patch(screen, geo, point, r=3):
    width, height, at = screen
    cx = geo["X"] + point[0] * geo["WIDTH"] // 800
    cy = geo["Y"] + point[1] * geo["HEIGHT"] // 500
    total, n = [0, 0, 0], 0
    for y in range(max(cy - r, 0), min(cy + r + 1, height)):
        for x in range(max(cx - r, 0), min(cx + r + 1, width)):
            for c, v in enumerate(at(x, y)):
                total[c] += v
            n += 1
    return tuple(v // max(n, 1) for v in total)


def miss(name, screen, geo):
    """How far the screen is from `name`: 0 when it shows it."""
    worst = 0
    for point, want in SCREENS[name]:
        got = patch(screen, geo, point)
        worst = max(worst, max(abs(a - b) for a, b in zip(got, want)))
    return max(worst - TOLERANCE, 0)


def save(screen, geo, path):
    _, _, at = screen
    rows = bytearray()
    for y in range(geo["Y"], geo["Y"] + geo["HEIGHT"]):
        for x in range(geo["X"], geo["X"] + geo["WIDTH"]):
            rows.extend(at(x, y))
    ppm = b"P6\n%d %d\n255\n" % (geo["WIDTH"], geo["HEIGHT"]) + bytes(rows)
    png = subprocess.run(["pnmtopng"], input=ppm, check=True, capture_output=True).stdout
    with open(path, "wb") as out:
        out.write(png)


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="what", required=True)
    wait = sub.add_parser("wait")
    wait.add_argument("screen", choices=sorted(SCREENS))
    wait.add_argument("--timeout", type=float, default=15)
    wait.add_argument("--shot")
    wait.add_argument("--missed", help="a folder for the screen shown instead, when it never shows")
    wait.add_argument("--timed", action="store_true",
                      help='print "ready" after the first look, and when the screen showed, in ms since the epoch')
    shot = sub.add_parser("shot")
    shot.add_argument("png")
    probe = sub.add_parser("probe")
    probe.add_argument("x", type=int)
    probe.add_argument("y", type=int)
    args = parser.parse_args()

    geo = window()
    if args.what == "shot":
        save(grab(), geo, args.png)
        return 0
    if args.what == "probe":
        print(*patch(grab(), geo, (args.x, args.y)))
        return 0
    end = time.monotonic() + args.timeout
    best = None
    while True:
        screen = grab()
        looked = time.time()
        off = miss(args.screen, screen, geo)
        if args.timed and best is None:
            print("ready", flush=True)
        best = off if best is None else min(best, off)
        if off == 0:
            if args.timed:
                print(f"seen at {int(looked * 1000)}", flush=True)
            if args.shot:
                save(screen, geo, args.shot)
            return 0
        if time.monotonic() > end:
            if args.missed:
                save(screen, geo, f"{args.missed}/missed-{args.screen}.png")
            print(f"the window never showed {args.screen} (nearest miss by {best})", file=sys.stderr)
            return 1
        time.sleep(0.01)


if __name__ == "__main__":
    sys.exit(main())
