#!/usr/bin/env python3
"""Joins the text sources of one language into the game's string table.

Each source is UTF-8 text, one string a line: the id, a tab, the text. Empty
lines and lines starting with '#' are notes. "\\n" in a text is a line break.
Sources are read in name order; an id given twice, or a line without a tab,
stops the build, so two authors can never silently overwrite each other.
The output is the spreadsheet (Excel 2003 XML) the game reads.
"""
import sys
from pathlib import Path
from xml.sax.saxutils import escape


def read_rows(sources):
    rows, seen = [], {}
    for source in sources:
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            if not line.strip() or line.startswith("#"):
                continue
            if "\t" not in line:
                sys.exit(f"{source}:{number}: expected an id, a tab and the text")
            key, text = line.split("\t", 1)
            key = key.strip()
            if key in seen:
                sys.exit(f"{source}:{number}: '{key}' is already given in {seen[key]}")
            seen[key] = f"{source.name}:{number}"
            rows.append((key, text.replace("\\n", "\n")))
    return rows


def cell(text):
    return f'<Cell><Data ss:Type="String">{escape(text)}</Data></Cell>'


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: merge.py OUTPUT SOURCE...")
    output, sources = Path(sys.argv[1]), sorted(Path(p) for p in sys.argv[2:])
    lines = [
        '<?xml version="1.0" encoding="utf-8"?>',
        '<?mso-application progid="Excel.Sheet"?>',
        '<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" '
        'xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">',
        ' <Worksheet ss:Name="strings">',
        "  <Table>",
    ]
    lines += [f"   <Row>{cell(key)}{cell(text)}</Row>" for key, text in read_rows(sources)]
    lines += ["  </Table>", " </Worksheet>", "</Workbook>", ""]
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text("\n".join(lines), encoding="utf-8")


if __name__ == "__main__":
    main()
