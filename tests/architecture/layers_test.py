#!/usr/bin/env python3
"""Keeps the layers in order: a file under src/ includes, and declares ahead, only what its own layer or a lower one
defines. The backend is the exception both ways: it stands on the engine alone, and only the application includes it.

Usage: layers_test.py SOURCE_DIR"""
import pathlib
import re
import sys

# Lowest first, as the libraries are linked.
ORDER = ["engine", "framework", "data", "widgets", "board", "ui", "meta", "services", "flow", "simulator", "scenes",
         "app"]
RANK = {layer: rank for rank, layer in enumerate(ORDER)}

# A class, struct or enumeration whose body follows before any semicolon.
DEFINITION = re.compile(r"^\s*(?:template\s*<[^>]*>\s*)?(?:enum\s+)?(?:class|struct)\s+(?:\[\[\w+\]\]\s*)?(\w+)\s*(?:final\s*)?"
                        r"(?=[^;]*\{)(?::[^:]|\{)", re.M)
# Also one inside a namespace on a single line, and an enumeration's, whose definition the pattern above finds too.
FORWARD = re.compile(r"(?:^|[{;]|\benum)\s*(?:class|struct)\s+(\w+)\s*(?::\s*[\w:]+\s*)?;", re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s+"(\w+)/', re.M)


def may_use(user, used):
    if used == "backend":
        return user in ("backend", "app")
    if user == "backend":
        return used in ("backend", "engine")
    return RANK[used] <= RANK[user]


def faults(source):
    files = {}
    for path in sorted((source / "src").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            files[path.relative_to(source)] = (path.relative_to(source / "src").parts[0], path.read_text())

    homes = {}
    for layer, text in files.values():
        for match in DEFINITION.finditer(text):
            homes.setdefault(match.group(1), set()).add(layer)

    for path, (layer, text) in files.items():
        for match in INCLUDE.finditer(text):
            used = match.group(1)
            if (used in RANK or used == "backend") and not may_use(layer, used):
                yield f"{path}: includes {used}/, above {layer}"
        for match in FORWARD.finditer(text):
            name = match.group(1)
            defined = homes.get(name, set())
            # A name defined in several layers is taken as the lowest of them; one defined nowhere is left alone.
            if defined and not any(may_use(layer, home) for home in defined):
                yield f"{path}: declares {name}, which {' and '.join(sorted(defined))} defines, above {layer}"


def main():
    found = list(faults(pathlib.Path(sys.argv[1])))
    for fault in found:
        print(fault)
    print(f"{len(found)} includes or declarations point to a higher layer" if found else "Every file keeps to its layer")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
