#include "xmldoc/DocumentoXML.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace xmldoc {

struct DocumentoXML::Impl {
    xmlDocPtr doc = nullptr;
    ~Impl() {
        if (doc) xmlFreeDoc(doc);
    }
};

namespace {

std::string NomeEscrito(xmlNodePtr n) {
    std::string nome = reinterpret_cast<const char*>(n->name);
    if (n->ns && n->ns->prefix) return reinterpret_cast<const char*>(n->ns->prefix) + (":" + nome);
    return nome;
}

xmlNodePtr Procura(xmlNodePtr n, const std::string& tag) {
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        if (NomeEscrito(n) == tag) return n;
        if (auto achado = Procura(n->children, tag)) return achado;
    }
    return nullptr;
}

// The text of an element: its text and CDATA below it, in order. Entity
// references are left out, never expanded, so a document of nested
// entities cannot blow up here.
void Texto(xmlNodePtr n, std::string& out) {
    for (; n; n = n->next) {
        if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
            if (n->content) out += reinterpret_cast<const char*>(n->content);
        } else if (n->type == XML_ELEMENT_NODE) {
            Texto(n->children, out);
        }
    }
}

void SemMensagens(void*, const char*, ...) {}

}  // namespace

DocumentoXML::DocumentoXML() : impl_(std::make_unique<Impl>()) {}
DocumentoXML::~DocumentoXML() = default;

bool DocumentoXML::Carrega(const std::string& caminho) {
    if (impl_->doc) {
        xmlFreeDoc(impl_->doc);
        impl_->doc = nullptr;
    }
    // Parse errors are answered by the result; libxml2 must not print them.
    xmlSetGenericErrorFunc(nullptr, SemMensagens);
    // No XML_PARSE_NOENT (entities stay unexpanded), no DTD loading, no network.
    impl_->doc = xmlReadFile(caminho.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    return impl_->doc != nullptr;
}

std::optional<std::string> DocumentoXML::TextoPrimeiroElemento(const std::string& tag) const {
    if (!impl_->doc) return std::nullopt;
    xmlNodePtr n = Procura(xmlDocGetRootElement(impl_->doc), tag);
    if (!n) return std::nullopt;
    std::string texto;
    Texto(n->children, texto);
    return texto;
}

}  // namespace xmldoc
