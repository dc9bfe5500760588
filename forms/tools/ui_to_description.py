#!/usr/bin/env python3
"""Turns a form designed in Qt Designer into the forms library's description.

    ui_to_description.py FORM.ui OUTPUT.h          writes the description
    ui_to_description.py --caption FORM.ui         prints the window's caption
    ui_to_description.py --frame FORM.ui           prints its outer frame:
                                                   Left Top Width Height
    ui_to_description.py --text CONTROL FORM.ui    prints a control's text
    ui_to_description.py --properties              prints which class has which
                                                   property
    ui_to_description.py --properties-header OUTPUT.h   writes that table as a
                                                   C++ string constant

The .ui file's top-level widget is a forms::TForm and its children are
forms::TLabel, forms::TEdit and forms::TButton, promoted widgets whose own
properties (Left, Top, Width, Height, BorderIcons, Color, FontHeight,
PixelsPerInch, TextHeight, AutoSize, OnClick) are dynamic properties. The
output header defines `ui::<form class>`, a constexpr forms::FormDescription
that every port of the forms library builds the window from.

Every property is either carried over or refused: a property this tool does
not know, or one that the control's class does not have (CONTROL_PROPERTIES),
stops the build with a message, so nothing set in Designer is silently lost.
The values themselves are checked by the forms library (CheckDescription),
the same way on every port. Printing the caption, frame or a text checks the
whole form first, so a script never reads a form the build would refuse.
Exits 1 with the reason on standard error for a form it refuses.
"""

import argparse
import sys
import xml.etree.ElementTree as ElementTree
from typing import Callable, NamedTuple, Tuple

LABEL, EDIT, BUTTON = "TLabel", "TEdit", "TButton"
EVERY_CLASS = (LABEL, EDIT, BUTTON)
CONTROL_CLASSES = {
    "forms::TLabel": (LABEL, "forms::ControlClass::kLabel"),
    "forms::TEdit": (EDIT, "forms::ControlClass::kEdit"),
    "forms::TButton": (BUTTON, "forms::ControlClass::kButton"),
}


class DescriptionError(Exception):
    pass


def cpp_string(text):
    """A C++ string literal holding `text` in UTF-8."""
    out = []
    for character in text:
        if character in ('"', "\\"):
            out.append("\\" + character)
        elif ord(character) < 0x20 or ord(character) == 0x7F:
            out.append("\\%03o" % ord(character))
        else:
            out.append(character)
    return '"' + "".join(out) + '"'


def cpp_bool(value):
    return "true" if value else "false"


class ControlProperty(NamedTuple):
    name: str  # the forms library's: ControlDescription's member, capitalised
    designer: str  # the property Qt Designer writes
    kind: str  # its value's kind: "rect", "string" or "bool"
    classes: Tuple[str, ...]  # the classes that have it
    field: Callable  # the value's designated initialiser in ControlDescription


# Which control class has which property, in the order of
# ControlDescription's members (as designated initialisers need). The forms
# library states the same table for CheckDescription
# (forms/common/description.cc), and forms_common_test compares the two.
CONTROL_PROPERTIES = (
    ControlProperty("Bounds", "geometry", "rect", EVERY_CLASS, lambda v: ".bounds = {%d, %d, %d, %d}" % v),
    ControlProperty("Text", "text", "string", EVERY_CLASS, lambda v: ".text = " + cpp_string(v)),
    ControlProperty("Visible", "visible", "bool", EVERY_CLASS, lambda v: ".visible = " + cpp_bool(v)),
    ControlProperty("AutoSize", "AutoSize", "bool", (LABEL,), lambda v: ".autoSize = " + cpp_bool(v)),
    ControlProperty("WordWrap", "wordWrap", "bool", (LABEL,), lambda v: ".wordWrap = " + cpp_bool(v)),
    ControlProperty("OnClick", "OnClick", "string", (BUTTON,), lambda v: ".onClick = " + cpp_string(v)),
    ControlProperty("FocusControl", "buddy", "string", (LABEL,), lambda v: ".focusControl = " + cpp_string(v)),
)

# The form's own properties: Designer's name, its value's kind, and its
# designated initialiser in FormDescription, in the order of its members.
# Designer's own geometry of the top-level widget is the client size it
# shows; the window's outer frame comes from Left, Top, Width and Height.
FRAME = ("Left", "Top", "Width", "Height")
FORM_PROPERTIES = (
    ("windowTitle", "string", lambda v: ".caption = " + cpp_string(v)),
    ("BorderIcons", "string", lambda v: ".borderIcons = " + cpp_string(v)),
    ("Color", "string", lambda v: ".color = " + cpp_string(v)),
    ("font", "font", lambda v: ".fontName = " + cpp_string(v)),
    ("FontHeight", "number", lambda v: ".fontHeight = %d" % v),
    ("PixelsPerInch", "number", lambda v: ".pixelsPerInch = %d" % v),
    ("TextHeight", "number", lambda v: ".textHeight = %d" % v),
)
FORM_PROPERTIES_IGNORED = {"geometry"}


def property_table():
    """CONTROL_PROPERTIES as text: a line "Name: Class..." for each."""
    return "".join("%s: %s\n" % (p.name, " ".join(p.classes)) for p in CONTROL_PROPERTIES)


def value_of(prop):
    """The kind and the Python value of a <property> element's single child."""
    children = list(prop)
    if len(children) != 1:
        raise DescriptionError("the property %s has no single value" % prop.get("name"))
    value = children[0]
    if value.tag in ("string", "cstring"):
        return "string", value.text or ""
    if value.tag == "number":
        return "number", int(value.text)
    if value.tag == "bool":
        if value.text not in ("true", "false"):
            raise DescriptionError("the property %s is not true or false" % prop.get("name"))
        return "bool", value.text == "true"
    if value.tag == "rect":
        fields = {child.tag: int(child.text) for child in value}
        return "rect", (fields["x"], fields["y"], fields["width"], fields["height"])
    if value.tag == "font":
        fields = {child.tag: child.text for child in value}
        if set(fields) != {"family"}:
            raise DescriptionError("the font may name its family only; size comes from FontHeight")
        return "font", fields["family"]
    raise DescriptionError("the property %s has a value of unknown kind <%s>" % (prop.get("name"), value.tag))


def properties(widget, what):
    """A widget's <property> elements by Designer's name; `what` names the
    widget in messages."""
    props = {}
    for prop in widget.findall("property"):
        name = prop.get("name")
        if name in props:
            raise DescriptionError("%s sets the property %s twice" % (what, name))
        props[name] = prop
    return props


def checked_value(props, name, kind, what):
    """The value of the property `name`, which must be of `kind`."""
    try:
        found, value = value_of(props[name])
    except DescriptionError as error:
        raise DescriptionError("%s: %s" % (what, error)) from None
    if found != kind:
        raise DescriptionError("%s: the property %s is a %s, not a %s" % (what, name, found, kind))
    return value


class Control(NamedTuple):
    name: str
    class_name: str  # "TLabel", "TEdit" or "TButton"
    kind: str  # the forms::ControlClass enumerator
    values: dict  # by the forms library's property name


class Form(NamedTuple):
    class_name: str
    values: dict  # by Designer's property name
    frame: Tuple[int, int, int, int]
    controls: Tuple[Control, ...]
    tab_order: Tuple[str, ...]


def read_form(widget):
    what = "the form"
    props = properties(widget, what)
    known = {name: kind for name, kind, _ in FORM_PROPERTIES}
    for name in props:
        if name not in known and name not in FORM_PROPERTIES_IGNORED and name not in FRAME:
            raise DescriptionError("the form's property %s is not one the forms library knows" % name)
    for name in FRAME:
        if name not in props:
            raise DescriptionError("the form has no %s" % name)
    frame = tuple(checked_value(props, name, "number", what) for name in FRAME)
    values = {name: checked_value(props, name, kind, what) for name, kind in known.items() if name in props}
    return values, frame


def read_control(widget):
    name = widget.get("name")
    found = CONTROL_CLASSES.get(widget.get("class"))
    if found is None:
        raise DescriptionError("the control %s is a %s, not a TLabel, TEdit or TButton" % (name, widget.get("class")))
    class_name, kind = found
    if widget.find("widget") is not None:
        raise DescriptionError("the control %s holds controls of its own" % name)
    what = "the control " + name
    props = properties(widget, what)
    by_designer = {p.designer: p for p in CONTROL_PROPERTIES}
    values = {}
    for designer in props:
        prop = by_designer.get(designer)
        if prop is None:
            raise DescriptionError("%s: the property %s is not one the forms library knows" % (what, designer))
        if class_name not in prop.classes:
            in_designer = "" if prop.designer == prop.name else " (%s in Designer)" % prop.designer
            raise DescriptionError("%s is a %s, which has no property %s%s" % (what, class_name, prop.name, in_designer))
        values[prop.name] = checked_value(props, designer, prop.kind, what)
    if "Bounds" not in values:
        raise DescriptionError("the control %s has no geometry" % name)
    return Control(name, class_name, kind, values)


def read(ui_path):
    """The form in `ui_path`, checked. Raises DescriptionError."""
    try:
        root = ElementTree.parse(ui_path).getroot()
    except ElementTree.ParseError as error:
        raise DescriptionError("not a Qt Designer file: %s" % error) from None
    class_name = root.findtext("class")
    if not class_name:
        raise DescriptionError("the form has no class name")
    widget = root.find("widget")
    if widget is None or widget.get("class") != "forms::TForm":
        raise DescriptionError("the top-level widget is not a forms::TForm")
    values, frame = read_form(widget)
    controls = tuple(read_control(child) for child in widget.findall("widget"))
    tab_order = tuple(stop.text for stop in root.findall("tabstops/tabstop"))
    return Form(class_name, values, frame, controls, tab_order)


def header(form, ui_name):
    """The C++ header that defines ui::<form class>."""
    detail = form.class_name.lower() + "_parts"
    lines = ["namespace %s {" % detail, "inline constexpr forms::ControlDescription kControls[] = {"]
    for control in form.controls:
        fields = [".type = " + control.kind, ".name = " + cpp_string(control.name)]
        fields += [p.field(control.values[p.name]) for p in CONTROL_PROPERTIES if p.name in control.values]
        lines.append("    {" + ", ".join(fields) + "},")
    lines.append("};")
    if form.tab_order:
        lines.append("inline constexpr std::string_view kTabOrder[] = {%s};" % ", ".join(cpp_string(s) for s in form.tab_order))
    lines.append("}  // namespace %s" % detail)
    lines.append("")
    fields = [".name = " + cpp_string(form.class_name)]
    for name, _, field in FORM_PROPERTIES:
        if name in form.values:
            fields.append(field(form.values[name]))
        if name == "windowTitle":  # the frame follows the caption in FormDescription
            fields.append(".frame = {%d, %d, %d, %d}" % form.frame)
    fields.append(".controls = %s::kControls" % detail)
    if form.tab_order:
        fields.append(".tabOrder = %s::kTabOrder" % detail)
    lines.append("inline constexpr forms::FormDescription %s{" % form.class_name)
    lines.extend("    " + field + "," for field in fields)
    lines.append("};")
    guard = "SPEED_UI_%s_H_" % form.class_name.upper()
    return "\n".join(
        ["// Generated from %s by forms/tools/ui_to_description.py: edit the form" % ui_name,
         "// in Qt Designer, not this file.",
         "#ifndef " + guard,
         "#define " + guard,
         "",
         "#include <string_view>",
         "",
         '#include "forms/common/description.h"',
         "",
         "namespace ui {",
         ""] + lines + ["", "}  // namespace ui", "", "#endif  // " + guard, ""])


def properties_header():
    """property_table() as a C++ string constant, for the forms library's test."""
    return "\n".join(
        ["// Generated by forms/tools/ui_to_description.py --properties-header: which",
         "// control class has which property, as the generator of descriptions knows it.",
         "#ifndef SPEED_GENERATOR_PROPERTY_TABLE_H_",
         "#define SPEED_GENERATOR_PROPERTY_TABLE_H_",
         "",
         "#include <string_view>",
         "",
         "namespace ui_to_description {",
         "",
         'inline constexpr std::string_view kPropertyTable = R"(' + property_table() + ')";',
         "",
         "}  // namespace ui_to_description",
         "",
         "#endif  // SPEED_GENERATOR_PROPERTY_TABLE_H_",
         ""])


def printed(form, args):
    """What --caption, --frame or --text asks of `form`."""
    if args.caption:
        if "windowTitle" not in form.values:
            raise DescriptionError("the form has no caption (windowTitle)")
        return form.values["windowTitle"]
    if args.frame:
        return "%d %d %d %d" % form.frame
    for control in form.controls:
        if control.name == args.text:
            return control.values.get("Text", "")
    raise DescriptionError("no control named %s" % args.text)


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as output:
        output.write(text)


def main(argv):
    parser = argparse.ArgumentParser(prog="ui_to_description.py", description=__doc__.split("\n")[0])
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--caption", action="store_true", help="print the window's caption")
    mode.add_argument("--frame", action="store_true", help="print the outer frame: Left Top Width Height")
    mode.add_argument("--text", metavar="CONTROL", help="print the text of the control CONTROL")
    mode.add_argument("--properties", action="store_true", help="print which class has which property")
    mode.add_argument("--properties-header", metavar="OUTPUT.h", help="write that table as a C++ constant")
    parser.add_argument("paths", nargs="*", metavar="FILE")
    args = parser.parse_args(argv[1:])
    printing = args.caption or args.frame or args.text is not None
    if args.properties or args.properties_header:
        if args.paths:
            parser.error("--properties and --properties-header read no form")
        if args.properties:
            sys.stdout.write(property_table())
        else:
            write(args.properties_header, properties_header())
        return 0
    if len(args.paths) != (1 if printing else 2):
        parser.error("give FORM.ui OUTPUT.h, or one of --caption, --frame, --text with FORM.ui")
    ui_path = args.paths[0]
    try:
        form = read(ui_path)
        if printing:
            text = printed(form, args)
            if "\n" in text:
                raise DescriptionError("the text to print holds a line break")
            sys.stdout.write(text + "\n")
            return 0
    except (DescriptionError, OSError, KeyError, ValueError) as error:
        sys.stderr.write("%s: %s\n" % (ui_path, error))
        return 1
    write(args.paths[1], header(form, ui_path.replace("\\", "/").rsplit("/", 1)[-1]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
