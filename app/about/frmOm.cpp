#include "app/about/frmOm.h"

#include <array>
#include <cctype>

#include "app/Version.h"
#include "app/about/SysInfo.h"
#include "app/frmZivraDef.h"

namespace zivra {
namespace {

// The main window, whose icon the About window shows.
constexpr Control kMainForm{kFrmZivra};

constexpr std::array<ControlDef, 9> kControls{{
    {.kind = ControlKind::Picture,
     .name = kPicIcon.name,
     .left = 240,
     .top = 240,
     .width = 540,
     .height = 540,
     .back = kSysButtonFace,
     .accessibleName = "Programikon"},
    {.kind = ControlKind::Label,
     .name = kLblTitle.name,
     .left = 1050,
     .top = 240,
     .width = 3885,
     .height = 480,
     .font = {"MS Sans Serif", 12},
     .back = kSysButtonFace,
     .fore = kBlack},
    {.kind = ControlKind::Label,
     .name = kLblVersion.name,
     .left = 1080,
     .top = 780,
     .width = 3885,
     .height = 225,
     .back = kSysButtonFace},
    {.kind = ControlKind::Label,
     .name = kLblDescription.name,
     .left = 1080,
     .top = 1125,
     .width = 3885,
     .height = 330,
     .back = kSysButtonFace,
     .fore = kBlack},
    // The etched separator: a grey line with a white one just below it. A line's width and
    // height hold its end point, and it draws in its fore colour.
    {.kind = ControlKind::Line,
     .name = kLine1,
     .index = 1,
     .left = 120,
     .top = 1800,
     .width = 5684,
     .height = 1800,
     .fore = rgb(0x80, 0x80, 0x80),
     .lineWidth = 1},
    {.kind = ControlKind::Line,
     .name = kLine1,
     .index = 0,
     .left = 105,
     .top = 1920,
     .width = 5654,
     .height = 1920,
     .fore = kWhite,
     .lineWidth = 2},
    {.kind = ControlKind::Label,
     .name = kLblDisclaimer.name,
     .left = 120,
     .top = 2160,
     .width = 3390,
     .height = 1425,
     .back = kSysButtonFace,
     .fore = kBlack},
    // OK is both the default and the cancel button, so Enter and Esc close the window; it is
    // first in the tab order and so holds the focus when the window opens.
    {.kind = ControlKind::PushButton,
     .name = kCmdOK.name,
     .left = 3960,
     .top = 2760,
     .width = 1620,
     .height = 345,
     .caption = "OK",
     .tabIndex = 0,
     .defaultButton = true,
     .cancelButton = true},
    {.kind = ControlKind::PushButton,
     .name = kCmdSysInfo.name,
     .left = 3960,
     .top = 3240,
     .width = 1605,
     .height = 345,
     .caption = "&Systeminformation...",
     .tabIndex = 1},
}};

}  // namespace

std::string firstUpperRestLower(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c >= 0x80) continue;
    out[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
  }
  return out;
}

const FormDef& frmOm::definition() {
  // The caption and the icon are set when the window loads.
  static const FormDef def{
      .name = kFrmOm,
      .caption = "",
      .border = FormBorder::FixedDialog,
      .clientWidth = 5730,
      .clientHeight = 3840,
      .back = kSysButtonFace,
      .keyPreview = false,
      .showInTaskbar = false,
      .controls = kControls,
      .menus = {},
  };
  return def;
}

void frmOm::Load() {
  platform_.copyIcon(kMainForm, kPicIcon);
  platform_.copyIcon(kMainForm, kOmForm);
  platform_.setText(kOmForm, "Om " + std::string(kAppTitle));
  const std::string version = "Version " + std::to_string(kVersionMajor) + "." +
                              std::to_string(kVersionMinor) + "." +
                              std::to_string(kVersionRevision);
  platform_.setText(kLblVersion, version);
  const std::string title = firstUpperRestLower(kAppTitle);
  platform_.setText(kLblTitle, title);
  // A screen reader names the window and its focused OK button, not the labels: what the box
  // is about is said for it.
  platform_.announce(kOmForm, title + ", " + version);
  platform_.setText(kLblDescription, "Flytande miniräknare från Velmo.");
  platform_.setText(kLblDisclaimer, kDisclaimer);
}

void frmOm::Click(Control source) {
  if (source == kCmdOK) {
    platform_.unload(kOmForm);
  } else if (source == kCmdSysInfo) {
    StartSysInfo(platform_);
  }
}

}  // namespace zivra
