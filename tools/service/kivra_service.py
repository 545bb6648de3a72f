#!/usr/bin/python3 -I
"""A stand-in for the KiVra web service and for the package index.

It speaks the calls the editor makes (sign-up, sign-in, account, cloud files,
teacher look-up and assignments, exams and exam media) and the package
index's JSON look-up, over HTTPS on 127.0.0.1, with the standard library
alone. Everything it keeps lives in one folder named on the command line.

Run it:

    /usr/bin/python3 -I tools/service/kivra_service.py --data DIR \
        [--port 0] [--seed SEED.json] [--packages DIR] [--commands]

It serves until it is stopped (Ctrl+C, or SIGTERM: `kill PID`), whatever
its standard input is: a terminal, /dev/null, nohup or a shell's `&`.

At first start it makes a certificate authority and a server certificate
(subject alternative names IP:127.0.0.1 and DNS:localhost) with `openssl`
in DIR, then prints two lines on standard output and flushes them:

    URL https://127.0.0.1:PORT
    CA /absolute/path/ca.pem

Point the editor at it with KIVRA_SERVICE_URL=<URL>, KIVRA_SERVICE_CA=<CA>
and, for the package manager, KIVRA_PACKAGE_INDEX_URL=<URL>.

Data folder
-----------
    ca.pem, ca.key, server.pem, server.key   the certificates (made once)
    service.db                               SQLite, tables below
    pypi/                                    package index replies (default)
    service.log                              what the caller sends stderr to

Tables of service.db (tests read them):
    users(id, email, fullname, password_hash, grp, institution_id, teacher_id)
    tokens(token, user_id, revoked, created_at)
    logins(id, user_id, mac_address, network_name, os_name, os_version, grp, at)
    institutions(id, name)      teachers(id, fullname, email, institution_id)
    files(id, user_id, name, content, uploaded_at)   -- a cloud file
    upload_logs(id, user_id, file_id, name, content, at)
    assignments(id, user_id, teacher_id, file_name, content, mac_address, at)
    exams(id, name, exam_time, start_at, due_at, everyone)
    exam_learners(exam_id, user_id)
    questions(id, exam_id, question)
    medias(id, question_id, position, file_name, data_uri)
    attempts(exam_id, user_id, started_at, finished_at)
    submissions(id, exam_id, user_id, mac_address, file_name, content,
                log_name, log_content, at)
    requests(id, at, method, path, content_type, authorization, user_agent,
             cookie, body_length, raw_body, fields, parts)
Times are Unix seconds. `files.name` and `assignments.file_name` are the
file names exactly as sent. `requests.fields` is a JSON array of
[name, value] pairs in the order sent (form fields, or the plain parts of a
multipart body); `requests.parts` a JSON array of
{"name", "filename", "content_type", "size"} for every multipart part;
`raw_body` is the form body as sent. Passwords are never stored in the clear:
a "password" value reads "***" in both.

Seed file
---------
One JSON object; every key is optional. Seeding runs at every start with
--seed and at the "seed" command; rows with the same id (e-mail for
learners) are replaced, so a restart with the same seed keeps the data.

    {
      "institutions": [{"id": 1, "name": "Deneme Lisesi"}],
      "teachers": [{"id": 7, "fullname": "Ayşe Yılmaz",
                    "email": "ayse@okul.test", "institution": 1}],
      "learners": [{"email": "ali@okul.test", "password": "gizli",
                    "fullname": "Ali Veli",
                    "institution": 1,          # optional: no institution
                    "teacher": 7,              # optional: no teacher
                    "token": "abc123",         # optional: an issued token
                    "files": [{"name": "ödev 1.py", "content": "print(1)\\n"}]}],
      "exams": [{"id": 3, "name": "Vize", "exam_time": 45,
                 "start": -600,                # seconds from now
                 "due": 3600,                  # seconds from now
                 "learners": ["ali@okul.test"],  # optional: everyone
                 "started": {"ali@okul.test": -60},  # optional, seconds from now
                 "question": {"id": 11, "question": "<p>Bir sayı yazdırın.</p>",
                              "medias": [{"file_name": "soru.png"},
                                         {"file_name": "ikinci.png",
                                          "data": "data:image/png;base64,..."},
                                         {"file_name": null}]}}]
    }

An exam may hold "questions", a list of such question objects, instead of
"question". The start reply names the first of them (lowest id) and holds
their texts as the items of one numbered list ("<ol><li>...</li></ol>") and
their images one after another; the media call serves an image of any of
them under the first question's id.

A media without "data" gets a small generated PNG. Exam dates are sent as
local time "YYYY-MM-DD HH:MM:SS".

Protocol
--------
Every call of the service is a POST under /api/v1/user/ and is answered with
a JSON object {"ok", "description", "result"}; a refusal has "ok" false and a
Turkish "description" (an unknown or revoked token too, never an HTML page).
The exam path /api/v1/user/student/exams serves three calls, told apart by
the body: empty (the list), a form with start_exam_id (the start), a
multipart body with finish_exam_id (the finish). The file download and the
exam media answer with the raw body. Path segments (file and media names)
are decoded as form values: "+" is a blank, %XX a byte of UTF-8. In
multipart file names the four characters % " CR LF travel as %25 %22 %0D %0A.
Every reply sets a cookie, so a client can be checked not to send it back.

GET /pypi/<name>/json answers with the file <name>.json of the package folder
(the name as given, else its normalised form: lower case, runs of "-", "_"
and "." as one "-"), or 404 with {"message": "Not Found"}.

Commands on standard input, with --commands only (one JSON object a line,
one JSON answer a line on standard output; the program then ends at "quit"
or when its input closes, so a test's service never outlives the test):

    {"cmd": "fault", "status": 500, "body": "<html>...</html>",
     "content_type": "text/html", "delay_ms": 0, "path": "/api/v1/user/login",
     "count": 1}
        the next `count` replies (to `path` only, when given) get this status
        and body; with "delay_ms" alone the normal reply comes that late.
        "cut_after": N sends only the first N bytes of the reply (head
        included) and closes the connection; "cut_body": N the whole head
        (which promises the whole body) and N bytes of the body. Either
        works on the service's own reply too (no "status" and "body"), so
        what the call stored stays stored. A cut reply always lacks at
        least its last byte. "framing": "chunked" sends the body in chunks
        of 7 bytes, "close" without a length, ended by closing the
        connection (a cut counts the bytes as framed).
    {"cmd": "clear_faults"}
    {"cmd": "reset", "data": {...}}
        empties every table (the requests too), clears faults and redirects,
        then seeds "data" when given: a fresh service without a restart
    {"cmd": "redirect", "name": "Foo", "location": "/pypi/foo/json",
     "status": 301}
        the package look-up of `name` answers with a redirect
    {"cmd": "seed", "data": {...}}          the seed format above
    {"cmd": "token", "email": "..."}        issues a token: {"ok": true, "token": ...}
    {"cmd": "revoke", "email": "..."} / {"cmd": "revoke", "token": "..."}
    {"cmd": "quit"}
"""

import argparse
import base64
import hashlib
import hmac
import http.server
import json
import os
import re
import secrets
import shutil
import signal
import socket
import socketserver
import sqlite3
import ssl
import struct
import subprocess
import sys
import threading
import time
import traceback
import urllib.parse
import zlib

API = "/api/v1/user/"
TOKEN_REFUSED = "Oturumunuz geçersiz ya da süresi dolmuş. Lütfen yeniden giriş yapınız."
NO_INSTITUTION = "Kullanıcının kayıtlı olduğu bir kurum bulunamadı."
MAC_PATTERN = re.compile(r"^0x(0|[1-9a-f][0-9a-f]{0,11})$")
MAX_BODY = 64 * 1024 * 1024

SCHEMA = """
CREATE TABLE IF NOT EXISTS institutions(id INTEGER PRIMARY KEY, name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS teachers(id INTEGER PRIMARY KEY, fullname TEXT NOT NULL,
    email TEXT, institution_id INTEGER);
CREATE TABLE IF NOT EXISTS users(id INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE,
    fullname TEXT NOT NULL, password_hash TEXT NOT NULL, grp TEXT NOT NULL DEFAULT 'student',
    institution_id INTEGER, teacher_id INTEGER);
CREATE TABLE IF NOT EXISTS tokens(token TEXT PRIMARY KEY, user_id INTEGER NOT NULL,
    revoked INTEGER NOT NULL DEFAULT 0, created_at REAL NOT NULL);
CREATE TABLE IF NOT EXISTS logins(id INTEGER PRIMARY KEY, user_id INTEGER, mac_address TEXT,
    network_name TEXT, os_name TEXT, os_version TEXT, grp TEXT, at REAL);
CREATE TABLE IF NOT EXISTS files(id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL,
    name TEXT NOT NULL, content BLOB NOT NULL, uploaded_at REAL, UNIQUE(user_id, name));
CREATE TABLE IF NOT EXISTS upload_logs(id INTEGER PRIMARY KEY, user_id INTEGER, file_id INTEGER,
    name TEXT, content BLOB, at REAL);
CREATE TABLE IF NOT EXISTS assignments(id INTEGER PRIMARY KEY, user_id INTEGER, teacher_id INTEGER,
    file_name TEXT, content BLOB, mac_address TEXT, at REAL);
CREATE TABLE IF NOT EXISTS exams(id INTEGER PRIMARY KEY, name TEXT NOT NULL, exam_time TEXT,
    start_at REAL NOT NULL, due_at REAL NOT NULL, everyone INTEGER NOT NULL DEFAULT 1);
CREATE TABLE IF NOT EXISTS exam_learners(exam_id INTEGER, user_id INTEGER,
    PRIMARY KEY(exam_id, user_id));
CREATE TABLE IF NOT EXISTS questions(id INTEGER PRIMARY KEY, exam_id INTEGER NOT NULL,
    question TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS medias(id INTEGER PRIMARY KEY, question_id INTEGER NOT NULL,
    position INTEGER NOT NULL, file_name TEXT, data_uri TEXT);
CREATE TABLE IF NOT EXISTS attempts(exam_id INTEGER, user_id INTEGER, started_at REAL,
    finished_at REAL, PRIMARY KEY(exam_id, user_id));
CREATE TABLE IF NOT EXISTS submissions(id INTEGER PRIMARY KEY, exam_id INTEGER, user_id INTEGER,
    mac_address TEXT, file_name TEXT, content BLOB, log_name TEXT, log_content BLOB, at REAL);
CREATE TABLE IF NOT EXISTS requests(id INTEGER PRIMARY KEY, at REAL, method TEXT, path TEXT,
    content_type TEXT, authorization TEXT, user_agent TEXT, cookie TEXT, body_length INTEGER,
    raw_body BLOB, fields TEXT, parts TEXT);
"""


def log(text):
    print(text, file=sys.stderr, flush=True)


# ---------------------------------------------------------------- certificates

def openssl_program():
    found = shutil.which("openssl") or "/usr/bin/openssl"
    return found


def make_certificates(folder):
    ca_pem = os.path.join(folder, "ca.pem")
    ca_key = os.path.join(folder, "ca.key")
    server_pem = os.path.join(folder, "server.pem")
    server_key = os.path.join(folder, "server.key")
    if all(os.path.exists(p) for p in (ca_pem, ca_key, server_pem, server_key)):
        return ca_pem, server_pem, server_key
    openssl = openssl_program()
    old_mask = os.umask(0o077)
    try:
        def run(*args):
            subprocess.run([openssl, *args], check=True, stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE)
        ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
        run("req", "-x509", *ec, "-keyout", ca_key, "-out", ca_pem, "-days", "3650",
            "-subj", "/CN=KiVra deneme sunucusu kok sertifikasi",
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")
        csr = os.path.join(folder, "server.csr")
        run("req", "-new", *ec, "-keyout", server_key, "-out", csr, "-subj", "/CN=localhost")
        ext = os.path.join(folder, "server.ext")
        with open(ext, "w", encoding="ascii") as f:
            f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                    "basicConstraints=critical,CA:FALSE\n"
                    "keyUsage=critical,digitalSignature\n"
                    "extendedKeyUsage=serverAuth\n")
        run("x509", "-req", "-in", csr, "-CA", ca_pem, "-CAkey", ca_key,
            "-set_serial", str(secrets.randbits(63)), "-days", "825",
            "-extfile", ext, "-out", server_pem)
        os.remove(csr)
        os.remove(ext)
    finally:
        os.umask(old_mask)
    return ca_pem, server_pem, server_key


# ---------------------------------------------------------------- small helpers

def hash_password(password):
    salt = secrets.token_bytes(16)
    rounds = 20000
    digest = hashlib.pbkdf2_hmac("sha256", password.encode("utf-8"), salt, rounds)
    return "pbkdf2_sha256${}${}${}".format(rounds, salt.hex(), digest.hex())


def check_password(password, stored):
    try:
        scheme, rounds, salt, digest = stored.split("$")
        if scheme != "pbkdf2_sha256":
            return False
        got = hashlib.pbkdf2_hmac("sha256", password.encode("utf-8"), bytes.fromhex(salt),
                                  int(rounds))
        return hmac.compare_digest(got.hex(), digest)
    except (ValueError, TypeError):
        return False


def png_data_uri(seed_text):
    """A small solid 16x16 PNG whose colour follows `seed_text`."""
    colour = hashlib.sha256(seed_text.encode("utf-8")).digest()[:3]
    width = height = 16
    raw = b"".join(b"\x00" + colour * width for _ in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw))
           + chunk(b"IEND", b""))
    return "data:image/png;base64," + base64.b64encode(png).decode("ascii")


def local_time_text(seconds):
    if seconds is None:
        return None
    return time.strftime("%Y-%m-%d %H:%M:%S", time.localtime(seconds))


def decode_segment(segment):
    return urllib.parse.unquote_plus(segment, encoding="utf-8", errors="strict")


def parse_form(body):
    text = body.decode("ascii")  # an encoded form is ASCII
    fields = []
    if not text:
        return fields
    for pair in text.split("&"):
        name, sep, value = pair.partition("=")
        fields.append((decode_segment(name), decode_segment(value)))
    return fields


HEADER_ESCAPES = {"%25": "%", "%22": '"', "%0D": "\r", "%0A": "\n",
                  "%0d": "\r", "%0a": "\n"}


def unescape_parameter(text):
    return re.sub(r"%(25|22|0[dDaA])", lambda m: HEADER_ESCAPES[m.group(0)], text)


def parse_disposition(value):
    """form-data; name="..."; filename="..." -> (name, filename or None)."""
    params = {}
    for m in re.finditer(r';\s*([A-Za-z0-9_*-]+)="([^"]*)"', value):
        params[m.group(1).lower()] = unescape_parameter(m.group(2))
    return params.get("name"), params.get("filename")


def parse_multipart(content_type, body):
    m = re.search(r'boundary="?([^";]+)"?', content_type)
    if not m:
        raise ValueError("multipart boundary missing")
    boundary = b"--" + m.group(1).encode("latin-1")
    pieces = body.split(boundary)
    if len(pieces) < 3 or not pieces[-1].startswith(b"--"):
        raise ValueError("multipart body not closed")
    parts = []
    for piece in pieces[1:-1]:
        if not piece.startswith(b"\r\n") or not piece.endswith(b"\r\n"):
            raise ValueError("multipart part malformed")
        piece = piece[2:-2]
        head, sep, content = piece.partition(b"\r\n\r\n")
        if not sep:
            raise ValueError("multipart part without headers")
        headers = {}
        for line in head.decode("utf-8").split("\r\n"):
            key, colon, value = line.partition(":")
            if not colon:
                raise ValueError("multipart header malformed")
            headers[key.strip().lower()] = value.strip()
        name, filename = parse_disposition(headers.get("content-disposition", ""))
        if name is None:
            raise ValueError("multipart part without name")
        parts.append({"name": name, "filename": filename,
                      "content_type": headers.get("content-type"),
                      "headers": sorted(headers.keys()), "content": content})
    return parts


class Refusal(Exception):
    def __init__(self, description, status=400):
        super().__init__(description)
        self.description = description
        self.status = status


# ---------------------------------------------------------------- the store

class Store:
    def __init__(self, path):
        self.lock = threading.RLock()
        self.db = sqlite3.connect(path, check_same_thread=False, isolation_level=None)
        self.db.row_factory = sqlite3.Row
        self.db.execute("PRAGMA busy_timeout = 5000")
        self.db.executescript(SCHEMA)

    def q(self, sql, *args):
        return self.db.execute(sql, args)

    def one(self, sql, *args):
        return self.db.execute(sql, args).fetchone()

    def user_by_email(self, email):
        return self.one("SELECT * FROM users WHERE email = ?", email)

    def issue_token(self, user_id):
        token = secrets.token_hex(24)
        self.q("INSERT INTO tokens(token, user_id, created_at) VALUES (?, ?, ?)",
               token, user_id, time.time())
        return token

    def reset(self):
        """Empties every table; the certificates and the package folder stay."""
        with self.lock:
            names = [r["name"] for r in self.q(
                "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'").fetchall()]
            self.q("BEGIN")
            try:
                for name in names:
                    self.q('DELETE FROM "{}"'.format(name.replace('"', '""')))
                self.q("COMMIT")
            except BaseException:
                self.q("ROLLBACK")
                raise

    def seed(self, data):
        now = time.time()
        with self.lock:
            self.q("BEGIN")
            try:
                self._seed(data, now)
                self.q("COMMIT")
            except BaseException:
                self.q("ROLLBACK")
                raise

    def _seed(self, data, now):
        if not isinstance(data, dict):
            raise ValueError("seed must be a JSON object")
        for inst in data.get("institutions", []):
            self.q("INSERT OR REPLACE INTO institutions(id, name) VALUES (?, ?)",
                   inst.get("id"), inst["name"])
        for t in data.get("teachers", []):
            self.q("INSERT OR REPLACE INTO teachers(id, fullname, email, institution_id) "
                   "VALUES (?, ?, ?, ?)", t.get("id"), t["fullname"], t.get("email"),
                   t.get("institution"))
        for learner in data.get("learners", []):
            email = learner["email"]
            pw = hash_password(learner.get("password", ""))
            old = self.user_by_email(email)
            if old:
                self.q("UPDATE users SET fullname=?, password_hash=?, institution_id=?, "
                       "teacher_id=? WHERE id=?", learner.get("fullname", ""), pw,
                       learner.get("institution"), learner.get("teacher"), old["id"])
                uid = old["id"]
            else:
                uid = self.q("INSERT INTO users(email, fullname, password_hash, institution_id, "
                             "teacher_id) VALUES (?, ?, ?, ?, ?)", email,
                             learner.get("fullname", ""), pw, learner.get("institution"),
                             learner.get("teacher")).lastrowid
            if learner.get("token"):
                self.q("INSERT OR REPLACE INTO tokens(token, user_id, revoked, created_at) "
                       "VALUES (?, ?, 0, ?)", learner["token"], uid, now)
            for f in learner.get("files", []):
                content = f.get("content", "")
                if isinstance(content, str):
                    content = content.encode("utf-8")
                self.q("INSERT OR REPLACE INTO files(user_id, name, content, uploaded_at) "
                       "VALUES (?, ?, ?, ?)", uid, f["name"], content, now)
        for exam in data.get("exams", []):
            exam_time = exam.get("exam_time", 30)
            everyone = 0 if "learners" in exam else 1
            eid = exam.get("id")
            if eid is not None:
                self.q("DELETE FROM exam_learners WHERE exam_id=?", eid)
                for row in self.q("SELECT id FROM questions WHERE exam_id=?", eid).fetchall():
                    self.q("DELETE FROM medias WHERE question_id=?", row["id"])
                self.q("DELETE FROM questions WHERE exam_id=?", eid)
            eid = self.q("INSERT OR REPLACE INTO exams(id, name, exam_time, start_at, due_at, "
                         "everyone) VALUES (?, ?, ?, ?, ?, ?)", eid, exam["name"],
                         json.dumps(exam_time, ensure_ascii=False),
                         now + float(exam.get("start", -600)),
                         now + float(exam.get("due", 3600)), everyone).lastrowid
            for email in exam.get("learners", []):
                user = self.user_by_email(email)
                if not user:
                    raise ValueError("unknown learner in exam: " + email)
                self.q("INSERT OR IGNORE INTO exam_learners(exam_id, user_id) VALUES (?, ?)",
                       eid, user["id"])
            for email, offset in exam.get("started", {}).items():
                user = self.user_by_email(email)
                if not user:
                    raise ValueError("unknown learner in exam: " + email)
                self.q("INSERT OR REPLACE INTO attempts(exam_id, user_id, started_at) "
                       "VALUES (?, ?, ?)", eid, user["id"], now + float(offset))
            questions = exam["questions"] if "questions" in exam else [exam.get("question", {})]
            for question in questions:
                qid = self.q("INSERT OR REPLACE INTO questions(id, exam_id, question) VALUES (?, ?, ?)",
                             question.get("id"), eid, question.get("question", "")).lastrowid
                for pos, media in enumerate(question.get("medias", [])):
                    name = media.get("file_name")
                    data_uri = media.get("data")
                    if name is not None and data_uri is None:
                        data_uri = png_data_uri(name)
                    self.q("INSERT INTO medias(question_id, position, file_name, data_uri) "
                           "VALUES (?, ?, ?, ?)", qid, pos, name, data_uri)


# ---------------------------------------------------------------- faults

class Faults:
    def __init__(self):
        self.lock = threading.Lock()
        self.items = []
        self.redirects = {}

    def add(self, fault):
        with self.lock:
            fault = dict(fault)
            fault["count"] = int(fault.get("count", 1))
            self.items.append(fault)

    def clear(self):
        with self.lock:
            self.items = []
            self.redirects = {}

    def take(self, path):
        with self.lock:
            for fault in self.items:
                want = fault.get("path")
                if want is None or path == want or path.split("?")[0] == want:
                    fault["count"] -= 1
                    if fault["count"] <= 0:
                        self.items.remove(fault)
                    return fault
        return None


# ---------------------------------------------------------------- the server

class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, address, handler, context, store, faults, packages):
        super().__init__(address, handler)
        self.context = context
        self.store = store
        self.faults = faults
        self.packages = packages

    def finish_request(self, request, client_address):
        # The handshake runs on the connection's own thread, so a client that
        # never finishes it holds up nobody else.
        request.settimeout(30)
        # TLS 1.3 sends its session tickets in segments of their own; without
        # this the second waits for the client's delayed acknowledgement
        # (about 40 ms on every call).
        request.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        try:
            tls = self.context.wrap_socket(request, server_side=True)
        except (ssl.SSLError, OSError) as e:
            log("handshake refused: {}".format(e))
            return
        try:
            self.RequestHandlerClass(tls, client_address, self)
        finally:
            try:
                tls.close()
            except OSError:
                pass

    def handle_error(self, request, client_address):
        log("connection error: " + traceback.format_exc().strip().splitlines()[-1])


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "KivraStandIn/1"

    def log_message(self, fmt, *args):
        log("%s %s" % (self.address_string(), fmt % args))

    # ------------------------------------------------------------ plumbing

    def read_body(self):
        length = self.headers.get("Content-Length")
        if self.headers.get("Transfer-Encoding", "").lower() == "chunked":
            data = b""
            while True:
                size = int(self.rfile.readline().strip().split(b";")[0], 16)
                if size == 0:
                    self.rfile.readline()
                    return data
                data += self.rfile.read(size)
                self.rfile.readline()
                if len(data) > MAX_BODY:
                    raise Refusal("İstek çok büyük.", 413)
        if not length:
            return b""
        n = int(length)
        if n < 0 or n > MAX_BODY:
            raise Refusal("İstek çok büyük.", 413)
        return self.rfile.read(n)

    # A fault may cut the reply: (bytes of the whole reply, or None) and
    # (bytes of the body after the whole head, or None).
    cut_after = None
    cut_body = None
    # A fault may also frame the body otherwise: "chunked" (7-byte chunks)
    # or "close" (no length; the body ends with the connection).
    framing = None

    def send(self, status, body, content_type, extra_headers=None):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        if self.framing == "chunked":
            self.send_header("Transfer-Encoding", "chunked")
            body = b"".join(b"%x\r\n%s\r\n" % (len(body[i:i + 7]), body[i:i + 7])
                            for i in range(0, len(body), 7)) + b"0\r\n\r\n"
        elif self.framing == "close":
            self.send_header("Connection", "close")
            self.close_connection = True
        else:
            self.send_header("Content-Length", str(len(body)))
        self.send_header("Set-Cookie", "kivra_standin=" + secrets.token_hex(8) + "; Path=/")
        for k, v in (extra_headers or {}).items():
            self.send_header(k, v)
        if self.command == "HEAD":
            body = b""
        if self.cut_after is not None or self.cut_body is not None:
            # The head promises the whole body; the connection closes after
            # part of the reply, as a dropped line or a dying proxy leaves it.
            head = b"".join(self._headers_buffer) + b"\r\n"
            self._headers_buffer = []
            whole = head + body
            end = self.cut_after if self.cut_after is not None else len(head) + self.cut_body
            self.wfile.write(whole[:max(0, min(end, len(whole) - 1))])
            self.wfile.flush()
            self.close_connection = True
            log("reply cut after {} of {} bytes".format(max(0, min(end, len(whole) - 1)), len(whole)))
            return
        self.end_headers()
        self.wfile.write(body)

    def send_error(self, code, message=None, explain=None):
        # The toolkit's own error pages are HTML; this service never sends HTML.
        body = json.dumps({"ok": False, "description": "İstek anlaşılamadı: {} {}".format(
            code, message or "")}, ensure_ascii=False).encode("utf-8")
        self.close_connection = True
        if self.request_version == "HTTP/0.9":  # a line that was no request at all
            self.request_version = "HTTP/1.1"
        try:
            self.send_response(code, message)
            self.send_header("Content-Type", "application/json; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Connection", "close")
            self.end_headers()
            if self.command != "HEAD" and code >= 200 and code not in (204, 304):
                self.wfile.write(body)
        except OSError:
            pass

    def send_json(self, status, obj):
        self.send(status, json.dumps(obj, ensure_ascii=False).encode("utf-8"),
                  "application/json; charset=utf-8")

    def ok(self, result, description=""):
        self.send_json(200, {"ok": True, "description": description, "result": result})

    def record(self, body, fields, parts, user_id=None):
        ct = self.headers.get("Content-Type", "")
        raw = None
        if ct.startswith("application/x-www-form-urlencoded"):
            raw = re.sub(rb"(^|&)password=[^&]*", rb"\1password=%2A%2A%2A", body)
        safe_fields = [[n, "***" if n == "password" else v] for n, v in fields]
        safe_parts = [{"name": p["name"], "filename": p["filename"],
                       "content_type": p["content_type"], "headers": p["headers"],
                       "size": len(p["content"])} for p in parts]
        store = self.server.store
        with store.lock:
            store.q("INSERT INTO requests(at, method, path, content_type, authorization, user_agent, "
                    "cookie, body_length, raw_body, fields, parts) VALUES (?,?,?,?,?,?,?,?,?,?,?)",
                    time.time(), self.command, self.path, ct or None,
                    self.headers.get("Authorization"), self.headers.get("User-Agent"),
                    self.headers.get("Cookie"), len(body), raw,
                    json.dumps(safe_fields, ensure_ascii=False),
                    json.dumps(safe_parts, ensure_ascii=False))

    def apply_fault(self):
        fault = self.server.faults.take(self.path)
        if not fault:
            return False
        delay = float(fault.get("delay_ms", 0)) / 1000.0
        if delay > 0:
            time.sleep(delay)
        if fault.get("cut_after") is not None:
            self.cut_after = int(fault["cut_after"])
        if fault.get("cut_body") is not None:
            self.cut_body = int(fault["cut_body"])
        if fault.get("framing") in ("chunked", "close"):
            self.framing = fault["framing"]
        if "status" not in fault and "body" not in fault:
            return False  # only late, or cut: the service's own reply
        body = fault.get("body", "")
        if not isinstance(body, str):
            body = json.dumps(body, ensure_ascii=False)
        try:
            self.send(int(fault.get("status", 200)), body.encode("utf-8"),
                      fault.get("content_type", "application/json; charset=utf-8"))
        except OSError:
            pass
        return True

    # ------------------------------------------------------------ verbs

    def do_GET(self):
        try:
            try:
                self.read_body()
            except (Refusal, ValueError):
                pass
            self.record(b"", [], [])
            if self.apply_fault():
                return
            path = self.path.split("?")[0]
            m = re.fullmatch(r"/pypi/([^/]+)/json/?", path)
            if m:
                return self.package(m.group(1))
            if path.startswith(API):
                return self.send_json(405, {"ok": False, "description": "Bu işlem yalnızca POST ile yapılır."})
            self.send_json(404, {"message": "Not Found"})
        except OSError:
            pass

    def do_POST(self):
        try:
            self.handle_post()
        except OSError:
            pass  # the client went away (a time-out on its side)

    def handle_post(self):
        store = self.server.store
        fields, parts, body = [], [], b""
        try:
            body = self.read_body()
            ct = self.headers.get("Content-Type", "")
            try:
                if ct.startswith("multipart/form-data"):
                    parts = parse_multipart(ct, body)
                    fields = [(p["name"], p["content"].decode("utf-8"))
                              for p in parts if p["filename"] is None]
                elif body:
                    fields = parse_form(body)
            except (ValueError, UnicodeDecodeError) as e:
                self.record(body, [], [])
                raise Refusal("İstek okunamadı: {}".format(e))
            self.record(body, fields, parts)
            if self.apply_fault():
                return
            path = self.path.split("?")[0]
            if not path.startswith(API):
                raise Refusal("Böyle bir işlem yok.", 404)
            route = path[len(API):]
            with store.lock:
                self.dispatch(route, body, dict(fields), fields, parts)
        except Refusal as r:
            self.send_json(r.status, {"ok": False, "description": r.description})
        except OSError:
            raise
        except Exception:
            log(traceback.format_exc())
            self.send_json(500, {"ok": False, "description": "Sunucuda bir hata oluştu."})

    # ------------------------------------------------------------ routing

    def dispatch(self, route, body, form, fields, parts):
        routes = {
            "login": self.login,
            "signup": self.signup,
            "info": self.info,
            "file/uploadedFiles": self.uploaded_files,
            "file/upload": self.upload,
            "institution/student/info": self.institution,
            "student/assignments": self.assignments,
            "student/exams": self.exams,
        }
        if route in routes:
            return routes[route](body, form, parts)
        for prefix, handler in (("file/download/", self.download), ("file/remove/", self.remove),
                                ("student/media/", self.media)):
            if route.startswith(prefix) and len(route) > len(prefix):
                try:
                    name = decode_segment(route[len(prefix):])
                except UnicodeDecodeError:
                    raise Refusal("Dosya adı okunamadı.")
                return handler(name, form, parts)
        raise Refusal("Böyle bir işlem yok.", 404)

    def user(self):
        header = self.headers.get("Authorization", "")
        if not header.startswith("Bearer "):
            raise Refusal(TOKEN_REFUSED, 401)
        token = header[len("Bearer "):]
        row = self.server.store.one(
            "SELECT users.* FROM tokens JOIN users ON users.id = tokens.user_id "
            "WHERE tokens.token = ? AND tokens.revoked = 0", token)
        if not row:
            raise Refusal(TOKEN_REFUSED, 401)
        return row

    @staticmethod
    def need(form, *names):
        for n in names:
            if n not in form:
                raise Refusal("Eksik alan: {}".format(n))

    @staticmethod
    def need_mac(form):
        mac = form.get("mac_address")
        if mac is None or not MAC_PATTERN.match(mac):
            raise Refusal("Cihaz bilgisi (mac_address) eksik ya da hatalı.")
        return mac

    @staticmethod
    def file_part(parts, name, required=True):
        found = [p for p in parts if p["name"] == name and p["filename"] is not None]
        if not found:
            if required:
                raise Refusal("Eksik dosya: {}".format(name))
            return None
        return found[0]

    # ------------------------------------------------------------ account

    def login(self, body, form, parts):
        store = self.server.store
        self.need(form, "email", "password")
        mac = self.need_mac(form)
        user = store.user_by_email(form["email"])
        if not user or not check_password(form["password"], user["password_hash"]):
            raise Refusal("E-posta adresi ya da şifre hatalı.", 401)
        store.q("INSERT INTO logins(user_id, mac_address, network_name, os_name, os_version, grp, at) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)", user["id"], mac, form.get("network_name"),
                form.get("os_name"), form.get("os_version"), form.get("group"), time.time())
        token = store.issue_token(user["id"])
        self.ok({"token": token, "user_fullname": user["fullname"], "email": user["email"]})

    def signup(self, body, form, parts):
        store = self.server.store
        self.need(form, "group", "user_fullname", "email", "password")
        if form["group"] != "student":
            raise Refusal("Yalnızca öğrenci hesabı açılabilir.")
        if not form["email"].strip() or "@" not in form["email"]:
            raise Refusal("Geçerli bir e-posta adresi giriniz.")
        if store.user_by_email(form["email"]):
            raise Refusal("Bu e-posta adresiyle açılmış bir hesap zaten var.", 409)
        store.q("INSERT INTO users(email, fullname, password_hash) VALUES (?, ?, ?)",
                form["email"], form["user_fullname"], hash_password(form["password"]))
        self.ok({"message": "Hesabınız oluşturuldu. Şimdi giriş yapabilirsiniz."})

    def info(self, body, form, parts):
        user = self.user()
        self.need_mac(form)
        self.ok({"user_fullname": user["fullname"], "email": user["email"], "group": user["grp"]})

    # ------------------------------------------------------------ cloud files

    def uploaded_files(self, body, form, parts):
        user = self.user()
        self.need_mac(form)
        rows = self.server.store.q("SELECT name FROM files WHERE user_id = ? ORDER BY id",
                                   user["id"]).fetchall()
        self.ok({"files": [r["name"] for r in rows]})

    def upload(self, body, form, parts):
        store = self.server.store
        user = self.user()
        self.need_mac(form)
        part = self.file_part(parts, "file")
        if not part["filename"]:
            raise Refusal("Dosya adı boş olamaz.")
        now = time.time()
        store.q("DELETE FROM files WHERE user_id = ? AND name = ?", user["id"], part["filename"])
        fid = store.q("INSERT INTO files(user_id, name, content, uploaded_at) VALUES (?, ?, ?, ?)",
                      user["id"], part["filename"], part["content"], now).lastrowid
        logs = self.file_part(parts, "logs", required=False)
        if logs:
            store.q("INSERT INTO upload_logs(user_id, file_id, name, content, at) VALUES (?, ?, ?, ?, ?)",
                    user["id"], fid, logs["filename"], logs["content"], now)
        self.ok({"message": "Dosyanız buluta yüklendi."})

    def download(self, name, form, parts):
        user = self.user()
        self.need_mac(form)
        row = self.server.store.one("SELECT content FROM files WHERE user_id = ? AND name = ?",
                                    user["id"], name)
        if not row:
            raise Refusal("Dosya bulunamadı.", 404)
        self.send(200, bytes(row["content"]), "application/octet-stream")

    def remove(self, name, form, parts):
        store = self.server.store
        user = self.user()
        self.need_mac(form)
        cur = store.q("DELETE FROM files WHERE user_id = ? AND name = ?", user["id"], name)
        if cur.rowcount == 0:
            raise Refusal("Dosya bulunamadı.", 404)
        self.ok({"message": "Dosya buluttan silindi."})

    # ------------------------------------------------------------ teacher

    def institution(self, body, form, parts):
        user = self.user()
        store = self.server.store
        inst = store.one("SELECT * FROM institutions WHERE id = ?", user["institution_id"])
        if user["institution_id"] is None or not inst:
            raise Refusal(NO_INSTITUTION, 404)
        teacher = store.one("SELECT * FROM teachers WHERE id = ?", user["teacher_id"])
        self.ok({"data": {"institution_id": inst["id"], "institution_name": inst["name"],
                          "teacher_id": teacher["id"] if teacher else None,
                          "teacher_name": teacher["fullname"] if teacher else None}})

    def assignments(self, body, form, parts):
        user = self.user()
        mac = self.need_mac(form)
        self.need(form, "teacher_id")
        if user["teacher_id"] is None or form["teacher_id"] != str(user["teacher_id"]):
            raise Refusal("Bu öğretmene ödev gönderemezsiniz.", 403)
        part = self.file_part(parts, "file")
        self.server.store.q(
            "INSERT INTO assignments(user_id, teacher_id, file_name, content, mac_address, at) "
            "VALUES (?, ?, ?, ?, ?, ?)", user["id"], user["teacher_id"], part["filename"],
            part["content"], mac, time.time())
        self.ok({"message": "Ödeviniz öğretmeninize gönderildi."})

    # ------------------------------------------------------------ exams

    def visible_exam(self, user, exam_id):
        try:
            eid = int(exam_id)
        except (TypeError, ValueError):
            raise Refusal("Sınav bulunamadı.", 404)
        exam = self.server.store.one(
            "SELECT * FROM exams WHERE id = ? AND (everyone = 1 OR id IN "
            "(SELECT exam_id FROM exam_learners WHERE user_id = ?))", eid, user["id"])
        if not exam:
            raise Refusal("Sınav bulunamadı.", 404)
        return exam

    def attempt(self, exam_id, user_id):
        return self.server.store.one("SELECT * FROM attempts WHERE exam_id = ? AND user_id = ?",
                                     exam_id, user_id)

    def exams(self, body, form, parts):
        user = self.user()
        if not body:
            return self.exam_list(user)
        ct = self.headers.get("Content-Type", "")
        if ct.startswith("multipart/form-data") and "finish_exam_id" in form:
            return self.exam_finish(user, form, parts)
        if ct.startswith("application/x-www-form-urlencoded") and "start_exam_id" in form:
            return self.exam_start(user, form)
        raise Refusal("Sınav isteği anlaşılamadı.")

    def exam_list(self, user):
        store = self.server.store
        rows = store.q("SELECT * FROM exams WHERE everyone = 1 OR id IN "
                       "(SELECT exam_id FROM exam_learners WHERE user_id = ?) ORDER BY id",
                       user["id"]).fetchall()
        data = []
        for exam in rows:
            att = self.attempt(exam["id"], user["id"])
            data.append({"exam_id": exam["id"], "exam_name": exam["name"],
                         "exam_time": json.loads(exam["exam_time"]),
                         "start_date": local_time_text(exam["start_at"]),
                         "due_date": local_time_text(exam["due_at"]),
                         "started_at": local_time_text(att["started_at"]) if att else None})
        self.ok({"data": data})

    def exam_start(self, user, form):
        store = self.server.store
        exam = self.visible_exam(user, form["start_exam_id"])
        now = time.time()
        if not (exam["start_at"] < now < exam["due_at"]):
            raise Refusal("Bu sınav şu anda açık değil.", 403)
        if self.attempt(exam["id"], user["id"]):
            raise Refusal("Bu sınava daha önce başladınız.", 409)
        store.q("INSERT INTO attempts(exam_id, user_id, started_at) VALUES (?, ?, ?)",
                exam["id"], user["id"], now)
        questions = store.q("SELECT * FROM questions WHERE exam_id = ? ORDER BY id",
                            exam["id"]).fetchall()
        medias = [{"file_name": m["file_name"]} for m in store.q(
            "SELECT medias.file_name FROM medias JOIN questions ON questions.id = medias.question_id "
            "WHERE questions.exam_id = ? ORDER BY questions.id, medias.position",
            exam["id"]).fetchall()]
        # The start reply carries one question: several go into it as a
        # numbered list, their images one after another.
        if len(questions) > 1:
            text = "<ol>" + "".join("<li>" + q["question"] + "</li>" for q in questions) + "</ol>"
        else:
            text = questions[0]["question"] if questions else ""
        self.ok({"data": {
            "exam": {"exam_id": exam["id"], "exam_name": exam["name"],
                     "exam_time": json.loads(exam["exam_time"])},
            "question": {"id": questions[0]["id"] if questions else None,
                         "question": text,
                         "medias": medias}}})

    def exam_finish(self, user, form, parts):
        store = self.server.store
        mac = self.need_mac(form)
        exam = self.visible_exam(user, form["finish_exam_id"])
        att = self.attempt(exam["id"], user["id"])
        if not att:
            raise Refusal("Bu sınava başlamadınız.", 409)
        if att["finished_at"] is not None:
            raise Refusal("Bu sınav zaten tamamlandı.", 409)
        answer = self.file_part(parts, "file")
        logs = self.file_part(parts, "logs")
        now = time.time()
        store.q("INSERT INTO submissions(exam_id, user_id, mac_address, file_name, content, "
                "log_name, log_content, at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)", exam["id"],
                user["id"], mac, answer["filename"], answer["content"], logs["filename"],
                logs["content"], now)
        store.q("UPDATE attempts SET finished_at = ? WHERE exam_id = ? AND user_id = ?",
                now, exam["id"], user["id"])
        self.ok({"message": "Sınavınız teslim alındı."})

    def media(self, name, form, parts):
        store = self.server.store
        user = self.user()
        self.need(form, "exam_id", "question_id")
        exam = self.visible_exam(user, form["exam_id"])
        # The start reply names the exam's first question; the images of all
        # its questions are served under that name.
        first = store.one("SELECT id FROM questions WHERE exam_id = ? ORDER BY id", exam["id"])
        row = None
        if first and str(first["id"]) == form["question_id"]:
            row = store.one("SELECT medias.data_uri FROM medias JOIN questions ON "
                            "questions.id = medias.question_id WHERE questions.exam_id = ? AND "
                            "medias.file_name = ? ORDER BY questions.id, medias.position",
                            exam["id"], name)
        if not row:
            raise Refusal("Görsel bulunamadı.", 404)
        self.send(200, row["data_uri"].encode("utf-8"), "text/plain; charset=utf-8")

    # ------------------------------------------------------------ package index

    def package(self, segment):
        try:
            name = urllib.parse.unquote(segment, errors="strict")
        except UnicodeDecodeError:
            return self.send_json(404, {"message": "Not Found"})
        redirect = self.server.faults.redirects.get(name)
        if redirect:
            return self.send(int(redirect.get("status", 301)), b"", "text/plain",
                             {"Location": redirect["location"]})
        folder = self.server.packages
        normal = re.sub(r"[-_.]+", "-", name).lower()
        for candidate in (name, normal):
            if "/" in candidate or "\\" in candidate or candidate.startswith(".") or "\0" in candidate:
                continue
            path = os.path.join(folder, candidate + ".json")
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    return self.send(200, f.read(), "application/json")
        self.send_json(404, {"message": "Not Found"})


# ---------------------------------------------------------------- commands

def command_loop(store, faults, server):
    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        try:
            cmd = json.loads(line)
            kind = cmd.get("cmd")
            answer = {"ok": True}
            if kind == "fault":
                faults.add(cmd)
            elif kind == "reset":
                faults.clear()
                store.reset()
                if cmd.get("data") is not None:
                    store.seed(cmd["data"])
            elif kind == "clear_faults":
                faults.clear()
            elif kind == "redirect":
                with faults.lock:
                    faults.redirects[cmd["name"]] = cmd
            elif kind == "seed":
                store.seed(cmd["data"])
            elif kind == "token":
                with store.lock:
                    user = store.user_by_email(cmd["email"])
                    if not user:
                        raise ValueError("unknown learner: " + cmd["email"])
                    answer["token"] = store.issue_token(user["id"])
            elif kind == "revoke":
                with store.lock:
                    if "token" in cmd:
                        store.q("UPDATE tokens SET revoked = 1 WHERE token = ?", cmd["token"])
                    else:
                        store.q("UPDATE tokens SET revoked = 1 WHERE user_id = "
                                "(SELECT id FROM users WHERE email = ?)", cmd["email"])
            elif kind == "quit":
                print(json.dumps(answer), flush=True)
                break
            else:
                raise ValueError("unknown command: {}".format(kind))
        except Exception as e:  # an answer for every line, whatever went wrong
            answer = {"ok": False, "error": str(e)}
        print(json.dumps(answer, ensure_ascii=False), flush=True)
    server.shutdown()


def main():
    parser = argparse.ArgumentParser(description="KiVra web service stand-in")
    parser.add_argument("--data", required=True, help="folder for certificates and data")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--seed", help="seed file (JSON)")
    parser.add_argument("--packages", help="folder of package index replies")
    parser.add_argument("--commands", action="store_true",
                        help="read commands on standard input; end when it closes")
    args = parser.parse_args()

    data = os.path.abspath(args.data)
    os.makedirs(data, mode=0o700, exist_ok=True)
    packages = os.path.abspath(args.packages) if args.packages else os.path.join(data, "pypi")
    os.makedirs(packages, exist_ok=True)
    try:
        ca_pem, server_pem, server_key = make_certificates(data)
    except (OSError, subprocess.CalledProcessError) as e:
        detail = getattr(e, "stderr", b"") or b""
        log("certificates could not be made: {} {}".format(e, detail.decode("utf-8", "replace")))
        return 2

    store = Store(os.path.join(data, "service.db"))
    if args.seed:
        with open(args.seed, encoding="utf-8") as f:
            store.seed(json.load(f))

    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(server_pem, server_key)

    faults = Faults()
    server = Server(("127.0.0.1", args.port), Handler, context, store, faults, packages)
    port = server.server_address[1]
    print("URL https://127.0.0.1:{}".format(port), flush=True)
    print("CA {}".format(ca_pem), flush=True)

    if args.commands:
        threading.Thread(target=command_loop, args=(store, faults, server), daemon=True).start()

    def stop(signum, frame):
        # From a thread of its own: serve_forever ends at its next poll.
        threading.Thread(target=server.shutdown, daemon=True).start()

    signal.signal(signal.SIGTERM, stop)
    try:
        server.serve_forever(poll_interval=0.2)
    except KeyboardInterrupt:
        pass
    server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
