"""Writes the manual page pairline.6, gzipped, from the help the built command prints, so that
the two never tell different things: the game's own help, then each command's.

Run by the build: python3 tools/make_man.py PAIRLINE VERSION OUTPUT.6.gz
"""
import gzip
import re
import subprocess
import sys

# An item of an option or command list: two spaces, the name (and its value), two or more
# spaces, what it does.
ITEM = re.compile(r"^  (\S.*?)(?:\s{2,}(\S.*))?$")
SECTIONS = ("Options:", "Commands:")


def roff(text):
    """Plain text as roff: backslashes and hyphens escaped, no line read as a request."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text.startswith((".", "'")) else text


def parse_help(text):
    """The parts of one help text: description lines, usage, {section: [(name, what)]},
    footer lines."""
    lines = text.splitlines()
    usage = next(i for i, line in enumerate(lines) if line.startswith("Usage: "))
    help_ = {"description": lines[:usage], "usage": lines[usage][len("Usage: "):],
             "sections": {}, "footer": []}
    section = None
    for line in lines[usage + 1:]:
        if line in SECTIONS:
            section = help_["sections"].setdefault(line[:-1], [])
        elif not line.strip():
            section = None
        elif section is not None and (item := ITEM.match(line)):
            section.append((item.group(1), item.group(2) or ""))
        else:
            help_["footer"].append(line)
    return help_


def item_name(name):
    """"--scene NAME" as bold option names and an italic value."""
    flags, _, value = name.partition(" ")
    flags = ", ".join(f"\\fB{roff(flag)}\\fR" for flag in flags.split(","))
    return flags + (f" \\fI{roff(value)}\\fR" if value else "")


def items(entries):
    out = []
    for name, what in entries:
        out += [".TP", item_name(name), roff(what)]
    return out


def paragraph(lines):
    return [".PP"] + [roff(line) for line in lines] if lines else []


def help_of(pairline, *command):
    return subprocess.run([pairline, *command, "--help"], check=True, capture_output=True,
                          text=True).stdout


def main(pairline, version, output):
    game = parse_help(help_of(pairline))
    commands = [name for name, _ in game["sections"].get("Commands", [])]
    parts = {name: parse_help(help_of(pairline, name)) for name in commands}
    first_sentence = " ".join(game["description"]).split(". ")[0]
    summary = first_sentence.partition(", ")[2] or first_sentence
    page = [f'.TH PAIRLINE 6 "" "pairline {version}" "Games"', ".SH NAME",
            f"pairline \\- {roff(summary)}", ".SH SYNOPSIS"]
    for help_ in [game, *parts.values()]:
        program, _, arguments = help_["usage"].partition(" [")
        page += [f".B {roff(program)}", roff("[" + arguments) if arguments else "", ".br"]
    page += [".SH DESCRIPTION"] + paragraph(game["description"])
    page += [".SH OPTIONS"] + items(game["sections"].get("Options", []))
    page += paragraph(game["footer"])
    if parts:
        page.append(".SH COMMANDS")
    for name, help_ in parts.items():
        page += [f'.SS "pairline {roff(name)}"'] + paragraph(help_["description"])
        page += items(help_["sections"].get("Options", [])) + paragraph(help_["footer"])
    text = ("\n".join(line for line in page if line) + "\n").encode("utf-8")
    # Compressed as installed manual pages are; no name or time in the header, so that the
    # same help always makes the same bytes.
    with open(output, "wb") as file:
        file.write(gzip.compress(text, compresslevel=9, mtime=0))


if __name__ == "__main__":
    main(*sys.argv[1:])
