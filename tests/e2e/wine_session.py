# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""The Wine prefix the Windows suites start celestrix.exe in, on a private X
server of their own."""

import os
import subprocess
import unittest

from xsession import XSession, have_tools


def wine_ready():
    wine = os.environ.get("CELESTRIX_WINE", "")
    return bool(wine) and os.access(wine, os.X_OK) and have_tools()


class WineSession(unittest.TestCase):
    """A private X server and the Wine prefix, made ready once for the class
    (cls.x, cls.env); end_programs ends what a test started in the prefix."""

    # What the prefix's programs are started with besides.
    WINE_ENV = {}

    @classmethod
    def setUpClass(cls):
        cls.x = XSession()
        cls.x.__enter__()
        cls.env = cls.x.env(dict({
            "WINEPREFIX": os.environ["CELESTRIX_WINEPREFIX"],
            "WINEDEBUG": "-all",
            "WINEDLLOVERRIDES": "mscoree,mshtml=",
        }, **cls.WINE_ENV))
        # The first start in a fresh prefix sets the prefix up; later ones are quick.
        subprocess.run([os.environ["CELESTRIX_WINE"], "wineboot", "--init"], env=cls.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300, check=True)

    @classmethod
    def tearDownClass(cls):
        cls.x.__exit__(None, None, None)

    def setUp(self):
        self.processes = []

    def end_programs(self):
        """Ends every program of this Wine prefix, the probe's included."""
        subprocess.run([os.environ["CELESTRIX_WINESERVER"], "-k"], env=self.env, check=False)
        for process in self.processes:
            try:
                process.wait(20)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.processes = []
