/*
 * Checks the loader on real files: the fixture writes each XML text to a temporary file, the test
 * loads it and compares the text found under a tag name. The cases cover prefixed names, input
 * that does not load, and entities that must not bring in outside or multiplied text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>
#include <unistd.h>

#include "xmldoc/DocumentoXML.h"

namespace {

class DocumentoXMLTest : public ::testing::Test {
protected:
    // The process id keeps test runs side by side apart, and n_ keeps the files of one test apart.
    std::string Arquivo(const std::string& conteudo) {
        auto p = std::filesystem::temp_directory_path() /
                 ("xmldoc_" + std::to_string(::getpid()) + "_" + std::to_string(n_++) + ".xml");
        // The stream is a temporary, so the file is flushed and closed before its path is
        // returned.
        std::ofstream(p) << conteudo;
        criados_.push_back(p);
        return p.string();
    }
    // Runs after a failed ASSERT too, so the files are removed then as well.
    void TearDown() override {
        for (auto& p : criados_) std::filesystem::remove(p);
    }
    std::vector<std::filesystem::path> criados_;
    int n_ = 0;
};

TEST_F(DocumentoXMLTest, NamespacePadraoEPrefixoComoEscritos) {
    auto nfe = Arquivo(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe>"
        "<ide><nNF>123</nNF></ide><emit><xNome>Padaria São João</xNome></emit>"
        "<det><prod><xProd>Pão</xProd></prod></det><det><prod><xProd>Leite</xProd></prod></det>"
        "</infNFe></NFe><x:chNFe xmlns:x=\"urn:x\">3524</x:chNFe></nfeProc>");
    xmldoc::DocumentoXML doc;
    ASSERT_TRUE(doc.Carrega(nfe));
    EXPECT_EQ(doc.TextoPrimeiroElemento("nNF"), "123");
    EXPECT_EQ(doc.TextoPrimeiroElemento("xNome"), "Padaria São João");
    EXPECT_EQ(doc.TextoPrimeiroElemento("xProd"), "Pão");  // first in document order
    EXPECT_EQ(doc.TextoPrimeiroElemento("x:chNFe"), "3524");
    EXPECT_FALSE(doc.TextoPrimeiroElemento("chNFe").has_value());
    EXPECT_FALSE(doc.TextoPrimeiroElemento("vNF").has_value());
}

TEST_F(DocumentoXMLTest, ArquivoAusenteOuMalFormadoNaoCarrega) {
    xmldoc::DocumentoXML doc;
    EXPECT_FALSE(doc.Carrega("/nao/existe.xml"));
    // The object is used again after a failure; nothing of the broken text may be found in it.
    EXPECT_FALSE(doc.Carrega(Arquivo("<a><b></a>")));
    EXPECT_FALSE(doc.TextoPrimeiroElemento("a").has_value());
}

TEST_F(DocumentoXMLTest, EntidadesExternasNaoSaoLidas) {
    auto segredo = Arquivo("segredo");
    auto xml = Arquivo("<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e SYSTEM \"file://" + segredo +
                       "\">]><a><b>&e;</b></a>");
    xmldoc::DocumentoXML doc;
    // Refusing the file is accepted as well; what counts is that a loaded document does not show
    // the other file's text.
    if (doc.Carrega(xml)) {
        auto texto = doc.TextoPrimeiroElemento("b");
        ASSERT_TRUE(texto.has_value());
        EXPECT_EQ(texto->find("segredo"), std::string::npos);
    }
}

TEST_F(DocumentoXMLTest, EntidadesAninhadasNaoSaoExpandidas) {
    std::string dtd = "<!DOCTYPE a [<!ENTITY e0 \"lol\">";
    // Each entity holds ten references to the one before, so e12 would expand to 10^12 times
    // "lol".
    for (int i = 1; i <= 12; ++i)
        dtd += "<!ENTITY e" + std::to_string(i) + " \"" + [&] {
            std::string r;
            for (int k = 0; k < 10; ++k) r += "&e" + std::to_string(i - 1) + ";";
            return r;
        }() + "\">";
    dtd += "]>";
    xmldoc::DocumentoXML doc;
    if (doc.Carrega(Arquivo("<?xml version=\"1.0\"?>" + dtd + "<a><b>x&e12;y</b><c>&amp;&lt;<![CDATA[<z>]]></c></a>"))) {
        EXPECT_EQ(doc.TextoPrimeiroElemento("b"), "xy");
        EXPECT_EQ(doc.TextoPrimeiroElemento("c"), "&<<z>");
    }
    auto simples = Arquivo("<a><c>&amp;&lt;&#233;<![CDATA[<z>]]><d>1</d></c></a>");
    ASSERT_TRUE(doc.Carrega(simples));
    // Text, character reference, CDATA and the text of the nested d are joined in document order.
    EXPECT_EQ(doc.TextoPrimeiroElemento("c"), "&<é<z>1");
}

}  // namespace
