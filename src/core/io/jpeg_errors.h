#pragma once

#include <csetjmp>
#include <cstdio>

// jpeglib.h uses FILE and size_t without including their headers.
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace lumetta {

// libjpeg reports a fatal error by calling error_exit, which must not return.
// Ours records the message and longjmps back to the setjmp of the function that
// called into libjpeg. Those functions hold no C++ object with a destructor, so
// the jump skips nothing; the C++ caller throws once they have returned.
struct JpegErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Installs the manager on `cinfo` (before jpeg_create_*). A file that ends too
// early is fatal too: libjpeg would only warn and pad the picture with gray.
void InstallJpegErrors(jpeg_common_struct* cinfo, JpegErrorManager* errors);

}  // namespace lumetta
