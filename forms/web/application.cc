/*
 * Runs the application object over a browser page. Construction derives the title from the
 * script's name, Run shows the main form and leaves the page to browser events, and Terminate
 * closes the window or leaves a note in it. The terminated_ flag links the last two: once it is
 * set, Run returns at once and a further Terminate does nothing.
 */
#include "forms/web/application.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <string>

#include "forms/application.h"
#include "forms/common/title.h"
#include "forms/error_box.h"
#include "forms/web/dom.h"
#include "runtime/decimal_separator.h"

namespace forms::web {

namespace {

using emscripten::val;

char32_t ToLower(char32_t character) {
  const std::u32string lower = val::global("String")
                                   .call<val>("fromCodePoint", static_cast<unsigned>(character))
                                   .call<val>("toLowerCase")
                                   .as<std::u32string>();
  // A lower case of several code points does not fit the result, so the character stays as it was:
  // U+0130 becomes "i" plus a combining dot in JavaScript.
  return lower.size() == 1 ? lower[0] : character;
}

// The application title for the file name of the page's script ("speed.js"
// gives "speed"), as TitleForFileName (forms/common/title.h) makes it with
// JavaScript's lower case.
std::string TitleForScript(const std::string& scriptName) {
  const std::u32string name = val(scriptName).as<std::u32string>();
  // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole name;
  // "js/speed.js" is cut from index 3.
  const std::u32string_view fileName =
      std::u32string_view(name).substr(name.find_last_of(U'/') + 1);
  return val(TitleForFileName(fileName, ToLower)).as<std::string>();
}

}  // namespace

Application::Application(int& argc, char** argv)
    : title_(TitleForScript(argc > 0 && argv[0] != nullptr ? argv[0] : "")) {}

char32_t Application::DecimalSeparator() const {
  const val navigator = val::global("navigator");
  const val language = navigator["languages"]["length"].as<int>() > 0 ? navigator["languages"][0]
                                                                      : navigator["language"];
  const val parts =
      val::global("Intl")["NumberFormat"].new_(language).call<val>("formatToParts", 1.5);
  const int count = parts["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    const val part = parts[i];
    // In German, 1.5 gives the parts "1", "," and "5", of which only the middle one has the type
    // "decimal".
    if (part["type"].as<std::string>() != "decimal") continue;
    // One character, or "." (runtime::DecimalSeparator's rule).
    const std::u32string symbol = part["value"].as<std::u32string>();
    return runtime::DecimalSeparator(symbol.size() == 1 ? symbol[0] : U'\0').CodePoint();
  }
  return runtime::DecimalSeparator(U'\0').CodePoint();
}

int Application::Run(TForm* mainForm) {
  if (terminated_) return 0;
  if (mainForm != nullptr) mainForm->Show();
  // Control does not come back from this call, so no return value follows it; the runtime stays
  // alive for later events.
  emscripten_exit_with_live_runtime();
}

void Application::Terminate() {
  // A second call would append a second note to the page.
  if (terminated_) return;
  terminated_ = true;
  val::global("window").call<void>("close");
  // Still here: a tab, which only the user closes.
  val note = NewElement("p");
  note["classList"].call<void>("add", val("forms-ended"));
  note.call<void>("setAttribute", val("role"), val("status"));
  // As std::string: embind reads a const char* as Latin-1.
  note.set("textContent", std::string("Программа завершена. Вкладку можно закрыть."));
  Document()["body"].call<void>("appendChild", note);
}

void Application::ShowError(std::string_view title, std::string_view text) {
  ShowErrorBox(title, text,
               forms::Application != nullptr ? forms::Application->MainForm() : nullptr);
}

}  // namespace forms::web

namespace forms {

std::unique_ptr<ApplicationImpl> NewApplicationImpl(TApplication& /*application*/, int& argc,
                                                    char** argv) {
  return std::make_unique<web::Application>(argc, argv);
}

}  // namespace forms
