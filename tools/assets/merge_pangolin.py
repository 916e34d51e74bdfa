#!/usr/bin/python3
"""Rebuilds assets/fonts/Pangolin-Regular.ttf from the web-font subsets of the Pangolin family.

The family is published as separate WOFF files per script (latin, latin-ext, cyrillic,
cyrillic-ext, vietnamese), for example in the npm package @fontsource/pangolin. The game needs one
font file that covers Latin and Cyrillic, so that Russian text is drawn in the same comic face;
this script decodes the subsets and merges them into one TrueType file. Needs python3-fonttools.

    merge_pangolin.py OUT.ttf SUBSET.woff...
"""
import os
import sys
import tempfile

from fontTools.merge import Merger
from fontTools.ttLib import TTFont


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    with tempfile.TemporaryDirectory() as tmp:
        plain = []
        for path in sys.argv[2:]:
            font = TTFont(path)
            font.flavor = None
            out = os.path.join(tmp, os.path.basename(path) + ".ttf")
            font.save(out)
            plain.append(out)
        Merger().merge(plain).save(sys.argv[1])


if __name__ == "__main__":
    main()
