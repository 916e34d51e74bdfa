import sys
from fontTools.ttLib import TTFont
from fontTools.merge import Merger
import os
srcs = sys.argv[2:]
tmp = []
for s in srcs:
    f = TTFont(s)
    f.flavor = None
    out = "/tmp/art-npm/" + os.path.basename(s).replace(".woff", ".ttf")
    f.save(out); tmp.append(out)
m = Merger()
font = m.merge(tmp)
font.save(sys.argv[1])
