// The About window: the program's icon, title, version, description and a legal warning,
// and the button that starts System Information.
#pragma once

#include <string>
#include <string_view>

#include "platform/FormDef.h"
#include "platform/Platform.h"

namespace zivra {

// Names of the About window and its controls, spelled once.
inline constexpr std::string_view kFrmOm = "frmOm";
inline constexpr Control kOmForm{kFrmOm};
inline constexpr Control kPicIcon{"picIcon"};
inline constexpr Control kLblTitle{"lblTitle"};
inline constexpr Control kLblVersion{"lblVersion"};
inline constexpr Control kLblDescription{"lblDescription"};
inline constexpr Control kLblDisclaimer{"lblDisclaimer"};
inline constexpr Control kCmdOK{"cmdOK"};
inline constexpr Control kCmdSysInfo{"cmdSysInfo"};
inline constexpr std::string_view kLine1 = "Line1";

// The text shown under the separator: a warning against copying or distributing the
// program without permission.
inline constexpr std::string_view kDisclaimer =
    "Varning: Detta program skyddas av upphovsrättslagen. Den som utan tillstånd kopierar "
    "eller sprider programmet, helt eller delvis, kan dömas till böter eller fängelse och "
    "bli skyldig att betala skadestånd.";

// The first character in upper case, the rest in lower case. Only ASCII letters change;
// other bytes (such as those of "å" in UTF-8) are kept as they are.
std::string firstUpperRestLower(std::string_view text);

class frmOm : public FormEvents {
 public:
  explicit frmOm(Platform& platform) : platform_(platform) {}

  static const FormDef& definition();

  // Fills the window; runs on every opening, since closing the window unloads it.
  void Load() override;
  void Click(Control source) override;

 private:
  Platform& platform_;
};

}  // namespace zivra
