#!/usr/bin/env python3
"""Turns a form designed in Qt Designer into the forms library's description.

    ui_to_description.py FORM.ui OUTPUT.h

The .ui file's top-level widget is a forms::TForm and its children are
forms::TLabel, forms::TEdit and forms::TButton, promoted widgets whose own
properties (Left, Top, Width, Height, BorderIcons, Color, FontHeight,
PixelsPerInch, TextHeight, AutoSize, OnClick) are dynamic properties. The
output header defines `ui::<form class>`, a constexpr forms::FormDescription
that every port of the forms library builds the window from.

Every property is either carried over or refused: a property this tool does
not know stops the build with a message, so nothing set in Designer is
silently lost. The values themselves are checked by the forms library
(CheckDescription), the same way on every port.
"""

import sys
import xml.etree.ElementTree as ElementTree

CONTROL_CLASSES = {
    "forms::TLabel": "forms::ControlClass::kLabel",
    "forms::TEdit": "forms::ControlClass::kEdit",
    "forms::TButton": "forms::ControlClass::kButton",
}

# Designer's own geometry of the top-level widget is the client size it
# shows; the window's outer frame comes from Left, Top, Width and Height.
FORM_PROPERTIES_IGNORED = {"geometry"}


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


def value_of(prop):
    """The Python value of a <property> element's single child."""
    children = list(prop)
    if len(children) != 1:
        raise DescriptionError("property %s has no single value" % prop.get("name"))
    value = children[0]
    if value.tag in ("string", "cstring"):
        return value.text or ""
    if value.tag == "number":
        return int(value.text)
    if value.tag == "bool":
        if value.text not in ("true", "false"):
            raise DescriptionError("property %s is not true or false" % prop.get("name"))
        return value.text == "true"
    if value.tag == "rect":
        fields = {child.tag: int(child.text) for child in value}
        return (fields["x"], fields["y"], fields["width"], fields["height"])
    if value.tag == "font":
        fields = {child.tag: child.text for child in value}
        if set(fields) != {"family"}:
            raise DescriptionError("the font may name its family only; size comes from FontHeight")
        return fields["family"]
    raise DescriptionError("property %s has a value of unknown kind <%s>" % (prop.get("name"), value.tag))


def properties(widget):
    return {prop.get("name"): value_of(prop) for prop in widget.findall("property")}


def form_fields(form):
    props = properties(form)
    frame = ("Left", "Top", "Width", "Height")
    # In the order of FormDescription's members, as designated initialisers need.
    known = {
        "windowTitle": lambda v: ".caption = " + cpp_string(v),
        "frame": None,
        "BorderIcons": lambda v: ".borderIcons = " + cpp_string(v),
        "Color": lambda v: ".color = " + cpp_string(v),
        "font": lambda v: ".fontName = " + cpp_string(v),
        "FontHeight": lambda v: ".fontHeight = %d" % v,
        "PixelsPerInch": lambda v: ".pixelsPerInch = %d" % v,
        "TextHeight": lambda v: ".textHeight = %d" % v,
    }
    for name in props:
        if name not in known and name not in FORM_PROPERTIES_IGNORED and name not in frame:
            raise DescriptionError("the form's property %s is not one the forms library knows" % name)
    for name in frame:
        if name not in props:
            raise DescriptionError("the form has no %s" % name)
    fields = []
    for name, field in known.items():
        if name == "frame":
            fields.append(".frame = {%d, %d, %d, %d}" % tuple(props[edge] for edge in frame))
        elif name in props:
            fields.append(field(props[name]))
    return fields


def control_fields(widget):
    kind = CONTROL_CLASSES.get(widget.get("class"))
    if kind is None:
        raise DescriptionError("control %s is a %s, not a TLabel, TEdit or TButton" % (widget.get("name"), widget.get("class")))
    if widget.find("widget") is not None:
        raise DescriptionError("control %s holds controls of its own" % widget.get("name"))
    props = properties(widget)
    fields = [".type = " + kind, ".name = " + cpp_string(widget.get("name"))]
    known = {
        "geometry": lambda v: ".bounds = {%d, %d, %d, %d}" % v,
        "text": lambda v: ".text = " + cpp_string(v),
        "visible": lambda v: ".visible = " + ("true" if v else "false"),
        "AutoSize": lambda v: ".autoSize = " + ("true" if v else "false"),
        "wordWrap": lambda v: ".wordWrap = " + ("true" if v else "false"),
        "OnClick": lambda v: ".onClick = " + cpp_string(v),
        "buddy": lambda v: ".focusControl = " + cpp_string(v),
    }
    for name in props:
        if name not in known:
            raise DescriptionError("control %s: the property %s is not one the forms library knows" % (widget.get("name"), name))
    if "geometry" not in props:
        raise DescriptionError("control %s has no geometry" % widget.get("name"))
    # In the order of ControlDescription's members, as designated initialisers need.
    for name in known:
        if name in props:
            fields.append(known[name](props[name]))
    return fields


def describe(ui_path):
    root = ElementTree.parse(ui_path).getroot()
    class_name = root.findtext("class")
    form = root.find("widget")
    if form is None or form.get("class") != "forms::TForm":
        raise DescriptionError("the top-level widget is not a forms::TForm")
    lines = []
    controls = [control_fields(widget) for widget in form.findall("widget")]
    tab_order = [stop.text for stop in root.findall("tabstops/tabstop")]
    detail = class_name.lower() + "_parts"
    lines.append("namespace %s {" % detail)
    lines.append("inline constexpr forms::ControlDescription kControls[] = {")
    for fields in controls:
        lines.append("    {" + ", ".join(fields) + "},")
    lines.append("};")
    if tab_order:
        lines.append("inline constexpr std::string_view kTabOrder[] = {%s};" % ", ".join(cpp_string(s) for s in tab_order))
    lines.append("}  // namespace %s" % detail)
    lines.append("")
    fields = [".name = " + cpp_string(class_name)] + form_fields(form)
    fields.append(".controls = %s::kControls" % detail)
    if tab_order:
        fields.append(".tabOrder = %s::kTabOrder" % detail)
    lines.append("inline constexpr forms::FormDescription %s{" % class_name)
    lines.extend("    " + field + "," for field in fields)
    lines.append("};")
    return class_name, lines


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: ui_to_description.py FORM.ui OUTPUT.h\n")
        return 2
    ui_path, output_path = argv[1], argv[2]
    try:
        class_name, body = describe(ui_path)
    except (DescriptionError, ElementTree.ParseError, KeyError, ValueError) as error:
        sys.stderr.write("%s: %s\n" % (ui_path, error))
        return 1
    guard = "SPEED_UI_%s_H_" % class_name.upper()
    text = "\n".join(
        ["// Generated from %s by tools/ui_to_description.py: edit the form in" % ui_path.rsplit("/", 1)[-1],
         "// Qt Designer, not this file.",
         "#ifndef " + guard,
         "#define " + guard,
         "",
         "#include <string_view>",
         "",
         '#include "forms/common/description.h"',
         "",
         "namespace ui {",
         ""] + body + ["", "}  // namespace ui", "", "#endif  // " + guard, ""])
    with open(output_path, "w", encoding="utf-8") as output:
        output.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
