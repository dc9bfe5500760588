// speed.exe as Windows starts it: its resources (icon, version, manifest),
// its window and the application's title, and the end of the session.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kCaption[] = L"Первая программа ЖРН";
// ENDSESSION_LOGOFF, whose top bit does not fit a 32-bit LPARAM as it stands.
const auto kLogOff = static_cast<LPARAM>(static_cast<ULONG_PTR>(ENDSESSION_LOGOFF));

std::wstring program;  // the path of speed.exe, from the command line

std::wstring VersionString(const std::vector<BYTE>& version, const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  if (!VerQueryValueW(version.data(), path.c_str(), &value, &length)) return {};
  return static_cast<const wchar_t*>(value);
}

TEST(ProgramTest, CarriesItsIconVersionAndManifest) {
  HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  EXPECT_NE(FindResourceW(module, L"MAINICON", MAKEINTRESOURCEW(14)), nullptr);  // RT_GROUP_ICON
  EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)), nullptr);
  FreeLibrary(module);
  const DWORD size = GetFileVersionInfoSizeW(program.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> version(size);
  ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, version.data()));
  EXPECT_EQ(VersionString(version, L"ProductName"), L"speed");
  EXPECT_EQ(VersionString(version, L"FileDescription"), L"Average speed over a distance");
  EXPECT_EQ(VersionString(version, L"ProductVersion"), SPEED_VERSION);
}

// The program started as a user starts it, and its window once it is open.
class Started {
 public:
  Started() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring command = L"\"" + program + L"\"";
    EXPECT_TRUE(CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process_))
        << "error " << GetLastError() << " starting " << program;
    WaitForInputIdle(process_.hProcess, 30000);
    // The window is found by its caption once the program shows it, which
    // it does when its message loop starts.
    for (int tries = 0; tries < 300; ++tries) {
      form_ = FindWindowW(nullptr, kCaption);
      if (form_ != nullptr && IsWindowVisible(form_)) break;
      Sleep(100);
    }
  }
  ~Started() {
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_.hProcess, 99);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  HWND Form() const { return form_; }

  // Waits (at most 30 s) for the program to end; its exit code.
  DWORD ExitCode() const {
    EXPECT_EQ(WaitForSingleObject(process_.hProcess, 30000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

 private:
  PROCESS_INFORMATION process_{};
  HWND form_ = nullptr;
};

TEST(ProgramTest, ShowsItsWindowAndEndsWithTheSession) {
  Started started;
  ASSERT_NE(started.Form(), nullptr);
  EXPECT_TRUE(IsWindowVisible(started.Form()));
  RECT frame{};
  GetWindowRect(started.Form(), &frame);
  EXPECT_EQ(frame.left, 653);
  EXPECT_EQ(frame.top, 274);
  // The application's own window carries the title "speed".
  EXPECT_NE(FindWindowW(L"speed.forms.TApplication", L"speed"), nullptr);
  EXPECT_EQ(SendMessageW(started.Form(), WM_QUERYENDSESSION, 0, kLogOff), TRUE);
  SendMessageTimeoutW(started.Form(), WM_ENDSESSION, TRUE, kLogOff, SMTO_NORMAL, 30000, nullptr);
  EXPECT_EQ(started.ExitCode(), 0u);
}

TEST(ProgramTest, ClosingTheWindowEndsTheProgramWithZero) {
  Started started;
  ASSERT_NE(started.Form(), nullptr);
  PostMessageW(started.Form(), WM_CLOSE, 0, 0);
  EXPECT_EQ(started.ExitCode(), 0u);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: app_win32_test <speed.exe>\n");
    return 2;
  }
  const int length = MultiByteToWideChar(CP_ACP, 0, argv[1], -1, nullptr, 0);
  program.resize(static_cast<std::size_t>(length));
  MultiByteToWideChar(CP_ACP, 0, argv[1], -1, program.data(), length);
  program.resize(static_cast<std::size_t>(length - 1));
  return RUN_ALL_TESTS();
}
