"""Test HTTP server on 127.0.0.1: prints its port, serves fixed pages, exits when stdin closes."""
import http.server
import socketserver
import sys
import threading
import time

LIFETIME_S = 600
COUNTED = [0]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body, headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def stream(self, size):
        chunk = b"b" * 65536
        try:
            while size > 0:
                self.wfile.write(chunk[:size])
                size -= len(chunk)
        except (BrokenPipeError, ConnectionResetError):
            self.close_connection = True

    def do_GET(self):
        path = self.path
        if path == "/ok":
            self.answer(200, b"hello \xe4\xb8\xad body")
        elif path == "/notfound":
            self.answer(404, b"missing page")
        elif path == "/redirect":
            self.answer(302, b"moved", [("Location", "/ok")])
        elif path == "/loop":
            self.answer(302, b"again", [("Location", "/loop")])
        elif path == "/to-file-scheme":
            self.answer(302, b"", [("Location", "file:///etc/hostname")])
        elif path == "/headers":
            body = "|".join(self.headers.get(name, "") for name in ("X-One", "X-Two")).encode()
            self.answer(200, body)
        elif path == "/stall":
            self.send_response(200)
            self.send_header("Content-Length", "100")
            self.end_headers()
            self.wfile.write(b"0123456789")
            self.wfile.flush()
            time.sleep(8)
        elif path == "/truncated":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(b"x" * 500)
            self.wfile.flush()
            self.close_connection = True
        elif path.startswith("/big/"):
            # /big/N: N bytes with their Content-Length.
            self.send_response(200)
            self.send_header("Content-Length", path[5:])
            self.end_headers()
            self.stream(int(path[5:]))
        elif path.startswith("/unannounced/"):
            # /unannounced/N: N bytes without a length, ended by closing the connection.
            self.send_response(200)
            self.send_header("Connection", "close")
            self.end_headers()
            self.stream(int(path[13:]))
            self.close_connection = True
        elif path == "/counted":
            COUNTED[0] += 1
            self.answer(200, b"counted body")
        elif path == "/count":
            self.answer(200, str(COUNTED[0]).encode())
        elif path.startswith("/file/"):
            self.answer(200, ("new file " + path[6:]).encode() * 100)
        elif path.startswith("/slow/"):
            time.sleep(float(path[6:]))
            self.answer(200, b"slow body")
        else:
            self.answer(404, b"no such page")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        if self.path == "/echo":
            self.answer(200, b"posted:" + body)
        elif self.path == "/redirect":
            self.answer(302, b"moved", [("Location", "/ok")])
        else:
            self.answer(404, b"no such page")


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


def main():
    server = Server(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(server.server_address[1], flush=True)
    # Ends when the test closes our stdin, or after LIFETIME_S at the latest.
    waiter = threading.Thread(target=sys.stdin.read, daemon=True)
    waiter.start()
    waiter.join(LIFETIME_S)
    server.shutdown()


if __name__ == "__main__":
    main()
