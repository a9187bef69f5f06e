#include "tools/TestCanvas.h"

#include "platform/core/Exceptions.h"

#include <string>

namespace VelmoraUtils {

void TestCanvas::OnEnable() {
  if (_addButton) _click = _addButton->onClick().Connect([this] { OnAddButtonClick(); });
}

void TestCanvas::OnDisable() { _click.Reset(); }

void TestCanvas::OnAddButtonClick() {
  if (!_softCurrency || !_input) throw Platform::NullReferenceException("The test canvas has no wallet or field");
  _softCurrency->Add(_input->text());
}

void TestCanvas::Type(char c) {
  if (!_input) return;
  std::string text = _input->text();
  if (c == '\b') {
    if (!text.empty()) text.pop_back();
  } else {
    text.push_back(c);
  }
  _input->SetText(std::move(text));
}

}  // namespace VelmoraUtils
