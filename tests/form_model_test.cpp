// The form rules that every backend runs on, over small forms of their own: the first focus,
// what Enter, Space and Esc click and what is left of them for the backend, which clicks a
// control takes, the life of a form from Load to Unload, modal forms over it included, the
// window that owns a new one, which menu items open a submenu, the font a control is drawn
// in, and the size of a picture that shows an icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Keyboard.h"
#include "platform/memory/MemoryPlatform.h"

namespace zivra {
namespace {

// A main form: three keys, the first in the tab order disabled at design time, and a frame.
constexpr std::array<ControlDef, 4> kMainControls{{
    {.kind = ControlKind::PushButton, .name = "cmdA", .caption = "A", .tabIndex = 2},
    {.kind = ControlKind::PushButton, .name = "cmdB", .caption = "B", .tabIndex = 1},
    {.kind = ControlKind::PushButton,
     .name = "cmdOff",
     .caption = "Off",
     .enabled = false,
     .tabIndex = 0},
    {.kind = ControlKind::Frame, .name = "fraX"},
}};
constexpr std::array<MenuDef, 2> kMainMenus{{
    {.name = "menArkiv", .caption = "&Arkiv"},
    {.name = "menAvsluta", .caption = "&Avsluta", .parent = "menArkiv"},
}};
const FormDef kMain{.name = "frmMain",
                    .caption = "Main",
                    .clientWidth = 3000,
                    .clientHeight = 2000,
                    .keyPreview = true,
                    .controls = kMainControls,
                    .menus = kMainMenus};

// A dialog with a default and a cancel button.
constexpr std::array<ControlDef, 3> kDialogControls{{
    {.kind = ControlKind::PushButton, .name = "cmdOK", .tabIndex = 0, .defaultButton = true},
    {.kind = ControlKind::PushButton, .name = "cmdCancel", .tabIndex = 1, .cancelButton = true},
    {.kind = ControlKind::PushButton, .name = "cmdOther", .tabIndex = 2},
}};
const FormDef kDialog{.name = "frmDialog",
                      .caption = "Dialog",
                      .border = FormBorder::FixedDialog,
                      .controls = kDialogControls};

// A modal form with one push button and neither a default nor a cancel button.
constexpr std::array<ControlDef, 1> kBareControls{{
    {.kind = ControlKind::PushButton, .name = "cmdOnly", .tabIndex = 0},
}};
const FormDef kBare{.name = "frmBare",
                    .caption = "Bare",
                    .border = FormBorder::FixedDialog,
                    .controls = kBareControls};

// The memory backend with the model's backend-side rules in reach of the tests.
struct ModelProbe : MemoryPlatform {
  using FormModel::activeForm;
  using FormModel::AfterPreview;
  using FormModel::at;
  using FormModel::enterOrEscape;
  using FormModel::fitPictureToIcon;
  using FormModel::ownerForm;
};

// Records what the handlers see, in order: "Load", "Unload", "Click cmdA", "KeyDown 13".
struct Journal : FormEvents {
  std::string form;
  std::vector<std::string>* log;
  std::function<void()> onLoad, onUnload;
  std::function<void(Control)> onClick;
  Journal(std::string f, std::vector<std::string>* l) : form(std::move(f)), log(l) {}
  void Load() override {
    log->push_back(form + " Load");
    if (onLoad) onLoad();
  }
  void Unload() override {
    log->push_back(form + " Unload");
    if (onUnload) onUnload();
  }
  void KeyDown(int keyCode, int shift) override {
    log->push_back(form + " KeyDown " + std::to_string(keyCode) + "+" + std::to_string(shift));
  }
  void Click(Control c) override {
    log->push_back(form + " Click " + std::string(c.name));
    if (onClick) onClick(c);
  }
};

struct FormModelTest : testing::Test {
  ModelProbe p;
  std::vector<std::string> log;
  Journal main{"frmMain", &log};
  Journal dialog{"frmDialog", &log};

  std::string focused() const {
    const auto f = p.focus();
    return f ? std::string(f->name) : "";
  }
  // Shows the dialog; `inside` runs while it is open.
  void showDialog(const std::function<void()>& inside) {
    p.whileModal = [&](const FormDef&) { inside(); };
    p.showModal(kDialog, dialog);
  }
};

TEST_F(FormModelTest, FirstFocusIsTheFirstEnabledKeyInTabOrderAfterLoad) {
  p.load(kMain, main);
  EXPECT_EQ(focused(), "cmdB");
}

TEST_F(FormModelTest, FirstFocusTakesStatesThatLoadSet) {
  main.onLoad = [&] {
    p.setEnabled(Control{"cmdB"}, false);
    p.setEnabled(Control{"cmdOff"}, true);
  };
  p.load(kMain, main);
  EXPECT_EQ(focused(), "cmdOff");
}

TEST_F(FormModelTest, FocusThatLoadPlacedStays) {
  main.onLoad = [&] { p.setFocus(Control{"cmdA"}); };
  p.load(kMain, main);
  EXPECT_EQ(focused(), "cmdA");
}

struct KeyRow {
  const char* name;
  const char* focus;  // the dialog's key that holds the focus; "" none of its own
  bool okEnabled;
  int keyCode;
  int shift;
  const char* clicked;  // "" none
};

// GoogleTest names a row by its name in its messages, not by its bytes.
void PrintTo(const KeyRow& row, std::ostream* os) {
  *os << row.name;
}

constexpr KeyRow kKeyRows[] = {
    {"EnterClicksTheFocusedKey", "cmdOther", true, vk::kReturn, 0, "cmdOther"},
    {"EnterWithShiftStillClicks", "cmdOther", true, vk::kReturn, kShiftBit, "cmdOther"},
    {"EnterWithoutFocusClicksTheDefault", "", true, vk::kReturn, 0, "cmdOK"},
    {"EnterOnADisabledFocusedKeyDoesNothing", "cmdOK", false, vk::kReturn, 0, ""},
    {"SpaceClicksTheFocusedKey", "cmdCancel", true, vk::kSpace, 0, "cmdCancel"},
    {"SpaceWithoutFocusClicksNothing", "", true, vk::kSpace, 0, ""},
    {"EscClicksTheCancelButton", "cmdOther", true, vk::kEscape, 0, "cmdCancel"},
    {"OtherKeysClickNothing", "cmdOther", true, 'A', 0, ""},
};

class KeyRules : public FormModelTest, public testing::WithParamInterface<KeyRow> {};

TEST_P(KeyRules, ClickWhatTheKeyChooses) {
  const KeyRow& row = GetParam();
  p.load(kMain, main);
  showDialog([&] {
    p.setEnabled(Control{"cmdOK"}, row.okEnabled);
    if (*row.focus) {
      p.setFocus(Control{row.focus});
    } else {
      p.setFocus(Control{"cmdA"});  // the focus is on another form
    }
    log.clear();
    p.keyDown(row.keyCode, row.shift);
  });
  std::vector<std::string> expected;
  if (*row.clicked) expected.push_back("frmDialog Click " + std::string(row.clicked));
  expected.push_back("frmDialog Unload");  // the dialog's own close at the end of the test
  EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyRules, testing::ValuesIn(kKeyRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct AfterPreviewRow {
  const char* name;
  const FormDef* shown;  // the modal form over the main form; nullptr: the main form alone
  bool focusOnTheForm;   // else the focus is on the main form's cmdA
  int keyCode;
  ModelProbe::AfterPreview outcome;
  const char* clicked;  // "" none
};

void PrintTo(const AfterPreviewRow& row, std::ostream* os) {
  *os << row.name;
}

using After = ModelProbe::AfterPreview;
const AfterPreviewRow kAfterPreviewRows[] = {
    {"EscClicksTheCancelButton", &kDialog, true, vk::kEscape, After::Clicked, "cmdCancel"},
    {"EnterClicksTheDefault", &kDialog, false, vk::kReturn, After::Clicked, "cmdOK"},
    {"EscOnAModalFormWithoutCancelIsSwallowed", &kBare, true, vk::kEscape, After::Swallowed, ""},
    {"EnterWithNothingToClickPassesOn", &kBare, false, vk::kReturn, After::PassedOn, ""},
    {"EscOnTheMainFormPassesOn", nullptr, true, vk::kEscape, After::PassedOn, ""},
    {"EnterOnTheMainFormClicksItsFocusedKey", nullptr, true, vk::kReturn, After::Clicked, "cmdB"},
};

class EnterAndEscape : public FormModelTest, public testing::WithParamInterface<AfterPreviewRow> {};

TEST_P(EnterAndEscape, LeaveTheBackendOnlyWhatNoButtonTakes) {
  const AfterPreviewRow& row = GetParam();
  p.load(kMain, main);  // its first focus is cmdB
  Journal other{row.shown ? std::string(row.shown->name) : "", &log};
  ModelProbe::AfterPreview outcome{};
  auto press = [&] {
    if (!row.focusOnTheForm) p.setFocus(Control{"cmdA"});
    log.clear();
    outcome = p.enterOrEscape(*p.activeForm(), row.keyCode);
  };
  if (row.shown) {
    p.whileModal = [&](const FormDef&) {
      press();
      if (p.isLoaded(row.shown->name)) p.unload(Control{row.shown->name});
    };
    p.showModal(*row.shown, other);
  } else {
    press();
  }
  EXPECT_EQ(outcome, row.outcome);
  const std::string form = row.shown ? std::string(row.shown->name) : "frmMain";
  const bool clicked = std::ranges::find(log, form + " Click " + row.clicked) != log.end();
  EXPECT_EQ(clicked, *row.clicked != '\0') << testing::PrintToString(log);
  if (!*row.clicked) {
    EXPECT_TRUE(std::ranges::none_of(
        log, [](const std::string& line) { return line.find(" Click ") != std::string::npos; }));
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterAndEscape, testing::ValuesIn(kAfterPreviewRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormModelTest, TheOwnerIsTheNewestModalFormWithAWindowElseTheFirstForm) {
  auto any = [](const OpenForm&) { return true; };
  auto none = [](const OpenForm&) { return false; };
  EXPECT_EQ(p.ownerForm(any), nullptr);
  p.load(kMain, main);
  ASSERT_NE(p.ownerForm(any), nullptr);
  EXPECT_EQ(p.ownerForm(any)->def, &kMain);
  Journal bare{"frmBare", &log};
  int checked = 0;
  p.whileModal = [&](const FormDef& shown) {
    if (&shown == &kDialog) {
      EXPECT_EQ(p.ownerForm(any)->def, &kDialog);
      p.showModal(kBare, bare);
      return;
    }
    EXPECT_EQ(p.ownerForm(any)->def, &kBare);
    // A modal form still without its window owns nothing: the one under it does.
    EXPECT_EQ(p.ownerForm([](const OpenForm& f) { return f.def != &kBare; })->def, &kDialog);
    EXPECT_EQ(p.ownerForm(none)->def, &kMain);
    ++checked;
  };
  p.showModal(kDialog, dialog);
  EXPECT_EQ(checked, 1);
  // A second form that is not modal owns nothing: the first form still does.
  p.load(kBare, bare);
  EXPECT_EQ(p.ownerForm(any)->def, &kMain);
}

TEST(MenuItems, AnItemOpensASubmenuWhenAnotherNamesItAsParent) {
  // Two items of one control array, of which only the second has an item under it.
  constexpr std::array<MenuDef, 4> menus{{
      {.name = "menTop", .caption = "&Top"},
      {.name = "menArr", .index = 0, .caption = "&Zero", .parent = "menTop"},
      {.name = "menArr", .index = 1, .caption = "&One", .parent = "menTop"},
      {.name = "menLeaf", .caption = "&Leaf", .parent = "menArr", .parentIndex = 1},
  }};
  const FormDef form{.name = "frmMenus", .menus = menus};
  EXPECT_TRUE(FormModel::opensSubmenu(form, menus[0]));
  EXPECT_FALSE(FormModel::opensSubmenu(form, menus[1]));
  EXPECT_TRUE(FormModel::opensSubmenu(form, menus[2]));
  EXPECT_FALSE(FormModel::opensSubmenu(form, menus[3]));
}

TEST(DrawnFont, AControlsOwnSizeAndFaceElseTheFormsDefault) {
  struct Row {
    double points;
    const char* face;
    std::string_view drawnFace;
    double drawnPoints;
  };
  for (const Row& row : {Row{0, "", "MS Sans Serif", 8.25}, Row{0, "Arial", "MS Sans Serif", 8.25},
                         Row{12, "", "MS Sans Serif", 12}, Row{15.75, "Arial", "Arial", 15.75}}) {
    Record r;
    r.font = row.points;
    r.face = row.face;
    const FormModel::DrawnFont font = FormModel::drawnFont(r);
    EXPECT_EQ(font.face, row.drawnFace) << row.points << " " << row.face;
    EXPECT_EQ(font.points, row.drawnPoints) << row.points << " " << row.face;
  }
}

TEST_F(FormModelTest, APictureTakesTheSizeOfItsIcon) {
  p.load(kMain, main);
  p.fitPictureToIcon(p.at(Control{"fraX"}));
  EXPECT_EQ(p.metric(Control{"fraX"}, Metric::Width), 32 * p.twipsPerPixelY());
  EXPECT_EQ(p.metric(Control{"fraX"}, Metric::Height), 32 * p.twipsPerPixelY());
}

TEST_F(FormModelTest, PreviewingFormSeesTheKeyFirst) {
  p.load(kMain, main);
  log.clear();
  p.keyDown(vk::kSpace, kAltBit);
  EXPECT_EQ(log, (std::vector<std::string>{"frmMain KeyDown 32+4", "frmMain Click cmdB"}));
}

TEST_F(FormModelTest, DisabledControlAndFormUnderAModalFormTakeNoClick) {
  p.load(kMain, main);
  log.clear();
  p.click(Control{"cmdOff"});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(focused(), "cmdB");  // a refused click does not move the focus
  showDialog([&] {
    p.click(Control{"cmdA"});
    p.click(Control{"menAvsluta"});
    p.click(Control{"cmdOther"});
  });
  EXPECT_EQ(log, (std::vector<std::string>{"frmDialog Load", "frmDialog Click cmdOther",
                                           "frmDialog Unload"}));
  p.click(Control{"cmdA"});
  EXPECT_EQ(log.back(), "frmMain Click cmdA");
  EXPECT_EQ(focused(), "cmdA");
}

TEST_F(FormModelTest, UnloadRunsOnceWhenItsHandlerUnloadsAgain) {
  main.onUnload = [&] {
    EXPECT_EQ(p.text(Control{"cmdA"}), "A");  // the handler still sees the whole window
    p.unload(Control{"frmMain"});
  };
  p.load(kMain, main);
  p.closeBox("frmMain");
  p.unload(Control{"frmMain"});
  EXPECT_EQ(log, (std::vector<std::string>{"frmMain Load", "frmMain Unload"}));
  EXPECT_FALSE(p.isLoaded("frmMain"));
}

TEST_F(FormModelTest, UnloadingTheOwnerFirstClosesTheModalFormOverIt) {
  p.load(kMain, main);
  dialog.onUnload = [&] { EXPECT_TRUE(p.isLoaded("frmMain")); };
  showDialog([&] { p.unload(Control{"frmMain"}); });
  EXPECT_EQ(log, (std::vector<std::string>{"frmMain Load", "frmDialog Load", "frmDialog Unload",
                                           "frmMain Unload"}));
  EXPECT_FALSE(p.isLoaded("frmDialog"));
}

TEST_F(FormModelTest, ClosedFormKeepsItsLastPropertiesAndTakesNoInput) {
  p.load(kMain, main);
  p.setText(Control{"cmdA"}, "changed");
  p.closeBox("frmMain");
  EXPECT_EQ(p.text(Control{"cmdA"}), "changed");
  EXPECT_FALSE(p.exists(Control{"cmdA"}));
  log.clear();
  p.click(Control{"cmdA"});
  p.keyDown(vk::kReturn, 0);
  EXPECT_TRUE(log.empty());
  // Loaded again, the form is as designed.
  p.load(kMain, main);
  EXPECT_EQ(p.text(Control{"cmdA"}), "A");
}

TEST_F(FormModelTest, FailedLoadLeavesNoFormBehind) {
  p.load(kMain, main);
  dialog.onLoad = [] { throw std::runtime_error("load failed"); };
  EXPECT_THROW(p.showModal(kDialog, dialog), std::runtime_error);
  EXPECT_FALSE(p.isLoaded("frmDialog"));
  EXPECT_THROW(p.load(kMain, main), std::logic_error);  // already loaded
  p.click(Control{"cmdA"});
  EXPECT_EQ(log.back(), "frmMain Click cmdA");
}

// The in-memory backend, logging what it draws.
class DrawingPlatform : public MemoryPlatform {
 public:
  std::vector<std::string> drawn;

 protected:
  void drawEnabled(const Record& r) override {
    drawn.push_back(r.name + (r.enabled ? " enabled" : " disabled"));
  }
  void drawFocus(const Record& r) override { drawn.push_back(r.name + " focused"); }
};

// The main form's KeyDown handler, as a test gives it.
struct KeyHandler : Journal {
  std::function<void()> onKey;
  using Journal::Journal;
  void KeyDown(int, int) override { onKey(); }
};

struct FocusHoldRow {
  const char* name;
  std::function<void(MemoryPlatform&)> handler;
  std::vector<std::string> drawn;
};

const FocusHoldRow kFocusHoldRows[] = {
    {"FocusedKeyIsDisabledOnceTheFocusMoves",
     [](MemoryPlatform& p) {
       p.setEnabled(Control{"cmdB"}, false);
       p.setFocus(Control{"cmdA"});
     },
     {"cmdA focused", "cmdB disabled"}},
    {"FocusedKeyIsDisabledWhenTheHandlerEnds",
     [](MemoryPlatform& p) { p.setEnabled(Control{"cmdB"}, false); },
     {"cmdB disabled"}},
    {"KeyEnabledAgainIsNeverDrawnDisabled",
     [](MemoryPlatform& p) {
       p.setEnabled(Control{"cmdB"}, false);
       p.setEnabled(Control{"cmdB"}, true);
       p.setFocus(Control{"cmdA"});
     },
     {"cmdB enabled", "cmdA focused"}},
    {"KeyLeftAsItWasIsNotDrawnAgain",
     [](MemoryPlatform& p) { p.setEnabled(Control{"cmdA"}, true); },
     {}},
    {"OtherKeysAreDrawnAtOnce",
     [](MemoryPlatform& p) {
       p.setEnabled(Control{"cmdA"}, false);
       p.setFocus(Control{"cmdB"});
     },
     {"cmdA disabled", "cmdB focused"}},
};

class FocusHold : public testing::TestWithParam<FocusHoldRow> {};

TEST_P(FocusHold, OneFocusChangePerKeyPress) {
  DrawingPlatform p;
  std::vector<std::string> log;
  KeyHandler main{"frmMain", &log};
  main.onKey = [&] { GetParam().handler(p); };
  p.load(kMain, main);
  ASSERT_EQ(p.focus()->name, "cmdB");
  p.drawn.clear();
  p.keyDown('A', 0);
  EXPECT_EQ(p.drawn, GetParam().drawn);
  // Outside a key press, a focused key is drawn disabled at once.
  p.drawn.clear();
  p.setEnabled(*p.focus(), false);
  EXPECT_EQ(p.drawn.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Keys, FocusHold, testing::ValuesIn(kFocusHoldRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Text boxes on the form and in frames: which of them the user can type into.
constexpr std::array<ControlDef, 8> kBoxControls{{
    {.kind = ControlKind::Frame, .name = "fraOn"},
    {.kind = ControlKind::Frame, .name = "fraOff", .enabled = false},
    {.kind = ControlKind::TextBox, .name = "txtForm"},
    {.kind = ControlKind::TextBox, .name = "txtOff", .enabled = false},
    {.kind = ControlKind::TextBox, .name = "txtInOn", .container = "fraOn"},
    {.kind = ControlKind::TextBox, .name = "txtInOff", .container = "fraOff"},
    // A frame defined after its text box is not there yet when the box is built.
    {.kind = ControlKind::TextBox, .name = "txtBeforeFrame", .container = "fraLater"},
    {.kind = ControlKind::Frame, .name = "fraLater", .enabled = false},
}};

// Asks the rule of each text box as the backend builds it.
class TypingPlatform : public MemoryPlatform {
 public:
  std::map<std::string, bool> typing;

 protected:
  void buildControl(OpenForm& f, Record& r, const ControlDef& d) override {
    MemoryPlatform::buildControl(f, r, d);
    if (r.kind == ControlKind::TextBox) typing[r.name] = takesTyping(r);
  }
};

TEST(TextBoxTyping, OnlyAnEnabledBoxInAnEnabledFrameOrOnTheFormTakesTyping) {
  const FormDef boxes{.name = "frmBoxes", .controls = kBoxControls};
  TypingPlatform p;
  std::vector<std::string> log;
  Journal events{"frmBoxes", &log};
  p.load(boxes, events);
  const std::map<std::string, bool> expected{{"txtForm", true},
                                             {"txtOff", false},
                                             {"txtInOn", true},
                                             {"txtInOff", false},
                                             {"txtBeforeFrame", true}};
  EXPECT_EQ(p.typing, expected);
}

}  // namespace
}  // namespace zivra
