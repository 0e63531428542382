/*
 * Wraps a libxml2 tree for reading. XmlDocument::Load parses the file and owns the tree, Root
 * gives the entry point, and each XmlElement is only a pointer into that tree. Elements must
 * therefore not be used after their document is destroyed.
 */
#include "tools/sysinfo/XmlDocument.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <utility>

namespace sysdoc {
namespace {

const xmlNode* AsNode(const void* node) {
  return static_cast<const xmlNode*>(node);
}

// Takes over a string that libxml2 allocated, copies it and frees it; null becomes "".
std::string Owned(xmlChar* text) {
  std::string out = text != nullptr ? reinterpret_cast<const char*>(text) : "";
  xmlFree(text);
  return out;
}

}  // namespace

std::string XmlElement::Name() const {
  return reinterpret_cast<const char*>(AsNode(node_)->name);
}

std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
  // The copy supplies the terminating zero that libxml2 needs and a string_view may lack.
  const std::string key(name);
  xmlChar* value = xmlGetProp(AsNode(node_), reinterpret_cast<const xmlChar*>(key.c_str()));
  if (value == nullptr)
    return std::nullopt;
  return Owned(value);
}

std::string XmlElement::Text() const {
  return Owned(xmlNodeGetContent(AsNode(node_)));
}

std::vector<XmlElement> XmlElement::Children() const {
  std::vector<XmlElement> children;
  for (const xmlNode* child = AsNode(node_)->children; child != nullptr; child = child->next) {
    if (child->type == XML_ELEMENT_NODE)
      children.emplace_back(child);
  }
  return children;
}

std::optional<XmlElement> XmlElement::Child(std::string_view name) const {
  for (const XmlElement& child : Children()) {
    if (child.Name() == name)
      return child;
  }
  return std::nullopt;
}

std::optional<XmlElement> XmlElement::ChildWith(std::string_view name, std::string_view attribute,
                                                std::string_view value) const {
  for (const XmlElement& child : Children()) {
    // An absent attribute is nullopt and never equals the value, not even an empty one.
    if (child.Name() == name && child.Attribute(attribute) == std::string(value))
      return child;
  }
  return std::nullopt;
}

std::optional<XmlDocument> XmlDocument::Load(const std::string& path) {
  xmlDoc* doc =
      xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (doc == nullptr)
    return std::nullopt;
  // The temporary is moved into the optional; its pointer is then null, so its destructor does not
  // free the tree.
  return XmlDocument(doc);
}

XmlDocument::~XmlDocument() {
  if (doc_ != nullptr)
    xmlFreeDoc(static_cast<xmlDoc*>(doc_));
}

// Clearing the source keeps the tree from being freed twice.
XmlDocument::XmlDocument(XmlDocument&& other) noexcept : doc_(std::exchange(other.doc_, nullptr)) {}

std::optional<XmlElement> XmlDocument::Root() const {
  const xmlNode* root = xmlDocGetRootElement(static_cast<const xmlDoc*>(doc_));
  if (root == nullptr)
    return std::nullopt;
  return XmlElement(root);
}

}  // namespace sysdoc
