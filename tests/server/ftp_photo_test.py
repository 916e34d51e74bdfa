#!/usr/bin/python3
"""Photo upload through the real FTP server: a member may store only its own photo, and only a
200 x 250 JPEG is published at /photos/NICK.jpg. Usage: ftp_photo_test.py BRIX_SERVICES BRIX_FTPD"""

import ftplib
import io
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.parse
import urllib.request

SERVICES_BIN, FTPD = sys.argv[1], sys.argv[2]


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def picture(folder, name, size, fmt):
    path = os.path.join(folder, name)
    subprocess.run(["convert", "-size", size, "xc:orange", "-fill", "blue",
                    "-draw", "circle 100,125 100,60", fmt + ":" + path], check=True)
    with open(path, "rb") as f:
        return f.read()


class FtpPhotoTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix="brix-ftp-test-")
        secret = os.path.join(cls.dir, "hook-secret")
        with open(secret, "w") as f:
            f.write("s3cret-for-the-ftp-hook-only\n")
        cls.http_port, cls.ftp_port = free_port(), free_port()
        cls.base = "http://127.0.0.1:%d" % cls.http_port
        cls.services = subprocess.Popen([
            SERVICES_BIN, "--listen", "127.0.0.1:%d" % cls.http_port,
            "--db", "sqlite:" + os.path.join(cls.dir, "brix.db"),
            "--photos", os.path.join(cls.dir, "photos"), "--hook-secret-file", secret,
            "--rate-limit", "create=0", "--rate-limit", "password=0", "--quiet"])
        cls.ftpd = subprocess.Popen([
            "/usr/bin/python3", FTPD, "--listen", "127.0.0.1:%d" % cls.ftp_port,
            "--services", cls.base, "--hook-secret-file", secret,
            "--spool", os.path.join(cls.dir, "spool")],
            stderr=subprocess.DEVNULL)
        # Registered before anything can fail, so no server outlives the test.
        cls.addClassCleanup(cls.stop, cls.services)
        cls.addClassCleanup(cls.stop, cls.ftpd)
        deadline = time.time() + 20
        while time.time() < deadline:
            try:
                urllib.request.urlopen(cls.base + "/health", timeout=1)
                socket.create_connection(("127.0.0.1", cls.ftp_port), timeout=1).close()
                break
            except OSError:
                time.sleep(0.1)
        for nick in ("Ann", "Bob"):
            body = ("nick=%s&pw=secret1&city=Omsk&country1=Russia&country2=1-001&sex=W"
                    "&email=a@b.c&dater=15.12.2026&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0"
                    % nick)
            reply = urllib.request.urlopen(cls.base + "/club", body.encode()).read()
            assert b"ok" in reply, reply
        cls.good = picture(cls.dir, "good.jpg", "200x250", "jpg")
        cls.wide = picture(cls.dir, "wide.jpg", "201x250", "jpg")
        cls.png = picture(cls.dir, "good.png", "200x250", "png")

    @staticmethod
    def stop(process):
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    @classmethod
    def tearDownClass(cls):
        cls.stop(cls.ftpd)
        cls.stop(cls.services)
        assert cls.services.returncode == 0, "brix-services did not stop cleanly"
        shutil.rmtree(cls.dir, ignore_errors=True)

    def login(self, nick="Ann", password="secret1"):
        ftp = ftplib.FTP()
        ftp.connect("127.0.0.1", self.ftp_port, timeout=10)
        ftp.login(nick, password)
        return ftp

    def photo(self, nick):
        try:
            return urllib.request.urlopen("%s/photos/%s.jpg" % (self.base, nick)).read()
        except urllib.error.HTTPError as error:
            return error.code

    def test_wrong_password_or_unknown_member_cannot_log_in(self):
        for nick, password in (("Ann", "wrong12"), ("Nobody", "secret1"), ("Ann", "")):
            with self.assertRaises(ftplib.error_perm, msg=nick):
                self.login(nick, password)

    def test_member_publishes_only_its_own_valid_photo(self):
        ftp = self.login()
        for name, data in (("Bob.jpg", self.good), ("Ann.jpg", self.wide),
                           ("Ann.jpg", self.png)):
            with self.assertRaises(ftplib.error_perm, msg=name):
                ftp.storbinary("STOR " + name, io.BytesIO(data))
        self.assertEqual(self.photo("Ann"), 404)
        self.assertEqual(self.photo("Bob"), 404)
        ftp.storbinary("STOR Ann.jpg", io.BytesIO(self.good))
        with self.assertRaises(ftplib.error_perm):  # uploads cannot be read back over FTP
            ftp.retrbinary("RETR Ann.jpg", lambda b: None)
        ftp.quit()
        self.assertEqual(self.photo("Ann"), self.good)
        self.assertEqual(self.photo("ann"), self.good)  # nicks ignore letter case
        self.assertEqual(self.photo("Bob"), 404)

    def test_hook_needs_the_secret(self):
        request = urllib.request.Request(self.base + "/ftp/login", data=b"nick=Ann&pw=secret1")
        with self.assertRaises(urllib.error.HTTPError) as caught:
            urllib.request.urlopen(request)
        self.assertEqual(caught.exception.code, 404)
        request = urllib.request.Request(self.base + "/ftp/photo", data=self.good,
                                         headers={"X-Brix-Hook": "guess", "X-Brix-Nick": "Bob"})
        with self.assertRaises(urllib.error.HTTPError):
            urllib.request.urlopen(request)
        self.assertEqual(self.photo("Bob"), 404)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
