#!/usr/bin/python3
"""Each public header's example is quoted from a program of examples/api that runs as a test.

The example block of a header is the comment after its line "// Example (examples/api/NAME.cpp";
its code, cut at comment lines and "...", must stand in NAME.cpp, blanks and line ends
squeezed to one space (so that the formatter's wrapping of either does not matter).
Usage: header_examples.py INCLUDE_DIR EXAMPLES_DIR
"""
import pathlib
import re
import sys


def squeeze(text):
    return re.sub(r"\s+", " ", text).strip()


def segments(header_text):
    match = re.search(r"^// Example \(examples/api/([a-z_]+\.cpp)[^\n]*\n", header_text, re.M)
    if not match:
        return None, []
    pieces, current = [], []
    for line in header_text[match.end():].splitlines():
        if not line.startswith("//"):
            break
        code = line[2:].strip()
        if code.startswith("//") or code == "..." or not code:
            if current:
                pieces.append(" ".join(current))
            current = []
            continue
        current.append(code)
    if current:
        pieces.append(" ".join(current))
    return match.group(1), [squeeze(p) for p in pieces]


def main():
    include, examples = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    faults, checked = [], 0
    for header in sorted(include.glob("*.hpp")):
        program, pieces = segments(header.read_text())
        if program is None:
            continue
        path = examples / program
        if not path.is_file():
            faults.append(f"{header}: its example {program} does not exist")
            continue
        code = squeeze(path.read_text())
        for piece in pieces:
            checked += 1
            if piece not in code:
                faults.append(f"{header}: example code not in {program}: {piece}")
    if checked == 0:
        faults.append(f"no example code found under {include}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
