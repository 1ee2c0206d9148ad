"""Prints where this interpreter looks for modules installed under a prefix (the argument):
the folder, relative to the prefix, that cmake --install puts the calvoro package into.

Of the folders the interpreter searches (its sys.path and the user's site folder), one of the
form lib/python3[.X]/site-packages or dist-packages below the prefix, Debian's folder for
packaged modules (lib/python3/dist-packages) first; for a prefix the interpreter does not search,
the standard layout lib/python3.X/site-packages."""

import os
import re
import site
import sys
import sysconfig

prefix = os.path.realpath(os.path.expanduser(sys.argv[1]))
searched = [p for p in sys.path if p]
try:
    searched.append(site.getusersitepackages())
except AttributeError:  # an interpreter without user site folders
    pass

found = []
for folder in searched:
    relative = os.path.relpath(os.path.realpath(folder), prefix)
    if re.fullmatch(r"lib(64)?/python3(\.\d+)?/(site|dist)-packages", relative) and relative not in found:
        found.append(relative)
found.sort(key=lambda relative: 0 if relative == "lib/python3/dist-packages" else 1)
if found:
    print(found[0])
else:
    platlib = sysconfig.get_path("platlib", "posix_prefix", vars={"base": prefix, "platbase": prefix})
    print(os.path.relpath(platlib, prefix))
