#!/usr/bin/env python3
"""The writer of a page's first view of a form (ui_to_first_view.py), as the
page's build runs it: testdata/sound.ui, changed one thing at a time, in;
what the view shows of each control, and where, out. The view's places are
checked against the program's own in a real browser by the page's test
(tests/web/page_test.mjs); here, what the browser never sees: texts that
must stay text, hidden controls, each kind of label, and refused forms.

    ui_to_first_view_test.py [unittest options]
"""

import contextlib
import io
import os
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import ui_to_first_view  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SOUND = os.path.join(HERE, "testdata", "sound.ui")
TRUE, FALSE = "<bool>true</bool>", "<bool>false</bool>"


def set_property(name, prop, value_xml):
    def change(root):
        owner = next(w for w in root.iter("widget") if w.get("name") == name)
        for old in owner.findall("property[@name='%s']" % prop):
            owner.remove(old)
        if value_xml is not None:
            ElementTree.SubElement(owner, "property", name=prop).append(ElementTree.fromstring(value_xml))
    return change


def run(*changes):
    """The writer's exit status, the HTML it prints, the CSS it writes and
    what it says on standard error, for sound.ui with `changes` made."""
    tree = ElementTree.parse(SOUND)
    for change in changes:
        change(tree.getroot())
    with tempfile.TemporaryDirectory() as folder:
        ui, css = os.path.join(folder, "form.ui"), os.path.join(folder, "first-view.css")
        tree.write(ui, encoding="utf-8")
        output, error = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(output), contextlib.redirect_stderr(error):
            status = ui_to_first_view.main(["ui_to_first_view.py", ui, css])
        written = None
        if os.path.exists(css):
            with open(css, encoding="utf-8") as kept:
                written = kept.read()
    return status, output.getvalue(), written, error.getvalue()


def rule(css, class_name):
    """The declarations of the rule for `class_name`, or None."""
    for line in css.splitlines():
        if line.startswith("." + class_name + " {"):
            return line[len(class_name) + 4:-3]
    return None


# Each row: what is changed, then text that the HTML holds and text it must
# not hold.
MARKUP = [
    ("the texts as they are", [],
     ['<span class="forms-label-wrapping forms-first-view-TSound-Label1">Длина\\дистанции</span>',
      '<button class="forms-button forms-first-view-TSound-Button1" type="button" tabindex="-1">Вычислить</button>',
      'class="forms-form forms-first-view forms-first-view-TSound" data-forms-first-view="TSound" inert '
      'aria-hidden="true"'],
     ["id="]),
    ("markup in a label's text stays text", [set_property("Label1", "text", "<string>&lt;img src=x onerror=alert(1)&gt; &amp;</string>")],
     ["&lt;img src=x onerror=alert(1)&gt; &amp;</span>"], ["<img"]),
    ("quotes in an edit box's text stay in its value",
     [set_property("Edit1", "visible", TRUE), set_property("Edit1", "text", "<string>\"1\" 'a' &lt;</string>")],
     ['value="&quot;1&quot; &#x27;a&#x27; &lt;" tabindex="-1"'], ['value="\"1']),
    ("a hidden control is left out", [], ["Button1"], ["Edit1"]),
    ("a shown edit box is in", [set_property("Edit1", "visible", TRUE)],
     ['<input class="forms-edit forms-first-view-TSound-Edit1" type="text" value="100" tabindex="-1"'], []),
    ("a control shown by default is in", [set_property("Button1", "visible", None)], ["Button1"], []),
]

# Each row: what is changed, the class of the control's rule and its
# declarations.
PLACES = [
    ("a label that neither sizes itself nor wraps",
     [set_property("Label1", "wordWrap", FALSE)], "forms-first-view-TSound-Label1",
     "line-height: 17px; left: 8px; top: 16px; width: 100px; height: 34px"),
    ("a label that sizes itself to its text",
     [set_property("Label1", "wordWrap", FALSE), set_property("Label1", "AutoSize", TRUE)],
     "forms-first-view-TSound-Label1",
     "line-height: 17px; left: 8px; top: 16px; width: max-content; height: auto; min-height: 17px"),
    ("a label that sizes itself by default", [set_property("Label1", "AutoSize", None), set_property("Label1", "wordWrap", None)],
     "forms-first-view-TSound-Label1",
     "line-height: 17px; left: 8px; top: 16px; width: max-content; height: auto; min-height: 17px"),
    ("a label that wraps and sizes itself: its designed width, its text's height",
     [set_property("Label1", "AutoSize", TRUE)], "forms-first-view-TSound-Label1",
     "line-height: 17px; left: 8px; top: 16px; width: 100px; height: auto; min-height: 17px"),
    ("an edit box is the text height plus 8 high", [set_property("Edit1", "visible", TRUE)],
     "forms-first-view-TSound-Edit1", "left: 120px; top: 16px; width: 145px; height: 25px"),
    ("a larger text height", [set_property("Edit1", "visible", TRUE),
                              set_property("TSound", "TextHeight", "<number>20</number>")],
     "forms-first-view-TSound-Edit1", "left: 120px; top: 16px; width: 145px; height: 28px"),
    ("the form: its font and its twin, its client area without the frame", [], "forms-first-view-TSound",
     'font: 15px "Times New Roman", "Liberation Serif"; width: 292px; height: 166px; --forms-width: 292px; --forms-height: 166px'),
    ("a font size designed at another density", [set_property("TSound", "PixelsPerInch", "<number>120</number>")],
     "forms-first-view-TSound", 'font: 12px "Times New Roman", "Liberation Serif"; width: 292px; height: 166px; --forms-width: 292px; --forms-height: 166px'),
    ("a font without a twin", [set_property("TSound", "font", "<font><family>Tahoma</family></font>")],
     "forms-first-view-TSound", 'font: 15px "Tahoma"; width: 292px; height: 166px; --forms-width: 292px; --forms-height: 166px'),
]

REFUSALS = [
    ("a form the generator of descriptions refuses", set_property("Label1", "text", "<number>5</number>"),
     "the control Label1: the property text is a number, not a string"),
    ("a form without a text height", set_property("TSound", "TextHeight", None), "the form has no TextHeight"),
    ("a form without a font", set_property("TSound", "font", None), "the form has no font"),
]


class FirstViewTest(unittest.TestCase):
    def test_markup(self):
        for what, changes, held, absent in MARKUP:
            with self.subTest(what):
                status, markup, _, error = run(*changes)
                self.assertEqual((status, error), (0, ""))
                for text in held:
                    self.assertIn(text, markup)
                for text in absent:
                    self.assertNotIn(text, markup)

    def test_places(self):
        for what, changes, class_name, declarations in PLACES:
            with self.subTest(what):
                status, _, css, error = run(*changes)
                self.assertEqual((status, error), (0, ""))
                self.assertEqual(rule(css, class_name), declarations)

    def test_refusals(self):
        for what, change, message in REFUSALS:
            with self.subTest(what):
                status, markup, css, error = run(change)
                self.assertEqual((status, markup, css), (1, "", None))
                self.assertTrue(error.endswith("form.ui: %s\n" % message), error)


if __name__ == "__main__":
    unittest.main()
