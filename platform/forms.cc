// The parts of forms and the application that every backend shares.
#include "platform/forms.h"

#include <algorithm>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "platform/sysutils.h"

TApplication* Application = nullptr;

TComponent::TComponent(TForm* owner) : owner_(owner) { owner->Adopt(this); }

void TControl::SetTabOrder(int order) { tabOrder_ = order; }

std::vector<TControl*> TForm::InTabOrder() const {
  std::vector<TControl*> order;
  for (const auto& component : components_) {
    auto* control = dynamic_cast<TControl*>(component.get());
    if (control != nullptr && control->TabOrder() >= 0) order.push_back(control);
  }
  std::stable_sort(order.begin(), order.end(),
                   [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
  return order;
}

void TForm::WindowShown() { platform::RunHandler(OnShow); }

void TForm::WindowClosing() {
  platform::RunHandler(OnClose);
  if (Application != nullptr && Application->MainForm() == this) Application->Terminate();
}

void TApplication::SetTitle(std::string_view title) {
  // Not the toolkit's application name: under X11 that is also the window
  // class (WM_CLASS, Latin-1) by which docks match the window with its
  // desktop entry, so it stays the program's file name.
  title_ = title;
}

void TApplication::Created(TForm* form) {
  forms_.push_back(form);
  if (mainForm_ == nullptr) {
    mainForm_ = form;
    terminated_ = false;
  }
  platform::RunHandler(form->OnCreate);
}

void TApplication::Destroyed(TForm* form) {
  std::erase(forms_, form);
  if (mainForm_ == form) mainForm_ = nullptr;
}

void TApplication::ShowException(const std::exception& error) {
  // Our own errors speak Windows-1251; others (the library's) plain ASCII or UTF-8.
  const auto* own = dynamic_cast<const Exception*>(&error);
  const std::string text = own != nullptr ? own->Message() : cp1251::FromUtf8(error.what());
  MessageBox(text, "Ошибка"_cp1251, TMsgButtons::Ok, TMsgIcon::Error);
}

namespace platform {

void RunHandler(const std::function<void()>& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  } catch (...) {
    Application->ShowException(Exception(std::string("Неизвестная ошибка"_cp1251)));
  }
}

}  // namespace platform
