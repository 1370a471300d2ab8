#pragma once

#include <string>

namespace mkdata {

// "Captions/01.png" ... "08.png": each composition template applied to the
// sample photo on a light background, by the program's own routine.
void WriteTemplateCaptions(const std::string& folder);

}  // namespace mkdata
