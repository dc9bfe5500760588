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

LABEL = """
// TLabel
class TLabel : public QLabel, public TObject {
  Q_OBJECT

 public:
  // The caption (a comment naming Other() is no declaration).
  std::string Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
%s
  // ---- %s port only: its forms make labels.
  explicit TLabel(QWidget* parent = nullptr);
  void AdjustBounds();

 private:
  std::string caption_;
};
"""


def messages(qt_extra="", win32_extra="", api=API):
    """What the check says of a Qt and a Win32 label with these extra lines in their API section,
    beside a web label with none."""
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        (root / "api.h").write_text(api, encoding="utf-8")
        ports = (("qt", qt_extra, "Qt"), ("win32", win32_extra, "Win32"), ("web", "", "Web"))
        for port, extra, marker in ports:
            (root / port).mkdir()
            (root / port / "label.h").write_text(LABEL % (extra, marker), encoding="utf-8")
        saved = check_api_sections.CONCEPTS
        check_api_sections.CONCEPTS = {"LabelApi": ("label.h", "TLabel")}
        try:
            found = check_api_sections.check(root)
        finally:
            check_api_sections.CONCEPTS = saved
        return [message.replace(folder + "/", "") for message in found]


class CheckApiSectionsTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            # (what, Qt's extra API lines, Win32's extra API lines, messages)
            ("both ports declare the API and no more", "", "", []),
            (
                "a method in one port's API section only",
                "  void SetAlignment(int alignment);",
                "",
                [
                    "qt/label.h:10: error: TLabel::SetAlignment is declared in the API section, "
                    "but LabelApi in forms/api.h does not name it: add it there (and to every "
                    "port), or move it below the line '// ---- Qt port only'"
                ],
            ),
            (
                "a data member in one port's API section only",
                "",
                "  bool transparent = false;",
                [
                    "win32/label.h:10: error: TLabel::transparent is declared in the API "
                    "section, but LabelApi in forms/api.h does not name it: add it there (and "
                    "to every port), or move it below the line '// ---- Win32 port only'"
                ],
            ),
            (
                "a shared base's member brought into one port's API section only",
                "",
                "  using TCustomLabel::SetAutoSize;\n  using Base = TCustomLabel;",
                [
                    "win32/label.h:10: error: TLabel::SetAutoSize is declared in the API "
                    "section, but LabelApi in forms/api.h does not name it: add it there (and "
                    "to every port), or move it below the line '// ---- Win32 port only'"
                ],
            ),
            (
                "constructors, the destructor and operators are not members to compare",
                "  ~TLabel() override;\n  TLabel& operator=(const TLabel&) = delete;",
                "  TLabel(const TLabel&) = delete;",
                [],
            ),
        ]
        for what, qt_extra, win32_extra, expected in cases:
            with self.subTest(what):
                self.assertEqual(messages(qt_extra, win32_extra), expected)

    def test_an_api_member_below_the_marker_is_missing_from_the_api_section(self):
        api = API.replace(
            "};", "  static_cast<Member<Label, void()>>(&Label::AdjustBounds);\n};"
        )
        found = messages(api=api)
        self.assertEqual(len(found), 3)  # one for each port
        self.assertIn("TLabel::AdjustBounds, required by LabelApi", found[0])

    def test_the_real_ports_match_the_real_api(self):
        forms = pathlib.Path(__file__).resolve().parent
        self.assertEqual(check_api_sections.check(forms), [])


if __name__ == "__main__":
    unittest.main()
