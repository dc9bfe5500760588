#include "forms/win32/form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "forms/application.h"
#include "forms/button.h"
#include "forms/common/fonts.h"
#include "forms/common/keys.h"
#include "forms/common/scaling.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/win32/application.h"
#include "forms/win32/button.h"
#include "forms/win32/edit.h"
#include "forms/win32/internal.h"
#include "forms/win32/label.h"

namespace forms::win32 {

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
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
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
    Form* form = Form::Of(window);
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
    if (const Application* application = Application::Running()) {
      form.hIcon = application->Icon();
      form.hIconSm = application->SmallIcon();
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

Form::Form(TForm& form, const FormDescription& description)
    : form_(form), description_(description) {}

Form::~Form() {
  if (handle_ != nullptr) DestroyWindow(handle_);
  controls_.clear();
  owned_.clear();
  if (font_ != nullptr) DeleteObject(font_);
}

void Form::Load(const FormBindings& bindings) {
  const BorderIcons icons = CheckDescription(description_);
  const std::wstring className = win32::Widen(description_.name);
  FormWindow::Register(className);
  // No system menu: the title bar shows no buttons. The minimise box stays,
  // so that the task bar can minimise the window.
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  if (icons.maximize) style |= WS_MAXIMIZEBOX;
  // The frame is placed where the description says, on whichever screen
  // that is, and never moved into view.
  const Bounds& frame = description_.frame;
  handle_ =
      CreateWindowExW(WS_EX_APPWINDOW | WS_EX_CONTROLPARENT, className.c_str(),
                      win32::Widen(description_.caption).c_str(), style, frame.left, frame.top,
                      frame.width, frame.height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (handle_ == nullptr) throw std::runtime_error("cannot create the form's window");
  client_ = CreateWindowExW(WS_EX_CONTROLPARENT, kClientClass, L"",
                            WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                            handle_, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (client_ == nullptr) throw std::runtime_error("cannot create the form's client window");
  scrolling_.Attach(handle_, client_);
  if (const Application* application = Application::Running()) {
    if (application->Icon() != nullptr) {
      SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(application->Icon()));
    }
    if (application->SmallIcon() != nullptr) {
      SendMessageW(handle_, WM_SETICON, ICON_SMALL,
                   reinterpret_cast<LPARAM>(application->SmallIcon()));
    }
  }
  // The font for the window's density comes first, so that each control is
  // made in its final font and place at once: laying out every control
  // again afterwards would double the start's window traffic.
  font_ = FontFor(static_cast<int>(GetDpiForWindow(handle_)));
  BuildControls(description_, bindings, textHeight_, *this);
  ArrangeZOrder();
  scrolling_.Update();
  if (Application* application = Application::Running()) application->SetKeyFilter(&FilterKey);
}

TObject* Form::CreateLabel(const NewControl& control, bool autoSize, bool wordWrap) {
  // Each control is made at its place and in the form's font; a
  // self-sizing label fits its caption once, when it gets it.
  auto [label, native] = Internal::Make<TLabel, Label>(client_, wordWrap, control.bounds, font_);
  if (!autoSize) label->SetAutoSize(false);
  label->SetCaption(control.text);
  return Adopt(std::move(label), *native, control);
}

TObject* Form::CreateEdit(const NewControl& control) {
  auto [edit, native] = Internal::Make<TEdit, Edit>(client_, control.bounds, font_, control.text);
  return Adopt(std::move(edit), *native, control);
}

TObject* Form::CreateButton(const NewControl& control, TNotifyEvent onClick) {
  auto [button, native] =
      Internal::Make<TButton, Button>(client_, control.bounds, font_, control.text);
  button->OnClick = std::move(onClick);
  return Adopt(std::move(button), *native, control);
}

// What every control takes once made: its name and its visibility; the form
// keeps it.
TObject* Form::Adopt(std::unique_ptr<TObject> control, win32::Control& native,
                     const NewControl& description) {
  native.SetName(description.name);
  if (!description.visible) ShowWindow(native.Handle(), SW_HIDE);
  controls_.push_back(&native);
  owned_.push_back(std::move(control));
  return owned_.back().get();
}

win32::Control* Form::NativeOf(const TObject& control) const {
  for (win32::Control* native : controls_) {
    if (&native->Api() == &control) return native;
  }
  return nullptr;
}

void Form::SetFocusControl(TObject& label, TObject& control) {
  focusLabels_.emplace_back(NativeOf(label), NativeOf(control));
}

void Form::SetTabOrder(std::span<TObject* const> stops) {
  tabOrder_.clear();
  for (TObject* stop : stops) tabOrder_.push_back(NativeOf(*stop));
}

// The windows' order is the tab order, each control preceded by the labels
// that name it: screen readers name an edit box after the label before it.
void Form::ArrangeZOrder() {
  std::vector<win32::Control*> order;
  for (win32::Control* stop : tabOrder_) {
    for (const auto& [label, named] : focusLabels_) {
      if (named == stop) order.push_back(label);
    }
    order.push_back(stop);
  }
  for (win32::Control* control : controls_) {
    if (std::find(order.begin(), order.end(), control) == order.end()) order.push_back(control);
  }
  // Only a window out of its place moves: made in the description's order,
  // most are in theirs already.
  HWND after = HWND_TOP;
  for (win32::Control* control : order) {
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
HFONT__* Form::FontFor(int pixelsPerInch) {
  pixelsPerInch_ = pixelsPerInch;
  const int height = FontPixelHeight(description_, pixelsPerInch);
  // A negative height asks for the character height (the em), not the cell.
  const std::wstring family = FamilyHere(std::string(description_.fontName));
  HFONT font = CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, family.c_str());
  if (font == nullptr) throw std::runtime_error("cannot create the form's font");
  textHeight_ = win32::TextHeight(font);
  return font;
}

void Form::ApplyDensity(int pixelsPerInch) {
  HFONT font = FontFor(pixelsPerInch);
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    controls_[i]->SetBounds(
        PlacedBounds(description_, description_.controls[i].bounds, textHeight_));
    // Self-sizing labels keep their top-left corner and fit the text, edit
    // boxes take the height of the text.
    controls_[i]->SetFont(font);
  }
  if (font_ != nullptr) DeleteObject(font_);
  font_ = font;
  scrolling_.Update();
}

Size Form::ControlsExtent() const {
  std::vector<Bounds> shown;
  for (const win32::Control* control : controls_) {
    // Shown or not by the style, as the form itself may be hidden.
    if ((GetWindowLongPtrW(control->Handle(), GWL_STYLE) & WS_VISIBLE) == 0) continue;
    shown.push_back(control->BoundsRect());
  }
  return forms::ControlsExtent(shown);
}

void Form::FocusControl(win32::Control& control) {
  control.SetFocus();
  scrolling_.ScrollInView(control.BoundsRect());
}

void Form::RestoreFocus() {
  win32::Control* control = ControlOf(lastFocus_);
  if (control == nullptr || !IsWindowVisible(control->Handle()) ||
      !IsWindowEnabled(control->Handle())) {
    SelectNext(nullptr, true);
  } else {
    FocusControl(*control);
  }
}

void Form::SelectNext(const win32::Control* from, bool forward) {
  win32::Control* next = NextTabStop(tabOrder_, from, forward, [](const win32::Control& stop) {
    return IsWindowVisible(stop.Handle()) && IsWindowEnabled(stop.Handle());
  });
  if (next == nullptr) return;
  lastFocus_ = next->Handle();
  FocusControl(*next);
}

win32::Control* Form::ControlOf(HWND__* window) const {
  if (window == nullptr) return nullptr;
  for (win32::Control* control : controls_) {
    if (control->Handle() == window || IsChild(control->Handle(), window)) return control;
  }
  return nullptr;
}

win32::Control* Form::Control(std::string_view name) const {
  for (win32::Control* control : controls_) {
    if (control->Name() == name) return control;
  }
  return nullptr;
}

TObject* Form::FindComponent(std::string_view name) const {
  win32::Control* control = Control(name);
  return control != nullptr ? &control->Api() : nullptr;
}

Form* Form::Of(HWND__* window) {
  if (window == nullptr) return nullptr;
  const HWND root = GetAncestor(window, GA_ROOT);
  if (root == nullptr ||
      GetWindowLongPtrW(root, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&FormWindow::Procedure)) {
    return nullptr;
  }
  return reinterpret_cast<Form*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

bool Form::HandleMessage(WindowMessage& message) {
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
      if (forms::Application != nullptr && forms::Application->MainForm() == &form_) {
        PostQuitMessage(0);
      }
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
      return Application::Running() != nullptr && Application::Running()->HandleMessage(message);
    default:
      return Application::Running() != nullptr &&
             message.message == Application::Running()->TaskbarCreated() &&
             Application::Running()->HandleMessage(message);
  }
}

bool Form::HandleClientMessage(WindowMessage& message) {
  switch (message.message) {
    case WM_COMMAND:
      // A button's click, by mouse or Space, reaches its parent.
      if (HIWORD(message.wParam) == BN_CLICKED) {
        if (auto* button =
                dynamic_cast<Button*>(ControlOf(reinterpret_cast<HWND>(message.lParam)))) {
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

bool Form::FilterKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  Form* form = Of(message.hwnd);
  if (form == nullptr) return false;
  form->SelectNext(form->ControlOf(message.hwnd), GetKeyState(VK_SHIFT) >= 0);
  return true;
}

void Form::Show() {
  ShowWindow(handle_, SW_SHOW);
  SetForegroundWindow(handle_);
}

void Form::Close() { SendMessageW(handle_, WM_CLOSE, 0, 0); }

}  // namespace forms::win32

namespace forms {

std::unique_ptr<FormImpl> NewFormImpl(TForm& form, const FormDescription& description) {
  return std::make_unique<win32::Form>(form, description);
}

}  // namespace forms
