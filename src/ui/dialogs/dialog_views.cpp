/*
 * Holds the table that pairs each form model's name with the factory building its dialog, and
 * hands it out as a read-only span.
 */
#include "ui/dialogs/dialog_views.h"

namespace lumetta {
namespace {

// Each name has to match the type that its factory's ModelOf checks, or building that view throws
// Error. The array is constexpr static, so the returned span stays valid for the whole program.
constexpr DialogView kDialogViews[] = {
    {"TFull", MakeFullPreviewView},
    {"TCompress", MakeCompressView},
    {"TWebpOptions", MakeWebpOptionsView},
    {"TGifType", MakeGifTypeView},
    {"TAboutBox", MakeAboutBoxView},
    {"TRaiser", MakeRaiserView},
    {"TMaski", MakeMaskiView},
    {"TNadSha", MakeNadShaView},
    {"TSVCH", MakeSvchView},
    {"TSTC", MakeStcView},
    {"TRasm", MakeResizeView},
    {"TBrid", MakeBrightnessView},
    {"TGamma", MakeBalanceView},
    {"TPovor", MakeRotateView},
    {"TCropCanvas", MakeCropCanvasView},
    {"TCropLa", MakeCropLayerView},
    {"TTexter", MakeTexterView},
    {"TPrintPreview", MakePrintPreviewView},
    {"TBackg", MakeBackgView},
    {"TSbor", MakeSborView},
    {"TAlbum", MakeAlbumView},
    {"TTemplates", MakeNewProjectView},
};

}  // namespace

std::span<const DialogView> DialogViews() { return kDialogViews; }

}  // namespace lumetta
