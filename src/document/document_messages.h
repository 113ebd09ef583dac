#pragma once
// What the user is told when a document cannot be opened or saved. The path and the problem are
// given in the encoding the message is shown in.
#include <string>
#include <string_view>

namespace corvane {

// Cannot open "PATH".
// Line 4: x range: the first number must be below the second.
std::string OpenFailureText(std::string_view path, std::string_view problem);

std::string MissingRecentFileText(std::string_view path);

std::string SaveFailureText(std::string_view path);

}  // namespace corvane
