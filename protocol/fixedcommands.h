#pragma once

#include <array>
#include <cstddef>

namespace protocol {

// A button that sends one fixed command line. The captions in words and the hints are marked
// for translation in the context "FixedCommands" (QT_TRANSLATE_NOOP) and are shown through
// QCoreApplication::translate("FixedCommands", text); a caption that is the command as typed
// ("outs", "name?") is not marked, and translating it gives it back unchanged.
struct FixedCommand {
    const char* button;   // objectName of the button; its handler is button + "Click"
    const char* caption;  // text on the button, in English
    const char* line;     // exact bytes written, line end included
    const char* hint;     // tooltip assigned at start-up, in English, or nullptr for none
};

inline constexpr std::size_t kConsoleCommandCount = 37;
inline constexpr std::size_t kFixedCommandCount = 49;

// The Console page's buttons first, in the order of its grid row by row, then the fixed buttons
// of the other pages.
extern const std::array<FixedCommand, kFixedCommandCount> kFixedCommands;

// The entry of the named button, or nullptr.
const FixedCommand* findFixedCommand(const char* button);

}  // namespace protocol
