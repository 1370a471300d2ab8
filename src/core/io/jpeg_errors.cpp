/*
 * Points libjpeg's error handling at a JpegErrorManager. Fatal errors, and the warning that the
 * data ended early, format their message and longjmp back to the caller's setjmp; other warnings
 * are only counted.
 */
#include "core/io/jpeg_errors.h"

#include <jerror.h>

#include <cstring>

namespace lumetta {
namespace {

[[noreturn]] void ExitWithMessage(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<JpegErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, errors->message);
  std::longjmp(errors->jump, 1);
}

void EmitMessage(j_common_ptr cinfo, int level) {
  // Level -1 is a warning, and the early-end warning is the one made fatal.
  if (level == -1 && cinfo->err->msg_code == JWRN_JPEG_EOF) ExitWithMessage(cinfo);
  // Other warnings (extra bytes between markers, say) leave a usable picture.
  if (level == -1) cinfo->err->num_warnings++;
}

}  // namespace

void InstallJpegErrors(jpeg_common_struct* cinfo, JpegErrorManager* errors) {
  cinfo->err = jpeg_std_error(&errors->pub);
  errors->pub.error_exit = ExitWithMessage;
  errors->pub.emit_message = EmitMessage;
  errors->message[0] = '\0';
}

}  // namespace lumetta
