"""Reads, over the accessibility bus (AT-SPI), the controls of one window of a
running program, as a screen reader would, and checks what one of them shows.

    accessible_check.py --pid PID --window TITLE --label TEXT [--timeout S]
    accessible_check.py --pid PID --window TITLE --field NAME --text TEXT [--timeout S]

Looks for the window named TITLE among the windows of the application whose
process is PID, and in it for a label whose text is TEXT, or for the edit box
named NAME (by the caption beside it) that holds TEXT. Tries again every
100 ms for up to S seconds (default 10), as the program may still be
updating. Exit status 0 when found; 1 otherwise, after printing the labels
and edit boxes it did find.
"""

import argparse
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def controls_of(accessible, labels, fields, depth=0):
    """Appends the text of every label below accessible to labels, and
    (name, text) of every edit box to fields."""
    if depth > 32:
        return
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is None:
            continue
        # The program changes its controls while we look: never trust a copy
        # cached from an earlier look.
        child.clear_cache()
        role = child.get_role()
        if role == Atspi.Role.LABEL:
            labels.append(child.get_name())
        elif role in (Atspi.Role.TEXT, Atspi.Role.ENTRY):
            content = Atspi.Text.get_text(child, 0, Atspi.Text.get_character_count(child))
            fields.append((child.get_name(), content))
        controls_of(child, labels, fields, depth + 1)


def look(pid, title):
    """Returns {window title: (labels, fields)} for the program's windows
    (controls only for the window named title), and whether the program was
    found at all."""
    desktop = Atspi.get_desktop(0)
    windows = {}
    program_found = False
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is None or application.get_process_id() != pid:
            continue
        program_found = True
        application.clear_cache()
        for window_index in range(application.get_child_count()):
            window = application.get_child_at_index(window_index)
            if window is None:
                continue
            window.clear_cache()
            labels, fields = windows.setdefault(window.get_name(), ([], []))
            if window.get_name() == title:
                controls_of(window, labels, fields)
    return windows, program_found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--window", required=True)
    parser.add_argument("--label")
    parser.add_argument("--field")
    parser.add_argument("--text")
    parser.add_argument("--timeout", type=float, default=10.0)
    arguments = parser.parse_args()
    if (arguments.label is None) == (arguments.field is None) or (
        arguments.field is not None and arguments.text is None
    ):
        parser.error("give either --label TEXT or --field NAME --text TEXT")

    def found(labels, fields):
        if arguments.label is not None:
            return arguments.label in labels
        return (arguments.field, arguments.text) in fields

    # A program that does not answer must not hold us: 2 s for each call.
    Atspi.set_timeout(2000, 5000)
    deadline = time.monotonic() + arguments.timeout
    windows, program_found = {}, False
    while True:
        try:
            windows, program_found = look(arguments.pid, arguments.window)
        except GLib.Error as error:
            windows, program_found = {f"(error: {error})": ([], [])}, False
        if found(*windows.get(arguments.window, ([], []))):
            return 0
        if time.monotonic() >= deadline:
            break
        time.sleep(0.1)

    if arguments.label is not None:
        wanted = f"a label {arguments.label!r}"
    else:
        wanted = f"the edit box {arguments.field!r} holding {arguments.text!r}"
    print(f"expected in the window {arguments.window!r} {wanted}", file=sys.stderr)
    if not program_found:
        print(f"no application with process {arguments.pid} on the accessibility bus", file=sys.stderr)
    for title, (labels, fields) in windows.items():
        print(f"  window {title!r}", file=sys.stderr)
        for label in labels:
            print(f"    label {label!r}", file=sys.stderr)
        for name, content in fields:
            print(f"    edit box {name!r} holding {content!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
