#pragma once
// A file's bytes as the picture writers' tests read them back.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace corvane::test {

using Bytes = std::vector<unsigned char>;

inline Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace corvane::test
