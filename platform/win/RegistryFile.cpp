// The registry store file, <NUVO_HOME>/registry.txt: its model and format.
//
// Model: three root keys (HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, HKEY_CLASSES_ROOT), each a tree
// of keys; a key has named values (DWORD or string; the name "" is the default value) and
// subkeys, both kept in the order they were first created. Key and value names compare
// case-insensitively (ASCII letters) and keep the spelling they were created with. The 32-bit
// view of HKEY_LOCAL_MACHINE\SOFTWARE\X is the key HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node\X.
//
// The file is UTF-8 text, one item a line (LF; a CR before the LF is dropped; blanks around a
// line are ignored):
//
//   Line                       Meaning
//   -------------------------  ------------------------------------------------------------
//   (empty)                    ignored
//   ; text                     comment (the writer puts one at the top)
//   [ROOT\Key\Sub]             the following values belong to this key; ROOT is one of the
//                              three root names; names may not hold control characters.
//                              A key implies its parents; the writer lists a key only when it
//                              has values or no subkeys, parents before children.
//   @=VALUE                    the key's default value
//   "Name"=VALUE               a named value; the name is quoted as a string value
//
//   VALUE                      Meaning
//   -------------------------  ------------------------------------------------------------
//   "text"                     string; \\ \" \n \r \t and \xHH (two hex digits) are
//                              escapes, every other byte stands for itself
//   dword:0000000a             DWORD, 1 to 8 hex digits (the writer uses 8)
//
// Anything else, a value outside a key or a value named twice in one key makes the file corrupt:
// every call fails with RegistryError naming the line, and the file is left as it is.
#include "platform/win/RegistryFile.h"

#include <cstdio>

#include "platform/com/Guid.h"

namespace win::detail {
namespace {

using Key = RegistryKey;
using Tree = RegistryTree;

constexpr std::array<std::string_view, 3> kRootNames = {"HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER",
                                                        "HKEY_CLASSES_ROOT"};

class Parser {
 public:
  Parser(std::string_view text, const std::string& filePath) : text_(text), filePath_(filePath) {}

  Tree Parse() {
    Tree tree;
    Key* current = nullptr;
    size_t start = 0;
    while (start < text_.size()) {
      size_t end = text_.find('\n', start);
      if (end == std::string_view::npos)
        end = text_.size();
      ++lineNumber_;
      line_ = Trim(text_.substr(start, end - start));
      pos_ = 0;
      start = end + 1;
      if (line_.empty() || line_[0] == ';')
        continue;
      if (line_[0] == '[') {
        current = &ParseKeyLine(tree);
      } else {
        if (current == nullptr)
          Fail("a value line comes before any [key] line");
        ParseValueLine(*current);
      }
    }
    return tree;
  }

 private:
  static std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos)
      return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw RegistryError("registry store " + filePath_ + " is corrupt: line " +
                        std::to_string(lineNumber_) + ": " + what);
  }

  Key& ParseKeyLine(Tree& tree) {
    if (line_.back() != ']')
      Fail("a key line must end with ']'");
    std::string_view inner = line_.substr(1, line_.size() - 2);
    if (HasControlCharacter(inner))
      Fail("a key name holds a control character");
    size_t cut = inner.find('\\');
    std::string_view rootName = inner.substr(0, cut);
    Key* key = nullptr;
    for (size_t i = 0; i < kRootNames.size(); ++i) {
      if (EqualsIgnoreCase(rootName, kRootNames[i]))
        key = &tree.roots[i];
    }
    if (key == nullptr) {
      Fail(
          "unknown root key (expected HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER or "
          "HKEY_CLASSES_ROOT)");
    }
    while (cut != std::string_view::npos) {
      size_t next = inner.find('\\', cut + 1);
      std::string_view name = inner.substr(
          cut + 1, next == std::string_view::npos ? std::string_view::npos : next - cut - 1);
      if (name.empty())
        Fail("empty key name in the key path");
      key = &key->FindOrAdd(name);
      cut = next;
    }
    return *key;
  }

  void ParseValueLine(Key& key) {
    RegistryValue value;
    if (line_[0] == '@') {
      ++pos_;
    } else if (line_[0] == '"') {
      value.name = ParseQuoted();
    } else {
      Fail("expected [key], @ or a quoted value name");
    }
    SkipBlanks();
    if (pos_ >= line_.size() || line_[pos_] != '=')
      Fail("expected '=' after the value name");
    ++pos_;
    SkipBlanks();
    std::string_view rest = line_.substr(pos_);
    if (!rest.empty() && rest[0] == '"') {
      value.text = ParseQuoted();
      SkipBlanks();
      if (pos_ != line_.size())
        Fail("unexpected text after the closing quote");
    } else if (rest.size() > 6 && EqualsIgnoreCase(rest.substr(0, 6), "dword:")) {
      std::string_view digits = rest.substr(6);
      if (digits.size() > 8)
        Fail("a dword has at most 8 hex digits");
      uint32_t number = 0;
      for (char c : digits) {
        int digit = com::HexDigit(c);
        if (digit < 0)
          Fail("a dword must be hex digits");
        number = number * 16 + static_cast<uint32_t>(digit);
      }
      value.isDword = true;
      value.dword = number;
    } else {
      Fail("expected a quoted string or dword:hex as the value");
    }
    if (key.FindValue(value.name) != nullptr) {
      Fail("the value " + (value.name.empty() ? std::string("@") : "\"" + value.name + "\"") +
           " appears twice in its key");
    }
    key.values.push_back(std::move(value));
  }

  void SkipBlanks() {
    while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t'))
      ++pos_;
  }

  // At an opening quote: the unescaped text; leaves pos_ after the closing quote.
  std::string ParseQuoted() {
    std::string out;
    ++pos_;
    while (pos_ < line_.size()) {
      char c = line_[pos_++];
      if (c == '"')
        return out;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= line_.size())
        break;
      char e = line_[pos_++];
      switch (e) {
        case '\\':
          out += '\\';
          break;
        case '"':
          out += '"';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'x': {
          int high = pos_ < line_.size() ? com::HexDigit(line_[pos_]) : -1;
          int low = pos_ + 1 < line_.size() ? com::HexDigit(line_[pos_ + 1]) : -1;
          if (high < 0 || low < 0)
            Fail("\\x must be followed by two hex digits");
          out += static_cast<char>(high * 16 + low);
          pos_ += 2;
          break;
        }
        default:
          Fail("unknown escape in a quoted string (use \\\\ \\\" \\n \\r \\t or \\xHH)");
      }
    }
    Fail("a quoted string has no closing quote");
  }

  std::string_view text_;
  const std::string& filePath_;
  int lineNumber_ = 0;
  std::string_view line_;
  size_t pos_ = 0;
};

void AppendQuoted(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (u < 0x20 || u == 0x7F) {
          out += "\\x";
          out += kHex[u >> 4];
          out += kHex[u & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void AppendKey(std::string& out, const Key& key, const std::string& path) {
  if (!key.values.empty() || key.subkeys.empty()) {
    out += '[' + path + "]\n";
    for (const auto& value : key.values) {
      if (value.name.empty()) {
        out += '@';
      } else {
        AppendQuoted(out, value.name);
      }
      out += '=';
      if (value.isDword) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "dword:%08x", static_cast<unsigned>(value.dword));
        out += hex;
      } else {
        AppendQuoted(out, value.text);
      }
      out += '\n';
    }
    out += '\n';
  }
  for (const auto& sub : key.subkeys)
    AppendKey(out, *sub, path + '\\' + sub->name);
}

std::string Serialize(const Tree& tree) {
  std::string out =
      "; NUVO registry store. [ROOT\\key] starts a key; @ is its default value; strings escape "
      "\\\\ \\\" \\n \\r \\t \\xHH.\n\n";
  for (size_t i = 0; i < kRootNames.size(); ++i) {
    const Key& root = tree.roots[i];
    if (!root.values.empty())
      AppendKey(out, root, std::string(kRootNames[i]));
    // A root is listed only for its own values; its subkeys carry their full paths.
    for (const auto& sub : root.subkeys) {
      AppendKey(out, *sub, std::string(kRootNames[i]) + '\\' + sub->name);
    }
  }
  return out;
}

}  // namespace

std::string_view RootName(RegistryRoot root) {
  return kRootNames[static_cast<size_t>(root)];
}

RegistryTree ParseRegistryText(std::string_view text, const std::string& filePath) {
  return Parser(text, filePath).Parse();
}

std::string RegistryText(const RegistryTree& tree) {
  return Serialize(tree);
}

}  // namespace win::detail
