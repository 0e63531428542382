// A small read-only view of an XML file, as the configuration probes read the maker's files:
// elements by name and attribute, attributes and element text. Over libxml2; no network access
// and no entity expansion while parsing, so a file cannot make the reader fetch or swell.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sysdoc {

class XmlElement {
 public:
  explicit XmlElement(const void* node) : node_(node) {}

  std::string Name() const;
  // The attribute's value; nullopt when it is absent.
  std::optional<std::string> Attribute(std::string_view name) const;
  // The text of the element and its descendants.
  std::string Text() const;
  // The child elements (other nodes, such as comments and text, are not children here).
  std::vector<XmlElement> Children() const;
  // The first child element named `name`, or the first whose attribute `attribute` equals
  // `value` when given.
  std::optional<XmlElement> Child(std::string_view name) const;
  std::optional<XmlElement> ChildWith(std::string_view name, std::string_view attribute,
                                      std::string_view value) const;

 private:
  const void* node_;
};

class XmlDocument {
 public:
  // nullopt when the file cannot be read or is not well-formed.
  static std::optional<XmlDocument> Load(const std::string& path);
  ~XmlDocument();
  XmlDocument(XmlDocument&& other) noexcept;
  XmlDocument& operator=(XmlDocument&&) = delete;
  XmlDocument(const XmlDocument&) = delete;

  // The root element; nullopt for a document without one.
  std::optional<XmlElement> Root() const;

 private:
  explicit XmlDocument(void* doc) : doc_(doc) {}
  void* doc_;
};

}  // namespace sysdoc
