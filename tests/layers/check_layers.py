#!/usr/bin/python3
"""Fails when a source file includes a header of a layer above its own, or a module's own header.

Layers, lowest first: calc, core, net and widgets (side by side: neither may include the other), ui.
A module (src/<layer>/modules/<name>/, loaded when first needed) is reached only through its
interface in a layer below: no file outside the module's folder includes one of its headers.
"""
import pathlib
import re
import sys

RANK = {"calc": 0, "core": 1, "net": 2, "widgets": 2, "ui": 3}
INCLUDE = re.compile(r'^\s*#\s*include\s+"(([a-z]+)/[^"]*)"', re.MULTILINE)


def allowed(own, other):
    if own == other:
        return True
    return RANK[other] < RANK[own]


def module_of(parts):
    """The module folder ("<layer>/modules/<name>") a path lies in, or None."""
    if len(parts) >= 3 and parts[1] == "modules":
        return "/".join(parts[:3])
    return None


def main(src):
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent == src:
            continue
        parts = path.relative_to(src).parts
        own = parts[0]
        if own not in RANK:
            continue
        own_module = module_of(parts)
        for lineno, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m or m.group(2) not in RANK:
                continue
            where = f"{path.relative_to(src)}:{lineno}"
            if not allowed(own, m.group(2)):
                faults.append(f"{where}: {own} includes {m.group(2)}: {line.strip()}")
            included_module = module_of(pathlib.PurePosixPath(m.group(1)).parts)
            if included_module and included_module != own_module:
                faults.append(f"{where}: includes the module {included_module}: {line.strip()}")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} upward includes")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
