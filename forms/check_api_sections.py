#!/usr/bin/env python3
"""Checks that each port's classes declare the API of forms/api.h, and only it, in their API section.

    check_api_sections.py FORMS_DIR

The concepts of api.h make the compiler check that every port has each
member of the API with its one signature. What they cannot see is a member
that one port adds and the other lacks: C++ cannot list a class's members.
So each port class's first public section is its API section, ending at the
line "// ---- <port> port only" (or at the next access specifier), and this
check compares the names declared there with the names its concept in api.h
requires. A member added to one port's API section and not to api.h stops
the build with a message naming the file, the class and the member; a
member of the port's own goes below the marker line, where the program
cannot use it (mainwindow/ is compiled against the other port's
declarations too).

Run by the build whenever api.h or a port's public header changes.
"""

import pathlib
import re
import sys

# Each concept of api.h, and the header and class that every port declares it in.
CONCEPTS = {
    "ApplicationApi": ("application.h", "TApplication"),
    "FormApi": ("form.h", "TForm"),
    "LabelApi": ("label.h", "TLabel"),
    "EditApi": ("edit.h", "TEdit"),
    "ButtonApi": ("button.h", "TButton"),
}
PORTS = ("qt", "win32", "web")


def strip_comments(text):
    """The text with // comments blanked, keeping every line where it was."""
    return re.sub(r"//[^\n]*", "", text)


def required_names(api_text):
    """{concept: set of member names} from the concepts of api.h."""
    names = {}
    for match in re.finditer(r"concept\s+(\w+)\s*=(.*?)\n};", strip_comments(api_text), re.S):
        names[match.group(1)] = set(re.findall(r"\(\s*&\s*\w+\s*::\s*(\w+)\s*\)", match.group(2)))
    return names


def without_bodies(text):
    """The text with every {...} (inline bodies, initialisers) replaced by ";"."""
    out = []
    depth = 0
    for character in text:
        if character == "{":
            if depth == 0:
                out.append(";")
            depth += 1
        elif character == "}":
            depth -= 1
        elif depth == 0:
            out.append(character)
    return "".join(out)


def api_section(header_text, class_name):
    """(text of the class's API section, its offset in the header), or None."""
    head = re.search(r"\nclass\s+" + class_name + r"\b[^;{]*\{", header_text)
    if head is None:
        return None
    start = header_text.find("public:", head.end())
    if start < 0:
        return None
    start += len("public:")
    end_match = re.compile(r"^\s*(// ----|public:|protected:|private:|};)", re.M).search(
        header_text, start
    )
    end = end_match.start() if end_match else len(header_text)
    return header_text[start:end], start


def declared_names(section, class_name):
    """The names of the members declared in a section of a class."""
    names = set()
    for declaration in without_bodies(strip_comments(section)).split(";"):
        declaration = " ".join(declaration.split())
        if not declaration or declaration.startswith(("friend ", "static_assert")):
            continue
        if declaration.startswith("using "):
            # "using TCustomLabel::Caption;" declares a shared base's member
            # here; an alias ("using Base = ...") declares none.
            inherited = re.fullmatch(r"using [\w:<>, ]+::(\w+)", declaration)
            if inherited:
                names.add(inherited.group(1))
            continue
        if "operator" in declaration:
            continue
        before_parameters = declaration.split("(", 1)[0].split("=", 1)[0]
        words = re.findall(r"~?\w+", before_parameters)
        if not words:
            continue
        name = words[-1]
        if name.lstrip("~") == class_name:  # constructors and the destructor
            continue
        names.add(name)
    return names


def check(forms_dir):
    """The messages for every difference; empty when each API section matches api.h."""
    forms_dir = pathlib.Path(forms_dir)
    required = required_names((forms_dir / "api.h").read_text(encoding="utf-8"))
    messages = []
    for concept, (header, class_name) in CONCEPTS.items():
        if concept not in required:
            messages.append(f"{forms_dir / 'api.h'}: error: no concept {concept}")
            continue
        for port in PORTS:
            path = forms_dir / port / header
            text = path.read_text(encoding="utf-8")
            found = api_section(text, class_name)
            if found is None:
                messages.append(f"{path}: error: no public section in class {class_name}")
                continue
            section, offset = found
            declared = declared_names(section, class_name)
            for name in sorted(declared - required[concept]):
                where = re.search(r"\b" + name + r"\b", section)
                line = text.count("\n", 0, offset + (where.start() if where else 0)) + 1
                messages.append(
                    f"{path}:{line}: error: {class_name}::{name} is declared in the API section, "
                    f"but {concept} in forms/api.h does not name it: add it there (and to every "
                    f"port), or move it below the line '// ---- {port_name(port)} port only'"
                )
            line = text.count("\n", 0, offset) + 1
            for name in sorted(required[concept] - declared):
                messages.append(
                    f"{path}:{line}: error: {class_name}::{name}, required by {concept} in "
                    f"forms/api.h, is not declared in the API section of {class_name}"
                )
    return messages


def port_name(port):
    return {"qt": "Qt", "win32": "Win32", "web": "Web"}[port]


def main(argv):
    if len(argv) != 2:
        print(__doc__.split("\n\n")[1].strip(), file=sys.stderr)
        return 2
    messages = check(argv[1])
    for message in messages:
        print(message, file=sys.stderr)
    return 1 if messages else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
