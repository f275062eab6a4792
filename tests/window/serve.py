#!/usr/bin/env python3
"""A small HTTP server on the loopback interface for the window tests: serves the files of a
folder (404 for a missing one), each in parts with a pause between them so that a download takes
long enough to be seen, and stops by itself after a while.

  serve.py FOLDER PORTFILE [--part BYTES] [--pause MS] [--lifetime S]
"""
import argparse
import functools
import http.server
import os
import threading
import time


class Slow(http.server.SimpleHTTPRequestHandler):
    part = 32768
    pause = 0.05

    def copyfile(self, source, outputfile):
        while True:
            chunk = source.read(self.part)
            if not chunk:
                return
            outputfile.write(chunk)
            outputfile.flush()
            time.sleep(self.pause)

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("portfile")
    parser.add_argument("--part", type=int, default=32768)
    parser.add_argument("--pause", type=float, default=50)
    parser.add_argument("--lifetime", type=float, default=120)
    args = parser.parse_args()
    Slow.part, Slow.pause = args.part, args.pause / 1000
    handler = functools.partial(Slow, directory=args.folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    with open(args.portfile + ".part", "w") as out:
        out.write(str(server.server_address[1]))
    os.rename(args.portfile + ".part", args.portfile)
    threading.Timer(args.lifetime, server.shutdown).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
