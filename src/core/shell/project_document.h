#pragma once

#include <string>
#include <vector>

#include "core/document/document.h"
#include "core/io/project_file.h"

namespace lumetta {

// The project file and the document: what of the layer stack a project
// keeps, and how a read project becomes the stack again.

// What a project keeps of the stack: positions 0 to count - 2 (the topmost,
// the rubber band, is never kept), each a picture layer or an empty slot.
std::vector<ProjectSlot> ProjectSlots(const Document& doc);

// Writes positions 0 to count - 2 of the stack (the topmost, the rubber
// band, is never kept) and the main picture to `path`.
void SaveDocumentProject(const Document& doc, const std::string& path);

// Reads `path` into a reset document: the main picture, then the picture
// layers in their saved order with the topmost one selected. When the file
// is damaged, what was read before the damage stays, in its order, and the
// error goes on to the caller.
void ReadDocumentProject(Document& doc, const std::string& path);

}  // namespace lumetta
