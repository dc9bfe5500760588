#!/usr/bin/env python3
"""Checks that the program can reach, in each port's classes, the API of forms/api.h and only it.

    check_api_sections.py FORMS_DIR

The compiler checks most of it. The concepts of api.h make it check that
every port has each member of the API with its one signature; and whatever
else a port's class has is private (or protected), reached by the port's
own code through its access class, so that the program's use of it does not
compile (mainwindow/port_only_calls.cc tests that on each port). What the
compiler cannot see is a public member that one port adds and api.h does
not name: C++ cannot list a class's members, and the program would build on
that port alone. So this check compares the names declared in every public
section of each port class with the names its concept in api.h requires,
and checks that its public bases bring nothing more: a toolkit's class (a
Qt widget) must be a private base, and a port's own base class (TWinControl,
TWebControl) may declare nothing public but its destructor. A difference
stops the build with a message naming the file, the class and the member.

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


# The bases every port's classes share (forms/common/): what they make public
# is the API's, checked by the concepts.
SHARED_BASES = {"TObject", "TCustomForm", "TCustomLabel", "TCustomApplication"}


def class_body(header_text, class_name):
    """(the class's head, its body between the braces, the body's offset), or None."""
    head = re.search(r"\nclass\s+" + class_name + r"\b([^;{]*)\{", header_text)
    if head is None:
        return None
    depth = 1
    at = head.end()
    while depth > 0 and at < len(header_text):
        if header_text[at] == "{":
            depth += 1
        elif header_text[at] == "}":
            depth -= 1
        at += 1
    return head.group(1), header_text[head.end() : at - 1], head.end()


def public_sections(body):
    """[(text, offset in the body)] of the body's public sections (a class starts private)."""
    sections = []
    access = "private"
    start = 0
    for match in re.finditer(r"^\s*(public|protected|private):", body, re.M):
        if access == "public":
            sections.append((body[start : match.start()], start))
        access = match.group(1)
        start = match.end()
    if access == "public":
        sections.append((body[start:], start))
    return sections


def public_bases(head):
    """The names of the classes that the class head (": public A, private B<C>") derives
    publicly from, without their template arguments."""
    bases = []
    depth = 0
    current = ""
    for character in head.strip().lstrip(":") + ",":
        if character == "<":
            depth += 1
        elif character == ">":
            depth -= 1
        if character == "," and depth == 0:
            words = current.split()
            if words and words[0] == "public":
                bases.append(re.sub(r"<.*", "", " ".join(words[1:])).split("::")[-1].strip())
            current = ""
        else:
            current += character
    return bases


def port_base_header(port_dir, base):
    """(path, text) of the port's header that defines class `base`, or None."""
    for path in sorted(port_dir.glob("*.h")):
        text = path.read_text(encoding="utf-8")
        if re.search(r"\nclass\s+" + base + r"\b[^;{]*\{", text):
            return path, text
    return None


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


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def check(forms_dir):
    """The messages for every difference; empty when each port class's public members are its
    concept's in api.h."""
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
            found = class_body(text, class_name)
            if found is None:
                messages.append(f"{path}: error: no class {class_name}")
                continue
            head, body, body_offset = found
            declared = set()
            for section, offset in public_sections(body):
                names = declared_names(section, class_name)
                for name in sorted(names - required[concept]):
                    where = re.search(r"\b" + name + r"\b", section)
                    line = line_of(text, body_offset + offset + (where.start() if where else 0))
                    messages.append(
                        f"{path}:{line}: error: {class_name}::{name} is public, but {concept} in "
                        f"forms/api.h does not name it: add it there (and to every port), or "
                        f"make it private, for the port's access class"
                    )
                declared |= names
            line = line_of(text, body_offset)
            for name in sorted(required[concept] - declared):
                messages.append(
                    f"{path}:{line}: error: {class_name}::{name}, required by {concept} in "
                    f"forms/api.h, is not public in {class_name}"
                )
            messages.extend(check_bases(forms_dir / port, path, text, class_name, head))
    return messages


def check_bases(port_dir, path, text, class_name, head):
    """The messages for public bases of a port class that bring members of their own."""
    messages = []
    line = line_of(text, text.find("class " + class_name))
    for base in public_bases(head):
        if base in SHARED_BASES:
            continue
        defined = port_base_header(port_dir, base)
        if defined is None:
            messages.append(
                f"{path}:{line}: error: {class_name} derives publicly from {base}, whose "
                f"members the program would reach: derive from it privately, and let the "
                f"port reach it through its access class"
            )
            continue
        base_path, base_text = defined
        _, body, body_offset = class_body(base_text, base)
        for section, offset in public_sections(body):
            for name in sorted(declared_names(section, base)):
                where = re.search(r"\b" + name + r"\b", section)
                at = body_offset + offset + (where.start() if where else 0)
                base_line = line_of(base_text, at)
                messages.append(
                    f"{base_path}:{base_line}: error: {base}::{name} is public, and {class_name} "
                    f"derives publicly from {base}: make it protected or private"
                )
    return messages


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
