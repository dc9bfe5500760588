// speed.exe as Windows starts it: its resources (icon, version, manifest),
// its window and the application's title, and the end of the session.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/win32/started.h"

namespace app_test {

namespace {
std::wstring program;  // the path of speed.exe, from the command line
}  // namespace

const std::wstring& Program() { return program; }

}  // namespace app_test

namespace {

using app_test::Program;
using app_test::Started;

// ENDSESSION_LOGOFF, whose top bit does not fit a 32-bit LPARAM as it stands.
const auto kLogOff = static_cast<LPARAM>(static_cast<ULONG_PTR>(ENDSESSION_LOGOFF));

std::wstring VersionString(const std::vector<BYTE>& version, const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  if (!VerQueryValueW(version.data(), path.c_str(), &value, &length)) return {};
  return static_cast<const wchar_t*>(value);
}

TEST(ProgramTest, CarriesItsIconVersionAndManifest) {
  const std::wstring& program = Program();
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

TEST(ProgramTest, ShowsItsWindowAndEndsWithTheSession) {
  Started started;
  ASSERT_NE(started.Form(), nullptr);
  EXPECT_TRUE(IsWindowVisible(started.Form()));
  RECT frame{};
  GetWindowRect(started.Form(), &frame);
  EXPECT_EQ(frame.left, 653);
  EXPECT_EQ(frame.top, 274);
  // The application's own window carries the title "speed".
  EXPECT_NE(FindWindowW(L"speed.forms.TApplication", app_test::kErrorCaption.data()), nullptr);
  EXPECT_EQ(SendMessageW(started.Form(), WM_QUERYENDSESSION, 0, kLogOff), TRUE);
  SendMessageTimeoutW(started.Form(), WM_ENDSESSION, TRUE, kLogOff, SMTO_NORMAL, 30000, nullptr);
  EXPECT_EQ(started.ExitCode(), 0u);
}

// The session ends while an error box is open: the box goes with the window,
// and the program ends with code 0.
TEST(ProgramTest, EndsWithTheSessionWhileAnErrorBoxIsOpen) {
  Started started;
  ASSERT_NE(started.Form(), nullptr);
  DWORD_PTR set = 0;
  ASSERT_TRUE(SendMessageTimeoutW(started.Distance(), WM_SETTEXT, 0,
                                  reinterpret_cast<LPARAM>(L"abc"), SMTO_NORMAL, 30000, &set));
  PostMessageW(started.Calculate(), BM_CLICK, 0, 0);
  ASSERT_TRUE(app_test::PumpUntil(30, [&] { return started.ErrorBox() != nullptr; }))
      << "no error box within 30 s";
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
  app_test::program.resize(static_cast<std::size_t>(length));
  MultiByteToWideChar(CP_ACP, 0, argv[1], -1, app_test::program.data(), length);
  app_test::program.resize(static_cast<std::size_t>(length - 1));
  return RUN_ALL_TESTS();
}
