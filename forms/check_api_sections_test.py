#!/usr/bin/env python3
"""Table tests of check_api_sections.py: one API, three ports, one row a case."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_api_sections  # noqa: E402  (found through the line above)

API = """
template <class Label>
concept LabelApi = std::derived_from<Label, TObject> && requires {
  // The caption.
  static_cast<Member<Label, std::string() const>>(&Label::Caption);
  static_cast<Member<Label, void(std::string_view)>>(&Label::SetCaption);
};
"""

# A port's label: %(bases)s after "public TObject", %(api)s in its public
# section, %(more)s after its private section (which is the port's own).
LABEL = """
// TLabel
class TLabel : public TObject%(bases)s {
  Q_OBJECT

 public:
  // The caption (a comment naming Other() is no declaration).
  std::string Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
%(api)s
 private:
  friend class Access;
  explicit TLabel(QWidget* parent = nullptr);
  void AdjustBounds();
  std::string caption_;
%(more)s};
"""

CONTROL = """
class TWinControl : public TObject {
 public:
  ~TWinControl() override;
%s
 protected:
  HWND__* Handle() const { return handle_; }
};
"""


def messages(qt=None, win32=None, api=API, control=""):
    """What the check says of a Qt and a Win32 label made from LABEL with the given parts, beside a
    web label with none; the Win32 port's control.h holds CONTROL with `control` public."""
    blank = {"bases": "", "api": "", "more": ""}
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        (root / "api.h").write_text(api, encoding="utf-8")
        for port, parts in (("qt", qt), ("win32", win32), ("web", None)):
            (root / port).mkdir()
            (root / port / "label.h").write_text(LABEL % {**blank, **(parts or {})}, "utf-8")
        (root / "win32" / "control.h").write_text(CONTROL % control, encoding="utf-8")
        saved = check_api_sections.CONCEPTS
        check_api_sections.CONCEPTS = {"LabelApi": ("label.h", "TLabel")}
        try:
            found = check_api_sections.check(root)
        finally:
            check_api_sections.CONCEPTS = saved
        return [message.replace(folder + "/", "") for message in found]


def public_member(port, line, name):
    return (
        f"{port}/label.h:{line}: error: TLabel::{name} is public, but LabelApi in forms/api.h "
        "does not name it: add it there (and to every port), or make it private, for the "
        "port's access class"
    )


class CheckApiSectionsTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            # (what, Qt's parts, Win32's parts, the Win32 control's public lines, messages)
            ("every port declares the API public and the rest private", None, None, "", []),
            (
                "a method public in one port only",
                {"api": "  void SetAlignment(int alignment);\n"},
                None,
                "",
                [public_member("qt", 10, "SetAlignment")],
            ),
            (
                "a data member public in one port only",
                None,
                {"api": "  bool transparent = false;\n"},
                "",
                [public_member("win32", 10, "transparent")],
            ),
            (
                "a shared base's member made public in one port only",
                None,
                {"api": "  using TCustomLabel::SetAutoSize;\n  using Base = TCustomLabel;\n"},
                "",
                [public_member("win32", 10, "SetAutoSize")],
            ),
            (
                "a second public section, after the port's own",
                {"more": " public:\n  QLabel* Widget();\n"},
                None,
                "",
                [public_member("qt", 17, "Widget")],
            ),
            (
                "constructors, the destructor and operators are not members to compare",
                {"api": "  ~TLabel() override;\n  TLabel& operator=(const TLabel&) = delete;\n"},
                {"api": "  TLabel(const TLabel&) = delete;\n"},
                "",
                [],
            ),
            (
                "the toolkit's widget as a private base",
                {"bases": ", private QLabel"},
                None,
                "",
                [],
            ),
            (
                "the toolkit's widget as a public base",
                {"bases": ", public QLabel"},
                None,
                "",
                [
                    "qt/label.h:3: error: TLabel derives publicly from QLabel, whose members "
                    "the program would reach: derive from it privately, and let the port reach "
                    "it through its access class"
                ],
            ),
            (
                "the port's own base, public, with nothing public but its destructor",
                None,
                {"bases": ", public TWinControl"},
                "",
                [],
            ),
            (
                "the port's own base, public, with a public member",
                None,
                {"bases": ", public TWinControl"},
                "  void SetBounds(const Bounds& bounds);",
                [
                    "win32/control.h:5: error: TWinControl::SetBounds is public, and TLabel "
                    "derives publicly from TWinControl: make it protected or private"
                ],
            ),
        ]
        for what, qt, win32, control, expected in cases:
            with self.subTest(what):
                self.assertEqual(messages(qt, win32, control=control), expected)

    def test_an_api_member_kept_private_is_missing(self):
        api = API.replace("};", "  static_cast<Member<Label, void()>>(&Label::AdjustBounds);\n};")
        found = messages(api=api)
        self.assertEqual(len(found), 3)  # one for each port
        self.assertIn(
            "TLabel::AdjustBounds, required by LabelApi in forms/api.h, is not public", found[0]
        )

    def test_the_real_ports_match_the_real_api(self):
        forms = pathlib.Path(__file__).resolve().parent
        self.assertEqual(check_api_sections.check(forms), [])


if __name__ == "__main__":
    unittest.main()
