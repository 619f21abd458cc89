#!/usr/bin/python3
"""Fails when a source file includes a header of a layer above its own.

Layers, lowest first: calc, core, net and widgets (side by side: neither may include the other), ui.
"""
import pathlib
import re
import sys

RANK = {"calc": 0, "core": 1, "net": 2, "widgets": 2, "ui": 3}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/', re.MULTILINE)


def allowed(own, other):
    if own == other:
        return True
    return RANK[other] < RANK[own]


def main(src):
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent == src:
            continue
        own = path.relative_to(src).parts[0]
        if own not in RANK:
            continue
        for lineno, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if m and m.group(1) in RANK and not allowed(own, m.group(1)):
                faults.append(f"{path.relative_to(src)}:{lineno}: {own} includes {m.group(1)}: {line.strip()}")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} upward includes")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
