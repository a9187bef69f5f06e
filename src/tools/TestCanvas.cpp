/*
 * Passes the field's text to the wallet on a button press, listening only while enabled; with no
 * button set, callers run the handler themselves.
 */
#include "tools/TestCanvas.h"

#include "platform/core/Exceptions.h"

namespace VelmoraUtils {

void TestCanvas::OnEnable() {
  if (_addButton) _click = _addButton->onClick().Connect([this] { OnAddButtonClick(); });
}

void TestCanvas::OnDisable() { _click.Reset(); }

void TestCanvas::OnAddButtonClick() {
  if (!_softCurrency || !_input) throw Platform::NullReferenceException("The test canvas has no wallet or field");
  _softCurrency->Add(_input->text());
}

}  // namespace VelmoraUtils
