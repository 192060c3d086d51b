#!/usr/bin/env python3
"""Fails when a file under the source folder includes a header from a layer above its own, or
when a folder holding sources does not build exactly one library.

Usage: check_layers.py <source folder> [<file of the problems expected there>]
With an expectation the check passes when it finds exactly those problems, one a line.
"""
import re
import sys
from pathlib import Path

# Lowest first. A file may include headers of its own folder and of the layers before it.
LAYERS = ["Platform", "Core", "Model", "Engine", "System", "UI", "App"]

# One folder per backend technology: they see the platform doors and core only, and nobody
# but the composition below sees them.
BACKENDS = {"Platform/x11", "Platform/freedesktop", "Platform/sysfs", "Platform/xdg",
            "Platform/procfs"}
# Builds the platform services from the backends.
COMPOSITION = "Platform/linux"
# Only these may include the composition.
COMPOSITION_USERS = {COMPOSITION, "App"}

# (including folder or file, included folder or header) pairs allowed against the rules above.
EXCEPTIONS = {
    # Running applications are the desktop entries whose windows X lists.
    ("Platform/x11", "Platform/xdg"),
}

SOURCE_SUFFIXES = {".cpp", ".h"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ADD_LIBRARY = re.compile(r'^\s*(?:qt_)?add_library\s*\(\s*(\w+)', re.MULTILINE)


def rank(folder):
    """The layer index of a folder, backends and the composition counted in the platform."""
    top = folder.split("/")[0]
    return LAYERS.index(top) if top in LAYERS else None


def refusal(folder, file, header):
    """Why a file in this folder may not include the header; None when it may."""
    target = header.rsplit("/", 1)[0]
    if target == folder:
        return None
    if {(folder, target), (folder, header), (file, header)} & EXCEPTIONS:
        return None
    if target in BACKENDS:
        return None if folder == COMPOSITION else "a backend, reached only through the platform services"
    if target == COMPOSITION:
        return None if folder in COMPOSITION_USERS else "the platform composition, for the application alone"
    if folder in BACKENDS or folder == COMPOSITION:
        return None if target in ("Platform", "Core") else "a layer a backend does not see"
    mine, theirs = rank(folder), rank(target)
    if theirs is None:
        return None   # not one of ours (e.g. a generated header)
    if mine is None or theirs > mine:
        return "a layer above its own"
    return None


def include_problems(root):
    problems = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(root).as_posix()
        folder = relative.rsplit("/", 1)[0] if "/" in relative else ""
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = match.group(1)
            if "/" not in header:
                continue   # a header beside the file, or a generated one
            reason = refusal(folder, relative, header)
            if reason:
                problems.append(f"{relative}:{number}: includes {header}: {reason}")
    return problems


def library_problems(root):
    problems = []
    folders = {p.parent for p in root.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file()}
    for folder in sorted(folders):
        relative = folder.relative_to(root).as_posix()
        lists = folder / "CMakeLists.txt"
        if not lists.is_file():
            problems.append(f"{relative}: holds sources but no CMakeLists.txt building its library")
            continue
        libraries = ADD_LIBRARY.findall(lists.read_text(encoding="utf-8"))
        if len(libraries) != 1:
            names = ", ".join(libraries) or "none"
            problems.append(f"{relative}/CMakeLists.txt: builds {len(libraries)} libraries ({names}), "
                            "not exactly one")
    return problems


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = Path(argv[1])
    if not root.is_dir():
        print(f"{root}: not a folder", file=sys.stderr)
        return 2
    problems = include_problems(root) + library_problems(root)
    expected = Path(argv[2]).read_text(encoding="utf-8").splitlines() if len(argv) == 3 else []
    if problems == expected:
        return 0
    for problem in problems:
        print(problem)
    if expected:
        print("\nexpected:\n" + "\n".join(expected))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
