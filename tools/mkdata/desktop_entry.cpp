/*
 * Fills a desktop-entry template: reads the input file, replaces only the first "@MIME_TYPES@"
 * with lumetta::OpenedMimeTypes(), and writes the result to output, throwing lumetta::Error when
 * the placeholder is absent.
 */
#include "desktop_entry.h"

#include "core/error.h"
#include "core/io/file_bytes.h"
#include "core/io/picture_formats.h"

namespace mkdata {

void WriteDesktopEntry(const std::string& input, const std::string& output) {
  const lumetta::Bytes bytes = lumetta::ReadFileBytes(input);
  std::string text(bytes.begin(), bytes.end());
  const std::string placeholder = "@MIME_TYPES@";
  const std::size_t at = text.find(placeholder);
  if (at == std::string::npos) throw lumetta::Error(input + " has no " + placeholder + ".");
  text.replace(at, placeholder.size(), lumetta::OpenedMimeTypes());
  lumetta::WriteFileAtomically(output, lumetta::Bytes(text.begin(), text.end()));
}

}  // namespace mkdata
