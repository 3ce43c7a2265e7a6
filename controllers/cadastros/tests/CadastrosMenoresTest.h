#pragma once
// The base of the smaller registration controllers' tests: the mapper
// fixture (real database, real mappers by ProgID, boxes scripted, user 5,
// company 3) and a registration display of the test's own in place of the
// registration library, answering the lookups and screens these
// controllers open.

#include <mappers/testing/MapeadoresTest.h>

#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <com/Registry.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the controllers ask of the registration display, recorded, with the
// answers the test gives.
class DisplayDeTeste : public cIDisplayCadastros {
public:
    // The generic lookup: the kinds asked, and the code chosen ("" = left
    // without a choice, which the display answers with no object).
    std::vector<eConsultaCadastro> consultas;
    std::string codigoEscolhido;
    std::shared_ptr<cDPRetornoConsulta> ConsultasCadastros(eConsultaCadastro& eConsulta,
                                                           RefOpcional<bool> = {}) override {
        consultas.push_back(eConsulta);
        if (codigoEscolhido.empty()) return nullptr;
        auto r = std::make_shared<cDPRetornoConsulta>();
        r->Codigo = codigoEscolhido;
        r->Descricao = "ESCOLHIDO";
        return r;
    }

    // The product fetch: the test's reload of the product (its sale price
    // changes, as a stored price would), false for "not found".
    int produtosConsultados = 0;
    std::function<bool(std::shared_ptr<cDPProduto>&)> recarregaProduto;
    bool ConsultaProdutos(bool, RefOpcional<std::shared_ptr<cDPProduto>> cDPProd = {}, bool = false,
                          const std::string& = {}) override {
        ++produtosConsultados;
        return recarregaProduto ? recarregaProduto(cDPProd()) : false;
    }

    // The licence products screen.
    int32_t codigoLicenca = 0;
    std::string licenca;
    bool abreLicenca = true;
    bool cadastroLicencaProdutoPF(int32_t& intCodigo, std::string& strLicenca, std::string&) override {
        codigoLicenca = intCodigo;
        licenca = strLicenca;
        return abreLicenca;
    }

    // The quick registration screen.
    std::shared_ptr<cDPPessoa> pessoaRapida;
    bool CadastroRapidoPessoa(std::shared_ptr<cDPPessoa>& DPPessoa) override {
        pessoaRapida = DPPessoa;
        return true;
    }
};

class CadastrosMenoresTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        display = std::make_shared<DisplayDeTeste>();
        registro = std::make_unique<com::ScopedClassRegistration>("Fenrow.cDisplayCadastros",
                                                                  [d = display] { return rt::ObjectPtr(d); });
    }
    void TearDown() override {
        registro.reset();
        MapeadoresTest::TearDown();
    }

    // The boxes shown so far, as "icon:text" lines joined by "|".
    std::string Caixas() const {
        std::string r;
        for (const auto& b : caixas->Boxes()) r += (r.empty() ? "" : "|") + std::to_string(b.Icon()) + ":" + b.prompt;
        return r;
    }

    std::shared_ptr<DisplayDeTeste> display;
    std::unique_ptr<com::ScopedClassRegistration> registro;
};
