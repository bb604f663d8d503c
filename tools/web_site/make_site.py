#!/usr/bin/python3
# Puts the browser version's site together in SITE, beside the game (talveron.js and
# talveron.wasm, which the link writes there):
#
#   the page's files from PAGE_DIR, with the title's font and pictures (those TITLE_SOURCE names)
#   preloaded in index.html, and in sw.js the site's version (a hash of every file) and the files
#   it keeps for playing offline;
#   the pictures from PICTURE_DIR, with their licence;
#   the fonts made by tools/web_fonts/make_web_fonts.py in FONT_DIR;
#   beside each file that compresses, its gzip (.gz) and Brotli (.br) copies, made by Debian's
#   gzip and brotli, for a server that sends them to the browsers that take them.
#
# Files that did not change are left as they were; files the site no longer has are removed.
# Prints the site's size, with and without the fonts.
#
#   make_site.py PAGE_DIR PICTURE_DIR FONT_DIR TITLE_SOURCE SITE
import hashlib
import os
import re
import subprocess
import sys

GAME_FILES = ["talveron.js", "talveron.wasm"]
COMPRESSED = (".html", ".css", ".js", ".wasm", ".svg", ".webmanifest", ".txt", "LICENSE")
ENCODINGS = {".gz": ["gzip", "-9", "-n", "-c"], ".br": ["brotli", "-q", "11", "-c"]}
PRELOAD_MARK = "<!-- title preloads -->"
SW_MARK = 'const VERSION = "";\nconst FILES = [];\n'


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write_if_changed(path, data):
    if os.path.exists(path) and read(path) == data:
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def replace_once(text, mark, by, where):
    if text.count(mark) != 1:
        raise SystemExit(f"make_site: {where} must hold {mark!r} once")
    return text.replace(mark, by)


def title_preloads(picture_dir, font_dir, title_source):
    """The links that fetch what the title shows while the game loads: its font's first slice
    and every picture its source names."""
    links = read(os.path.join(font_dir, "preload.html")).decode().splitlines()
    named = re.findall(r'"(\w+)"', read(title_source).decode())
    for picture in dict.fromkeys(named):
        if os.path.exists(os.path.join(picture_dir, picture + ".svg")):
            links.append(f'<link rel="preload" href="pictures/{picture}.svg" as="image">')
    return "\n".join(links)


def site_files(page_dir, picture_dir, font_dir, title_source):
    """Every file of the site but the game and sw.js: its name in the site, and its bytes."""
    files = {}
    for name in sorted(os.listdir(page_dir)):
        if name != "sw.js":
            files[name] = read(os.path.join(page_dir, name))
    files["index.html"] = replace_once(files["index.html"].decode(), PRELOAD_MARK,
                                       title_preloads(picture_dir, font_dir, title_source),
                                       "index.html").encode()
    for name in sorted(os.listdir(picture_dir)):
        if name.endswith(".svg") or name == "LICENSE":
            files["pictures/" + name] = read(os.path.join(picture_dir, name))
    files["fonts.css"] = read(os.path.join(font_dir, "fonts.css"))
    for name in sorted(os.listdir(os.path.join(font_dir, "fonts"))):
        files["fonts/" + name] = read(os.path.join(font_dir, "fonts", name))
    return files


def service_worker(page_dir, font_dir, site, files):
    """sw.js with the version of everything else in the site and the files kept offline."""
    everything = dict(files)
    for name in GAME_FILES:
        everything[name] = read(os.path.join(site, name))
    version = hashlib.sha256()
    for name in sorted(everything):
        version.update(name.encode() + b"\0" + hashlib.sha256(everything[name]).digest())
    fonts = set(read(os.path.join(font_dir, "offline.txt")).decode().split())
    kept = [name for name in sorted(everything) if not name.startswith("fonts/") or name in fonts]
    kept = [name for name in kept if os.path.basename(name) not in ("LICENSE", "README.txt")]
    listed = ",\n".join(f'  "{name}"' for name in kept)
    text = replace_once(read(os.path.join(page_dir, "sw.js")).decode(), SW_MARK,
                        f'const VERSION = "{version.hexdigest()[:16]}";\n'
                        f"const FILES = [\n{listed},\n];\n", "sw.js")
    return text.encode()


def compress(path):
    """The .gz and .br copies of a file, where they are smaller than the file."""
    size = os.path.getsize(path)
    for suffix, command in ENCODINGS.items():
        packed = path + suffix
        if os.path.exists(packed) and os.path.getmtime(packed) >= os.path.getmtime(path):
            continue
        with open(path, "rb") as f:
            data = subprocess.run(command, stdin=f, capture_output=True, check=True).stdout
        if len(data) < size:
            with open(packed, "wb") as f:
                f.write(data)
        elif os.path.exists(packed):
            os.remove(packed)


def remove_stale(site, names):
    """Removes what an earlier build left that the site no longer has."""
    wanted = set(names)
    for root, _, files in os.walk(site):
        for file in files:
            path = os.path.join(root, file)
            name = os.path.relpath(path, site).replace(os.sep, "/")
            base = name[:-3] if name.endswith((".gz", ".br")) else name
            if base not in wanted:
                os.remove(path)


def main():
    if len(sys.argv) != 6:
        raise SystemExit("usage: make_site.py PAGE_DIR PICTURE_DIR FONT_DIR TITLE_SOURCE SITE")
    page_dir, picture_dir, font_dir, title_source, site = sys.argv[1:]
    files = site_files(page_dir, picture_dir, font_dir, title_source)
    files["sw.js"] = service_worker(page_dir, font_dir, site, files)
    for name, data in files.items():
        write_if_changed(os.path.join(site, name), data)
    names = list(files) + GAME_FILES
    remove_stale(site, names)
    sizes = {"": 0, ".gz": 0, ".br": 0}
    font_sizes = dict(sizes)
    for name in names:
        path = os.path.join(site, name)
        if name.endswith(COMPRESSED):
            compress(path)
        for suffix in sizes:
            packed = path + suffix
            size = os.path.getsize(packed if os.path.exists(packed) else path)
            (font_sizes if name.startswith("fonts") else sizes)[suffix] += size
    print("site without fonts: {:.0f} KB, {:.0f} KB gzip, {:.0f} KB Brotli; fonts {:.0f} KB".format(
        sizes[""] / 1024, sizes[".gz"] / 1024, sizes[".br"] / 1024, font_sizes[".br"] / 1024))


if __name__ == "__main__":
    main()
