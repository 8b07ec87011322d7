#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Utils::ServiceLocator {

struct CodeLine {
  /// Four blanks for each level, then the line.
  std::string ToString() const {
    return std::string(IndentLevel > 0 ? 4 * IndentLevel : 0, ' ') + Line;
  }

  int IndentLevel = 0;
  std::string Line;
};

/// Generated source text.
struct CodeBlock {
  void Add(std::string line, int indent = 0) { Lines.push_back({indent, std::move(line)}); }

  /// Appends another block, so many levels deeper.
  void Add(CodeBlock block, int indent = 0) {
    for (CodeLine& line : block.Lines) Add(std::move(line.Line), line.IndentLevel + indent);
  }

  std::string ToString() const {
    std::string text;
    for (const CodeLine& line : Lines) text += line.ToString() + '\n';
    return text;
  }

  std::vector<CodeLine> Lines;
};

}  // namespace Utils::ServiceLocator
