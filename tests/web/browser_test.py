#!/usr/bin/env python3
"""The browser build in headless Chromium, as a phone of 390 by 844 points would open it.

1. A new game plays docs/follow-the-hand.txt (passed in the page's address) for 62 s: the save the
   page keeps in the browser's storage (IndexedDB) must hold the two gears bought and the merged
   one, and the summary line must reach the console.
2. The page is opened again on the same storage without a script: the game loads that save, a
   real touch on the screen (the page's touch events, not a script) starts the level, and the board
   earns: the coins at the end are more than the saved ones.
A screenshot of the first run must not be blank (written with --screenshot FILE).

Usage: browser_test.py WEB_FOLDER SCRIPT [--screenshot FILE] [--chromium PATH]
"""

import argparse
import base64
import functools
import http.server
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request
import zlib

SUMMARY = re.compile(r"zarvo-gears: ([0-9.]+) s of game time, level (\d+), (\d+) coins")
SAVE_PATH = "/libsdl/Zarvo/ZarvoGears/data.json"
WIDTH, HEIGHT = 390, 844


class Failure(Exception):
    pass


class DevTools:
    """A client of Chromium's DevTools protocol over its WebSocket: commands and events."""

    def __init__(self, url):
        parts = urllib.parse.urlparse(url)
        self.sock = socket.create_connection((parts.hostname, parts.port), timeout=5)
        key = base64.b64encode(os.urandom(16)).decode()
        request = (f"GET {parts.path} HTTP/1.1\r\nHost: {parts.hostname}:{parts.port}\r\nUpgrade: websocket\r\n"
                   f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n")
        self.sock.sendall(request.encode())
        response = b""
        while b"\r\n\r\n" not in response:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise Failure("the browser closed the DevTools connection")
            response += chunk
        if b" 101 " not in response.split(b"\r\n", 1)[0]:
            raise Failure("the browser refused the DevTools connection: " + response.split(b"\r\n", 1)[0].decode())
        self.buffer = response.split(b"\r\n\r\n", 1)[1]
        self.next_id = 0
        self.events = []

    def _send(self, text):
        data = text.encode()
        header = bytes([0x81])
        if len(data) < 126:
            header += bytes([0x80 | len(data)])
        elif len(data) < 65536:
            header += bytes([0x80 | 126]) + struct.pack(">H", len(data))
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", len(data))
        mask = os.urandom(4)
        self.sock.sendall(header + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(data)))

    def _read(self, count):
        while len(self.buffer) < count:
            chunk = self.sock.recv(1 << 20)
            if not chunk:
                raise Failure("the browser closed the DevTools connection")
            self.buffer += chunk
        data, self.buffer = self.buffer[:count], self.buffer[count:]
        return data

    def _receive(self):
        message = b""
        while True:
            first, second = self._read(2)
            length = second & 0x7F
            if length == 126:
                length = struct.unpack(">H", self._read(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", self._read(8))[0]
            payload = self._read(length)
            opcode = first & 0x0F
            if opcode == 8:
                raise Failure("the browser closed the DevTools connection")
            if opcode in (0, 1, 2):
                message += payload
                if first & 0x80:
                    return json.loads(message)

    def poll(self, seconds):
        """Collects events for up to this long."""
        self.sock.settimeout(seconds)
        try:
            self.events.append(self._receive())
        except socket.timeout:
            pass
        finally:
            self.sock.settimeout(30)

    def call(self, method, **params):
        self.next_id += 1
        self._send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = self._receive()
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise Failure(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=True, returnByValue=True)
        if "exceptionDetails" in result:
            raise Failure(f"the page could not run {expression!r}: {result['exceptionDetails']}")
        return result["result"].get("value")


class Page:
    """The page's console, read as it comes."""

    def __init__(self, tools):
        self.tools = tools
        self.lines = []

    def drain(self, seconds=0.05):
        self.tools.poll(seconds)
        for event in self.tools.events:
            method = event.get("method")
            if method == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in event["params"]["args"])
                self.lines.append(text)
                print("  page: " + text, flush=True)
            elif method == "Runtime.exceptionThrown":
                details = event["params"]["exceptionDetails"]
                text = details.get("exception", {}).get("description", details.get("text", "?"))
                self.lines.append("exception: " + text)
                print("  page exception: " + text, flush=True)
        self.tools.events.clear()

    def wait_for(self, pattern, seconds):
        deadline = time.time() + seconds
        seen = 0
        while time.time() < deadline:
            self.drain(0.2)
            for line in self.lines[seen:]:
                if "exception:" in line or "Aborted" in line:
                    raise Failure("the game stopped: " + line)
                match = pattern.search(line)
                if match:
                    return match
            seen = len(self.lines)
        raise Failure(f"no console line like {pattern.pattern!r} within {seconds} s")

    def sleep(self, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            self.drain(min(0.2, max(0.01, deadline - time.time())))


def open_page(tools, url):
    tools.call("Page.navigate", url=url)
    page = Page(tools)
    page.wait_for(re.compile(r"^zarvo-gears page: running"), 60)
    return page


def stored_save(tools):
    """data.json as the page's storage holds it (IDBFS keeps each file under its path)."""
    text = tools.evaluate(f"""new Promise((resolve, reject) => {{
      const open = indexedDB.open('/libsdl');
      open.onerror = () => reject('cannot open the storage');
      open.onsuccess = () => {{
        const read = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('{SAVE_PATH}');
        read.onerror = () => reject('cannot read the save');
        read.onsuccess = () => resolve(read.result ? new TextDecoder().decode(read.result.contents) : null);
      }};
    }})""")
    if text is None:
        raise Failure(f"the browser storage holds no {SAVE_PATH}")
    return json.loads(text)


def wait_until_stored(page, seconds):
    """Until the page's storage holds every file written so far (the quit save and the log)."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        if page.tools.evaluate("Module.savesAsked > 0 && Module.savesStored == Module.savesAsked"):
            return
        page.sleep(0.2)
    raise Failure("the page did not copy the data folder to its storage after the run")


def png_pixels(data):
    """(width, height, rows of RGBA bytes) of an 8-bit RGB or RGBA PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure("the screenshot is not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise Failure(f"unexpected PNG format (depth {depth}, colour type {colour})")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(bytes(line) if channels == 4 else bytes(
            v for x in range(width) for v in (*line[x * 3:x * 3 + 3], 255)))
        previous = line
    return width, height, rows


def check_picture(data):
    width, height, rows = png_pixels(data)
    if (width, height) != (WIDTH, HEIGHT):
        raise Failure(f"the screenshot is {width} by {height}, not {WIDTH} by {HEIGHT}")
    colours, lit = set(), 0
    for row in rows[::4]:
        for x in range(0, width * 4, 16):
            pixel = row[x:x + 3]
            colours.add(pixel)
            lit += max(pixel) > 40
    samples = len(rows[::4]) * len(range(0, width * 4, 16))
    if len(colours) < 20 or lit < samples // 4:
        raise Failure(f"the screenshot looks blank ({len(colours)} colours, {lit} of {samples} samples lit)")
    return len(colours)


def serve(folder):
    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                          ".data": "application/octet-stream"}

        def log_message(self, *_args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_browser(chromium, profile):
    command = [chromium, "--headless=new", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
               "--disable-gpu-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
               "--autoplay-policy=user-gesture-required", f"--user-data-dir={profile}",
               "--remote-debugging-port=0", f"--window-size={WIDTH},{HEIGHT}", "about:blank"]
    browser = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    port_file = os.path.join(profile, "DevToolsActivePort")
    deadline = time.time() + 30
    while not os.path.exists(port_file) or not open(port_file).read().strip():
        if time.time() > deadline or browser.poll() is not None:
            raise Failure("Chromium did not start (" + " ".join(command) + ")")
        time.sleep(0.1)
    port = int(open(port_file).read().split()[0])
    for target in json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list")):
        if target["type"] == "page":
            return browser, target["webSocketDebuggerUrl"]
    raise Failure("Chromium has no page to drive")


def run(args):
    started = time.time()
    server = serve(args.web)
    base = f"http://127.0.0.1:{server.server_address[1]}/zarvo-gears.html"
    profile = tempfile.mkdtemp(prefix="zarvo-web-")
    browser = None
    try:
        browser, url = start_browser(args.chromium, profile)
        tools = DevTools(url)
        tools.call("Runtime.enable")
        tools.call("Page.enable")
        tools.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=1, mobile=True)
        tools.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

        print("browser test: a new game follows the tutorial's hand", flush=True)
        script = open(args.script).read()
        query = urllib.parse.urlencode({"seconds": "62", "ads": "never", "seed": "1", "script": script})
        page = open_page(tools, f"{base}?{query}")
        page.sleep(30)
        picture = base64.b64decode(tools.call("Page.captureScreenshot", format="png")["data"])
        colours = check_picture(picture)
        if args.screenshot:
            with open(args.screenshot, "wb") as out:
                out.write(picture)
        match = page.wait_for(SUMMARY, 90)
        coins = int(match.group(3))
        wait_until_stored(page, 20)
        save = stored_save(tools)
        bought = {item["m_Id"]: item["m_LevelIndex"] for item in save["m_IncrementalData"]["m_Data"]}
        board = [slot["m_PlacementItemId"] for slot in save["m_MapLocalData"]["m_Data"][0]["m_SlotData"]]
        print(f"  stored: GEAR bought {bought.get('Add')} times, board {[g for g in board if g]}, "
              f"{save['m_Currencies']['m_Coin']['m_Value']} coins", flush=True)
        if bought.get("Add", 0) < 2:
            raise Failure(f"the stored save has {bought.get('Add')} gears bought, not the script's 2")
        if not any(g and int(g.split("_")[-1]) >= 2 for g in board):
            raise Failure(f"the stored save has no merged gear on the board: {board}")
        if not save["m_isTutorialCompleted"]:
            raise Failure("the stored save has the tutorial not done")
        if save["m_Currencies"]["m_Coin"]["m_Value"] != coins:
            raise Failure(f"the stored save has {save['m_Currencies']['m_Coin']['m_Value']} coins, the run ended with {coins}")

        print("browser test: the page again, the save loaded, a real touch starts the level", flush=True)
        page = open_page(tools, f"{base}?seconds=25&ads=never")
        page.sleep(6)
        for x, y in ((WIDTH * 0.5, HEIGHT * 0.5), (WIDTH * 0.5, HEIGHT * 0.45)):
            point = {"x": x, "y": y, "id": 1}
            tools.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
            page.sleep(0.1)
            tools.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
            page.sleep(2)
        match = page.wait_for(SUMMARY, 60)
        later = int(match.group(3))
        if later <= coins:
            raise Failure(f"after the touch the game ended with {later} coins, no more than the saved {coins}: "
                          "the save did not load or the touch did not start the level")
        print(f"browser test: passed ({coins} coins stored, {later} after the second visit; screenshot of "
              f"{colours} colours; {time.time() - started:.0f} s)", flush=True)
        return 0
    except Failure as failure:
        print(f"browser test: FAILED: {failure}", file=sys.stderr, flush=True)
        return 1
    finally:
        if browser is not None:
            browser.terminate()
            try:
                browser.wait(10)
            except subprocess.TimeoutExpired:
                browser.kill()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("web", help="the folder of zarvo-gears.html")
    parser.add_argument("script", help="the input script of the first run")
    parser.add_argument("--screenshot", help="write the first run's picture here (PNG)")
    parser.add_argument("--chromium", default=shutil.which("chromium") or "chromium")
    sys.exit(run(parser.parse_args()))


if __name__ == "__main__":
    main()
