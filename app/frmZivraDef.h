// The main window as designed: controls, key pad and menu tree.
#pragma once

#include "platform/FormDef.h"
#include "platform/Platform.h"

namespace zivra {

// Names of the main window and its controls, spelled once: a single control as a Control, a
// control array as its name with the index added where it is used.
inline constexpr std::string_view kFrmZivra = "frmZivra";
inline constexpr Control kForm{kFrmZivra};
inline constexpr Control kFraText{"fraText"};
inline constexpr Control kTxtZivra{"txtZivra"};
inline constexpr Control kFraResultat{"fraResultat"};
inline constexpr Control kTxtResultat{"txtResultat"};
inline constexpr Control kCmdFaerg{"cmdFaerg"};
inline constexpr std::string_view kComSiffra = "comSiffra";
constexpr Control key(int index) {
  return Control{kComSiffra, index};
}

inline constexpr Control kMenArkiv{"menArkiv"};
inline constexpr Control kMenStaeng{"menStaeng"};
inline constexpr Control kMenInstaellning{"menInstaellning"};
inline constexpr Control kMenBkgF{"menBkgF"};
inline constexpr std::string_view kMenBakgrund = "menBakgrund";
inline constexpr Control kMenTeckenstorlek{"menTeckenstorlek"};
inline constexpr std::string_view kMenTstrl = "menTstrl";
inline constexpr Control kMenVisa{"menVisa"};
inline constexpr Control kMenPaagaaende{"menPaagaaende_beraekning"};
inline constexpr Control kMenOm{"menOm"};
inline constexpr Control kMenOmMiniraeknare{"menOmMiniraeknare"};

const FormDef& frmZivraDefinition();

}  // namespace zivra
