#!/usr/bin/python3
"""FTP server for members' photo uploads.

A member logs in with its own club nick and password and may store one file, NICK.jpg. Logins are
checked and uploads are published by brix-services, asked on loopback through its hook (with a
shared secret); the photo appears at /photos/NICK.jpg only when it is a JPEG of 200 x 250.
Run with the system Python (/usr/bin/python3), which has pyftpdlib.
"""

import argparse
import logging
import os
import shutil
import signal
import sys
import tempfile
import urllib.error
import urllib.parse
import urllib.request

from pyftpdlib.authorizers import AuthenticationFailed, DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer


class Hook:
    def __init__(self, services, secret):
        self.services = services.rstrip("/")
        self.secret = secret

    def post(self, path, body, headers):
        request = urllib.request.Request(self.services + path, data=body, method="POST")
        request.add_header("X-Brix-Hook", self.secret)
        for name, value in headers.items():
            request.add_header(name, value)
        try:
            with urllib.request.urlopen(request, timeout=10) as reply:
                return reply.status, reply.read().decode("cp1251", "replace").strip()
        except urllib.error.HTTPError as error:
            return error.code, error.read().decode("cp1251", "replace").strip()
        except OSError as error:
            return 503, "services unreachable: %s" % error


class ServicesAuthorizer(DummyAuthorizer):
    """Users exist only while the services vouch for them; each gets an empty spool folder."""

    def __init__(self, hook, spool):
        super().__init__()
        self.hook = hook
        self.spool = spool

    def validate_authentication(self, username, password, handler):
        body = urllib.parse.urlencode({"nick": username, "pw": password}).encode()
        status, text = self.hook.post(
            "/ftp/login", body,
            {"Content-Type": "application/x-www-form-urlencoded",
             "X-Brix-Client": handler.remote_ip})
        if status != 200 or not text.startswith("ok "):
            raise AuthenticationFailed("Authentication failed.")
        handler.brix_nick = text[3:]
        home = os.path.join(self.spool, handler.brix_nick.lower())
        os.makedirs(home, exist_ok=True)
        if self.has_user(username):
            self.remove_user(username)
        # Change folder, list and store: nothing can be read back or deleted.
        self.add_user(username, "", home, perm="elw")


class PhotoDTP(DTPHandler):
    def close(self):
        # Publish before the transfer's final reply, so a refused photo is reported to the client.
        if (not self._closed and self.receive and self.transfer_finished and self._resp
                and self.file_obj is not None):
            if not self.file_obj.closed:
                self.file_obj.flush()
            ok, message = self.cmd_channel.publish(self.file_obj.name)
            if not ok:
                self._resp = ("550 " + message, logging.info)
        super().close()


class PhotoHandler(FTPHandler):
    dtp_handler = PhotoDTP
    hook = None
    banner = "Brix photo upload"

    def ftp_STOR(self, file, mode="w"):
        nick = getattr(self, "brix_nick", "")
        if os.path.basename(file).lower() != nick.lower() + ".jpg" or "a" in mode:
            self.respond("550 Only your own photo, %s.jpg, can be stored." % nick)
            return None
        return super().ftp_STOR(file, mode)

    def ftp_APPE(self, file):
        self.respond("550 Appending is not allowed.")

    def ftp_STOU(self, line):
        self.respond("550 Store your photo as NICK.jpg.")

    def publish(self, path):
        try:
            with open(path, "rb") as f:
                data = f.read(512 * 1024 + 1)
        except OSError:
            return False, "Upload failed."
        status, text = self.hook.post(
            "/ftp/photo", data,
            {"Content-Type": "application/octet-stream", "X-Brix-Nick": self.brix_nick})
        return status == 200, text if status != 200 else "ok"

    def on_file_received(self, file):
        _remove(file)

    def on_incomplete_file_received(self, file):
        _remove(file)


def _remove(path):
    try:
        os.remove(path)
    except OSError:
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--listen", default="127.0.0.1:2121")
    parser.add_argument("--services", default="http://127.0.0.1:7474")
    parser.add_argument("--hook-secret-file", required=True)
    parser.add_argument("--spool", help="folder for uploads in progress (default: a new temp folder)")
    parser.add_argument("--passive-ports", default="", help="FIRST-LAST")
    args = parser.parse_args()

    logging.basicConfig(level=logging.INFO, format="brix-ftpd: %(message)s")
    with open(args.hook_secret_file) as f:
        secret = f.readline().strip()
    spool = args.spool or tempfile.mkdtemp(prefix="brix-ftp-")
    os.makedirs(spool, exist_ok=True)

    PhotoHandler.hook = Hook(args.services, secret)
    PhotoHandler.authorizer = ServicesAuthorizer(PhotoHandler.hook, spool)
    PhotoHandler.permit_foreign_addresses = False
    if args.passive_ports:
        first, last = (int(p) for p in args.passive_ports.split("-"))
        PhotoHandler.passive_ports = range(first, last + 1)
    host, port = args.listen.rsplit(":", 1)
    server = FTPServer((host, int(port)), PhotoHandler)
    server.max_cons = 64
    server.max_cons_per_ip = 8
    # SIGTERM ends the loop like Ctrl-C: connections are closed and the spool is removed.
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(0))
    try:
        server.serve_forever(handle_exit=True)
    finally:
        if not args.spool:
            shutil.rmtree(spool, ignore_errors=True)


if __name__ == "__main__":
    main()
