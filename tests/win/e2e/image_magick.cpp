/*
 * Reads a picture by having the system's convert decode it into raw bytes, with two files in a
 * scratch folder as the only way back. Wine's path functions, looked up at run time, translate the
 * program's path one way and the file paths the other. Once the program is started, a poll first
 * needs the info text to parse and then the pixel file to have the exact size its width and height
 * demand. Only then are the bytes turned into pixels.
 */
#include "e2e/image_magick.h"

#include <windows.h>

#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

#include "e2e/scratch_folder.h"
#include "harness/wait.h"

namespace corvane::e2e {
namespace {

constexpr const char* kConvert = "/usr/bin/convert";

// Wine's own path conversions; absent when not running under Wine.
std::optional<std::string> UnixPathOf(const std::string& windowsPath) {
  using ToUnix = char*(CDECL*)(LPCWSTR);
  // Looked up at run time because Windows' own kernel32 has no such export: there the pointer is
  // null and the caller gets nullopt instead of a program that cannot load.
  const auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (!toUnix) return std::nullopt;
  const std::wstring wide = std::filesystem::path(windowsPath).wstring();
  char* unixPath = toUnix(wide.c_str());
  if (!unixPath) return std::nullopt;
  std::string result(unixPath);
  // Wine allocates the string on the process heap and leaves it to the caller, so it is freed
  // there, after the copy.
  HeapFree(GetProcessHeap(), 0, unixPath);
  return result;
}

// The way back, from Unix to Windows. The result stays wide because CreateProcessW takes it as it
// is.
std::optional<std::wstring> WindowsPathOf(const char* unixPath) {
  using ToDos = WCHAR*(CDECL*)(const char*);
  const auto toDos = reinterpret_cast<ToDos>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_dos_file_name")));
  if (!toDos) return std::nullopt;
  WCHAR* dosPath = toDos(unixPath);
  if (!dosPath) return std::nullopt;
  std::wstring result(dosPath);
  HeapFree(GetProcessHeap(), 0, dosPath);
  return result;
}

bool StartUnixProgram(const std::wstring& program, const std::string& commandLine) {
  // CreateProcessW may write into its command line, so it gets a buffer of its own that can be
  // changed.
  std::wstring line = std::filesystem::path(commandLine).wstring();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info))
    return false;
  // Closing the handles does not stop the program. True means only that it was started, not that
  // it read anything.
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return true;
}

// "BMP,400,300" into its parts.
bool ParseInfo(const std::string& text, MagickReading& reading) {
  // Without a comma first is npos and first + 1 wraps to 0; the second search then finds nothing
  // either, and the test below rejects the text.
  const std::size_t first = text.find(',');
  const std::size_t second = text.find(',', first + 1);
  if (first == std::string::npos || second == std::string::npos) return false;
  reading.format = text.substr(0, first);
  const char* end = text.data() + text.size();
  // A number cut short still parses, "BMP,400,3" as height 3, so the caller parses the text afresh
  // on each poll.
  return std::from_chars(text.data() + first + 1, text.data() + second, reading.image.width).ec == std::errc{} &&
         std::from_chars(text.data() + second + 1, end, reading.image.height).ec == std::errc{};
}

}  // namespace

bool ReadWithImageMagick(const std::string& windowsPath, MagickReading& reading, std::string& error) {
  const ScratchFolder output;
  const std::string infoFile = output / "info.txt";
  const std::string pixelFile = output / "pixels.rgb";
  const auto program = WindowsPathOf(kConvert);
  const auto input = UnixPathOf(windowsPath);
  const auto info = UnixPathOf(infoFile);
  const auto pixels = UnixPathOf(pixelFile);
  if (!output.created() || !program || !input || !info || !pixels) {
    error = "no Unix paths (not running under Wine?)";
    return false;
  }
  // The info is written before the pixels, so a complete pixel file means convert is done.
  const auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
  // The quotes keep a path with spaces in one argument. A depth of 8 gives one byte per channel,
  // which the size test below counts on.
  const std::string command = "convert " + quoted(*input) + " -format %m,%w,%h -write " +
                              quoted("info:" + *info) + " -depth 8 " + quoted("rgb:" + *pixels);
  if (!StartUnixProgram(*program, command)) {
    error = std::string("cannot start ") + kConvert;
    return false;
  }
  std::string bytes;
  const bool done = WaitUntil([&] {
    const auto text = ReadFileBytes(infoFile);
    if (!text || !ParseInfo(*text, reading)) return false;
    const auto rgb = ReadFileBytes(pixelFile);
    bytes = rgb.value_or("");
    // 400 by 300 needs 360000 bytes; a missing or half-written file falls short and is read again.
    // The cast makes the product a size_t, not an int.
    return bytes.size() == 3 * static_cast<std::size_t>(reading.image.width) * reading.image.height;
  });
  if (!done) {
    error = "no complete reading from " + command;
    return false;
  }
  // Three bytes make a pixel. The casts keep bytes of 128 and more from turning negative where
  // char is signed.
  reading.image.pixels.resize(bytes.size() / 3);
  for (std::size_t i = 0; i < reading.image.pixels.size(); ++i)
    reading.image.pixels[i] = MakePixel(static_cast<unsigned char>(bytes[3 * i]),
                                        static_cast<unsigned char>(bytes[3 * i + 1]),
                                        static_cast<unsigned char>(bytes[3 * i + 2]));
  return true;
}

}  // namespace corvane::e2e
