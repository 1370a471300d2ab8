#pragma once

#include <string>

#include "core/document/document.h"
#include "core/forms/form.h"
#include "core/history/history.h"

namespace lumetta {

// "Cвечение": the selected layer on a glowing canvas of a chosen color.
// Both buttons apply the glow, undoably, and close; the title bar closes
// without a glow.
class TSVCH : public Form {
 public:
  TSVCH(Services& services, Document& document, History& history, std::string data_folder);

  void Button1Click();       // "Применить" and "Закрыть"
  void SpeedButton7Click();  // picks the color

  ColorPanel Panel4{0xFFFFFF};  // the glow's color
  Button SpeedButton7;          // opens the color dialog
  Gauge SVS{5, 20, 15};         // "Размер": the glow's width, percent of the layer's
  Button Button1{"Применить"};
  Button Button2{"Закрыть"};

 private:
  Document& doc_;
  History& history_;
  std::string data_folder_;
};

}  // namespace lumetta
