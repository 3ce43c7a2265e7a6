#pragma once
// Loads an XML file and finds elements by their tag name as written in the
// file (a prefixed element is "prefix:name"; an element in a default
// namespace, as in every NF-e, is its plain name). The parser never
// substitutes entities and never goes to the network.

#include <memory>
#include <optional>
#include <string>

namespace xmldoc {

class DocumentoXML {
public:
    DocumentoXML();
    ~DocumentoXML();
    DocumentoXML(const DocumentoXML&) = delete;
    DocumentoXML& operator=(const DocumentoXML&) = delete;

    // False when the file is missing or is not well-formed XML.
    bool Carrega(const std::string& caminho);
    // The text content of the first element with that tag name in document
    // order; nullopt when there is none (or nothing is loaded).
    std::optional<std::string> TextoPrimeiroElemento(const std::string& tag) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace xmldoc
