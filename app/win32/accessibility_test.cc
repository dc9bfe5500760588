// speed.exe as a screen reader meets it, from another process: the events
// it raises (watched with an out-of-context WinEvent hook) and its objects
// read through oleacc. Wine raises no name change of its own for a window's
// new text and no alert for its message box, so every such event seen here
// is the program's. What Wine cannot show: the report label's LiveSetting
// (Wine's oleacc does not implement IAccPropServices::SetHwndProp, so no
// client can read it back there), and the dialog role, which Windows' oleacc
// gives every dialog (#32770) and Wine's gives none.
#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/win32/started.h"
#include "forms/win32/testing/accessible.h"

namespace {

using app_test::Started;
using forms::testing::Accessible;
using forms::testing::ReadAccessible;

struct Event {
  DWORD event;
  HWND window;
  LONG object;
  LONG child;
};

// The events of one process, as a screen reader hears them: out of context,
// through this thread's messages.
class EventWatcher {
 public:
  EventWatcher(DWORD first, DWORD last, DWORD processId) {
    watcher = this;
    hook_ = SetWinEventHook(first, last, nullptr, &EventWatcher::Heard, processId, 0,
                            WINEVENT_OUTOFCONTEXT);
  }
  ~EventWatcher() {
    UnhookWinEvent(hook_);
    watcher = nullptr;
  }
  EventWatcher(const EventWatcher&) = delete;
  EventWatcher& operator=(const EventWatcher&) = delete;

  bool Hooked() const { return hook_ != nullptr; }
  std::vector<Event> Of(HWND window) const {
    std::vector<Event> found;
    for (const Event& event : heard_) {
      if (event.window == window) found.push_back(event);
    }
    return found;
  }
  void Clear() { heard_.clear(); }

 private:
  static void CALLBACK Heard(HWINEVENTHOOK /*hook*/, DWORD event, HWND window, LONG object,
                             LONG child, DWORD /*thread*/, DWORD /*time*/) {
    if (watcher != nullptr) watcher->heard_.push_back({event, window, object, child});
  }

  static inline EventWatcher* watcher = nullptr;
  HWINEVENTHOOK hook_ = nullptr;
  std::vector<Event> heard_;
};

// COM on this thread for oleacc, for one test.
class Com {
 public:
  Com() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  ~Com() { CoUninitialize(); }
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
};

void SetDistance(const Started& started, const std::wstring& text) {
  DWORD_PTR set = 0;
  SendMessageTimeoutW(started.Distance(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                      SMTO_ABORTIFHUNG, 10000, &set);
}

// Clicks «Вычислить», expecting an error box; returns it open.
HWND ClickForErrorBox(const Started& started) {
  PostMessageW(started.Calculate(), BM_CLICK, 0, 0);
  HWND box = nullptr;
  EXPECT_TRUE(app_test::PumpUntil(60, [&] { return (box = started.ErrorBox()) != nullptr; }));
  return box;
}

void CloseErrorBox(HWND box) {
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
  EXPECT_TRUE(app_test::PumpUntil(30, [&] { return !IsWindow(box); }));
}

// The names and roles of the controls, and the news of a label's new
// caption, are the forms library's (forms/testing/forms_test.cc, in the
// program's process); here the report is heard from another process, as a
// screen reader hears it, with the events in the order Windows' own live
// regions raise them.
TEST(AccessibilityTest, EachNewReportIsAnnouncedAsALiveRegionChange) {
  Com com;
  Started started;
  ASSERT_NE(started.Form(), nullptr);
  const HWND report = started.Report();
  EventWatcher watcher(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED,
                       started.ProcessId());
  ASSERT_TRUE(watcher.Hooked());
  struct Case {
    const wchar_t* distance;
    const wchar_t* report;
  };
  const Case cases[] = {
      {L"100", L"Дистанция: 100 м\r\nВремя: 12 мин 70 сек \r\nСкорость: 0,46 км/час"},
      {L"200", L"Дистанция: 200 м\r\nВремя: 12 мин 70 сек \r\nСкорость: 0,91 км/час"},
      // The same report again is news again: the user asked for it.
      {L"200", L"Дистанция: 200 м\r\nВремя: 12 мин 70 сек \r\nСкорость: 0,91 км/час"},
  };
  // Nothing is announced while the window only opens.
  app_test::PumpUntil(0.5, [] { return false; });
  EXPECT_TRUE(watcher.Of(report).empty());
  for (const Case& calculation : cases) {
    SCOPED_TRACE(testing::Message() << "distance " << calculation.distance);
    watcher.Clear();
    SetDistance(started, calculation.distance);
    PostMessageW(started.Calculate(), BM_CLICK, 0, 0);
    ASSERT_TRUE(app_test::PumpUntil(30, [&] { return watcher.Of(report).size() >= 2; }))
        << "unheard; the report reads \"" << app_test::Text(report) << "\"";
    const std::vector<Event> heard = watcher.Of(report);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].event, static_cast<DWORD>(EVENT_OBJECT_NAMECHANGE));
    EXPECT_EQ(heard[1].event, static_cast<DWORD>(EVENT_OBJECT_LIVEREGIONCHANGED));
    for (const Event& event : heard) {
      EXPECT_EQ(event.object, OBJID_CLIENT);
      EXPECT_EQ(event.child, CHILDID_SELF);
    }
    // What a screen reader then reads: the new report.
    EXPECT_EQ(ReadAccessible(report).name, calculation.report);
  }
}

TEST(AccessibilityTest, TheProgramsOwnErrorBoxIsAnAlertAsTheSystemsIs) {
  Com com;
  Started started;
  ASSERT_NE(started.Form(), nullptr);
  EventWatcher watcher(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, started.ProcessId());
  ASSERT_TRUE(watcher.Hooked());

  // A short message: the system's box.
  SetDistance(started, L"abc");
  HWND system = ClickForErrorBox(started);
  ASSERT_NE(system, nullptr);
  const Accessible systemBox = ReadAccessible(system);
  EXPECT_EQ(app_test::ClassName(GetDlgItem(system, 0xFFFF)), L"Static");
  CloseErrorBox(system);

  // A long one: the program's own.
  watcher.Clear();
  SetDistance(started, std::wstring(5000, L'W'));
  HWND own = ClickForErrorBox(started);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(app_test::ClassName(GetDlgItem(own, 0xFFFF)), L"Edit");
  ASSERT_TRUE(app_test::PumpUntil(30, [&] { return !watcher.Of(own).empty(); }))
      << "the box raised no alert";
  const std::vector<Event> heard = watcher.Of(own);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].object, OBJID_ALERT);
  EXPECT_EQ(heard[0].child, CHILDID_SELF);
  // A dialog as the system's box is, met by oleacc as that box is.
  EXPECT_EQ(app_test::ClassName(own), L"#32770");
  const Accessible ownBox = ReadAccessible(own);
  EXPECT_EQ(ownBox.role, systemBox.role);
  EXPECT_EQ(ownBox.name, systemBox.name);
  CloseErrorBox(own);
}

}  // namespace
