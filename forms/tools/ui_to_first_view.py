#!/usr/bin/env python3
"""Writes a page's first view of a form: the form as the web port lays it out,
in plain HTML and CSS, for the page to show while its program starts.

    ui_to_first_view.py FORM.ui OUTPUT.css     prints the HTML, writes the CSS

A page built with the web port (forms/web/) shows nothing of its own until
its script, its WebAssembly and its fonts have loaded and the program has
made its form. The first view fills that time with a still picture of the
form: the same caption, labels, boxes and buttons at the same places, drawn
by the port's style sheet (forms.css) with the same classes as the port's
elements, so that the program's form takes its place without a visible jump
when it is shown (form.cc). The view is inert and hidden from screen readers,
so nothing in it can be focused, typed into or read out; it has no ids, so
that it never stands for one of the program's controls.

The places are the designed ones, as the port places controls where the
page's text height is the form's (scaling.h); an autosized label takes the
size of its text, as the port measures it. The CSS goes into a file of its
own, since the page's Content-Security-Policy allows no inline style. Every
text is escaped: it is shown as text, never read as markup. Exits 1 with the
reason on standard error for a form the generator of descriptions refuses.
"""

import html
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ui_to_description  # noqa: E402
from ui_to_description import BUTTON, EDIT, LABEL, DescriptionError  # noqa: E402

# forms/common/fonts.cc: the families a page carries or may find in their
# place, each the metric twin of a Windows font.
METRIC_TWINS = {
    "Times New Roman": "Liberation Serif",
    "Arial": "Liberation Sans",
    "Courier New": "Liberation Mono",
}

# The design's frame around the client area (forms/web/form.cc): its
# borders and its title bar.
DESIGN_BORDER = 4
DESIGN_TITLE_BAR = 30
CSS_PIXELS_PER_INCH = 96


def scale_by_ratio(value, numerator, denominator):
    """forms/common/scaling.cc's ScaleByRatio: rounded half away from zero."""
    product = value * numerator
    quotient, remainder = divmod(abs(product), denominator)
    if 2 * remainder >= denominator:
        quotient += 1
    return quotient if product >= 0 else -quotient


def css_families(family):
    families = '"%s"' % family
    if family in METRIC_TWINS:
        families += ', "%s"' % METRIC_TWINS[family]
    return families


def pixels(value):
    return "%dpx" % value


def control_rule(control, text_height):
    """The CSS declarations that place `control` as the port does."""
    left, top, width, height = control.values["Bounds"]
    declarations = [("left", pixels(left)), ("top", pixels(top))]
    if control.class_name == LABEL:
        declarations.insert(0, ("line-height", pixels(text_height)))
        if control.values.get("AutoSize", True):
            # The port measures the text: its widest line, or the designed
            # width for a label that wraps, and at least one line's height.
            wraps = control.values.get("WordWrap", False)
            declarations += [("width", pixels(width) if wraps else "max-content"),
                             ("height", "auto"), ("min-height", pixels(text_height))]
        else:
            declarations += [("width", pixels(width)), ("height", pixels(height))]
    elif control.class_name == EDIT:
        # forms/common/edit_box.h: a one-line box is as high as its text needs.
        declarations += [("width", pixels(width)), ("height", pixels(text_height + 8))]
    else:
        declarations += [("width", pixels(width)), ("height", pixels(height))]
    return "; ".join("%s: %s" % pair for pair in declarations)


def control_element(control, class_name):
    text = html.escape(control.values.get("Text", ""), quote=True)
    if control.class_name == LABEL:
        kind = "label-wrapping" if control.values.get("WordWrap", False) else "label"
        return '<span class="forms-%s %s">%s</span>' % (kind, class_name, text)
    if control.class_name == EDIT:
        return ('<input class="forms-edit %s" type="text" value="%s" tabindex="-1" '
                'autocomplete="off">' % (class_name, text))
    return '<button class="forms-button %s" type="button" tabindex="-1">%s</button>' % (class_name, text)


def first_view(form):
    """The HTML and the CSS of `form`'s first view."""
    values = form.values
    font_pixels = scale_by_ratio(values["FontHeight"], CSS_PIXELS_PER_INCH, values["PixelsPerInch"])
    text_height = values["TextHeight"]
    _, _, frame_width, frame_height = form.frame
    view = "forms-first-view-" + form.class_name
    # The client area's size, also as the port's style sheet reads it to
    # scale a form down to a phone's screen (forms.css, form.cc).
    width = pixels(frame_width - 2 * DESIGN_BORDER)
    height = pixels(frame_height - DESIGN_BORDER - DESIGN_TITLE_BAR)
    css = ["/* Generated by forms/tools/ui_to_first_view.py: the first view of %s. */" % form.class_name,
           ".%s { font: %dpx %s; width: %s; height: %s; --forms-width: %s; --forms-height: %s; }" % (
               view, font_pixels, css_families(values["font"]), width, height, width, height)]
    elements = []
    for control in form.controls:
        if not control.values.get("Visible", True):
            continue
        class_name = "%s-%s" % (view, control.name)
        css.append(".%s { %s; }" % (class_name, control_rule(control, text_height)))
        elements.append(control_element(control, class_name))
    markup = ('<div class="forms-form forms-first-view %s" data-forms-first-view="%s" inert '
              'aria-hidden="true">%s</div>' % (view, form.class_name, "".join(elements)))
    return markup, "\n".join(css) + "\n"


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__.split("\n\n")[1].strip() + "\n")
        return 2
    ui_path, css_path = argv[1], argv[2]
    try:
        form = ui_to_description.read(ui_path)
        for name in ("font", "FontHeight", "PixelsPerInch", "TextHeight"):
            if name not in form.values:
                raise DescriptionError("the form has no %s" % name)
        markup, css = first_view(form)
    except (DescriptionError, OSError, KeyError, ValueError) as error:
        sys.stderr.write("%s: %s\n" % (ui_path, error))
        return 1
    with open(css_path, "w", encoding="utf-8", newline="\n") as output:
        output.write(css)
    sys.stdout.write(markup + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
