#!/usr/bin/env python3
"""The generator of form descriptions, as the build runs it: a .ui file in,
the description or the refusal out (whole texts compared). Each refusal is
one row: the sound form of testdata/sound.ui with one thing spoiled.

    ui_to_description_test.py [unittest options]
"""

import contextlib
import io
import os
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import ui_to_description  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SOUND = os.path.join(HERE, "testdata", "sound.ui")


def run(*arguments):
    """The generator's exit status, standard output and standard error, as
    the command line `ui_to_description.py ARGUMENTS...` gives them."""
    output, error = io.StringIO(), io.StringIO()
    with contextlib.redirect_stdout(output), contextlib.redirect_stderr(error):
        try:
            status = ui_to_description.main(["ui_to_description.py", *arguments])
        except SystemExit as exit:
            status = exit.code
    return status, output.getvalue(), error.getvalue()


# Spoilers: each changes the sound form's tree in place.
def widget(root, name):
    return next(w for w in root.iter("widget") if w.get("name") == name)


def set_property(name, prop, value_xml):
    def spoil(root):
        owner = widget(root, name)
        for old in owner.findall("property[@name='%s']" % prop):
            owner.remove(old)
        element = ElementTree.SubElement(owner, "property", name=prop)
        if value_xml:
            element.append(ElementTree.fromstring(value_xml))
    return spoil


def add_property(name, prop, value_xml):
    def spoil(root):
        element = ElementTree.SubElement(widget(root, name), "property", name=prop)
        element.append(ElementTree.fromstring(value_xml))
    return spoil


def remove_property(name, prop):
    def spoil(root):
        owner = widget(root, name)
        for old in owner.findall("property[@name='%s']" % prop):
            owner.remove(old)
    return spoil


def set_class(name, class_name):
    def spoil(root):
        widget(root, name).set("class", class_name)
    return spoil


def nest_control(name):
    def spoil(root):
        ElementTree.SubElement(widget(root, name), "widget", {"class": "forms::TLabel", "name": "Inner"})
    return spoil


TRUE, FALSE = "<bool>true</bool>", "<bool>false</bool>"

# A property on a class that does not have it: every one of the table's
# properties that some class lacks, on each class that lacks it.
CLASS_REFUSALS = [
    ("AutoSize on an edit box", set_property("Edit1", "AutoSize", FALSE),
     "the control Edit1 is a TEdit, which has no property AutoSize"),
    ("AutoSize on a button", set_property("Button1", "AutoSize", TRUE),
     "the control Button1 is a TButton, which has no property AutoSize"),
    ("word wrap on an edit box", set_property("Edit1", "wordWrap", TRUE),
     "the control Edit1 is a TEdit, which has no property WordWrap (wordWrap in Designer)"),
    ("word wrap on a button", set_property("Button1", "wordWrap", FALSE),
     "the control Button1 is a TButton, which has no property WordWrap (wordWrap in Designer)"),
    ("OnClick on a label", set_property("Label1", "OnClick", "<string>Button1Click</string>"),
     "the control Label1 is a TLabel, which has no property OnClick"),
    ("OnClick on an edit box", set_property("Edit1", "OnClick", "<string>Button1Click</string>"),
     "the control Edit1 is a TEdit, which has no property OnClick"),
    ("focus control on an edit box", set_property("Edit1", "buddy", "<cstring>Button1</cstring>"),
     "the control Edit1 is a TEdit, which has no property FocusControl (buddy in Designer)"),
    ("focus control on a button", set_property("Button1", "buddy", "<cstring>Edit1</cstring>"),
     "the control Button1 is a TButton, which has no property FocusControl (buddy in Designer)"),
]

# Everything else the generator refuses.
FORM_REFUSALS = [
    ("a control property it does not know", set_property("Edit1", "echoMode", "<enum>QLineEdit::Password</enum>"),
     "the control Edit1: the property echoMode is not one the forms library knows"),
    ("a value of a kind it does not know", set_property("Edit1", "text", "<enum>Qt::AlignLeft</enum>"),
     "the control Edit1: the property text has a value of unknown kind <enum>"),
    ("a form property it does not know", set_property("TSound", "toolTip", "<string>x</string>"),
     "the form's property toolTip is not one the forms library knows"),
    ("a control of another class", set_class("Edit1", "QLineEdit"),
     "the control Edit1 is a QLineEdit, not a TLabel, TEdit or TButton"),
    ("a control within a control", nest_control("Label1"),
     "the control Label1 holds controls of its own"),
    ("a control without geometry", remove_property("Button1", "geometry"),
     "the control Button1 has no geometry"),
    ("a form without Left", remove_property("TSound", "Left"), "the form has no Left"),
    ("a form without Height", remove_property("TSound", "Height"), "the form has no Height"),
    ("a top-level widget of another class", set_class("TSound", "QWidget"),
     "the top-level widget is not a forms::TForm"),
    ("a font with a size", set_property("TSound", "font", "<font><family>Arial</family><pointsize>9</pointsize></font>"),
     "the form: the font may name its family only; size comes from FontHeight"),
    ("a truth value other than true or false", set_property("Label1", "wordWrap", "<bool>yes</bool>"),
     "the control Label1: the property wordWrap is not true or false"),
    ("a property without a value", set_property("Label1", "text", ""),
     "the control Label1: the property text has no single value"),
    ("a text that is a number", set_property("Label1", "text", "<number>5</number>"),
     "the control Label1: the property text is a number, not a string"),
    ("a place that is a text", set_property("TSound", "Left", "<string>10</string>"),
     "the form: the property Left is a string, not a number"),
    ("a geometry that is a number", set_property("Edit1", "geometry", "<number>5</number>"),
     "the control Edit1: the property geometry is a number, not a rect"),
    ("a property set twice", add_property("Edit1", "text", "<string>200</string>"),
     "the control Edit1 sets the property text twice"),
]


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def spoilt(self, spoil):
        """The sound form with `spoil` applied, in a file of its own."""
        tree = ElementTree.parse(SOUND)
        spoil(tree.getroot())
        path = os.path.join(self.folder.name, "form.ui")
        tree.write(path, encoding="UTF-8", xml_declaration=True)
        return path

    def test_describes_the_sound_form(self):
        output = os.path.join(self.folder.name, "sound_ui.h")
        self.assertEqual(run(SOUND, output), (0, "", ""))
        with open(os.path.join(HERE, "testdata", "sound_ui.h.expected"), encoding="utf-8") as expected:
            with open(output, encoding="utf-8") as written:
                self.assertEqual(written.read(), expected.read())

    def test_refuses_a_property_the_controls_class_does_not_have(self):
        for what, spoil, refusal in CLASS_REFUSALS:
            with self.subTest(what):
                path = self.spoilt(spoil)
                output = os.path.join(self.folder.name, "form_ui.h")
                self.assertEqual(run(path, output), (1, "", "%s: %s\n" % (path, refusal)))
                self.assertFalse(os.path.exists(output))  # the build stops: nothing to compile

    def test_refuses_what_it_cannot_carry_over(self):
        for what, spoil, refusal in FORM_REFUSALS:
            with self.subTest(what):
                path = self.spoilt(spoil)
                self.assertEqual(run(path, os.path.join(self.folder.name, "form_ui.h")),
                                 (1, "", "%s: %s\n" % (path, refusal)))

    def test_refuses_a_file_that_is_not_a_form(self):
        path = os.path.join(self.folder.name, "form.ui")
        with open(path, "w", encoding="utf-8") as broken:
            broken.write("<ui><class>TSound</class>")
        status, output, error = run(path, os.path.join(self.folder.name, "form_ui.h"))
        self.assertEqual((status, output), (1, ""))
        self.assertTrue(error.startswith("%s: not a Qt Designer file: " % path), error)

    def test_prints_what_scripts_read_of_a_form(self):
        cases = [
            (["--caption"], 'Проба "1"\n'),
            (["--frame"], "-10 20 300 200\n"),
            (["--text", "Label1"], "Длина\\дистанции\n"),
            (["--text", "Edit1"], "100\n"),
        ]
        for arguments, printed in cases:
            with self.subTest(arguments):
                self.assertEqual(run(*arguments, SOUND), (0, printed, ""))

    def test_prints_nothing_of_a_form_it_refuses(self):
        cases = [
            (["--caption"], remove_property("TSound", "windowTitle"), "the form has no caption (windowTitle)"),
            (["--text", "Nowhere"], lambda root: None, "no control named Nowhere"),
            (["--frame"], set_property("Edit1", "buddy", "<cstring>Button1</cstring>"),
             "the control Edit1 is a TEdit, which has no property FocusControl (buddy in Designer)"),
            (["--caption"], set_property("TSound", "windowTitle", "<string>two\nlines</string>"),
             "the text to print holds a line break"),
        ]
        for arguments, spoil, refusal in cases:
            with self.subTest(arguments + [refusal]):
                path = self.spoilt(spoil)
                self.assertEqual(run(*arguments, path), (1, "", "%s: %s\n" % (path, refusal)))

    def test_refuses_a_command_line_it_does_not_understand(self):
        for arguments in (["--frame"], [SOUND], ["--properties", SOUND], ["--caption", "--frame", SOUND]):
            with self.subTest(arguments):
                status, output, error = run(*arguments)
                self.assertEqual((status, output), (2, ""))
                self.assertIn("usage: ui_to_description.py", error)

    def test_prints_which_class_has_which_property(self):
        self.assertEqual(run("--properties"), (0, (
            "Bounds: TLabel TEdit TButton\n"
            "Text: TLabel TEdit TButton\n"
            "Visible: TLabel TEdit TButton\n"
            "AutoSize: TLabel\n"
            "WordWrap: TLabel\n"
            "OnClick: TButton\n"
            "FocusControl: TLabel\n"), ""))


if __name__ == "__main__":
    unittest.main()
