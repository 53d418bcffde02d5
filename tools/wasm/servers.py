"""The browser test's web servers, each on 127.0.0.1 at a free port, in threads of their
own, stopped by the test:

SiteServer serves a site folder as it is, as a plain static server does.

FaultServer serves the page as a school's server would, and breaks on request as a
school's network does: the build's brotli or gzip copy to a browser that accepts it
(with Content-Encoding), Cache-Control: no-cache with an ETag (and 304 for a file the
browser has), keep-alive, and optionally every byte paced to a rate shared by all
connections (a slow link, for a browser that has no throttling of its own). Faults are
queued per file and each is used by one request:

    server.fail("vexora.wasm", "cut")            the body stops half-way, the connection
                                                 closes (the length announced in full)
    server.fail("vexora.data", "status", 404)    an error answer
    server.fail("vexora.wasm", "filter")         a web filter's page, as a 200 text/html
    server.fail("vexora.wasm", "rewrite")        the file's length, other bytes (a proxy
                                                 that changed it)
    server.fail("vexora.wasm", "stop")           the whole server stops half-way through
                                                 the body: every connection closes and no
                                                 new one is taken until start()
    server.fail("vexora.wasm", "stall")          half the body, then nothing, the
                                                 connection kept open until stop()

`events` records when each fault happened (time.time()), `requests` every request.
"""
import email.utils
import functools
import hashlib
import http.server
import os
import socket
import socketserver
import threading
import time

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
         ".wasm": "application/wasm", ".data": "application/octet-stream",
         ".png": "image/png", ".webmanifest": "application/manifest+json",
         ".json": "application/json", ".txt": "text/plain"}
CHUNK = 16384


class SiteServer:
    """A folder as it is, with the types a browser needs for the program."""

    class _Quiet(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          ".wasm": "application/wasm", ".js": "text/javascript"}

        def log_message(self, *args):
            pass

    def __init__(self, folder):
        handler = functools.partial(self._Quiet, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()

FILTER_PAGE = (b"<!doctype html><html><head><title>Blocked</title></head><body>"
               b"<h1>This site is blocked</h1><p>The school's web filter has blocked this "
               b"download.</p></body></html>")


class Pace:
    """Bytes at a rate shared by every connection, as one link carries them."""

    def __init__(self, bytes_per_second):
        self.rate = bytes_per_second
        self.lock = threading.Lock()
        self.free_at = 0.0

    def wait(self, size):
        with self.lock:
            start = max(time.monotonic(), self.free_at)
            self.free_at = start + size / self.rate
            until = self.free_at
        delay = until - time.monotonic()
        if delay > 0:
            time.sleep(delay)


class _Listener(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, owner, port):
        self.owner = owner
        super().__init__(("127.0.0.1", port), _Handler)

    def process_request(self, request, client_address):
        with self.owner.lock:
            self.owner.connections.add(request)
        super().process_request(request, client_address)

    def shutdown_request(self, request):
        with self.owner.lock:
            self.owner.connections.discard(request)
        super().shutdown_request(request)

    def handle_error(self, request, client_address):
        pass  # a browser that went away, or a connection the test closed


class _Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        self.serve(body=True)

    def do_HEAD(self):
        self.serve(body=False)

    def serve(self, body):
        owner = self.server.owner
        name = self.path.split("?", 1)[0].split("#", 1)[0].lstrip("/") or "index.html"
        fault = owner.next_fault(name)
        entry = {"time": time.time(), "path": name, "fault": fault and fault[0]}
        owner.requests.append(entry)
        if fault:
            kind, arg = fault
            if kind == "status":
                entry["status"] = arg
                owner.event(name, f"status {arg}")
                return self.answer(arg, b"<html><body>Error %d</body></html>" % arg,
                                   "text/html", body)
            if kind == "filter":
                owner.event(name, "filter")
                # As a filter's page may be: kept by the browser's cache for an hour.
                return self.answer(200, FILTER_PAGE, "text/html; charset=utf-8", body,
                                   {"Cache-Control": "max-age=3600"})
        path = os.path.join(owner.folder, name)
        if ".." in name.split("/") or not os.path.isfile(path):
            entry["status"] = 404
            return self.answer(404, b"not found", "text/plain", body)
        with open(path, "rb") as f:
            data = f.read()
        kind = fault and fault[0]
        if kind == "rewrite":
            owner.event(name, "rewrite")
            data = bytes(b ^ 0x5A for b in data[:64]) + data[64:]
        ctype = TYPES.get(os.path.splitext(name)[1], "application/octet-stream")
        headers = {"Cache-Control": "no-cache", "Vary": "Accept-Encoding"}
        accepted = [e.split(";")[0].strip() for e in
                    self.headers.get("Accept-Encoding", "").split(",")]
        encoding = None
        if kind != "rewrite":
            for enc, suffix in (("br", ".br"), ("gzip", ".gz")):
                if enc in owner.encodings and enc in accepted and os.path.isfile(path + suffix):
                    with open(path + suffix, "rb") as f:
                        data = f.read()
                    encoding = enc
                    headers["Content-Encoding"] = enc
                    break
        etag = '"%s"' % hashlib.sha256(data).hexdigest()[:20]
        headers["ETag"] = etag
        headers["Last-Modified"] = email.utils.formatdate(os.path.getmtime(path), usegmt=True)
        entry.update(status=200, encoding=encoding, bytes=len(data))
        if not kind and self.headers.get("If-None-Match") == etag:
            entry["status"] = 304
            self.send_response(304)
            for key, value in headers.items():
                self.send_header(key, value)
            self.end_headers()
            return None
        if kind in ("cut", "stop", "stall"):
            return self.answer(200, data, ctype, body, headers, break_at=len(data) // 2,
                               break_how=kind)
        return self.answer(200, data, ctype, body, headers)

    def answer(self, status, data, ctype, body, headers=None, break_at=None, break_how=None):
        owner = self.server.owner
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(data)))
        for key, value in (headers or {}).items():
            self.send_header(key, value)
        self.end_headers()
        if not body:
            return
        sent = 0
        end = len(data) if break_at is None else break_at
        while sent < end:
            piece = data[sent:min(sent + CHUNK, end)]
            if owner.pace:
                owner.pace.wait(len(piece))
            self.wfile.write(piece)
            sent += len(piece)
        self.wfile.flush()
        if break_at is not None:
            owner.event(self.path.lstrip("/"), break_how)
            self.close_connection = True
            if break_how == "stall":
                owner.released.wait(600)
            if break_how == "stop":
                # From another thread: shutdown() waits for the serving loop.
                threading.Thread(target=owner.stop, daemon=True).start()
            try:
                self.connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class FaultServer:
    def __init__(self, folder, rate=None, encodings=("br", "gzip")):
        """rate in bytes per second for every byte sent, or None; encodings the
        precompressed copies it may send."""
        self.folder = folder
        self.pace = Pace(rate) if rate else None
        self.encodings = encodings
        self.lock = threading.Lock()
        self.faults = {}
        self.events = []
        self.requests = []
        self.connections = set()
        self.released = threading.Event()  # set when the server stops: stalls end
        # Set once the listening socket is closed: a server that stops itself does so on a
        # thread of its own, and is no longer running well before its port is free.
        self.closed = threading.Event()
        self.closed.set()
        self.port = 0
        self.listener = None
        self.start()

    def start(self):
        """Serves (again, on the same port once it had one)."""
        if not self.closed.wait(10):
            raise RuntimeError(f"port {self.port} was not freed within 10 s")
        self.released.clear()
        self.listener = _Listener(self, self.port)
        self.port = self.listener.server_address[1]
        self.thread = threading.Thread(target=self.listener.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        """As a server that goes down: no new connections, the open ones closed."""
        with self.lock:
            listener = self.listener
            if listener is None:
                return
            self.closed.clear()  # before it is seen as stopped
            self.listener = None
            open_now = list(self.connections)
        self.released.set()
        listener.shutdown()
        listener.server_close()
        self.closed.set()
        for conn in open_now:
            try:
                conn.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
        self.event("*", "stopped")

    @property
    def running(self):
        return self.listener is not None

    def fail(self, name, kind, arg=None):
        with self.lock:
            self.faults.setdefault(name, []).append((kind, arg))

    def next_fault(self, name):
        with self.lock:
            queue = self.faults.get(name)
            return queue.pop(0) if queue else None

    def pending(self):
        with self.lock:
            return {name: list(q) for name, q in self.faults.items() if q}

    def clear(self):
        with self.lock:
            self.faults.clear()

    def event(self, name, what):
        with self.lock:
            self.events.append((time.time(), name, what))

    def url(self, path="index.html"):
        return f"http://127.0.0.1:{self.port}/{path}"
