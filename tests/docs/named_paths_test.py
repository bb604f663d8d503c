#!/usr/bin/env python3
"""Checks that what the README and docs/ name still exists: every `make` target they tell the
reader to run is a target of the Makefile; every file or folder of the checkout they name in
code (`src/ui/app.h`, `docs/screens/*.scn`) or link to is there. A name is taken for a path of
the checkout when its first folder is one (`fonts/LICENSE` in the site and `application/wasm`
are not); a name under a build folder is made by the build and not checked; a ctest name
(`packaging/build`) is one that a CMakeLists.txt adds a test of.

Usage: named_paths_test.py SOURCE_ROOT"""
import glob
import os
import re
import sys

root = sys.argv[1]
documents = ["README.md"] + sorted(
    os.path.relpath(p, root) for p in glob.glob(os.path.join(root, "docs", "*.md")))
build_folders = ("build/", "build-web/", "build-sanitize/")
top_folders = {entry for entry in os.listdir(root) if os.path.isdir(os.path.join(root, entry))}

with open(os.path.join(root, "Makefile"), encoding="utf-8") as f:
    targets = set(re.findall(r"^([a-z][\w-]*):", f.read(), re.M))
test_names = set()
for cmake in glob.glob(os.path.join(root, "**", "CMakeLists.txt"), recursive=True):
    with open(cmake, encoding="utf-8") as f:
        test_names.update(re.findall(r"add_test\(NAME (\S+)", f.read()))


def code_of(text):
    """The text of every `code span` and indented code line."""
    spans = re.findall(r"`([^`\n]+)`", text)
    lines = [line.strip() for line in text.splitlines() if line.startswith("    ")]
    return spans + lines


def problems_in(document):
    with open(os.path.join(root, document), encoding="utf-8") as f:
        text = f.read()
    problems = []
    for code in code_of(text):
        command = re.match(r"(?:.*\s)?make ([a-z][\w-]*)", code)
        if command and command.group(1) not in targets:
            problems.append(f"`make {command.group(1)}` is not a target of the Makefile")
        for word in code.split():
            word = word.rstrip(",.;:)")
            if not re.fullmatch(r"[\w.*-]+(/[\w.*-]+)+/?", word) or word.startswith(build_folders):
                continue
            if word.split("/")[0] not in top_folders:
                continue
            if glob.glob(os.path.join(root, word)) or word in test_names:
                continue
            problems.append(f"`{word}` names no file, folder or test of the checkout")
    for target in re.findall(r"\]\(([^)#\s]+)(?:#[^)]*)?\)", text):
        if re.match(r"[a-z]+:", target):
            continue
        if not os.path.exists(os.path.join(root, os.path.dirname(document), target)):
            problems.append(f"the link to {target} leads nowhere")
    return [f"{document}: {p}" for p in problems]


problems = [p for d in documents for p in problems_in(d)]
for p in problems:
    print(p)
print(f"{len(documents)} documents checked, {len(problems)} problems")
sys.exit(1 if problems else 0)
