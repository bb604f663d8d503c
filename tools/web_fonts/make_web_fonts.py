#!/usr/bin/python3
# Makes the page's fonts from the IPA fonts installed by Debian: each face reduced to the
# characters code page 932 can hold (every character a hero's name may use), renamed as the IPA
# Font License asks of a derived font, and cut into WOFF2 slices by unicode-range, so that a page
# loads only the slices its text uses. Writes into OUT:
#
#   fonts/<face>-<nn>.<hash>.woff2   the slices; the hash of its bytes names each one
#   fonts/LICENSE                    the IPA Font License Agreement v1.0, as Debian ships it
#   fonts/README.txt                 what the slices are and how to put the original fonts back
#   fonts.css                        one @font-face rule a slice, the player's own IPA fonts first
#   preload.html                     the page's preload link for the title's slice of its font
#   offline.txt                      the slices of the game's own text, which the site keeps for
#                                    playing offline (fonts/<file>, a line each)
#
#   make_web_fonts.py OUT CP932_TABLE TITLE_TEXT_FILES... -- GAME_TEXT_FILES...
#
# Slice 00 holds the characters of TITLE_TEXT_FILES; then come the characters the game's own
# text uses (GAME_TEXT_FILES), the most used first; then the rest of code page 932 in the order
# of their code points, whose ranges the style sheet names in few words.
import collections
import functools
import hashlib
import io
import os
import re
import sys
from concurrent.futures import ProcessPoolExecutor

from fontTools import subset
from fontTools.ttLib import TTFont

IPA_LICENSE = "/usr/share/doc/fonts-ipafont-gothic/copyright"


# The faces the game's screens use, by the family name they ask for. The IPA Font License keeps
# the original's name off a derived font, its font names and its file names.
class Face:
    def __init__(self, family, source, local_names, file_stem, name, postscript):
        self.family = family
        self.source = source
        self.local_names = local_names
        self.file_stem = file_stem
        self.name = name
        self.postscript = postscript


FACES = [
    Face("ＭＳ 明朝", "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
         ["IPAMincho", "IPA明朝"], "tvmincho", "TALVERON Mincho", "TALVERONMincho"),
    Face("ＭＳ Ｐゴシック", "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
         ["IPAPGothic", "IPA Pゴシック"], "tvpgothic", "TALVERON PGothic", "TALVERONPGothic"),
]

# The family of the title screen's text, whose first slice the page preloads.
TITLE_FAMILY = "ＭＳ 明朝"
GAME_TEXT_SLICE = 120  # characters in each slice of the game's own text
REST_SLICE = 400  # characters in each slice of the rest of code page 932


def cp932_characters(table_path):
    """The characters of code page 932, read from the game's table: every character a byte or
    byte pair stands for, and every one that encodes to a code."""
    with open(table_path, encoding="utf-8") as f:
        source = f.read()

    def block(name):
        m = re.search(name + r"[^=]*= \{(.*?)\n\};", source, re.S)
        if not m:
            raise SystemExit(f"make_web_fonts: {name} not found in {table_path}")
        return m.group(1)

    hex_values = r"0x([0-9A-F]{4})"
    characters = {int(v, 16) for v in re.findall(hex_values, block("kSingleBytes"))}
    characters.update(int(v, 16) for v in re.findall(hex_values, block("kPairs")))
    characters.update(int(character, 16) for character in re.findall(
        r"\{0x([0-9A-F]{4}), 0x[0-9A-F]{4}\}", block("kEncodings")))
    return sorted(c for c in characters if c >= 0x20 and c != 0xFFFF)


def characters_in(paths):
    counts = collections.Counter()
    for path in paths:
        with open(path, encoding="utf-8") as f:
            counts.update(ord(c) for c in f.read())
    return counts


def slices(table, title_paths, game_paths):
    """The characters of each slice: the title's text, the game's text by use, the rest; and
    how many of them hold the title's and the game's text."""
    in_table = set(table)
    first = sorted(c for c in characters_in(title_paths) if c in in_table)
    # Printable ASCII comes with the title: every page has some.
    first = sorted(set(first) | {c for c in range(0x20, 0x7F)})
    taken = set(first)
    result = [first]
    used = characters_in(game_paths)
    by_use = [c for c, _ in sorted(used.items(), key=lambda item: (-item[1], item[0]))
              if c in in_table and c not in taken]
    for start in range(0, len(by_use), GAME_TEXT_SLICE):
        result.append(sorted(by_use[start:start + GAME_TEXT_SLICE]))
    taken.update(by_use)
    game_slices = len(result)
    rest = sorted(c for c in table if c not in taken)
    for start in range(0, len(rest), REST_SLICE):
        result.append(sorted(rest[start:start + REST_SLICE]))
    return result, game_slices


def rename(font, face):
    """Gives the derived font its own names on every platform, keeping the copyright notice,
    version and licence records."""
    names = {1: face.name, 3: f"{face.name} {font['head'].fontRevision:.2f}", 4: face.name,
             6: face.postscript}
    table = font["name"]
    for record in table.names:
        if record.nameID in names:
            record.string = names[record.nameID]
        elif record.nameID in (16, 17, 18):
            raise SystemExit(f"make_web_fonts: {face.source} has name {record.nameID}, not renamed")


def make_slice(face, characters):
    """The WOFF2 bytes of one slice of a face: outlines and horizontal metrics only."""
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = []
    options.hinting = False
    options.drop_tables += ["vhea", "vmtx", "GSUB", "GDEF", "GPOS"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    font = TTFont(face.source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=present_in(face, characters))
    subsetter.subset(font)
    rename(font, face)
    out = io.BytesIO()
    font.flavor = "woff2"
    font.save(out, reorderTables=False)
    return out.getvalue()


def made_slices(cache_dir, jobs):
    """The characters and bytes of each job's slice. A slice made before from the same font with
    the same characters by this same tool is taken from the cache: a change to the game's text
    makes again only the slices whose characters it changes."""
    with open(__file__, "rb") as f:
        tool = f.read()
    os.makedirs(cache_dir, exist_ok=True)

    def key(face, characters):
        stat = os.stat(face.source)
        return hashlib.sha256(tool + repr((face.source, stat.st_size, stat.st_mtime_ns,
                                           characters)).encode()).hexdigest()

    paths = [os.path.join(cache_dir, key(face, characters) + ".woff2")
             for face, _, characters in jobs]
    missing = [i for i, path in enumerate(paths) if not os.path.exists(path)]
    with ProcessPoolExecutor(max_workers=min(2, os.cpu_count() or 1)) as pool:
        made = pool.map(make_slice, [jobs[i][0] for i in missing], [jobs[i][2] for i in missing])
        for i, data in zip(missing, made):
            with open(paths[i], "wb") as f:
                f.write(data)
    for name in os.listdir(cache_dir):
        if os.path.join(cache_dir, name) not in paths:
            os.remove(os.path.join(cache_dir, name))
    result = []
    for (face, _, characters), path in zip(jobs, paths):
        with open(path, "rb") as f:
            result.append((present_in(face, characters), f.read()))
    return result


@functools.lru_cache(maxsize=None)
def drawn_by(source):
    """The characters a font file has a glyph for."""
    return frozenset(TTFont(source, lazy=True).getBestCmap())


def present_in(face, characters):
    drawn = drawn_by(face.source)
    return [c for c in characters if c in drawn]


def unicode_range(characters):
    parts = []
    start = prev = None
    for c in characters:
        if prev is not None and c == prev + 1:
            prev = c
            continue
        if start is not None:
            parts.append((start, prev))
        start = prev = c
    if start is not None:
        parts.append((start, prev))
    return ", ".join(f"U+{a:X}" if a == b else f"U+{a:X}-{b:X}" for a, b in parts)


def licence_text():
    """The IPA Font License Agreement from Debian's copyright file, as plain text."""
    lines = []
    inside = False
    with open(IPA_LICENSE, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("License: IPA-1") and not lines and inside is False:
                inside = True
                continue
            if inside:
                if not line.startswith(" "):
                    if lines:
                        break
                    continue
                text = line[1:]
                lines.append("" if text == "." else text)
    while lines and not lines[-1]:
        lines.pop()
    if not lines:
        raise SystemExit(f"make_web_fonts: no licence text in {IPA_LICENSE}")
    return "\n".join(lines) + "\n"


def readme(faces):
    originals = "\n".join(
        f"  {face.file_stem}-*.woff2  \"{face.name}\", from {face.local_names[0]} "
        f"({os.path.basename(face.source)})" for face in faces)
    local_names = ", ".join(n for face in faces for n in face.local_names)
    return f"""The fonts of this page

These WOFF2 files are derived programs of the IPA fonts, under the IPA Font License Agreement
v1.0 (LICENSE, beside this file). Each was made from the IPA font Debian installs, with
no change to any glyph: reduced to the characters of code page 932, cut into slices by
character range, without hinting, vertical metrics or layout tables, and renamed as the
licence asks of a derived program:

{originals}

They were made by tools/web_fonts/make_web_fonts.py in the game's source; making them leaves no
other file that could serve to change them further.

To use the original fonts instead, install them (Debian: fonts-ipafont-mincho and
fonts-ipafont-gothic; or from the licensor, https://moji.or.jp/ipafont/): the page takes the
fonts installed on the player's system before these files, by the names
{local_names}.
A site can also serve the original font files in place of these: in fonts.css, replace the
rules of a face with one rule whose src is the original file.
"""


def main():
    if "--" not in sys.argv or len(sys.argv) < 5:
        raise SystemExit("usage: make_web_fonts.py OUT CP932_TABLE TITLE_TEXT... -- GAME_TEXT...")
    split = sys.argv.index("--")
    out, table_path, title_paths = sys.argv[1], sys.argv[2], sys.argv[3:split]
    game_paths = sys.argv[split + 1:]
    fonts_dir = os.path.join(out, "fonts")
    os.makedirs(fonts_dir, exist_ok=True)
    for name in os.listdir(fonts_dir):
        os.remove(os.path.join(fonts_dir, name))

    # The user-defined area of code page 932 has no glyph in any face.
    drawn = frozenset().union(*(drawn_by(face.source) for face in FACES))
    table = [c for c in cp932_characters(table_path) if c in drawn]
    cuts, game_slices = slices(table, title_paths, game_paths)
    jobs = [(face, n, characters) for face in FACES for n, characters in enumerate(cuts)]
    made = made_slices(os.path.join(out, "cache"), jobs)

    # Where the ranges of two rules of a family overlap, a browser tries the later rule first:
    # the slices of the rest come first, each named by one range from its first character to its
    # last, over the game's characters (whose rules come later) and those the game cannot hold.
    rest_rules = ["/* The game's fonts, made by tools/web_fonts/make_web_fonts.py: the player's"
                  " own IPA fonts where installed,\n   else the slices of the derived fonts served"
                  " beside (fonts/README.txt). */"]
    game_rules = []
    preloads = []
    offline = []
    for (face, n, _), (present, data) in zip(jobs, made):
        if not present:
            continue
        name = f"{face.file_stem}-{n:02d}.{hashlib.sha256(data).hexdigest()[:10]}.woff2"
        with open(os.path.join(fonts_dir, name), "wb") as f:
            f.write(data)
        local = ", ".join(f'local("{local_name}")' for local_name in face.local_names)
        game = n < game_slices
        ranges = unicode_range(present) if game else f"U+{present[0]:X}-{present[-1]:X}"
        (game_rules if game else rest_rules).append(
            f'@font-face {{\n  font-family: "{face.family}";\n'
            f'  src: {local}, url("fonts/{name}") format("woff2");\n'
            f"  font-display: swap;\n  unicode-range: {ranges};\n}}")
        if game:
            offline.append(f"fonts/{name}")
        if n == 0 and face.family == TITLE_FAMILY:
            preloads.append(f'<link rel="preload" href="fonts/{name}" as="font" '
                            'type="font/woff2" crossorigin>')
    with open(os.path.join(out, "fonts.css"), "w", encoding="utf-8") as f:
        f.write("\n".join(rest_rules + game_rules) + "\n")
    with open(os.path.join(fonts_dir, "LICENSE"), "w", encoding="utf-8") as f:
        f.write(licence_text())
    with open(os.path.join(fonts_dir, "README.txt"), "w", encoding="utf-8") as f:
        f.write(readme(FACES))

    with open(os.path.join(out, "preload.html"), "w", encoding="utf-8") as f:
        f.write("\n".join(preloads) + "\n")
    with open(os.path.join(out, "offline.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(offline) + "\n")


if __name__ == "__main__":
    main()
