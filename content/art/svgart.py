#!/usr/bin/env python3
"""Turns one SVG source into the PNG the game loads.

    svgart.py --style STYLE.css [--rsvg RSVG_CONVERT] [--size WxH] [--crop X,Y,W,H]
              [--set NAME=VALUE]... SOURCE.svg OUT.png

The source's own width and height are the size of one picture. A source may
hold a table of frames in its <metadata>: a <frames> element whose attributes
are the values every frame starts from, with one <frame .../> row per picture
that overrides some of them. The PNG then shows one picture per row, side by
side, each drawn from the same source with every {{expression}} worked out
from that row's values and the --set values (numbers, + - * /, parentheses,
min, max, sin, cos, sqrt, pi; a bare name may also stand for a text value such
as a CSS class or a colour). A source without rows is one picture. --set lets
one source make several files, and --crop keeps one rectangle of the picture
(the nine pieces of a frame from one drawing).

The style sheet is the one place for colours, radii, strokes and shadows:
custom properties of its :root rule replace var(--name) in the sheet and in
the source (attributes included), the rest of the sheet goes into the
picture's <style>, and a property named --NAME-gradient holding two colours
becomes a top-to-bottom gradient usable as url(#NAME-gradient).

The picture is rasterised by rsvg-convert at its natural size or at --size.
Fully transparent pixels next to visible ones then take the colour of their
neighbours: the game filters textures linearly, and a black transparent
border would darken every edge that is scaled or placed between pixels.
"""

import argparse
import ast
import math
import operator
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape
import zlib

SVG_NS = "http://www.w3.org/2000/svg"
XLINK_NS = "http://www.w3.org/1999/xlink"
ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", XLINK_NS)


class ArtError(Exception):
    pass


# ---------------------------------------------------------------- style sheet

def read_style(path):
    """The custom properties of :root and the remaining rules."""
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"/\*.*?\*/", "", f.read(), flags=re.S)
    root = re.search(r":root\s*\{(.*?)\}", text, flags=re.S)
    if root is None:
        raise ArtError(f"{path}: no :root rule with the shared values")
    properties = dict(re.findall(r"--([\w-]+)\s*:\s*([^;]+?)\s*;", root.group(1)))
    rules = (text[: root.start()] + text[root.end():]).strip()
    return properties, rules


def resolve_vars(text, properties, where, within=()):
    def value(match):
        name = match.group(1)
        if name not in properties:
            raise ArtError(f"{where}: unknown style value var(--{name})")
        if name in within:
            raise ArtError(f"{where}: the style value --{name} is defined through itself")
        return resolve_vars(properties[name], properties, where, within + (name,))

    return re.sub(r"var\(\s*--([\w-]+)\s*\)", value, text)


def gradients(properties):
    """A vertical gradient for every --NAME-gradient: TOP BOTTOM property."""
    defs = []
    for name, value in properties.items():
        if not name.endswith("-gradient"):
            continue
        colours = resolve_vars(value, properties, "style sheet").split()
        if len(colours) != 2:
            raise ArtError(f"style sheet: --{name} needs two colours, top and bottom")
        defs.append(
            f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{colours[0]}"/><stop offset="1" stop-color="{colours[1]}"/>'
            "</linearGradient>")
    return "".join(defs)


# ---------------------------------------------------------------- expressions

OPERATORS = {ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul, ast.Div: operator.truediv}
FUNCTIONS = {"min": min, "max": max, "sin": math.sin, "cos": math.cos, "sqrt": math.sqrt}


def number(value):
    if isinstance(value, str):
        raise ArtError(f"\"{value}\" is text, not a number")
    return value


def evaluate(node, names):
    if isinstance(node, ast.Expression):
        return evaluate(node.body, names)
    if isinstance(node, ast.Constant) and isinstance(node.value, (int, float)):
        return node.value
    if isinstance(node, ast.Name):
        if node.id == "pi":
            return math.pi
        if node.id not in names:
            raise ArtError(f"no frame value \"{node.id}\"")
        return names[node.id]
    if isinstance(node, ast.UnaryOp) and isinstance(node.op, (ast.USub, ast.UAdd)):
        value = number(evaluate(node.operand, names))
        return -value if isinstance(node.op, ast.USub) else value
    if isinstance(node, ast.BinOp) and type(node.op) in OPERATORS:
        return OPERATORS[type(node.op)](number(evaluate(node.left, names)), number(evaluate(node.right, names)))
    if isinstance(node, ast.Call) and isinstance(node.func, ast.Name) and node.func.id in FUNCTIONS:
        return FUNCTIONS[node.func.id](*(number(evaluate(a, names)) for a in node.args))
    raise ArtError("only numbers, frame values, + - * /, parentheses and min max sin cos sqrt are allowed")


def number_text(value):
    if isinstance(value, str):
        return escape(value, {'"': "&quot;"})
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def fill_in(template, names, where):
    def value(match):
        try:
            return number_text(evaluate(ast.parse(match.group(1).strip(), mode="eval"), names))
        except (ArtError, SyntaxError, TypeError, ValueError, ZeroDivisionError) as error:
            raise ArtError(f"{where}: {{{{{match.group(1).strip()}}}}}: {error}") from None

    return re.sub(r"\{\{(.*?)\}\}", value, template)


def typed(values):
    result = {}
    for key, text in values.items():
        try:
            result[key] = float(text)
        except ValueError:
            result[key] = text
    return result


def frame_rows(metadata, settings):
    """The values of each frame: the table's own, then the row's, then --set."""
    table = metadata.find(f"{{{SVG_NS}}}frames") if metadata is not None else None
    if table is None:
        return [dict(settings)]
    rows = [{**typed(table.attrib), **typed(row.attrib), **settings} for row in table.findall(f"{{{SVG_NS}}}frame")]
    return rows or [{**typed(table.attrib), **settings}]


# ---------------------------------------------------------------- the picture

def pixels(root, name, source):
    text = root.get(name, "")
    if not re.fullmatch(r"\d+(px)?", text) or int(text.rstrip("px")) <= 0:
        raise ArtError(f"{source}: the root needs a {name} in whole pixels, not \"{text}\"")
    return int(text.rstrip("px"))


def strip_svg(source, style_path, settings):
    """The SVG text of the whole picture and its natural size."""
    properties, rules = read_style(style_path)
    with open(source, encoding="utf-8") as f:
        text = resolve_vars(f.read(), properties, source)
    try:
        root = ET.fromstring(text)
    except ET.ParseError as error:
        raise ArtError(f"{source}: {error}") from None
    if root.tag != f"{{{SVG_NS}}}svg":
        raise ArtError(f"{source}: the root element is not an SVG <svg>")
    width, height = pixels(root, "width", source), pixels(root, "height", source)

    settings = {name: resolve_vars(value, properties, "--set") for name, value in settings.items()}
    rows = frame_rows(root.find(f"{{{SVG_NS}}}metadata"), typed(settings))
    shared, body = [], []
    for child in root:
        if child.tag == f"{{{SVG_NS}}}defs":
            shared.append(ET.tostring(child, encoding="unicode"))
        elif child.tag != f"{{{SVG_NS}}}metadata":
            body.append(ET.tostring(child, encoding="unicode"))
    template = "".join(body)
    frames = "".join(
        f'<g transform="translate({i * width} 0)"><g clip-path="url(#frame-cell)">'
        f"{fill_in(template, row, f'{source}, frame {i}')}</g></g>"
        for i, row in enumerate(rows))
    style = resolve_vars(rules, properties, style_path)
    svg = (f'<svg xmlns="{SVG_NS}" xmlns:xlink="{XLINK_NS}" width="{width * len(rows)}" height="{height}" '
           f'viewBox="0 0 {width * len(rows)} {height}"><style>{style}</style>'
           f'<defs>{gradients(properties)}<clipPath id="frame-cell"><rect width="{width}" height="{height}"/>'
           f"</clipPath></defs>{''.join(shared)}{frames}</svg>")
    return svg, (width * len(rows), height)


# ---------------------------------------------------------------- PNG pixels

def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def read_rgba(png):
    """Width, height and RGBA rows of an 8-bit RGB or RGBA, non-interlaced PNG.

    rsvg-convert leaves out the alpha channel of a picture that covers every
    pixel (a background); such rows come back fully opaque."""
    chunks, at = {}, 8
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        chunks.setdefault(kind, []).append(png[at + 8:at + 8 + length])
        at += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"][0])
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ArtError("rsvg-convert wrote a PNG that is not 8-bit RGB or RGBA")
    step = 4 if colour == 6 else 3
    raw, stride, rows = zlib.decompress(b"".join(chunks[b"IDAT"])), width * step, []
    previous = bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - step] if x >= step else 0
            up, corner = previous[x], previous[x - step] if x >= step else 0
            line[x] = (line[x] + (0, left, up, (left + up) // 2, paeth(left, up, corner))[kind]) & 255
        previous = line
        if step == 3:
            line = bytearray(b"".join(bytes(line[x:x + 3]) + b"\xff" for x in range(0, stride, 3)))
        rows.append(line)
    return width, height, rows


def write_rgba(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\0" + bytes(line) for line in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def bleed(width, height, rows):
    """Gives each invisible pixel beside visible ones their mean colour."""
    for y in range(height):
        for x in range(width):
            if rows[y][x * 4 + 3]:
                continue
            total, sums = 0, [0, 0, 0]
            for ny in range(max(y - 1, 0), min(y + 2, height)):
                for nx in range(max(x - 1, 0), min(x + 2, width)):
                    alpha = rows[ny][nx * 4 + 3]
                    total += alpha
                    for c in range(3):
                        sums[c] += rows[ny][nx * 4 + c] * alpha
            if total:
                rows[y][x * 4:x * 4 + 3] = bytes(s // total for s in sums)


def rasterise(svg, size, crop, rsvg):
    run = subprocess.run([rsvg, "-w", str(size[0]), "-h", str(size[1]), "-f", "png"],
                         input=svg.encode("utf-8"), capture_output=True)
    if run.returncode != 0:
        raise ArtError(f"rsvg-convert failed: {run.stderr.decode(errors='replace').strip()}")
    width, height, rows = read_rgba(run.stdout)
    if (width, height) != size:
        raise ArtError(f"rsvg-convert drew {width} x {height} instead of {size[0]} x {size[1]}")
    bleed(width, height, rows)
    if crop is not None:
        x, y, width, height = crop
        if x + width > size[0] or y + height > size[1]:
            raise ArtError(f"--crop reaches outside the {size[0]} x {size[1]} picture")
        rows = [line[x * 4:(x + width) * 4] for line in rows[y:y + height]]
    return write_rgba(width, height, rows)


def numbers(text, separator, count, usage):
    parts = text.split(separator)
    if len(parts) != count or not all(p.isdigit() for p in parts) or 0 in [int(p) for p in parts[-2:]]:
        raise ArtError(f"{usage} in whole pixels, not \"{text}\"")
    return [int(p) for p in parts]


def main():
    parser = argparse.ArgumentParser(description="Rasterises one SVG art source into a PNG.")
    parser.add_argument("--style", required=True, help="the shared style sheet")
    parser.add_argument("--rsvg", default="rsvg-convert", help="the rsvg-convert program")
    parser.add_argument("--size", help="WIDTHxHEIGHT of the picture when not the source's own")
    parser.add_argument("--crop", help="X,Y,WIDTH,HEIGHT: the part of the picture to write")
    parser.add_argument("--set", action="append", default=[], metavar="NAME=VALUE",
                        help="a value for the source's expressions")
    parser.add_argument("source")
    parser.add_argument("output")
    args = parser.parse_args()
    try:
        settings = dict(pair.split("=", 1) for pair in args.set if "=" in pair)
        if len(settings) != len(args.set):
            raise ArtError("--set wants NAME=VALUE")
        svg, size = strip_svg(args.source, args.style, settings)
        if args.size:
            size = tuple(numbers(args.size, "x", 2, "--size wants WIDTHxHEIGHT"))
        crop = numbers(args.crop, ",", 4, "--crop wants X,Y,WIDTH,HEIGHT") if args.crop else None
        png = rasterise(svg, size, crop, args.rsvg)
        # Through a temporary file, so that a failed write keeps the last picture.
        with open(args.output + ".part", "wb") as f:
            f.write(png)
        os.replace(args.output + ".part", args.output)
    except (ArtError, OSError) as error:
        print(f"svgart: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
