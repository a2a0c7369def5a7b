#pragma once

#include <array>
#include <cstddef>

namespace protocol {

// A button that sends one fixed command line.
struct FixedCommand {
    const char* button;   // objectName of the button; its handler is button + "Click"
    const char* caption;  // text on the button
    const char* line;     // exact bytes written, line end included
    const char* hint;     // tooltip assigned at start-up, or nullptr for none
};

inline constexpr std::size_t kConsoleCommandCount = 37;
inline constexpr std::size_t kFixedCommandCount = 49;

// The Console page's buttons first, in the order of its grid row by row, then the fixed buttons
// of the other pages.
extern const std::array<FixedCommand, kFixedCommandCount> kFixedCommands;

// The entry of the named button, or nullptr.
const FixedCommand* findFixedCommand(const char* button);

}  // namespace protocol
