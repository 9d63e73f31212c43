"""The maker's server as the hub sees it, on 127.0.0.1: the API under "api/", the advertisement images, the app
logos and a start-animation archive, from a sample catalogue. Prints its port once it listens.

    maker_server.py [--assets DIR] [--db FILE] [--port N] [--watch-stdin]

--assets: the generated sample pack (build/assets/out); images are served from its "server/" folder.
--db: the catalogue database (default: the pack's resource-android/apps201210.sqlite).
--watch-stdin: end when stdin closes (the tests' way), else run until interrupted.

Tests steer it through "/_test/...":
    reset                      hits, log, faults and catalogue settings back to the start
    hits                       JSON object: route -> number of requests
    log                        JSON array of the request targets, as sent, in order
    fault?path=ROUTE&mode=M    M: none, 404, redirect, stall, truncated, malformed, numbers, huge, traversal,
                               mixed (the first object of a list: numbers but for its key member),
                               sparse (the first object of a list: its key member only)
    catalogue?time=T&count=N   catalogue time of checkupdate.php; N generated apps in getData.php (0: the db's)
A route is the path after "api/" for the API ("checkad.php") and the path without leading slashes for files
("img/ad/800_480/car1.png"); a fault may also name one form of a route by its first query key
("checkad.php?app_key").
"""
import argparse
import io
import json
import os
import socketserver
import sqlite3
import sys
import threading
import time
import urllib.parse
import zipfile
import http.server

LIFETIME_S = 900
STALL_S = 8
HUGE_BYTES = 48 << 20
APP_COLUMNS = ["appID", "appName", "appPrice", "appLogo", "appDarkLogo", "appInfo", "appUrl", "appVersion",
               "appKey", "appType", "appLanguage", "appServerLogoUrl", "appServerDarkLogoUrl", "appSize",
               "appShortName", "displayIndex", "appType2", "displayIndex2"]
FAULTS = {"none", "404", "redirect", "stall", "truncated", "malformed", "numbers", "huge", "traversal", "mixed",
          "sparse"}
# The member that names an object of a list reply.
KEY_MEMBERS = ("appID", "lang", "app")
# Newer than the shipped catalogue's 2012-10-01.
DEFAULT_CATALOGUE_TIME = 1356998400
START_ANIMATION = "animate/start_20121001.zip"


class State:
    def __init__(self):
        self.lock = threading.Lock()
        self.reset()

    def reset(self):
        self.hits = {}
        self.log = []
        self.faults = {}
        self.catalogue_time = DEFAULT_CATALOGUE_TIME
        self.catalogue_count = 0


STATE = State()
OPTIONS = None


def catalogue_rows(lang):
    if STATE.catalogue_count:
        rows = []
        for i in range(STATE.catalogue_count):
            row = {name: "%s %d" % (name, i) for name in APP_COLUMNS}
            row.update(appID=str(900000 + i), appLanguage=lang, appType2=str([2, 3, 4, 7, 8, 9][i % 6]),
                       displayIndex2=str(i), appKey="com.example.app%d" % i, appLogo="logo_%d.png" % i)
            rows.append(row)
        return rows
    if not os.path.exists(OPTIONS.db):
        return []
    db = sqlite3.connect("file:%s?mode=ro" % urllib.parse.quote(OPTIONS.db), uri=True)
    try:
        cursor = db.execute("select %s from apps_info where appLanguage = ? order by displayIndex2"
                            % ", ".join(APP_COLUMNS), (lang,))
        # Every member as a string, as the maker's server sends them.
        return [{name: "" if value is None else str(value) for name, value in zip(APP_COLUMNS, row)}
                for row in cursor]
    finally:
        db.close()


def lang_of(query, key):
    return query.get(key, [""])[0]


def checkad(query):
    if "app_key" in query:
        return [
            {"lang": "zh-Hans", "bg_no": "1", "ad_word": "\u5feb\u6765\u73a9", "ad_word_url": "http://ad.example/zh"},
            {"lang": "en", "bg_no": "2", "ad_word": "New songs every week", "ad_word_url": "http://ad.example/en"},
        ]
    return [{"app": "com.vantel.farm", "hot_app": "1"}, {"app": "com.vantel.maze", "hot_app": "2"},
            {"app": "com.vantel.paint", "hot_app": "true"}]


def car(number):
    def answer(query):
        name = "car%d_%s.png" % (number, lang_of(query, "ad_lang") or "en")
        return {"ad_img_b": "img/ad/1280_768/" + name, "ad_img_s": "img/ad/800_480/" + name,
                "ad_url": "http://ad.example/car%d" % number}
    return answer


def plum_cart(query):
    return {"show_plum_cart": "0", "cart_url": "http://shop.example/" + (lang_of(query, "ad_lang") or "en")}


def checkupdate(query):
    return str(STATE.catalogue_time)


def get_data(query):
    return catalogue_rows(lang_of(query, "lang"))


def checkstartanimate(query):
    return START_ANIMATION


# API routes: name -> function of the parsed query giving a JSON value or a plain text.
API = {
    "checkad.php": checkad,
    "checkcarad.php": car(1),
    "checkcarad2.php": car(2),
    "checkplumcart.php": plum_cart,
    "checkupdate.php": checkupdate,
    "getData.php": get_data,
    "checkstartanimate.php": checkstartanimate,
}


def file_for(route):
    """The pack file behind a file route, or None."""
    parts = route.split("/")
    if ".." in parts or not OPTIONS.assets:
        return None
    server = os.path.join(OPTIONS.assets, "server")
    if route.startswith("img/ad/"):
        # One image per size; the language is in the name.
        size = parts[2] if len(parts) > 3 else ""
        base = parts[-1].split("_")[0] + ".png"
        return os.path.join(server, "ad", size, base)
    if route.startswith("img/"):
        # img/<lang>/<logo> and img/1280_768/<lang>/<logo>: one logo for every language and size.
        return os.path.join(server, "logos", parts[-1])
    return None


def start_archive():
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        folder = os.path.join(OPTIONS.assets or "", "server", "animate")
        names = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
        for name in names:
            archive.write(os.path.join(folder, name), name)
        if not names:
            archive.writestr("empty.txt", "no frames")
    return buffer.getvalue()


def numbers_for(value):
    """Every string of the value turned into a number."""
    if isinstance(value, dict):
        return {key: numbers_for(item) for key, item in value.items()}
    if isinstance(value, list):
        return [numbers_for(item) for item in value]
    if isinstance(value, str):
        try:
            return int(value)
        except ValueError:
            return len(value)
    return value


def mixed_for(value):
    """A list whose first object has every member but its key turned into a number."""
    if isinstance(value, list) and value and isinstance(value[0], dict):
        first = {key: item if key in KEY_MEMBERS else numbers_for(item) for key, item in value[0].items()}
        return [first] + value[1:]
    return value


def sparse_for(value):
    """A list whose first object keeps its key member only."""
    if isinstance(value, list) and value and isinstance(value[0], dict):
        return [{key: item for key, item in value[0].items() if key in KEY_MEMBERS}] + value[1:]
    return value


def traversal_for(route, value):
    """Names that climb out of the folder they are meant for."""
    evil = "../../../../outside/evil.png"
    if isinstance(value, list):
        return [traversal_for(route, item) for item in value]
    if isinstance(value, dict):
        changed = dict(value)
        for key in ("lang", "app", "appLogo", "appDarkLogo", "appKey"):
            if key in changed:
                changed[key] = "../" + changed[key] if key in ("lang", "app", "appKey") else evil
        for key in ("ad_img_b", "ad_img_s"):
            if key in changed:
                changed[key] = "img/ad/1280_768/" + evil if key == "ad_img_b" else "img/ad/800_480/" + evil
        return changed
    return "../" + value if isinstance(value, str) else value


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body, content_type="application/json", headers=()):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def raw_target(self):
        # http.server folds a leading "//" into "/"; the request line keeps what the client sent.
        parts = self.requestline.split(" ")
        return parts[1] if len(parts) >= 2 else self.path

    def do_GET(self):
        target = self.raw_target()
        # Split by hand: urlsplit takes "//img/..." for a host.
        path, _, raw_query = target.partition("?")
        query = urllib.parse.parse_qs(raw_query, keep_blank_values=True)
        if path.startswith("/_test/"):
            return self.control(path[len("/_test/"):], query)
        route = path.lstrip("/")
        if route.startswith("api/"):
            route = route[len("api/"):]
        with STATE.lock:
            STATE.hits[route] = STATE.hits.get(route, 0) + 1
            STATE.log.append(target)
            # "checkad.php?app_key" names one form of a route, "checkad.php" both.
            form = route + "?" + raw_query.split("=")[0] if raw_query else route
            fault = STATE.faults.get(form, STATE.faults.get(route, "none"))
        if fault == "404":
            return self.answer(404, b"no such page", "text/plain")
        if fault == "redirect" and "redirected=1" not in raw_query:
            joiner = "&" if raw_query else "?"
            return self.answer(302, b"moved", "text/plain", [("Location", target + joiner + "redirected=1")])
        if fault == "stall":
            self.send_response(200)
            self.send_header("Content-Length", "100000")
            self.end_headers()
            self.wfile.write(b"[")
            self.wfile.flush()
            time.sleep(STALL_S)
            self.close_connection = True
            return
        if fault == "huge":
            self.send_response(200)
            self.send_header("Content-Length", str(HUGE_BYTES))
            self.end_headers()
            chunk = b" " * (1 << 20)
            try:
                for _ in range(HUGE_BYTES >> 20):
                    self.wfile.write(chunk)
            except (BrokenPipeError, ConnectionResetError):
                pass
            self.close_connection = True
            return

        if route in API:
            value = API[route](query)
            if fault == "numbers":
                value = numbers_for(value)
            elif fault == "traversal":
                value = traversal_for(route, value)
            elif fault == "mixed":
                value = mixed_for(value)
            elif fault == "sparse":
                value = sparse_for(value)
            if isinstance(value, str):
                body, kind = value.encode(), "text/plain"
            else:
                # Non-ASCII text as \u escapes, as the maker's server writes it.
                body, kind = json.dumps(value, ensure_ascii=True).encode(), "application/json"
        elif route == START_ANIMATION:
            body, kind = start_archive(), "application/zip"
        else:
            name = file_for(route)
            if not name or not os.path.isfile(name):
                return self.answer(404, b"no such file", "text/plain")
            with open(name, "rb") as image:
                body, kind = image.read(), "image/png"

        if fault == "malformed":
            body = b'[{"lang": "en", "bg_no": '
        if fault == "truncated":
            self.send_response(200)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body) + 1000))
            self.end_headers()
            self.wfile.write(body[: max(1, len(body) // 2)])
            self.wfile.flush()
            self.close_connection = True
            return
        self.answer(200, body, kind)

    def control(self, command, query):
        with STATE.lock:
            if command == "reset":
                STATE.reset()
                reply = "ok"
            elif command == "hits":
                reply = dict(STATE.hits)
            elif command == "log":
                reply = list(STATE.log)
            elif command == "fault":
                route = lang_of(query, "path")
                mode = lang_of(query, "mode")
                if mode not in FAULTS:
                    return self.answer(400, b"unknown mode", "text/plain")
                STATE.faults[route] = mode
                reply = "ok"
            elif command == "catalogue":
                if "time" in query:
                    STATE.catalogue_time = int(lang_of(query, "time"))
                if "count" in query:
                    STATE.catalogue_count = int(lang_of(query, "count"))
                reply = "ok"
            else:
                return self.answer(404, b"no such command", "text/plain")
        body = reply.encode() if isinstance(reply, str) else json.dumps(reply).encode()
        self.answer(200, body)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    global OPTIONS
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", default="")
    parser.add_argument("--db", default="")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--watch-stdin", action="store_true")
    OPTIONS = parser.parse_args()
    if not OPTIONS.db and OPTIONS.assets:
        OPTIONS.db = os.path.join(OPTIONS.assets, "resource-android", "apps201210.sqlite")

    server = Server(("127.0.0.1", OPTIONS.port), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(server.server_address[1], flush=True)
    try:
        if OPTIONS.watch_stdin:
            waiter = threading.Thread(target=sys.stdin.read, daemon=True)
            waiter.start()
            waiter.join(LIFETIME_S)
        else:
            threading.Event().wait()
    except KeyboardInterrupt:
        pass
    server.shutdown()


if __name__ == "__main__":
    main()
