"""A stand-in for speech-dispatcher: speaks its protocol (SSIP) on a Unix socket of its
own, well enough for libspeechd (Qt's speechd plugin), and records every text it is
asked to say with the language set before it. Nothing is synthesised: no sound device
is needed.

SSIP is text lines ending in CR LF. A client sends commands (SET SELF LANGUAGE es, LIST
SYNTHESIS_VOICES, SPEAK, STOP, QUIT ...); each reply is one or more lines of a three-digit
status code, '-' before every line but the last and ' ' before the last one. After
SPEAK's "230 OK RECEIVING DATA" the client sends the text, ended by a line holding a
single '.' (a line of text that starts with '.' has it doubled); the server then answers
with the message's id ("225-<id>") and "225 OK MESSAGE QUEUED".
"""

import os
import socket
import threading
import time

# What the stand-in's one synthesiser offers: (name, language, variant), as speech-
# dispatcher lists them. Each language has a plain voice besides the region's, so the
# program's choice of region shows in what it asks for.
VOICES = [
    ("English (America)", "en-US", "none"),
    ("English (Great Britain)", "en-GB", "none"),
    ("Spanish (Spain)", "es-ES", "none"),
    ("Spanish (Mexico)", "es-MX", "none"),
    ("French (France)", "fr-FR", "none"),
    ("French (Canada)", "fr-CA", "none"),
]
MODULE = "standin"


class Said:
    def __init__(self, text, language, voice, cut):
        self.text = text
        self.language = language
        self.voice = voice
        self.cut = cut  # whether a STOP or CANCEL came before it: it cut off what was said

    def __repr__(self):
        return f"{self.language} ({self.voice}): {self.text!r}"


class StandIn:
    """Listens on `path`; start() runs it on threads of its own."""

    def __init__(self, path):
        self.path = path
        self.said = []  # Said, in the order received
        self.clients = 0  # connections taken
        self.commands = []  # every command line received, for a failure's report
        self.changed = threading.Condition()
        self.sock = None
        self.next_id = 1

    def start(self):
        if os.path.exists(self.path):
            os.unlink(self.path)
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.bind(self.path)
        self.sock.listen(8)
        threading.Thread(target=self._accept, daemon=True).start()

    def stop(self):
        if self.sock:
            self.sock.close()
            self.sock = None

    def wait_for(self, probe, seconds, what):
        """Waits until probe() holds, woken by each change; raises after `seconds`."""
        end = time.monotonic() + seconds
        with self.changed:
            while not probe():
                left = end - time.monotonic()
                if left <= 0:
                    raise TimeoutError(f"{what} did not come within {seconds} s; "
                                       f"said so far: {self.said}")
                self.changed.wait(left)

    def _accept(self):
        while True:
            try:
                conn, _ = self.sock.accept()
            except OSError:
                return
            with self.changed:
                self.clients += 1
                self.changed.notify_all()
            threading.Thread(target=self._serve, args=(conn,), daemon=True).start()

    def _serve(self, conn):
        state = {"language": "en", "voice": None, "cut": False}
        reader = conn.makefile("rb")
        try:
            while True:
                line = reader.readline()
                if not line:
                    return
                command = line.decode("utf-8", "replace").rstrip("\r\n")
                with self.changed:
                    self.commands.append(command)
                if command.upper() == "QUIT":
                    self._send(conn, ["231 HAPPY HACKING"])
                    return
                if command.upper() == "SPEAK":
                    self._send(conn, ["230 OK RECEIVING DATA"])
                    text = self._read_text(reader)
                    if text is None:
                        return
                    with self.changed:
                        self.said.append(Said(text, state["language"], state["voice"],
                                              state["cut"]))
                        state["cut"] = False
                        message = self.next_id
                        self.next_id += 1
                        self.changed.notify_all()
                    self._send(conn, [f"225-{message}", "225 OK MESSAGE QUEUED"])
                    continue
                self._send(conn, self._answer(command, state))
        except OSError:
            return
        finally:
            conn.close()

    @staticmethod
    def _send(conn, lines):
        conn.sendall("".join(line + "\r\n" for line in lines).encode("utf-8"))

    @staticmethod
    def _read_text(reader):
        """The text after SPEAK, to its lone '.'; None when the client went away."""
        lines = []
        while True:
            line = reader.readline()
            if not line:
                return None
            line = line.decode("utf-8", "replace").rstrip("\r\n")
            if line == ".":
                return "\n".join(lines)
            lines.append(line[1:] if line.startswith("..") else line)

    @staticmethod
    def _answer(command, state):
        words = command.split(" ")
        verb = words[0].upper()
        if verb == "SET" and len(words) >= 3:
            what = words[2].upper()
            value = " ".join(words[3:])
            if what == "LANGUAGE":
                state["language"] = value
                return ["201 OK LANGUAGE SET"]
            if what == "SYNTHESIS_VOICE":
                state["voice"] = value
                return ["209 OK VOICE SET"]
            known = {"CLIENT_NAME": "208 OK CLIENT NAME SET",
                     "OUTPUT_MODULE": "216 OK OUTPUT MODULE SET",
                     "NOTIFICATION": "219 OK NOTIFICATION SET",
                     "PRIORITY": "202 OK PRIORITY SET",
                     "RATE": "203 OK RATE SET",
                     "PITCH": "204 OK PITCH SET",
                     "VOLUME": "218 OK VOLUME SET"}
            # Anything else a client sets is taken as it is.
            return [known.get(what, "299 OK SET")]
        if verb == "LIST" and len(words) >= 2:
            what = words[1].upper()
            if what == "OUTPUT_MODULES":
                return [f"250-{MODULE}", "250 OK MODULE LIST SENT"]
            if what == "SYNTHESIS_VOICES":
                return ([f"249-{n}\t{l}\t{v}" for n, l, v in VOICES]
                        + ["249 OK VOICE LIST SENT"])
            if what == "VOICES":
                return ["249-MALE1", "249-FEMALE1", "249 OK VOICE LIST SENT"]
            return ["249 OK VOICE LIST SENT"]
        if verb == "GET" and len(words) >= 2:
            what = words[1].upper()
            value = {"OUTPUT_MODULE": MODULE, "LANGUAGE": state["language"]}.get(what, "0")
            return [f"251-{value}", "251 OK GET RETURNED"]
        if verb in ("STOP", "CANCEL"):
            state["cut"] = True
        if verb == "HISTORY":
            return ["245-1", "245 OK CLIENT ID SENT"]
        replies = {"STOP": "210 OK STOPPED", "CANCEL": "213 OK CANCELED",
                   "PAUSE": "212 OK PAUSED", "RESUME": "214 OK RESUMED"}
        return [replies.get(verb, "300 ERR UNKNOWN COMMAND")]


if __name__ == "__main__":
    # By hand: python3 speechd_standin.py /tmp/s.sock, then a client with
    # SPEECHD_ADDRESS=unix_socket:/tmp/s.sock; what it says is printed as it comes.
    import sys
    standin = StandIn(sys.argv[1])
    standin.start()
    seen = 0
    while True:
        with standin.changed:
            standin.changed.wait()
            for said in standin.said[seen:]:
                print(said, flush=True)
            seen = len(standin.said)
