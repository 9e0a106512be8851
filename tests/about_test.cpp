// The About window over the in-memory window system: its design, what its Load handler
// fills in, how it closes, and the System Information button.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/Version.h"
#include "app/about/SysInfo.h"
#include "app/about/frmOm.h"
#include "platform/Keyboard.h"
#include "platform/memory/MemoryPlatform.h"

namespace zivra {
namespace {

// A stand-in for the main window: the About window copies its icon.
const FormDef kMainWindow{
    .name = "frmZivra", .caption = "Zivra", .clientWidth = 3090, .clientHeight = 3615};

// The version line as the project's version makes it.
const std::string kVersionLine = "Version " + std::string(kVersionText);

class AboutBox : public testing::Test {
 protected:
  // The main window has to be loaded before the About window opens, because the Load handler takes
  // the icon from it. It also lets the closing tests check that only the About window goes.
  void SetUp() override { p.load(kMainWindow, mainEvents); }

  // Opens the About window; while it is shown, inside runs as the user's doings.
  void open(const std::function<void()>& inside) {
    // A failed ASSERT here returns from this lambda alone: inside is skipped, but the test body
    // after open() still runs.
    p.whileModal = [&](const FormDef& form) {
      ASSERT_EQ(form.name, "frmOm");
      inside();
    };
    // The call returns once the window is unloaded, so whatever needs its controls has to be done
    // inside the hook.
    p.showModal(frmOm::definition(), about);
  }

  // Gathers the texts by control name, the window's own caption under "frmOm", so that two
  // openings can be compared as a whole. It has to be called while the window is shown, since its
  // controls no longer exist after closing.
  std::map<std::string, std::string> texts() const {
    std::map<std::string, std::string> out;
    for (Control c :
         {kOmForm, kLblTitle, kLblVersion, kLblDescription, kLblDisclaimer, kCmdOK, kCmdSysInfo}) {
      out[std::string(c.name)] = p.text(c);
    }
    return out;
  }

  // Members are initialised in the order they are declared, and about is built from p, so p has to
  // stay above it.
  MemoryPlatform p;
  FormEvents mainEvents;
  frmOm about{p};
};

TEST_F(AboutBox, LoadFillsTheWindow) {
  open([&] {
    EXPECT_EQ(p.text(kOmForm), "Om Zivra");
    EXPECT_EQ(p.text(kLblTitle), "Zivra");
    EXPECT_EQ(p.text(kLblVersion), kVersionLine);
    EXPECT_EQ(p.text(kLblDescription), "Flytande miniräknare från Velmo.");
    EXPECT_EQ(p.text(kCmdOK), "OK");
    EXPECT_EQ(p.text(kCmdSysInfo), "&Systeminformation...");
    // The in-memory window system names a copied icon after the form it came from.
    EXPECT_EQ(p.iconOf(kPicIcon), "frmZivra");
    EXPECT_EQ(p.iconOf(kOmForm), "frmZivra");
  });
}

TEST_F(AboutBox, DisclaimerWarnsAgainstCopyingAndDistribution) {
  open([&] {
    const std::string text = p.text(kLblDisclaimer);
    EXPECT_NE(text.find("upphovsrätt"), std::string::npos) << text;
    EXPECT_NE(text.find("kopier"), std::string::npos) << text;
    EXPECT_NE(text.find("sprid"), std::string::npos) << text;
    EXPECT_NE(text.find("utan tillstånd"), std::string::npos) << text;
  });
}

TEST_F(AboutBox, OpeningTwiceFillsTheSameTexts) {
  std::map<std::string, std::string> first, second;
  open([&] { first = texts(); });
  EXPECT_FALSE(p.isLoaded("frmOm")) << "closing unloads the window";
  open([&] { second = texts(); });
  EXPECT_EQ(p.modalForms, (std::vector<std::string>{"frmOm", "frmOm"}));
  // The design leaves the labels empty, so the second opening's texts come from its own Load.
  EXPECT_EQ(first, second);
  // Two empty or equally wrong maps would also compare equal, so one label and the caption are
  // checked against their expected texts.
  EXPECT_EQ(second.at("lblVersion"), kVersionLine);
  EXPECT_EQ(second.at("frmOm"), "Om Zivra");
}

TEST_F(AboutBox, OKHoldsTheFocus) {
  open([&] {
    // ASSERT rather than EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(p.focus().has_value());
    EXPECT_EQ(*p.focus(), kCmdOK);
  });
}

struct CloseRow {
  const char* name;
  std::function<void(MemoryPlatform&)> act;
};

// GoogleTest names a row by its name in its messages, not by its bytes.
void PrintTo(const CloseRow& row, std::ostream* os) {
  *os << row.name;
}

// Each row closes the window by another route. Enter reaches OK as the default button and Esc
// reaches it as the cancel button, while Space clicks whichever button has the focus, which is OK
// on opening. CloseBox goes through no button at all.
const CloseRow kCloseRows[] = {
    {"ClickOK", [](MemoryPlatform& p) { p.click(kCmdOK); }},
    {"Enter", [](MemoryPlatform& p) { p.keyDown(vk::kReturn, 0); }},
    {"Esc", [](MemoryPlatform& p) { p.keyDown(vk::kEscape, 0); }},
    {"SpaceOnOK", [](MemoryPlatform& p) { p.keyDown(vk::kSpace, 0); }},
    {"CloseBox", [](MemoryPlatform& p) { p.closeBox("frmOm"); }},
};

// AboutBox already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AboutBoxCloses : public AboutBox, public testing::WithParamInterface<CloseRow> {};

TEST_P(AboutBoxCloses, ClosesWhileTheMainWindowStays) {
  open([&] {
    // Without this check a window that never loaded would pass the test below as closed.
    ASSERT_TRUE(p.isLoaded("frmOm"));
    GetParam().act(p);
    // Checked still inside the hook, so it is the row's action that closed the window and not the
    // end of the modal call.
    EXPECT_FALSE(p.isLoaded("frmOm"));
    EXPECT_FALSE(p.exists(kLblTitle));
  });
  EXPECT_TRUE(p.isLoaded("frmZivra"));
  EXPECT_TRUE(p.startedPrograms().empty());
  EXPECT_TRUE(p.messages().empty());
}

// The row name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Ways, AboutBoxCloses, testing::ValuesIn(kCloseRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutBox, SystemInformationStartsAndTheWindowStaysOpen) {
  // The path has to be in the registry before the button is clicked; the value holds the full
  // program file name, which is then started as it stands.
  p.memoryRegistry().setText(kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                             "C:\\Tools\\msinfo32.exe");
  open([&] {
    p.click(kCmdSysInfo);
    EXPECT_EQ(p.startedPrograms(), std::vector<std::string>{"C:\\Tools\\msinfo32.exe"});
    EXPECT_TRUE(p.isLoaded("frmOm"));
  });
  EXPECT_TRUE(p.messages().empty());
}

TEST_F(AboutBox, UnavailableSystemInformationShowsTheMessageAndTheWindowStaysOpen) {
  // No registry value is set in this test, so there is no program to be found and the click ends
  // in the message.
  open([&] {
    p.click(kCmdSysInfo);
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages()[0].text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(p.messages()[0].title, "Zivra");
    EXPECT_TRUE(p.isLoaded("frmOm"));
  });
}

TEST(AboutBoxDesign, IsAFixedDialogOutsideTheTaskbar) {
  const FormDef& def = frmOm::definition();
  EXPECT_EQ(def.name, "frmOm");
  EXPECT_EQ(def.border, FormBorder::FixedDialog);
  EXPECT_FALSE(def.showInTaskbar);
  EXPECT_TRUE(def.menus.empty());
  EXPECT_EQ(def.clientWidth, 5730);
  EXPECT_EQ(def.clientHeight, 3840);
}

std::string nameOf(const ControlDef& d) {
  return std::string(d.name) + (d.index >= 0 ? "(" + std::to_string(d.index) + ")" : "");
}

// What a slip in the box's table would show: a control cut off by the box's edge, two that
// cover each other, a separator that is not level or that runs through a text. (A line's width
// and height hold its end point.)
TEST(AboutBoxDesign, EveryControlLiesInTheBoxAndNoneCoversAnother) {
  const FormDef& def = frmOm::definition();
  std::vector<const ControlDef*> boxes, lines;
  for (const ControlDef& d : def.controls)
    (d.kind == ControlKind::Line ? lines : boxes).push_back(&d);
  ASSERT_GE(boxes.size(), 2u);
  ASSERT_FALSE(lines.empty());
  for (const ControlDef* d : boxes) {
    SCOPED_TRACE(nameOf(*d));
    EXPECT_GT(d->width, 0);
    EXPECT_GT(d->height, 0);
    EXPECT_GE(d->left, 0);
    EXPECT_GE(d->top, 0);
    EXPECT_LE(d->left + d->width, def.clientWidth);
    EXPECT_LE(d->top + d->height, def.clientHeight);
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const ControlDef& a = *boxes[i];
      const ControlDef& b = *boxes[j];
      const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                         a.top + a.height <= b.top || b.top + b.height <= a.top;
      EXPECT_TRUE(apart) << nameOf(a) << " covers " << nameOf(b);
    }
  }
  for (const ControlDef* line : lines) {
    SCOPED_TRACE(nameOf(*line));
    EXPECT_EQ(line->top, line->height);  // level
    EXPECT_GE(line->left, 0);
    EXPECT_LT(line->left, line->width);
    EXPECT_LE(line->width, def.clientWidth);
    EXPECT_GT(line->top, 0);
    EXPECT_LT(line->top, def.clientHeight);
    for (const ControlDef* d : boxes) {
      EXPECT_FALSE(d->top < line->top && line->top < d->top + d->height)
          << "the line runs through " << nameOf(*d);
    }
  }
}

TEST(AboutBoxDesign, LooksAndTabOrderAsDesigned) {
  std::map<std::string, const ControlDef*> byName;
  for (const ControlDef& d : frmOm::definition().controls) {
    // The key is the name followed by the index, and -1 marks a control that is not in an array:
    // "cmdOK-1" is cmdOK alone, while "Line11" and "Line10" are Line1 with index 1 and 0. The map
    // holds pointers, so the controls must outlive this loop.
    byName[std::string(d.name) + std::to_string(d.index)] = &d;
  }
  // at() throws for a missing name, where operator[] would insert a null pointer that is then
  // dereferenced.
  const ControlDef& ok = *byName.at("cmdOK-1");
  const ControlDef& sysInfo = *byName.at("cmdSysInfo-1");
  EXPECT_TRUE(ok.defaultButton);
  EXPECT_TRUE(ok.cancelButton);
  EXPECT_EQ(ok.tabIndex, 0);
  EXPECT_FALSE(sysInfo.defaultButton || sysInfo.cancelButton);
  EXPECT_EQ(sysInfo.tabIndex, 1);
  // Nothing but the two buttons takes the focus.
  for (const auto& [name, d] : byName) {
    if (d->kind != ControlKind::PushButton) {
      EXPECT_EQ(d->tabIndex, -1) << name;
    }
  }
  const ControlDef& title = *byName.at("lblTitle-1");
  EXPECT_EQ(title.font.face, "MS Sans Serif");
  EXPECT_EQ(title.font.points, 12);
  for (const char* black : {"lblTitle-1", "lblDescription-1", "lblDisclaimer-1"}) {
    EXPECT_EQ(byName.at(black)->fore, kBlack) << black;
  }
  // The etched separator: grey above, a wider white line below.
  EXPECT_EQ(byName.at("Line11")->fore, rgb(0x80, 0x80, 0x80));
  EXPECT_EQ(byName.at("Line11")->lineWidth, 1);
  EXPECT_EQ(byName.at("Line10")->fore, kWhite);
  EXPECT_EQ(byName.at("Line10")->lineWidth, 2);
}

struct CaseRow {
  const char* name;
  std::string_view in;
  std::string out;
};

// GoogleTest finds this overload through the namespace of CaseRow, so the two have to stay in the
// same one.
void PrintTo(const CaseRow& row, std::ostream* os) {
  *os << row.name;
}

// Only the first character is raised, not the first letter: in "9ZIVRA" the digit has no upper
// case and takes that place, so the Z is lowered with the rest. In "ÅSA" the S and A are lowered
// although a non-ASCII letter comes first.
const CaseRow kCaseRows[] = {
    {"AlreadyRight", "Zivra", "Zivra"},
    {"AllLower", "zivra", "Zivra"},
    {"AllUpper", "ZIVRA", "Zivra"},
    {"Mixed", "zIvRa 2", "Zivra 2"},
    {"OneLetter", "z", "Z"},
    {"Empty", "", ""},
    {"LeadingDigit", "9ZIVRA", "9zivra"},
    {"NonAsciiKept", "ÅSA", "Åsa"},  // the bytes of "Å" stay as they are
};

class TitleCase : public testing::TestWithParam<CaseRow> {};

TEST_P(TitleCase, FirstUpperRestLower) {
  EXPECT_EQ(firstUpperRestLower(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Titles, TitleCase, testing::ValuesIn(kCaseRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zivra
