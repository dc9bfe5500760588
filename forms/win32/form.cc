#include "forms/win32/form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "forms/common/fonts.h"
#include "forms/common/keys.h"
#include "forms/common/scaling.h"
#include "forms/win32/access.h"
#include "forms/win32/application.h"
#include "forms/win32/button.h"
#include "forms/win32/edit.h"
#include "forms/win32/internal.h"
#include "forms/win32/label.h"

namespace forms {

namespace win32 {

namespace {

constexpr wchar_t kClientClass[] = L"speed.forms.FormClient";

int CALLBACK NoteFound(const LOGFONTW* /*font*/, const TEXTMETRICW* /*metrics*/, DWORD /*type*/,
                       LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FontInstalled(const std::wstring& family) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  family.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(dc, &wanted, &NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

// Where a font Windows comes with is missing (Wine without Microsoft's
// fonts), its metric twin takes its place by name.
std::wstring FamilyHere(const std::string& family) {
  return Widen(
      FamilyToUse(family, [](std::string_view name) { return FontInstalled(Widen(name)); }));
}

}  // namespace

// The window classes of a form's window and of the client window inside it
// that holds the controls, and their procedures, which hand each message to
// the form.
class FormWindow {
 public:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    // The window goes before the form: the form forgets it.
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    WindowMessage handled{window, message, wParam, lParam};
    if (form->HandleMessage(handled)) return handled.result;
    return DefWindowProcW(window, message, wParam, lParam);
  }

  static LRESULT CALLBACK ClientProcedure(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam) noexcept {
    WindowMessage handled{window, message, wParam, lParam};
    TForm* form = TForm::Of(window);
    if (form != nullptr && form->HandleClientMessage(handled)) return handled.result;
    return DefWindowProcW(window, message, wParam, lParam);
  }

  // Registers the class of a form's window, named `formClass`, with the
  // program's icons, and that of the client window.
  static void Register(const std::wstring& formClass) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.style = CS_DBLCLKS;
    form.lpfnWndProc = &Procedure;
    form.hInstance = instance;
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    form.lpszClassName = formClass.c_str();
    if (Application != nullptr) {
      form.hIcon = Access::Icon(*Application);
      form.hIconSm = Access::SmallIcon(*Application);
    }
    if (RegisterClassExW(&form) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
      throw std::runtime_error("cannot register the form's window class");
    }
    WNDCLASSEXW client{};
    client.cbSize = sizeof client;
    client.lpfnWndProc = &ClientProcedure;
    client.hInstance = instance;
    client.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    client.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    client.lpszClassName = kClientClass;
    if (RegisterClassExW(&client) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
      throw std::runtime_error("cannot register the form's client window class");
    }
  }
};

}  // namespace win32

TForm::TForm(const FormKey& /*key*/, const FormDescription& description)
    : TCustomForm(description) {}

TForm::~TForm() {
  if (handle_ != nullptr) DestroyWindow(handle_);
  controls_.clear();
  if (font_ != nullptr) DeleteObject(font_);
}

void TForm::Load() {
  const BorderIcons icons = CheckDescription(Description());
  const std::wstring className = win32::Widen(Description().name);
  win32::FormWindow::Register(className);
  // No system menu: the title bar shows no buttons. The minimise box stays,
  // so that the task bar can minimise the window.
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  if (icons.maximize) style |= WS_MAXIMIZEBOX;
  // The frame is placed where the description says, on whichever screen
  // that is, and never moved into view.
  const Bounds& frame = Description().frame;
  handle_ =
      CreateWindowExW(WS_EX_APPWINDOW | WS_EX_CONTROLPARENT, className.c_str(),
                      win32::Widen(Description().caption).c_str(), style, frame.left, frame.top,
                      frame.width, frame.height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (handle_ == nullptr) throw std::runtime_error("cannot create the form's window");
  client_ = CreateWindowExW(WS_EX_CONTROLPARENT, win32::kClientClass, L"",
                            WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                            handle_, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (client_ == nullptr) throw std::runtime_error("cannot create the form's client window");
  scrolling_.Attach(handle_, client_);
  if (Application != nullptr) {
    if (Application->Icon() != nullptr) {
      SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Application->Icon()));
    }
    if (Application->SmallIcon() != nullptr) {
      SendMessageW(handle_, WM_SETICON, ICON_SMALL,
                   reinterpret_cast<LPARAM>(Application->SmallIcon()));
    }
  }
  // The font for the window's density comes first, so that each control is
  // made in its final font and place at once: laying out every control
  // again afterwards would double the start's window traffic.
  font_ = FontFor(static_cast<int>(GetDpiForWindow(handle_)));
  BuildControls(Description(), Bindings(), textHeight_, *this);
  ArrangeZOrder();
  scrolling_.Update();
  if (Application != nullptr) Application->SetKeyFilter(&FilterKey);
}

TObject* TForm::CreateLabel(const NewControl& control, bool autoSize, bool wordWrap) {
  // Each control is made at its place and in the form's font; a
  // self-sizing label fits its caption once, when it gets it.
  std::unique_ptr<TLabel> label(new TLabel(client_, wordWrap, control.bounds, font_));
  if (!autoSize) label->SetAutoSize(false);
  label->SetCaption(control.text);
  return Adopt(std::move(label), control);
}

TObject* TForm::CreateEdit(const NewControl& control) {
  return Adopt(std::unique_ptr<TEdit>(new TEdit(client_, control.bounds, font_, control.text)),
               control);
}

TObject* TForm::CreateButton(const NewControl& control, TNotifyEvent onClick) {
  std::unique_ptr<TButton> button(new TButton(client_, control.bounds, font_, control.text));
  button->OnClick = std::move(onClick);
  return Adopt(std::move(button), control);
}

// What every control takes once made: its name and its visibility.
TWinControl* TForm::Adopt(std::unique_ptr<TWinControl> control, const NewControl& description) {
  control->SetName(description.name);
  if (!description.visible) ShowWindow(control->Handle(), SW_HIDE);
  controls_.push_back(std::move(control));
  return controls_.back().get();
}

void TForm::SetFocusControl(TObject& label, TObject& control) {
  focusLabels_.emplace_back(&static_cast<TWinControl&>(label), &static_cast<TWinControl&>(control));
}

void TForm::SetTabOrder(std::span<TObject* const> stops) {
  tabOrder_.clear();
  for (TObject* stop : stops) tabOrder_.push_back(static_cast<TWinControl*>(stop));
}

// The windows' order is the tab order, each control preceded by the labels
// that name it: screen readers name an edit box after the label before it.
void TForm::ArrangeZOrder() {
  std::vector<TWinControl*> order;
  for (TWinControl* stop : tabOrder_) {
    for (const auto& [label, named] : focusLabels_) {
      if (named == stop) order.push_back(label);
    }
    order.push_back(stop);
  }
  for (const auto& control : controls_) {
    if (std::find(order.begin(), order.end(), control.get()) == order.end()) {
      order.push_back(control.get());
    }
  }
  // Only a window out of its place moves: made in the description's order,
  // most are in theirs already.
  HWND after = HWND_TOP;
  for (TWinControl* control : order) {
    const HWND window = control->Handle();
    const HWND above = GetWindow(window, GW_HWNDPREV);
    if (after == HWND_TOP ? above != nullptr : above != after) {
      SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    after = window;
  }
}

// The form's font at `pixelsPerInch`; sets the density and the text height
// to go with it.
HFONT__* TForm::FontFor(int pixelsPerInch) {
  pixelsPerInch_ = pixelsPerInch;
  const int height = FontPixelHeight(Description(), pixelsPerInch);
  // A negative height asks for the character height (the em), not the cell.
  const std::wstring family = win32::FamilyHere(std::string(Description().fontName));
  HFONT font = CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, family.c_str());
  if (font == nullptr) throw std::runtime_error("cannot create the form's font");
  textHeight_ = win32::TextHeight(font);
  return font;
}

void TForm::ApplyDensity(int pixelsPerInch) {
  HFONT font = FontFor(pixelsPerInch);
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    controls_[i]->SetBounds(
        PlacedBounds(Description(), Description().controls[i].bounds, textHeight_));
    // Self-sizing labels keep their top-left corner and fit the text, edit
    // boxes take the height of the text.
    controls_[i]->SetFont(font);
  }
  if (font_ != nullptr) DeleteObject(font_);
  font_ = font;
  scrolling_.Update();
}

Size TForm::ControlsExtent() const {
  std::vector<Bounds> shown;
  for (const auto& control : controls_) {
    // Shown or not by the style, as the form itself may be hidden.
    if ((GetWindowLongPtrW(control->Handle(), GWL_STYLE) & WS_VISIBLE) == 0) continue;
    shown.push_back(control->BoundsRect());
  }
  return forms::ControlsExtent(shown);
}

void TForm::FocusControl(TWinControl& control) {
  control.SetFocus();
  scrolling_.ScrollInView(control.BoundsRect());
}

void TForm::RestoreFocus() {
  TWinControl* control = ControlOf(lastFocus_);
  if (control == nullptr || !IsWindowVisible(control->Handle()) ||
      !IsWindowEnabled(control->Handle())) {
    SelectNext(nullptr, true);
  } else {
    FocusControl(*control);
  }
}

void TForm::SelectNext(const TWinControl* from, bool forward) {
  TWinControl* next = NextTabStop(tabOrder_, from, forward, [](const TWinControl& stop) {
    return IsWindowVisible(stop.Handle()) && IsWindowEnabled(stop.Handle());
  });
  if (next == nullptr) return;
  lastFocus_ = next->Handle();
  FocusControl(*next);
}

TWinControl* TForm::ControlOf(HWND__* window) const {
  if (window == nullptr) return nullptr;
  for (const auto& control : controls_) {
    if (control->Handle() == window || IsChild(control->Handle(), window)) return control.get();
  }
  return nullptr;
}

TWinControl* TForm::Control(std::string_view name) const {
  for (const auto& control : controls_) {
    if (control->Name() == name) return control.get();
  }
  return nullptr;
}

TForm* TForm::Of(HWND__* window) {
  if (window == nullptr) return nullptr;
  const HWND root = GetAncestor(window, GA_ROOT);
  if (root == nullptr || GetWindowLongPtrW(root, GWLP_WNDPROC) !=
                             reinterpret_cast<LONG_PTR>(&win32::FormWindow::Procedure)) {
    return nullptr;
  }
  return reinterpret_cast<TForm*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

bool TForm::HandleMessage(win32::WindowMessage& message) {
  if (scrolling_.HandleMessage(message, textHeight_)) return true;
  switch (message.message) {
    case WM_NCDESTROY:
      handle_ = nullptr;
      client_ = nullptr;
      scrolling_.Detach();
      return false;
    case WM_ACTIVATE:
      if (LOWORD(message.wParam) == WA_INACTIVE) {
        // The control that loses the focus with the window gets it back.
        const HWND focus = GetFocus();
        if (ControlOf(focus) != nullptr) lastFocus_ = focus;
      } else if (HIWORD(message.wParam) == 0) {
        RestoreFocus();
      }
      return true;
    case WM_SETFOCUS:
      RestoreFocus();
      return true;
    case WM_CLOSE:
      ShowWindow(handle_, SW_HIDE);
      if (Application != nullptr && Application->MainForm() == this) PostQuitMessage(0);
      return true;
    case WM_DPICHANGED: {
      // Another screen: the font and controls for its density, and the
      // frame Windows suggests there (the same size to the eye).
      ApplyDensity(LOWORD(message.wParam));
      const auto* suggested = reinterpret_cast<const RECT*>(message.lParam);
      SetWindowPos(handle_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return true;
    }
    case WM_QUERYENDSESSION:
    case WM_ENDSESSION:
    case WM_SETTINGCHANGE:
      // The application's own: the form is a top-level window that the
      // system tells, so it passes them on.
      return Application != nullptr && Application->HandleMessage(message);
    default:
      return Application != nullptr && message.message == Application->taskbarCreated_ &&
             Application->HandleMessage(message);
  }
}

bool TForm::HandleClientMessage(win32::WindowMessage& message) {
  switch (message.message) {
    case WM_COMMAND:
      // A button's click, by mouse or Space, reaches its parent.
      if (HIWORD(message.wParam) == BN_CLICKED) {
        if (auto* button =
                dynamic_cast<TButton*>(ControlOf(reinterpret_cast<HWND>(message.lParam)))) {
          button->Click();
          message.result = 0;
          return true;
        }
      }
      return false;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      // Labels and buttons sit on the form's button-face background.
      const auto dc = reinterpret_cast<HDC>(message.wParam);
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
      message.result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
      return true;
    }
    default:
      return false;
  }
}

bool TForm::FilterKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  TForm* form = Of(message.hwnd);
  if (form == nullptr) return false;
  form->SelectNext(form->ControlOf(message.hwnd), GetKeyState(VK_SHIFT) >= 0);
  return true;
}

void TForm::Show() {
  ShowWindow(handle_, SW_SHOW);
  SetForegroundWindow(handle_);
}

void TForm::Close() { SendMessageW(handle_, WM_CLOSE, 0, 0); }

}  // namespace forms
